#include <tindrel/model/diagram.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Diagram::Impl::table() {
    static Table const table{
        ImplOf::table(),
        ContainmentSet{&Meta::diagramBlocks, &Impl::blocks_},
        ContainmentSet{&Meta::diagramLines, &Impl::lines_},
    };
    return table;
}

Diagram::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

Block Diagram::Impl::createIntoBlocks(Block::BuilderWrapper builder, frame::Uuid const& uuid) {
    return Block::assume(createInto(blocks_, *builder, uuid));
}

Line Diagram::Impl::createIntoLines(Line::BuilderWrapper builder, frame::Uuid const& uuid) {
    return Line::assume(createInto(lines_, *builder, uuid));
}

}  // namespace Tindrel::model
