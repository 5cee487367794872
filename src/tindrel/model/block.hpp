// An obstruction that owns its sides.
#pragma once

#include <tindrel/model/obstruction.hpp>

namespace Tindrel::model {

class Block::Impl : public frame::ImplOf<Block, Obstruction::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Adding a side makes this its block and takes it from its old one. Several sides may have
    /// the same direction.
    frame::Set<BlockSide> const& getBlockSides() const { return frame::use(blockSides_); }
    frame::Set<BlockSide>& getBlockSidesMutable() { return frame::use(blockSides_); }
    bool hasBlockSides() const { return !blockSides_.empty(); }
    BlockSide createIntoBlockSides(BlockSide::BuilderWrapper builder, frame::Uuid const& uuid);

private:
    frame::Set<BlockSide> blockSides_{fieldOf(*this), metamodel().blockBlockSides};
};

class Block::Impl::BuilderImpl : public frame::BuilderLevel<Block, Obstruction::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddBlockSides(frame::ChildBuilder child) {
        give(&Meta::blockBlockSides, std::move(child));
    }
    void doClearBlockSides() { clear(&Meta::blockBlockSides); }
};

class Block::Constrainables : public frame::ConstrainablesOf<Block, Obstruction::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<BlockSide> blockSides{here(), metamodel().blockBlockSides};
};

}  // namespace Tindrel::model
