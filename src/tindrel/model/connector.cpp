#include <tindrel/model/connector.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Connector::Impl::table() {
    static Table const table{
        ImplOf::table(),
        SingleReference{&Meta::connectorLine, &Impl::line_},
        ContainerEnd{&Meta::connectorBlockSide},
        StoredValue{&Meta::connectorPosition, &Impl::position_},
        StoredValue{&Meta::connectorIsMoveable, &Impl::isMoveable_},
        Derived{&Meta::connectorGlobalPosition, &Impl::getGlobalPosition},
    };
    return table;
}

Connector::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

Line Connector::Impl::getLine() const {
    return Line::assume(Reference(*this, line_, &Meta::connectorLine).get());
}

bool Connector::Impl::hasLine() const { return static_cast<bool>(line_); }

void Connector::Impl::setLine(Line const& line) {
    Reference(*this, line_, &Meta::connectorLine).set(line);
}

void Connector::Impl::basicSetLine(Line const& line) {
    Reference(*this, line_, &Meta::connectorLine).basicSet(line);
}

BlockSide Connector::Impl::getBlockSide() const {
    return getContainer<BlockSide, &Meta::connectorBlockSide>(*this);
}

bool Connector::Impl::hasBlockSide() const {
    return hasContainer<&Meta::connectorBlockSide>(*this);
}

void Connector::Impl::setBlockSide(BlockSide const& blockSide) {
    setContainer(*this, blockSide, &Meta::connectorBlockSide);
}

void Connector::Impl::basicSetBlockSide(BlockSide const& blockSide) {
    frame::basicSetContainer(*this, blockSide, &Meta::connectorBlockSide);
}

void Connector::Impl::setPosition(double position) {
    setStored(*this, position_, position, &Meta::connectorPosition);
}

void Connector::Impl::setIsMoveable(bool isMoveable) {
    setStored(*this, isMoveable_, isMoveable, &Meta::connectorIsMoveable);
}

}  // namespace Tindrel::model
