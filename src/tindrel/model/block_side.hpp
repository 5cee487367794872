// One edge of a block, and the connectors placed along it.
#pragma once

#include <tindrel/model/block.hpp>
#include <tindrel/model/side_geometry.hpp>

namespace Tindrel::model {

class BlockSide::Impl : public frame::ImplOf<BlockSide, Element::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Setting it moves the side from the old block's `BlockSides` to the new one's.
    Block getBlock() const;
    bool hasBlock() const;
    void setBlock(Block const& block);
    void basicSetBlock(Block const& block);
    /// The block if it is valid, otherwise null; without a reference, for reading only.
    Block::Impl const* peekBlock() const {
        return frame::peekContainer<Block, &Meta::blockSideBlock>(*this);
    }

    /// Adding a connector makes this its side and takes it from its old one.
    frame::Set<Connector> const& getConnectors() const { return frame::use(connectors_); }
    frame::Set<Connector>& getConnectorsMutable() { return frame::use(connectors_); }
    bool hasConnectors() const { return !connectors_.empty(); }
    Connector createIntoConnectors(Connector::BuilderWrapper builder, frame::Uuid const& uuid);

    Direction getDirection() const noexcept { return direction_; }
    void setDirection(Direction const& direction);

    /// Kept for the straightening; it plays no part in the geometry below.
    double getEdgeBuffer() const noexcept { return edgeBuffer_; }
    void setEdgeBuffer(double edgeBuffer);

    /// Where the edge begins and ends along its own axis, and where it lies across that axis. All
    /// are 0 for a side that is not cardinal or has no block.
    double getStart() const;
    double getEnd() const;
    double getOffset() const;

    /// In ascending order of position, NaNs last; equal positions in no particular order.
    virtual std::vector<Connector> getSortedConnectors() const;
    /// Whether the edge is at least `slotSize` long for each of its connectors.
    virtual bool hasEnoughSpace(double slotSize) const;

private:
    Direction direction_ = Direction::North;
    double edgeBuffer_ = 0;
    frame::Set<Connector> connectors_{fieldOf(*this), metamodel().blockSideConnectors};
};

class BlockSide::Impl::BuilderImpl
    : public frame::BuilderLevel<BlockSide, Element::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddConnectors(frame::ChildBuilder child) {
        give(&Meta::blockSideConnectors, std::move(child));
    }
    void doClearConnectors() { clear(&Meta::blockSideConnectors); }
    void doSetDirection(Direction const& direction) { give(&Meta::blockSideDirection, direction); }
    Direction getDirection() const { return given<Direction>(&Meta::blockSideDirection); }
    void doSetEdgeBuffer(double edgeBuffer) { give(&Meta::blockSideEdgeBuffer, edgeBuffer); }
    double getEdgeBuffer() const { return given<double>(&Meta::blockSideEdgeBuffer); }
};

class BlockSide::Constrainables
    : public frame::ConstrainablesOf<BlockSide, Element::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<Direction> direction{here(), metamodel().blockSideDirection};
    Member<double> edgeBuffer{here(), metamodel().blockSideEdgeBuffer};
    Member<Block> block{here(), metamodel().blockSideBlock};
    Member<Connector> connectors{here(), metamodel().blockSideConnectors};
};

}  // namespace Tindrel::model
