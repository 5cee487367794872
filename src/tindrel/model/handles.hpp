// The handles of the model classes. Their objects refer to one another in every direction, so the
// handles are declared together, and each `X::Impl`, which `->` reaches, in the class's own header.
//
// The static members name a class's properties in queries.
#pragma once

#include <tindrel/metamodel/enumerations.hpp>
#include <tindrel/model/frame.hpp>

namespace Tindrel::model {

// Classes further down are template arguments in the static members of earlier ones, as BlockSide
// is in Block::blockSides(), so their names must be known first.
class BlockSide;
class Connector;
class ConnectorGroup;
class Line;

// The abstract base of what a diagram is made of. Bundle, ConnectorGroup, Channel and Problem
// derive from ModelElement directly, so none of them fits where an Element is asked for.
class Element : public frame::AbstractClass<Element, qz::zero::ModelElement, &Meta::element> {
public:
    class Impl;
    class Constrainables;
    using AbstractClass::AbstractClass;
};

// Concrete as well as a base of Block, so a rectangle to avoid need not be a block.
class Obstruction : public frame::ConcreteClass<Obstruction, Element, &Meta::obstruction> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;
};

// Gets its rectangle from Obstruction, and so fits Problem::obstructions() too.
class Block : public frame::ConcreteClass<Block, Obstruction, &Meta::block> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    // The first template argument is the type of one entry, also where the property is a
    // collection.
    static auto const& blockSides() { return constrainable<BlockSide, &Meta::blockBlockSides>(); }
};

// The start, end and offset of a side have no member here: they are computed from the block's
// rectangle on each read.
class BlockSide : public frame::ConcreteClass<BlockSide, Element, &Meta::blockSide> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    static auto const& direction() { return constrainable<Direction, &Meta::blockSideDirection>(); }
    static auto const& edgeBuffer() { return constrainable<double, &Meta::blockSideEdgeBuffer>(); }
    static auto const& block() { return constrainable<Block, &Meta::blockSideBlock>(); }
    static auto const& connectors() {
        return constrainable<Connector, &Meta::blockSideConnectors>();
    }
};

class Connector : public frame::ConcreteClass<Connector, Element, &Meta::connector> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    // May be NaN; BlockSide::Impl::getSortedConnectors() puts such connectors last.
    static auto const& position() { return constrainable<double, &Meta::connectorPosition>(); }
    static auto const& isMoveable() { return constrainable<bool, &Meta::connectorIsMoveable>(); }
    // The other end of Line::connectors(): setting a connector's line also makes that line list
    // the connector.
    static auto const& line() { return constrainable<Line, &Meta::connectorLine>(); }
    static auto const& blockSide() { return constrainable<BlockSide, &Meta::connectorBlockSide>(); }
};

// Has no property here for the sides that it touches; Line::Impl::getBlockSides() collects them
// from the connectors.
class Line : public frame::ConcreteClass<Line, Element, &Meta::line> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    static auto const& connectors() { return constrainable<Connector, &Meta::lineConnectors>(); }
};

class Diagram : public frame::ConcreteClass<Diagram, Element, &Meta::diagram> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    // An Obstruction that is not a Block does not fit here.
    static auto const& blocks() { return constrainable<Block, &Meta::diagramBlocks>(); }
    static auto const& lines() { return constrainable<Line, &Meta::diagramLines>(); }
};

// What a bundle says of itself is worked out from its connector groups: one group makes it
// unconnected, two make it connected.
class Bundle : public frame::ConcreteClass<Bundle, qz::zero::ModelElement, &Meta::bundle> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    static auto const& connectorGroups() {
        return constrainable<ConnectorGroup, &Meta::bundleConnectorGroups>();
    }
};

// Takes its side and its moveability from its first connector, so the order of the connectors
// matters.
class ConnectorGroup
    : public frame::ConcreteClass<ConnectorGroup, qz::zero::ModelElement, &Meta::connectorGroup> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    static auto const& bundle() { return constrainable<Bundle, &Meta::connectorGroupBundle>(); }
    static auto const& connectors() {
        return constrainable<Connector, &Meta::connectorGroupConnectors>();
    }
};

// Names numbers alone, and no other element.
class Channel : public frame::ConcreteClass<Channel, qz::zero::ModelElement, &Meta::channel> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    static auto const& start() { return constrainable<double, &Meta::channelStart>(); }
    static auto const& end() { return constrainable<double, &Meta::channelEnd>(); }
    static auto const& originalSize() {
        return constrainable<double, &Meta::channelOriginalSize>();
    }
};

// The map from block sides to ordered bundles has no member here, though it is a property in the
// class's table.
class Problem : public frame::ConcreteClass<Problem, qz::zero::ModelElement, &Meta::problem> {
public:
    class Impl;
    class Constrainables;
    using ConcreteClass::ConcreteClass;

    // Typed as Element, so blocks, sides, connectors and lines can stand in it together.
    static auto const& elementsToStraighten() {
        return constrainable<Element, &Meta::problemElementsToStraighten>();
    }
    static auto const& lines() { return constrainable<Line, &Meta::problemLines>(); }
    static auto const& bundles() { return constrainable<Bundle, &Meta::problemBundles>(); }
    // A property of its own beside bundles(), with the same entry type; a query on one says
    // nothing of the other.
    static auto const& sortedBundles() {
        return constrainable<Bundle, &Meta::problemSortedBundles>();
    }
    static auto const& obstructions() {
        return constrainable<Obstruction, &Meta::problemObstructions>();
    }
};

}  // namespace Tindrel::model
