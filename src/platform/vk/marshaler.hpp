// Marshalers turn the values of one meta type into host arrays and back. Whatever one of them
// cannot convert raises "CannotCastIncompatibleTypes".
#pragma once

#include <platform/pyxl/call.hpp>
#include <platform/qz0/collection.hpp>

namespace qz::zero::vk {

class ValueMarshaler {
public:
    virtual ~ValueMarshaler() = default;

    /// Called when a property of the type is defined, for whatever else the marshaler needs.
    virtual void initializeDependencies() const {}

    virtual pyxl::ArrayPtr fromCollection(AbstractPrimitiveCollection const& collection) const = 0;
    virtual pyxl::ArrayPtr fromValueVector(std::vector<Value> const& values) const = 0;
    /// For a scalar or an empty optional.
    virtual pyxl::ArrayPtr valueToQvArray(Value const& value) const = 0;
    /// For a value of any kind, through the one of the three above that takes it.
    virtual pyxl::ArrayPtr toQvArray(Value const& value) const;
    /// Destroys an array that was made here and then released to the host.
    virtual void destroyQvArray(pyxl::COSClient const& client, qvArray* array) const noexcept = 0;

    /// A scalar; for an empty array, an empty optional.
    virtual Value qvArrayToValue(qvArray const* array) const = 0;
    /// The same, but first refuses what `isCorrectType` does not accept.
    virtual Value fromQvArray(qvArray const* array) const;
    virtual std::vector<Value> toValueVector(qvArray const* array) const = 0;
    virtual Value toUnmanagedSequenceValue(qvArray const* array) const = 0;
    virtual Value toUnmanagedSetValue(qvArray const* array) const = 0;

    /// The type that a property declares to the host.
    virtual std::string getClassName() const = 0;
    /// False for null.
    virtual bool isCorrectType(qvArray const* array) const;
    virtual meta::Type getType() const = 0;

protected:
    /// Raises "CannotCastIncompatibleTypes" with the class name.
    [[noreturn]] void refuse() const;
};

}  // namespace qz::zero::vk
