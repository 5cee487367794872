// A line of the diagram, known only by the connectors that it joins.
#pragma once

#include <tindrel/model/element.hpp>

namespace Tindrel::model {

class Line::Impl : public frame::ImplOf<Line, Element::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Adding a connector makes this its line and takes it from its old one. Destroying the line
    /// leaves its connectors on their sides.
    frame::Set<Connector> const& getConnectors() const { return frame::use(connectors_); }
    frame::Set<Connector>& getConnectorsMutable() { return frame::use(connectors_); }
    bool hasConnectors() const { return !connectors_.empty(); }

    /// The side of each connector, once; the empty handle stands for those that are on none.
    virtual std::unordered_set<BlockSide> getBlockSides() const;

private:
    frame::Set<Connector> connectors_{fieldOf(*this), metamodel().lineConnectors};
};

class Line::Impl::BuilderImpl : public frame::BuilderLevel<Line, Element::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddConnectors(Connector const& connector) { give(&Meta::lineConnectors, connector); }
    void doClearConnectors() { clear(&Meta::lineConnectors); }
};

class Line::Constrainables : public frame::ConstrainablesOf<Line, Element::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<Connector> connectors{here(), metamodel().lineConnectors};
};

}  // namespace Tindrel::model
