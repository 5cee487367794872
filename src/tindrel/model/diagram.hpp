// The root of a block diagram. It owns the blocks and the lines, which know it only as their
// `container()`.
#pragma once

#include <tindrel/model/element.hpp>

namespace Tindrel::model {

class Diagram::Impl : public frame::ImplOf<Diagram, Element::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Adding a block takes it from its old diagram.
    frame::Set<Block> const& getBlocks() const { return frame::use(blocks_); }
    frame::Set<Block>& getBlocksMutable() { return frame::use(blocks_); }
    bool hasBlocks() const { return !blocks_.empty(); }
    Block createIntoBlocks(Block::BuilderWrapper builder, frame::Uuid const& uuid);

    /// Adding a line takes it from its old diagram.
    frame::Set<Line> const& getLines() const { return frame::use(lines_); }
    frame::Set<Line>& getLinesMutable() { return frame::use(lines_); }
    bool hasLines() const { return !lines_.empty(); }
    Line createIntoLines(Line::BuilderWrapper builder, frame::Uuid const& uuid);

private:
    frame::Set<Block> blocks_{fieldOf(*this), metamodel().diagramBlocks};
    frame::Set<Line> lines_{fieldOf(*this), metamodel().diagramLines};
};

class Diagram::Impl::BuilderImpl : public frame::BuilderLevel<Diagram, Element::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddBlocks(frame::ChildBuilder child) { give(&Meta::diagramBlocks, std::move(child)); }
    void doClearBlocks() { clear(&Meta::diagramBlocks); }
    void doAddLines(frame::ChildBuilder child) { give(&Meta::diagramLines, std::move(child)); }
    void doClearLines() { clear(&Meta::diagramLines); }
};

class Diagram::Constrainables : public frame::ConstrainablesOf<Diagram, Element::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<Block> blocks{here(), metamodel().diagramBlocks};
    Member<Line> lines{here(), metamodel().diagramLines};
};

}  // namespace Tindrel::model
