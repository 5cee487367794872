// The road from arrays to a member and back. Inputs are counted and converted to the declared
// types before the member runs, so it never sees a value that it did not ask for.
#pragma once

#include <platform/pyxl/class.hpp>

namespace pyxl {

// `owner` is the class through which the member was found; errors name it.

/// Raises "UnknownMember" for a property that is not open to everyone.
Array readProperty(COSClass const& owner, COSPropInfo const& property, COSInterface& object);

/// Raises "ReadOnlyProperty" and "WrongInputType".
void writeProperty(COSClass const& owner, COSPropInfo const& property, COSInterface& object,
                   Array const& value);

/// The method's result, or the empty array. Raises "WrongInputCount" and "WrongInputType", and
/// "UnknownMember" for a method that is not open to everyone.
Array invokeMethod(COSClass const& owner, COSMethodInfo const& method,
                   std::span<Array const> inputs);

/// The value as the setter of a property of this type would get it. Raises "WrongInputType".
Array convertForProperty(std::string_view className, std::string_view property, Name type,
                         Array const& value);

bool isWritable(COSPropInfo const& property);

}  // namespace pyxl

/// A new object of the class. Raises "AbstractClass", and what `invokeMethod` raises.
pyxl::ArrayPtr omConstructObjectWithClient(pyxl::Name className, std::span<qvArray const> inputs,
                                           pyxl::COSClient const& client);
