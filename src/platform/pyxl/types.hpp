// The types that members declare, and the conversions that make a value fit one.
//
//   "any"            every array
//   "C scalar"       exactly one element of the class C
//   "C 1xN"          a row of N elements of the class C
//   "C", built in    any array of that class
//   "C", registered  one object of the class or of a subclass, or an empty array for none
#pragma once

#include <platform/pyxl/array.hpp>

namespace pyxl {

namespace types {

inline constexpr char const* any = "any";
inline constexpr char const* text = "char";
inline constexpr char const* doubleScalar = "double scalar";
inline constexpr char const* int32Scalar = "int32 scalar";
inline constexpr char const* logicalScalar = "logical scalar";
inline constexpr char const* stringScalar = "PyxlFactoryString scalar";

inline constexpr std::string_view scalarSuffix = " scalar";
/// A conversion to "C property" is preferred to one to "C" when a property is written.
inline constexpr std::string_view propertySuffix = " property";

/// Whether a value of the type travels in a call's word itself, not as the address of an array.
bool holdsItself(std::string_view type) noexcept;

/// The type without a trailing " scalar".
std::string_view withoutScalar(std::string_view type) noexcept;

bool fits(Array const& value, std::string_view type);

}  // namespace types

class COSTypeConversion {
public:
    virtual ~COSTypeConversion() = default;

    /// Null for a value that is not of a kind this conversion reads. It may also raise, when it
    /// can say better what is wrong.
    virtual ArrayPtr convert(Array const* value) const = 0;
};

/// The conversions of the host, by the class that they start from (or "any") and the type that
/// they lead to.
class COSTypeRepository {
public:
    /// Raises "DuplicateName" when the pair already has a conversion.
    static void addConversion(Name from, Name to, std::unique_ptr<COSTypeConversion> conversion);
    /// Hands the conversion back, or null. Adding its successor afterwards cannot fail.
    static std::unique_ptr<COSTypeConversion> removeConversion(Name from, Name to);
    /// Null when there is none.
    static COSTypeConversion const* getConversion(Name from, Name to);
};

namespace factory::detail {

/// Lets a string stand wherever a member declares "char". May be called any number of times.
void initStringDataTypes();

}  // namespace factory::detail

}  // namespace pyxl
