// An ordered run of connectors, for which its first connector speaks.
#pragma once

#include <tindrel/model/handles.hpp>

namespace Tindrel::model {

class ConnectorGroup::Impl : public frame::ImplOf<ConnectorGroup> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Setting it moves the group from the old bundle's groups to the new one's.
    Bundle getBundle() const;
    bool hasBundle() const;
    void setBundle(Bundle const& bundle);
    void basicSetBundle(Bundle const& bundle);

    /// A connector may stand more than once, and does not know the groups that list it.
    frame::Sequence<Connector> const& getConnectors() const { return frame::use(connectors_); }
    frame::Sequence<Connector>& getConnectorsMutable() { return frame::use(connectors_); }
    bool hasConnectors() const { return !connectors_.empty(); }

    /// That of the first connector; false without one.
    bool getIsMoveable() const;

    /// That of the first connector; empty without one.
    virtual BlockSide getBlockSide() const;

private:
    frame::Sequence<Connector> connectors_{fieldOf(*this), metamodel().connectorGroupConnectors};
};

class ConnectorGroup::Impl::BuilderImpl : public frame::BuilderLevel<ConnectorGroup> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddConnectors(Connector const& connector) {
        give(&Meta::connectorGroupConnectors, connector);
    }
    void doClearConnectors() { clear(&Meta::connectorGroupConnectors); }
};

class ConnectorGroup::Constrainables : public frame::ConstrainablesOf<ConnectorGroup> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<Bundle> bundle{here(), metamodel().connectorGroupBundle};
    Member<Connector> connectors{here(), metamodel().connectorGroupConnectors};
};

}  // namespace Tindrel::model
