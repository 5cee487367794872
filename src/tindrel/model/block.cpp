#include <tindrel/model/block.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Block::Impl::table() {
    static Table const table{
        ImplOf::table(),
        ContainmentSet{&Meta::blockBlockSides, &Impl::blockSides_},
    };
    return table;
}

Block::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid) : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

BlockSide Block::Impl::createIntoBlockSides(BlockSide::BuilderWrapper builder,
                                            frame::Uuid const& uuid) {
    return BlockSide::assume(createInto(blockSides_, *builder, uuid));
}

}  // namespace Tindrel::model
