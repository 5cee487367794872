// How a C++ type appears in the host. A library specialises `HostType` for its own types.
#pragma once

#include <platform/pyxl/call.hpp>
#include <platform/pyxl/types.hpp>

namespace pyxl::factory {

/// A specialisation has those of these static functions that its uses need:
///
///     name()                 the declared type
///     toHost(value)          what goes into a `Word`: the value itself, or an `ArrayPtr`
///     fromHost(word)         the value in an input
///     fromInterface(object)  the handle that a host object stands for
template <class T>
struct HostType;

/// Whether the host has a form of its own for `T`: a type with none is declared but not defined.
template <class T>
concept HasHostForm = requires {
    HostType<T>::name();
};

template <>
struct HostType<double> {
    static std::string_view name() noexcept { return types::doubleScalar; }
    static double toHost(double value) noexcept { return value; }
    static double fromHost(Word word) noexcept { return word.toDouble(); }
};

template <>
struct HostType<bool> {
    static std::string_view name() noexcept { return types::logicalScalar; }
    static bool toHost(bool value) noexcept { return value; }
    static bool fromHost(Word word) noexcept { return word.toBool(); }
};

template <>
struct HostType<std::int32_t> {
    static std::string_view name() noexcept { return types::int32Scalar; }
    static std::int32_t toHost(std::int32_t value) noexcept { return value; }
};

template <>
struct HostType<void> {
    static std::string_view name() noexcept { return {}; }
};

template <>
struct HostType<std::u16string> {
    static std::string_view name() noexcept { return types::stringScalar; }
    static ArrayPtr toHost(std::u16string const& text) { return qvCreateString_UTF16(text); }
};

}  // namespace pyxl::factory
