// Marshalers for the values of one C++ type. Each layer adds what follows from the one before, so
// a new type needs only its `MarshalPolicy`.
#pragma once

#include <platform/vk/marshaler.hpp>

namespace qz::zero::vk {

/// The host form of one `T`. A specialisation has these static functions:
///
///     name()            the declared type
///     accepts(array)    whether `fromArray` can read the array, which is not empty
///     fromArray(array)
///     toArray(content)
///     emptyArray()      what stands for no value
template <class T>
struct MarshalPolicy;

template <class T>
class AbstractTypedValueMarshaler : public ValueMarshaler {
public:
    Value toUnmanagedSequenceValue(qvArray const* array) const override {
        return collect<std::vector<T>>(array);
    }

protected:
    template <class Container>
    Value collect(qvArray const* array) const {
        Container contents;
        for (Value const& value : toValueVector(array))
            contents.insert(contents.end(), value.getValue<T>());
        return Value::create(getType(), contents);
    }
};

/// Several values travel as a cell array.
template <class T, class = void>
class TypedValueMarshaler : public AbstractTypedValueMarshaler<T> {
public:
    pyxl::ArrayPtr fromCollection(AbstractPrimitiveCollection const& collection) const override {
        return this->fromValueVector(collection.getAllValues());
    }
    pyxl::ArrayPtr fromValueVector(std::vector<Value> const& values) const override {
        std::vector<pyxl::Array> entries;
        entries.reserve(values.size());
        for (auto const& value : values) entries.push_back(std::move(*this->valueToQvArray(value)));
        return std::make_unique<pyxl::Array>(pyxl::Array::cell(std::move(entries)));
    }
    std::vector<Value> toValueVector(qvArray const* array) const override {
        if (array->classId() != qvClassID::cell) this->refuse();
        std::vector<Value> values;
        for (auto const& entry : array->elements<pyxl::Array>())
            values.push_back(this->fromQvArray(&entry));
        return values;
    }
};

template <class T>
class PolicyBasedValueMarshaler : public TypedValueMarshaler<T> {
    using Policy = MarshalPolicy<T>;

public:
    /// An empty `className` asks for the policy's.
    explicit PolicyBasedValueMarshaler(meta::Type type, std::string className = {}) noexcept
        : type_(std::move(type)), className_(std::move(className)) {}

    pyxl::ArrayPtr valueToQvArray(Value const& value) const override {
        auto const content = value.getValue<jxboost::optional<T>>();
        return content ? Policy::toArray(*content) : Policy::emptyArray();
    }
    void destroyQvArray(pyxl::COSClient const&, qvArray* array) const noexcept override {
        qvDestroyArray(array);
    }
    Value qvArrayToValue(qvArray const* array) const override {
        if (qvIsEmpty(array)) return Value(ValueMeta(type_, Value::Kind::EmptyOptional));
        if (!Policy::accepts(array)) this->refuse();
        return Value::create(type_, Policy::fromArray(array));
    }
    Value toUnmanagedSetValue([[maybe_unused]] qvArray const* array) const override {
        if constexpr (std::totally_ordered<T>) return this->template collect<std::set<T>>(array);
        this->refuse();
    }
    std::string getClassName() const override {
        return className_.empty() ? std::string(Policy::name()) : className_;
    }
    meta::Type getType() const override { return type_; }

private:
    meta::Type type_;
    std::string className_;
};

}  // namespace qz::zero::vk
