// How values travel between the host and the members of a class.
#pragma once

#include <platform/pyxl/array.hpp>

#include <bit>
#include <cstdint>
#include <span>

namespace pyxl {

/// The code on whose behalf the host acts. This host has one client, the program that drives it.
struct COSClient {};
inline constexpr COSClient hostProgram;

/// One slot of a call. The declared type says what is in it: a "double scalar", "logical scalar"
/// or "int32 scalar" is the value itself, anything else the address of an array. The host lends
/// the arrays that it passes in, and owns those that come out.
class Word {
public:
    Word() = default;
    explicit Word(double value) noexcept : bits_(std::bit_cast<std::int64_t>(value)) {}
    explicit Word(bool value) noexcept : bits_(value ? 1 : 0) {}
    explicit Word(std::int32_t value) noexcept : bits_(value) {}
    explicit Word(Array const* lent) noexcept : bits_(std::bit_cast<std::intptr_t>(lent)) {}
    explicit Word(ArrayPtr given) noexcept : Word(given.release()) {}

    double toDouble() const noexcept { return std::bit_cast<double>(bits_); }
    bool toBool() const noexcept { return bits_ != 0; }
    std::int32_t toInt32() const noexcept { return static_cast<std::int32_t>(bits_); }
    Array* toArray() const noexcept {
        return std::bit_cast<Array*>(static_cast<std::intptr_t>(bits_));
    }

private:
    std::int64_t bits_ = 0;
};

/// What a method is invoked with. An instance method finds its object in the first input, a
/// constructor finds the new object in the first output.
struct Call {
    /// Puts the result into the first output, or drops it when the caller gave no outputs. A
    /// method does this last: the host takes nothing from a call that raises.
    template <class Result>
    void answer(Result result) noexcept {
        if (outputs) outputs[0] = Word(std::move(result));
        if (outputCount == 0) outputCount = 1;
    }

    COSClient const& client;
    /// On the way in the number of results asked for, on the way out the number given.
    int outputCount;
    Word* outputs;
    std::span<Word const> inputs;
};

}  // namespace pyxl
