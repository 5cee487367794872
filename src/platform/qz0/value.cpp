/*
 * Implements the parts of a value that need no template argument. An owned payload is a bare
 * pointer, handled through the hooks that `create` sets for its C++ type; copying, comparing,
 * hashing and destroying go through them. A live collection has no hooks, so copies share its
 * pointer and destruction leaves it alone. The type checks at the top serve `isCompatible`, which
 * guards creation and reading.
 */
#include <platform/qz0/value.hpp>

#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>

#include <boost/container_hash/hash.hpp>

#include <algorithm>

namespace qz::zero {

std::size_t detail::foldHashes(std::span<std::size_t> hashes, bool sorted) noexcept {
    // The fold depends on order, and equal unordered sets may iterate differently: hashes 3, 1 and
    // 1, 3 both fold as 1, 3.
    if (sorted) std::sort(hashes.begin(), hashes.end());
    return jxboost::hash_range(hashes.begin(), hashes.end());
}

void reportIncompatibleValueType(Value const& value) {
    auto const& type = value.getType();
    if (type.isEmpty()) reportException(qz0::messages::UntypedValue());
    reportException(qz0::messages::CannotCastIncompatibleTypes(type->getQualifiedName()));
}

ValueMeta::ValueMeta(meta::Property const& property)
    : type_(property->getType()),
      property_(property),
      kind_(!property->isMany()     ? Kind::Scalar
            : property->isOrdered() ? Kind::Sequence
                                    : Kind::Set) {}

bool ValueMeta::hasClassType() const {
    return type_ && type_->getMetaClass() == meta::Class::metaClass();
}

bool ValueMeta::hasTypeConformingTo(meta::Class const& metaClass) const {
    return type_ && type_->conformsTo(metaClass);
}

bool ValueMeta::hasTypeNamed(std::u16string_view qualifiedName) const {
    return type_ && type_ == meta::MetaRegistry::getInstance().getType(qualifiedName);
}

// Anything but Real and Boolean is compared with the array type, so None must not be passed;
// `hasTypeOf` rules it out first.
bool ValueMeta::hasStandardType(detail::StandardType which) const {
    using meta::StandardTypes;
    return type_ &&
           type_ == (which == detail::StandardType::Real      ? StandardTypes::realMeta
                     : which == detail::StandardType::Boolean ? StandardTypes::booleanMeta
                                                              : StandardTypes::qvArrayMeta);
}

bool ValueMeta::hasPrimitiveType(std::type_info const& native) const {
    auto const primitive = meta::PrimitiveType::narrow(type_);
    return primitive &&
           meta::MetaRegistry::getInstance().isCorrectTypeForTypeId(primitive, native.name());
}

Value::Value(meta::Property const& property, AbstractOwnedCollection const& collection)
    : ValueMeta(property),
      payload_(const_cast<AbstractOwnedCollection*>(&collection)),
      collectionOwner_(collection.getOwner()) {
    if (!property->isMany() || collection.getCollectionType() != getType()) {
        reportIncompatibleValueType(*this);
    }
}

Value::Value(Value const& other)
    : ValueMeta(other),
      payload_(other.hooks_.cloner ? other.hooks_.cloner(other.payload_) : other.payload_),
      hooks_(other.hooks_),
      collectionOwner_(other.collectionOwner_) {}

// Leaves the source without payload and hooks, so that its destructor deletes nothing.
Value::Value(Value&& other) noexcept
    : ValueMeta(std::move(static_cast<ValueMeta&>(other))),
      payload_(std::exchange(other.payload_, nullptr)),
      hooks_(std::exchange(other.hooks_, {})),
      collectionOwner_(std::move(other.collectionOwner_)) {}

// The argument is already a copy, so a failed copy leaves this value untouched; the old payload is
// deleted with the argument.
Value& Value::operator=(Value other) noexcept {
    std::swap<ValueMeta>(*this, other);
    std::swap(payload_, other.payload_);
    std::swap(hooks_, other.hooks_);
    std::swap(collectionOwner_, other.collectionOwner_);
    return *this;
}

Value::~Value() {
    if (hooks_.deleter) hooks_.deleter(payload_);
}

std::vector<Value> Value::extract() const {
    // Only containers made by `create` have an extractor; scalars, live collections and values
    // without a payload raise here.
    if (!hooks_.extractor) reportIncompatibleValueType(*this);
    return hooks_.extractor(*this);
}

std::size_t Value::hash() const { return hooks_.hasher ? hooks_.hasher(payload_) : 0; }

bool Value::operator==(Value const& other) const {
    if (getType() != other.getType() || getKind() != other.getKind()) return false;
    // Without a comparator on both sides the addresses decide: two values without a payload are
    // equal if type and kind agree.
    if (!hooks_.comparator || !other.hooks_.comparator) return payload_ == other.payload_;
    // The comparator casts both payloads to one type, so this test must come first: a std::set and
    // a std::unordered_set can share type and kind.
    return *hooks_.payloadType == *other.hooks_.payloadType &&
           hooks_.comparator(payload_, other.payload_);
}

meta::Type const& Value::typeOf(meta::Property const& property) { return property->getType(); }

meta::Type const& Value::typeOf(ModelElement const& element, meta::Type const& declared) {
    if (element) return element->getMetaClass();
    return declared;
}

}  // namespace qz::zero
