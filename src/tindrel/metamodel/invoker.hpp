// Calls an operation of a model class by reflection.
#pragma once

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero::meta {

/// Raises "InvalidValue" for a wrong number of arguments, and for a receiver that is not a valid
/// `Receiver`; "CannotCastIncompatibleTypes" for an argument of the wrong type.
template <class Result, class Receiver, bool isConst, class... Arguments>
class InvokerImpl : public AbstractMethodInvoker {
    static_assert(isConst, "operations only read their element");

public:
    using Member = Result (Receiver::*)(Arguments...) const;

    InvokerImpl(Operation operation, Member member) noexcept
        : operation_(std::move(operation)), member_(member) {}

    jxboost::optional<Value> invoke(ModelElement const& receiver,
                                    std::vector<Value> const& arguments) const override {
        auto const* self = receiver ? dynamic_cast<Receiver const*>(receiver.get()) : nullptr;
        if (arguments.size() != sizeof...(Arguments) || !self) {
            reportException(qz0::messages::InvalidValue());
        }
        return Value::create(operation_->getType(),
                             call(*self, arguments, std::index_sequence_for<Arguments...>()));
    }

private:
    template <std::size_t... i>
    Result call(Receiver const& self, std::vector<Value> const& arguments,
                std::index_sequence<i...>) const {
        return (self.*member_)(arguments[i].template getValue<Arguments>()...);
    }

    Operation operation_;
    Member member_;
};

template <class Result, class X, class... Arguments>
class ConstInvoker final : public InvokerImpl<Result, typename X::Impl, true, Arguments...> {
public:
    using InvokerImpl<Result, typename X::Impl, true, Arguments...>::InvokerImpl;
};

}  // namespace qz::zero::meta
