// The text forms of the package's value types.
#pragma once

#include <platform/qz0/meta/serializer.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/metamodel/enum_text.hpp>

namespace qz::zero::meta {

/// Everything that follows from being able to write and read one T.
template <class T>
class DefaultPropertySerializer : public PropertySerializer {
public:
    explicit DefaultPropertySerializer(Type type) noexcept : type_(std::move(type)) {}

    std::u16string serializeValue(Value const& value) const override {
        return doSerializeValue(value.getValue<T>());
    }
    Value parseValue(std::u16string const& text, Type const& type) const override {
        return Value::create(type, doParseValue(text));
    }
    /// No text stands for the empty optional, not even the empty one.
    Value parseOptionalValue(std::u16string const& text, Type const& type) const override {
        return parseValue(text, type);
    }
    Value createEmptyOptionalValue(Type const& type) const override {
        return Value(ValueMeta(type, Value::Kind::EmptyOptional));
    }
    Value createDefaultValue(Type const& type) const override { return Value::create(type, T()); }

    Value combineAsUnmanagedSequenceValue(Type const& type,
                                          std::vector<Value> const& values) const override {
        return combine<std::vector<T>>(type, values);
    }
    /// Raises "InvalidValue" for a type that has no order.
    Value combineAsUnmanagedSetValue(
        [[maybe_unused]] Type const& type,
        [[maybe_unused]] std::vector<Value> const& values) const override {
        if constexpr (std::totally_ordered<T>) {
            return combine<std::set<T>>(type, values);
        } else {
            reportException(qz0::messages::InvalidValue());
        }
    }

    virtual std::u16string doSerializeValue(T const& value) const = 0;
    virtual T doParseValue(std::u16string const& text) const = 0;

protected:
    Type const& getType() const noexcept { return type_; }

private:
    template <class Container>
    static Value combine(Type const& type, std::vector<Value> const& values) {
        Container container;
        for (auto const& value : values) container.insert(container.end(), value.getValue<T>());
        return Value::create(type, container);
    }

    Type type_;
};

/// An enumeration in one of the text forms of `EnumText`.
template <class E, EnumText form>
class EnumPropertySerializer final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    std::u16string doSerializeValue(E const& value) const override {
        return writeEnum(Enum::narrow(this->getType()), form, static_cast<std::int32_t>(value));
    }
    E doParseValue(std::u16string const& text) const override {
        return static_cast<E>(readEnum(Enum::narrow(this->getType()), form, text));
    }
};

template <class E>
using EnumPropertySerializerAsName = EnumPropertySerializer<E, EnumText::Name>;
template <class E>
using EnumPropertySerializerAsValue = EnumPropertySerializer<E, EnumText::Value>;
template <class E>
using EnumPropertySerializerAsPublicId = EnumPropertySerializer<E, EnumText::PublicId>;

/// For a type whose content lives only in memory: writes nothing, and reads any text as `T()`.
template <class T>
class TransientOnlyPropertySerializer final : public DefaultPropertySerializer<T> {
public:
    using DefaultPropertySerializer<T>::DefaultPropertySerializer;

    std::u16string doSerializeValue(T const&) const override { return {}; }
    T doParseValue(std::u16string const&) const override { return T(); }
};

}  // namespace qz::zero::meta
