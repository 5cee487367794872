/*
 * Lists a line's connectors in its class table, after the base's rows, and lets a builder fill a
 * new line.
 */
#include <tindrel/model/line.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Line::Impl::table() {
    static Table const table{
        ImplOf::table(),
        References{&Meta::lineConnectors, &Impl::connectors_},
    };
    return table;
}

Line::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid) : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

}  // namespace Tindrel::model
