#include <tindrel/model/block_side.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& BlockSide::Impl::table() {
    static Table const table{
        ImplOf::table(),
        ContainerEnd{&Meta::blockSideBlock},
        ContainmentSet{&Meta::blockSideConnectors, &Impl::connectors_},
        StoredValue{&Meta::blockSideDirection, &Impl::direction_},
        StoredValue{&Meta::blockSideEdgeBuffer, &Impl::edgeBuffer_},
        Derived{&Meta::blockSideStart, &Impl::getStart},
        Derived{&Meta::blockSideEnd, &Impl::getEnd},
        Derived{&Meta::blockSideOffset, &Impl::getOffset},
    };
    return table;
}

BlockSide::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

Block BlockSide::Impl::getBlock() const {
    return getContainer<Block, &Meta::blockSideBlock>(*this);
}

bool BlockSide::Impl::hasBlock() const { return hasContainer<&Meta::blockSideBlock>(*this); }

void BlockSide::Impl::setBlock(Block const& block) {
    setContainer(*this, block, &Meta::blockSideBlock);
}

void BlockSide::Impl::basicSetBlock(Block const& block) {
    frame::basicSetContainer(*this, block, &Meta::blockSideBlock);
}

Connector BlockSide::Impl::createIntoConnectors(Connector::BuilderWrapper builder,
                                                frame::Uuid const& uuid) {
    return Connector::assume(createInto(connectors_, *builder, uuid));
}

void BlockSide::Impl::setDirection(Direction const& direction) {
    setStored(*this, direction_, direction, &Meta::blockSideDirection);
}

void BlockSide::Impl::setEdgeBuffer(double edgeBuffer) {
    setStored(*this, edgeBuffer_, edgeBuffer, &Meta::blockSideEdgeBuffer);
}

}  // namespace Tindrel::model
