// The types of a metamodel: classes, primitive types, and enumerations with their literals.
#pragma once

#include <platform/qz0/meta/named_element.hpp>
#include <platform/qz0/meta/serializer.hpp>

#include <map>

namespace qz::zero {

/// Elements by key, in the order of `Map`.
template <class Key, class T, class Map>
class ElementMapBase {
public:
    explicit ElementMapBase(Map entries) noexcept : entries_(std::move(entries)) {}

    /// Empty when there is no such key.
    T operator[](Key const& key) const {
        auto const found = entries_.find(key);
        return found == entries_.end() ? T() : found->second;
    }
    auto begin() const noexcept { return entries_.begin(); }
    auto end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }

private:
    Map entries_;
};

namespace meta {

/// Makes an empty collection for a many-valued property of `owner`.
using CollectionFactory = std::unique_ptr<AbstractOwnedCollection> (*)(ModelElement const& owner,
                                                                       Property const& property);
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(Model const& model);

/// What the two registries are told of a type is kept in the type itself, so that it can be read
/// without a lock, and is rolled back or destroyed along with it.
class Type::Impl : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    Package getOwningPackage() const noexcept;
    void setOwningPackage(Package const& package) { setOwner(package); }

    /// Whether this is `type` or a class derived from it.
    virtual bool conformsTo(Type const& type) const noexcept { return type.get() == this; }

    /// The C++ name, as in "Tindrel::model::Block".
    std::string const& getNativeName() const noexcept { return nativeName_; }
    /// The name in the host, as in "Tindrel.model.Block".
    std::string const& getDottedName() const noexcept { return dottedName_; }
    /// What `typeid` calls the C++ type of a primitive type.
    std::string const& getRuntimeName() const noexcept { return runtimeName_; }
    CollectionFactory getCollectionFactory() const noexcept { return collectionFactory_; }
    BuilderFactory getBuilderFactory() const noexcept { return builderFactory_; }

    void basicDisassociateAll() override;

private:
    friend class AbstractMetaPackage;
    friend class MetaRegistry;
    friend class PropertySerializerRegistry;

    std::string nativeName_;
    std::string dottedName_;
    std::string runtimeName_;
    CollectionFactory collectionFactory_ = nullptr;
    BuilderFactory builderFactory_ = nullptr;
    std::map<std::string, std::shared_ptr<PropertySerializer>, std::less<>> serializers_;
};

class StructuredType::Impl : public Type::Impl {
public:
    using Type::Impl::Impl;

    /// Without the inherited ones.
    std::vector<Property> getOwnProperties() const;
    std::vector<Operation> getOwnOperations() const;
};

class Class::Impl final : public StructuredType::Impl {
public:
    using StructuredType::Impl::Impl;
    Class const& getMetaClass() const override { return Class::metaClass(); }

    bool isAbstract() const noexcept { return isAbstract_; }
    void setIsAbstract(bool isAbstract) { assign(isAbstract_, isAbstract); }

    Class const& getSuperclass() const noexcept { return superclass_; }
    /// Raises "InvalidValue" for a superclass that derives from this class.
    void setSuperclass(Class const& superclass);
    bool conformsTo(Type const& type) const noexcept override;

    /// An own or inherited property; empty when there is none of that name.
    Property findProperty(std::u16string_view name) const;
    /// Raises "CannotCreateAbstractClass" when no builder factory is registered.
    std::unique_ptr<ModelElement::Builder> instantiateBuilder(Model const& model) const;

private:
    bool isAbstract_ = false;
    Class superclass_;
};

class PrimitiveType::Impl final : public Type::Impl {
public:
    using Type::Impl::Impl;
    Class const& getMetaClass() const override { return PrimitiveType::metaClass(); }
};

class Enum::Impl : public Type::Impl {
public:
    using LiteralMap =
        ElementMapBase<std::u16string, EnumLiteral, std::map<std::u16string, EnumLiteral>>;

    using Type::Impl::Impl;
    Class const& getMetaClass() const override { return Enum::metaClass(); }

    PrimitiveType const& getUnderlyingType() const noexcept { return underlyingType_; }
    void setUnderlyingType(PrimitiveType const& type) { assign(underlyingType_, type); }

    /// By name.
    LiteralMap getLiterals() const;
    std::vector<EnumLiteral> getLiteralsInOrder() const;
    /// The first by name that has the value; empty when there is none.
    EnumLiteral getLiteralByValue(std::int32_t value) const;
    /// A literal without a public identifier answers to its name.
    virtual EnumLiteral getLiteralByPublicIdentifier(std::u16string const& identifier) const;

private:
    PrimitiveType underlyingType_;
};

class EnumLiteral::Impl final : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;
    Class const& getMetaClass() const override { return EnumLiteral::metaClass(); }

    Enum getParentEnum() const noexcept { return Enum::narrow(container()); }
    void setParentEnum(Enum const& parent) { setOwner(parent); }

    std::int32_t getValue() const noexcept { return value_; }
    void setValue(std::int32_t value) { assign(value_, value); }

    jxboost::optional<std::u16string> const& getPublicIdentifier() const noexcept {
        return publicIdentifier_;
    }
    void setPublicIdentifier(jxboost::optional<std::u16string> identifier) {
        assign(publicIdentifier_, std::move(identifier));
    }
    std::u16string const& getPublicIdentifierOrName() const noexcept {
        return publicIdentifier_ ? *publicIdentifier_ : getName();
    }

private:
    std::int32_t value_ = 0;
    jxboost::optional<std::u16string> publicIdentifier_;
};

}  // namespace meta
}  // namespace qz::zero
