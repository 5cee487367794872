#include <tindrel/model/element.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Element::Impl::table() {
    static Table const table{
        ImplOf::table(),
    };
    return table;
}

Element::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

}  // namespace Tindrel::model
