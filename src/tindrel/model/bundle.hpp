// Connector groups that are straightened together: one for an unconnected bundle, two for a
// connected one.
#pragma once

#include <tindrel/model/handles.hpp>

namespace Tindrel::model {

class Bundle::Impl : public frame::ImplOf<Bundle> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Adding a group makes this its bundle and takes it from its old one.
    frame::Set<ConnectorGroup> const& getConnectorGroups() const {
        return frame::use(connectorGroups_);
    }
    frame::Set<ConnectorGroup>& getConnectorGroupsMutable() { return frame::use(connectorGroups_); }
    bool hasConnectorGroups() const { return !connectorGroups_.empty(); }
    ConnectorGroup createIntoConnectorGroups(ConnectorGroup::BuilderWrapper builder,
                                             frame::Uuid const& uuid);

    /// A bundle without groups is not moveable.
    BundleMoveability getIsMoveable() const;

    /// Exactly two groups.
    bool getIsConnected() const;

    /// Exactly one group.
    bool getIsUnconnected() const;

    /// The side of each group, once; the empty handle stands for those that have none.
    virtual std::unordered_set<BlockSide> getBlockSides() const;

private:
    frame::Set<ConnectorGroup> connectorGroups_{fieldOf(*this), metamodel().bundleConnectorGroups};
};

class Bundle::Impl::BuilderImpl : public frame::BuilderLevel<Bundle> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddConnectorGroups(frame::ChildBuilder child) {
        give(&Meta::bundleConnectorGroups, std::move(child));
    }
    void doClearConnectorGroups() { clear(&Meta::bundleConnectorGroups); }
};

class Bundle::Constrainables : public frame::ConstrainablesOf<Bundle> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<ConnectorGroup> connectorGroups{here(), metamodel().bundleConnectorGroups};
};

}  // namespace Tindrel::model
