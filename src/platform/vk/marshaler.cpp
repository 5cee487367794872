#include <platform/vk/marshaler.hpp>

#include <platform/pyxl/types.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero::vk {

pyxl::ArrayPtr ValueMarshaler::toQvArray(Value const& value) const {
    if (value.getKind() <= Value::Kind::Scalar) return valueToQvArray(value);
    if (value.isManaged()) return fromCollection(value.getValue<AbstractPrimitiveCollection&>());
    return fromValueVector(value.extract());
}

Value ValueMarshaler::fromQvArray(qvArray const* array) const {
    if (!isCorrectType(array)) refuse();
    return qvArrayToValue(array);
}

bool ValueMarshaler::isCorrectType(qvArray const* array) const {
    auto const className = getClassName();
    return array && (qvIsClass(array, className) || pyxl::types::fits(*array, className));
}

void ValueMarshaler::refuse() const {
    reportException(qz0::messages::CannotCastIncompatibleTypes(getClassName()));
}

}  // namespace qz::zero::vk
