// What a `Value` needs to know of each C++ type that it can hold.
#pragma once

#include <platform/qz0/handles.hpp>

#include <set>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <vector>

struct qvArray_tag;

namespace qz::zero {

class AbstractPrimitiveCollection;
class ReferenceCollection;

/// Specialised for each enumeration, with the `qualifiedName` of its meta type.
template <class E>
struct EnumTraits;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool IsContainer = IsInstanceOf<T, std::vector> || IsInstanceOf<T, std::set> ||
                                    IsInstanceOf<T, std::unordered_set>;

/// What a value keeps on the heap. All handles share one type, so that an element can be read as
/// any of its classes.
template <class T>
using Payload = std::conditional_t<std::is_enum_v<T>, unsigned long,
                                   std::conditional_t<IsHandle<T>, ModelElement, T>>;

/// Dependent on T, so that it need be complete only where a collection is read.
template <class T>
using CollectionBase = std::enable_if_t<std::is_reference_v<T>, AbstractOwnedCollection>;

enum class StandardType { None, Real, Boolean, QvArray };

template <class T>
inline constexpr StandardType standardTypeOf =
    std::is_same_v<T, double>         ? StandardType::Real
    : std::is_same_v<T, bool>         ? StandardType::Boolean
    : std::is_same_v<T, qvArray_tag*> ? StandardType::QvArray
                                      : StandardType::None;

/// `sorted` makes the result independent of the order of the hashes.
std::size_t foldHashes(std::span<std::size_t> hashes, bool sorted) noexcept;

/// Structured types all hash to 0.
template <class T>
std::size_t hashOf(T const& content) {
    if constexpr (IsContainer<T>) {
        std::vector<std::size_t> hashes;
        hashes.reserve(content.size());
        for (auto const& entry : content) hashes.push_back(hashOf(entry));
        return foldHashes(hashes, IsInstanceOf<T, std::unordered_set>);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return static_cast<std::size_t>(content);
    } else if constexpr (IsHandle<T> || std::is_floating_point_v<T>) {
        return std::hash<T>()(content);
    } else {
        return 0;
    }
}

}  // namespace detail
}  // namespace qz::zero
