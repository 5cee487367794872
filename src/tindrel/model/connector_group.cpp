#include <tindrel/model/connector_group.hpp>

#include <tindrel/model/bundle.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& ConnectorGroup::Impl::table() {
    static Table const table{
        ImplOf::table(),
        ContainerEnd{&Meta::connectorGroupBundle},
        References{&Meta::connectorGroupConnectors, &Impl::connectors_},
        Derived{&Meta::connectorGroupIsMoveable, &Impl::getIsMoveable},
    };
    return table;
}

ConnectorGroup::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

Bundle ConnectorGroup::Impl::getBundle() const {
    return getContainer<Bundle, &Meta::connectorGroupBundle>(*this);
}

bool ConnectorGroup::Impl::hasBundle() const {
    return hasContainer<&Meta::connectorGroupBundle>(*this);
}

void ConnectorGroup::Impl::setBundle(Bundle const& bundle) {
    setContainer(*this, bundle, &Meta::connectorGroupBundle);
}

void ConnectorGroup::Impl::basicSetBundle(Bundle const& bundle) {
    frame::basicSetContainer(*this, bundle, &Meta::connectorGroupBundle);
}

}  // namespace Tindrel::model
