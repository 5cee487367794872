// An object of the host, and the `om` functions through which libraries make and read arrays of
// objects.
#pragma once

#include <platform/pyxl/array.hpp>

#include <optional>

namespace pyxl {

class COSClassInfo;

namespace factory::basic {
class BindingRegistry;
}

/// The class of a row of objects that is still being filled.
inline constexpr std::string_view heterogeneousClassName = "telvar.mixin.Heterogeneous";

/// An object knows its class by name, so it follows when the class is registered anew. One of a
/// handle class may be bound to a native object; one of an enumeration holds a built-in array.
class COSInterface {
public:
    explicit COSInterface(Name className) noexcept : className_(className) {}
    COSInterface(COSInterface const&) = delete;
    COSInterface& operator=(COSInterface const&) = delete;
    /// Gives the native object back to the class that it was bound under.
    ~COSInterface();

    Name className() const noexcept { return className_; }

    bool isBound() const noexcept { return native_ != nullptr; }
    /// The native object, or null when there is none or this is not a `className`.
    void* getNativeObject(Name className) const;

    std::optional<Array> const& underlying() const noexcept { return underlying_; }
    void setUnderlying(Array values) noexcept { underlying_ = std::move(values); }

private:
    friend factory::basic::BindingRegistry;

    Name className_;
    void* native_ = nullptr;
    std::shared_ptr<COSClassInfo const> releaser_;
    std::optional<Array> underlying_;
};

}  // namespace pyxl

/// Whether the array holds objects.
bool omIsPYXL(qvArray const* array) noexcept;

/// Both raise "UnexpectedArray" unless the array holds objects, and "IndexOutOfRange".
pyxl::COSInterfacePtr omGetArrayElement(qvArray const* array, std::size_t index);
void omSetArrayElement(qvArray* array, std::size_t index, pyxl::COSInterfacePtr object);

pyxl::ArrayPtr omCreatePYXLEmpty(pyxl::Name className);
/// A matrix of objects that are bound to nothing, for `omSetArrayElement` to replace.
pyxl::ArrayPtr omCreatePYXLMatrix(std::size_t rows, std::size_t columns, pyxl::Name className);
/// Gives a filled array the nearest class that all its objects belong to, if there is one.
void omSetClassOfHeterogeneousArray(qvArray* array);

/// The array of an enumeration class that holds a copy of `values`.
pyxl::ArrayPtr omCreateBuiltinBasedArrayFromUnderlyingArray(pyxl::Name className,
                                                            qvArray const* values);
/// The built-in array under an enumeration's array; any other array itself.
qvArray const* omGetUnderlyingArray(qvArray const* array) noexcept;
std::size_t omGetNumberOfElementsInUnderlyingArray(qvArray const* array) noexcept;
