// Writing the values of a type as text and reading them back, and finding who does that.
#pragma once

#include <platform/qz0/value.hpp>

#include <memory>
#include <string>

namespace qz::zero::meta {

class PropertySerializer {
public:
    virtual ~PropertySerializer() = default;

    virtual jxboost::optional<std::u16string> serializeOptionalValue(Value const&) const {
        return {};
    }
    virtual Value toOptionalValue(Value const& value) const { return value; }
    virtual std::u16string serializeValue(Value const& value) const = 0;
    virtual Value parseValue(std::u16string const& text, Type const& type) const = 0;
    virtual Value parseOptionalValue(std::u16string const& text, Type const& type) const = 0;
    virtual Value createEmptyOptionalValue(Type const& type) const = 0;
    virtual Value createDefaultValue(Type const& type) const = 0;
    virtual void releaseValue(Value&&, Type const&) const {}
    virtual Value combineAsUnmanagedSequenceValue(Type const& type,
                                                  std::vector<Value> const& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(Type const& type,
                                             std::vector<Value> const& values) const = 0;
};

/// A type can have several text forms, each under a key; the empty key is the usual one.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry& getInstance() noexcept;

    /// A change to the type, made in the transaction that builds it.
    void registerPropertySerializer(Type const& type,
                                    std::unique_ptr<PropertySerializer> serializer,
                                    std::string const& key);
    /// Null when there is none.
    PropertySerializer const* getPropertySerializer(Type const& type,
                                                    std::string_view key = {}) const;

private:
    PropertySerializerRegistry() = default;
};

}  // namespace qz::zero::meta
