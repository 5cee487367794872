#include <tindrel/model/bundle.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Bundle::Impl::table() {
    static Table const table{
        ImplOf::table(),
        ContainmentSet{&Meta::bundleConnectorGroups, &Impl::connectorGroups_},
        Derived{&Meta::bundleIsMoveable, &Impl::getIsMoveable},
        Derived{&Meta::bundleIsConnected, &Impl::getIsConnected},
        Derived{&Meta::bundleIsUnconnected, &Impl::getIsUnconnected},
    };
    return table;
}

Bundle::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid) : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

ConnectorGroup Bundle::Impl::createIntoConnectorGroups(ConnectorGroup::BuilderWrapper builder,
                                                       frame::Uuid const& uuid) {
    return ConnectorGroup::assume(createInto(connectorGroups_, *builder, uuid));
}

}  // namespace Tindrel::model
