// The typed value in which reflection passes property values, arguments and results.
#pragma once

#include <platform/qz0/handles.hpp>
#include <platform/qz0/value_traits.hpp>

#include <string_view>
#include <typeinfo>
#include <vector>

namespace qz::zero {

/// What a value is, apart from its content.
class ValueMeta {
public:
    enum class Kind : std::uint32_t { EmptyOptional, Scalar, Sequence, Set, OtherSet };

    ValueMeta(meta::Type type, Kind kind) noexcept : type_(std::move(type)), kind_(kind) {}
    /// Describes the value of a property.
    explicit ValueMeta(meta::Property const& property);

    /// For a collection, the type of its entries.
    meta::Type const& getType() const noexcept { return type_; }
    /// Set aside for the keys of a map, and for a mark; no value of today's kinds has either.
    meta::Type const& getSecondType() const noexcept { return secondType_; }
    bool getFlag() const noexcept { return flag_; }
    /// Empty unless the value was described by a property.
    meta::Property const& getProperty() const noexcept { return property_; }
    Kind getKind() const noexcept { return kind_; }

    /// A managed collection is an element's live one; an unmanaged one is a container that the
    /// value owns.
    bool isManaged() const noexcept { return managed_; }
    void setUnmanaged() noexcept { managed_ = false; }

    /// Whether the value may be read as a T.
    template <class T>
    bool isCompatible() const;

private:
    template <class T>
    bool hasTypeOf() const;
    bool hasClassType() const;
    bool hasTypeConformingTo(meta::Class const& metaClass) const;
    bool hasTypeNamed(std::u16string_view qualifiedName) const;
    bool hasStandardType(detail::StandardType which) const;
    bool hasPrimitiveType(std::type_info const& native) const;

    meta::Type type_;
    meta::Type secondType_;
    meta::Property property_;
    Kind kind_;
    bool flag_ = false;
    bool managed_ = true;
};

class Value;

/// Raises "CannotCastIncompatibleTypes" with the qualified name of the value's type, or
/// "UntypedValue" for a value that has none.
[[noreturn]] void reportIncompatibleValueType(Value const& value);

/// Owns a copy of its content, except that a managed collection is only referred to.
///
/// It holds an enumeration, `double`, `bool`, a registered primitive type, an element's handle, or
/// a `std::vector`, `std::set` or `std::unordered_set` of one of these. Making or reading one as a
/// C++ type that does not match its meta type raises "CannotCastIncompatibleTypes", or
/// "UntypedValue" when it has no meta type.
class Value : public ValueMeta {
public:
    /// How the payload is handled; all null when the value does not own one.
    struct Hooks {
        void (*deleter)(void*) = nullptr;
        void* (*cloner)(void*) = nullptr;
        bool (*comparator)(void*, void*) = nullptr;
        std::vector<Value> (*extractor)(Value const&) = nullptr;
        std::size_t (*hasher)(void*) = nullptr;
        std::type_info const* payloadType = nullptr;
    };

    /// A value without a payload, which reads as the zero of its type.
    explicit Value(ValueMeta meta) noexcept : ValueMeta(std::move(meta)) {}
    /// The live collection of a property. The value keeps the collection's owner alive.
    Value(meta::Property const& property, AbstractOwnedCollection const& collection);
    Value(Value const& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// A value of `type`, except that a valid element gives the value its own class.
    template <class T>
    static Value create(meta::Type const& type, T const& content);
    template <IsHandle T>
    static Value createElementValue(meta::Property const& property, T const& element) {
        return create(typeOf(property), element);
    }

    template <class T>
    void checkCompatible() const {
        if (!isCompatible<T>()) reportIncompatibleValueType(*this);
    }
    /// A copy of the content; for `ReferenceCollection&` and `AbstractPrimitiveCollection&`, the
    /// live collection.
    template <class T>
    T getValue() const;

    /// One scalar value for each entry of an unmanaged collection.
    std::vector<Value> extract() const;
    std::size_t hash() const;
    /// Same type, same kind and equal content; a managed collection equals only itself.
    bool operator==(Value const& other) const;

    void* getPayload() const noexcept { return payload_; }
    Hooks const& getHooks() const noexcept { return hooks_; }

    template <class T>
    static void genericDeleter(void* payload) {
        delete payloadAs<T>(payload);
    }
    template <class T>
    static void* genericCloner(void* payload) {
        return payload ? new detail::Payload<T>(*payloadAs<T>(payload)) : nullptr;
    }
    template <class T>
    static bool genericComparator(void* left, void* right) {
        return left && right ? *payloadAs<T>(left) == *payloadAs<T>(right) : left == right;
    }
    template <class T>
    static std::size_t genericHasher(void* payload) {
        return detail::hashOf(*payloadAs<T>(payload));
    }
    template <class Container>
    static std::vector<Value> typeMapperBasedExtractor(Value const& source) {
        return containerToValues(source.getValue<Container>(), source);
    }
    template <class Container>
    static std::vector<Value> containerToValues(Container const& container, Value const& source);

private:
    template <class T>
    static auto* payloadAs(void* payload) noexcept {
        return static_cast<detail::Payload<T>*>(payload);
    }
    static meta::Type const& typeOf(meta::Property const& property);
    static meta::Type const& typeOf(ModelElement const& element, meta::Type const& declared);

    void* payload_ = nullptr;
    Hooks hooks_;
    ModelElement collectionOwner_;
};

template <class T>
bool ValueMeta::isCompatible() const {
    using detail::IsInstanceOf;
    if constexpr (std::is_reference_v<T>) {
        constexpr bool ofElements = std::is_same_v<T, ReferenceCollection&>;
        static_assert(ofElements || std::is_same_v<T, AbstractPrimitiveCollection&>);
        return managed_ && kind_ >= Kind::Sequence && hasClassType() == ofElements;
    } else if constexpr (IsInstanceOf<T, jxboost::optional>) {
        return kind_ <= Kind::Scalar && hasTypeOf<typename T::value_type>();
    } else if constexpr (detail::IsContainer<T>) {
        bool const kindFits = IsInstanceOf<T, std::vector> ? kind_ == Kind::Sequence
                              : IsInstanceOf<T, std::set>  ? kind_ == Kind::Set
                                                           : kind_ >= Kind::Set;
        return kindFits && !managed_ && hasTypeOf<typename T::value_type>();
    } else {
        return (IsHandle<T> ? kind_ <= Kind::Scalar : kind_ == Kind::Scalar) && hasTypeOf<T>();
    }
}

template <class T>
bool ValueMeta::hasTypeOf() const {
    if constexpr (IsHandle<T>) {
        return hasTypeConformingTo(T::metaClass());
    } else if constexpr (std::is_enum_v<T>) {
        return hasTypeNamed(EnumTraits<T>::qualifiedName);
    } else if constexpr (detail::standardTypeOf<T> != detail::StandardType::None) {
        return hasStandardType(detail::standardTypeOf<T>);
    } else {
        return hasPrimitiveType(typeid(T));
    }
}

template <class T>
Value Value::create(meta::Type const& type, T const& content) {
    using Payload = detail::Payload<T>;
    constexpr Kind kind = !detail::IsContainer<T>                ? Kind::Scalar
                          : detail::IsInstanceOf<T, std::vector> ? Kind::Sequence
                                                                 : Kind::Set;
    auto const* actualType = &type;
    if constexpr (IsHandle<T>) actualType = &typeOf(content, type);

    Value value(ValueMeta(*actualType, kind));
    value.hooks_ = {genericDeleter<Payload>,    genericCloner<Payload>,
                    genericComparator<Payload>, nullptr,
                    genericHasher<Payload>,     &typeid(Payload)};
    value.payload_ = new Payload(static_cast<Payload>(content));
    if constexpr (detail::IsContainer<T>) {
        value.setUnmanaged();
        value.hooks_.extractor = typeMapperBasedExtractor<T>;
    }
    value.checkCompatible<T>();
    return value;
}

template <class T>
T Value::getValue() const {
    checkCompatible<T>();
    if constexpr (std::is_reference_v<T>) {
        if (!payload_) reportIncompatibleValueType(*this);
        return dynamic_cast<T>(*static_cast<detail::CollectionBase<T>*>(payload_));
    } else if constexpr (detail::IsInstanceOf<T, jxboost::optional>) {
        return getKind() == Kind::Scalar ? T(getValue<typename T::value_type>()) : T();
    } else if constexpr (IsHandle<T>) {
        return payload_ ? T::narrow(*payloadAs<T>(payload_)) : T();
    } else {
        // Containers of different C++ types, and live collections, can have the same meta type.
        auto const* held = hooks_.payloadType;
        if (payload_ && (!held || *held != typeid(detail::Payload<T>))) {
            reportIncompatibleValueType(*this);
        }
        return payload_ ? static_cast<T>(*payloadAs<T>(payload_)) : T();
    }
}

template <class Container>
std::vector<Value> Value::containerToValues(Container const& container, Value const& source) {
    using Entry = typename Container::value_type;
    auto const* type = &source.getType();
    if constexpr (IsHandle<Entry>) type = &Entry::metaClass();

    std::vector<Value> values;
    values.reserve(container.size());
    for (auto const& entry : container) values.push_back(create(*type, entry));
    return values;
}

}  // namespace qz::zero
