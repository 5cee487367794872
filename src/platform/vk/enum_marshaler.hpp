// The marshaler of an enumeration. Several values travel in one array of its class, and names of
// literals are read through the conversion that the class has installed in the host.
#pragma once

#include <platform/pyxl/object.hpp>
#include <platform/vk/enums.hpp>
#include <platform/vk/typed_marshaler.hpp>

namespace qz::zero::vk {

template <IsEnum E>
struct MarshalPolicy<E> {
    using Type = pyxl::factory::HostType<E>;

    static std::string_view name() { return Type::name(); }
    /// Any one element: what is not of the class reads as the enumerator 0.
    static bool accepts(qvArray const* array) {
        return omGetNumberOfElementsInUnderlyingArray(array) == 1;
    }
    static E fromArray(qvArray const* array) { return Type::fromHost(pyxl::Word(array)); }
    static pyxl::ArrayPtr toArray(E content) { return Type::toHost(content); }
    static pyxl::ArrayPtr emptyArray() { return omCreatePYXLEmpty(internName(name())); }
};

template <IsEnum E>
class PolicyBasedEnumValueMarshaler final : public PolicyBasedValueMarshaler<E> {
    using Base = PolicyBasedValueMarshaler<E>;

public:
    using Base::Base;

    pyxl::ArrayPtr fromValueVector(std::vector<Value> const& values) const override {
        std::vector<std::int32_t> integers;
        integers.reserve(values.size());
        for (auto const& value : values)
            integers.push_back(static_cast<std::int32_t>(value.getValue<E>()));
        return enumsToHost(this->getClassName(), integers);
    }

    /// A text that names no literal raises "UnknownLiteral".
    Value qvArrayToValue(qvArray const* array) const override {
        auto const* conversion = isTextual(array) ? textConversion() : nullptr;
        return Base::qvArrayToValue(conversion ? convert(conversion, array).get() : array);
    }

    std::vector<Value> toValueVector(qvArray const* array) const override {
        if (!isCorrectType(array)) this->refuse();
        pyxl::ArrayPtr converted;
        try {
            if (isTextual(array)) converted = convert(textConversion(), array);
        } catch (foundation::core::except::Exception<pyxl::errors::key_UnknownLiteral> const&) {
            this->refuse();
        }

        std::vector<Value> values;
        auto const* enums = converted ? converted.get() : array;
        for (auto const integer : enumsFromHost(this->getClassName(), enums))
            values.push_back(Value::create(this->getType(), static_cast<E>(integer)));
        return values;
    }

    bool isCorrectType(qvArray const* array) const override {
        return array && (Base::isCorrectType(array) || isTextual(array));
    }

private:
    /// Null until the enumeration's class has been registered.
    pyxl::COSTypeConversion const* textConversion() const {
        return pyxl::COSTypeRepository::getConversion(internName(pyxl::types::any),
                                                      internName(this->getClassName()));
    }

    pyxl::ArrayPtr convert(pyxl::COSTypeConversion const* conversion, qvArray const* text) const {
        auto converted = conversion ? conversion->convert(text) : nullptr;
        if (!converted) this->refuse();
        return converted;
    }
};

}  // namespace qz::zero::vk
