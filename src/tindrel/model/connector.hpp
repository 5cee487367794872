// The point at which a line meets a side of a block.
#pragma once

#include <tindrel/model/block_side.hpp>

namespace Tindrel::model {

class Connector::Impl : public frame::ImplOf<Connector, Element::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Setting it moves the connector from the old line's `Connectors` to the new one's. After the
    /// line's model has gone away it is a proxy.
    Line getLine() const;
    bool hasLine() const;
    void setLine(Line const& line);
    void basicSetLine(Line const& line);

    /// Setting it moves the connector from the old side's `Connectors` to the new one's.
    BlockSide getBlockSide() const;
    bool hasBlockSide() const;
    void setBlockSide(BlockSide const& blockSide);
    void basicSetBlockSide(BlockSide const& blockSide);

    /// The diagram coordinate along the side: x on a horizontal one, y on a vertical one.
    double getPosition() const noexcept { return position_; }
    void setPosition(double position);

    bool getIsMoveable() const noexcept { return isMoveable_; }
    void setIsMoveable(bool isMoveable);

    /// In diagram coordinates; (0, 0) unless the connector is on a cardinal side of a block. It
    /// follows the side and its block on every read, and takes no reference on the way.
    diagram::PointTemplate<double> getGlobalPosition() const {
        auto const* side = frame::peekContainer<BlockSide, &Meta::connectorBlockSide>(*this);
        auto const* block = side ? side->peekBlock() : nullptr;
        return block ? getSidePoint(side->getDirection(), block->getRect(), position_)
                     : diagram::PointTemplate<double>{};
    }

private:
    double position_ = 0;
    bool isMoveable_ = true;
    Line line_;
};

class Connector::Impl::BuilderImpl
    : public frame::BuilderLevel<Connector, Element::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    void doSetLine(Line const& line) { give(&Meta::connectorLine, line); }
    Line getLine() const {
        return Line::assume(given<qz::zero::ModelElement>(&Meta::connectorLine));
    }
    void doSetPosition(double position) { give(&Meta::connectorPosition, position); }
    double getPosition() const { return given<double>(&Meta::connectorPosition); }
    void doSetIsMoveable(bool isMoveable) { give(&Meta::connectorIsMoveable, isMoveable); }
    bool getIsMoveable() const { return given<bool>(&Meta::connectorIsMoveable); }
};

class Connector::Constrainables
    : public frame::ConstrainablesOf<Connector, Element::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<double> position{here(), metamodel().connectorPosition};
    Member<bool> isMoveable{here(), metamodel().connectorIsMoveable};
    Member<Line> line{here(), metamodel().connectorLine};
    Member<BlockSide> blockSide{here(), metamodel().connectorBlockSide};
};

}  // namespace Tindrel::model
