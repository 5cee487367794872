/*
 * Ties the rectangle to its property: reflection reaches the field by the table's row, typed code
 * by the setter, and both change it through setStored().
 */
#include <tindrel/model/obstruction.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Obstruction::Impl::table() {
    static Table const table{
        ImplOf::table(),
        StoredValue{&Meta::obstructionRect, &Impl::rect_},
    };
    return table;
}

Obstruction::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

void Obstruction::Impl::setRect(diagram::RectTemplate<double> const& rect) {
    setStored(*this, rect_, rect, &Meta::obstructionRect);
}

}  // namespace Tindrel::model
