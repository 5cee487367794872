// A host method that calls one C++ function on its object. The function's own type gives the
// signature and the conversions.
#pragma once

#include <platform/pyxl/factory/method.hpp>
#include <platform/pyxl/factory/property.hpp>
#include <platform/vk/elements.hpp>

namespace qz::zero::vk {

namespace detail {

// The type of a function without its object, which is `this` or the first parameter.
template <class Result, class Object, class... Arguments>
auto withoutObject(Result (Object::*)(Arguments...)) -> Result (*)(Arguments...);
template <class Result, class Object, class... Arguments>
auto withoutObject(Result (Object::*)(Arguments...) const) -> Result (*)(Arguments...);
template <class Result, class Object, class... Arguments>
auto withoutObject(Result (*)(Object&, Arguments...)) -> Result (*)(Arguments...);

}  // namespace detail

/// `function` is a member of what a `Self` points to, or takes that as its first parameter. An
/// object that stands for no valid `Self` raises "InvalidHandle".
template <class Self, auto function, class Type = decltype(detail::withoutObject(function))>
class Operation;

template <class Self, auto function, class Result, class... Arguments>
class Operation<Self, function, Result (*)(Arguments...)> final : public pyxl::factory::PyxlMethod {
    template <class T>
    using HostType = pyxl::factory::HostType<std::remove_cvref_t<T>>;

public:
    explicit Operation(std::string_view name) : PyxlMethod(name, {}, "") {
        setSignature(pyxl::factory::impl::Invoker::createSignature(
            "", HostType<Result>::name(),
            {HostType<Self>::name(), HostType<Arguments>::name()...}));
    }

    void invoke(pyxl::Call& call) const override {
        auto const self =
            pyxl::factory::impl::resolveSelf<Self>(firstObject(call.inputs[0].toArray()));
        auto const run = [&]<std::size_t... i>(std::index_sequence<i...>) {
            return std::invoke(function, *self,
                               HostType<Arguments>::fromHost(call.inputs[i + 1])...);
        };

        if constexpr (std::is_void_v<Result>) {
            run(std::index_sequence_for<Arguments...>());
        } else {
            call.answer(HostType<Result>::toHost(run(std::index_sequence_for<Arguments...>())));
            call.outputCount = 1;
        }
    }
};

}  // namespace qz::zero::vk
