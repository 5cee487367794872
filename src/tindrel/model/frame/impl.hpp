// The base of every `X::Impl`. It answers all that the framework asks of an element from the
// table of the element's class, so a class adds only its fields and its named members.
#pragma once

#include <tindrel/model/frame/builder.hpp>
#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {

class Impl : public Object {
public:
    Impl(Model const& model, Uuid const& uuid) : Object(model, uuid) {}

    /// No rows: what the table of a root class extends.
    static ClassTable const& table() noexcept;

    void invalidate() override;
    bool hasPropertyValue(Property const& property,
                          Tag const& tag = Tag::PUBLIC_ACCESS) const override;
    Value getPropertyValue(Property const& property,
                           Tag const& tag = Tag::PUBLIC_ACCESS) const override;
    /// Raises "CannotSetReadOnlyProperty" for a derived property, "CannotCastIncompatibleTypes" for
    /// a value of another type, and whatever the property's setter raises.
    void setPropertyValue(Property const& property, Value const& value,
                          Tag const& tag = Tag::PUBLIC_ACCESS) override;

    void doDestroy(bool announce, bool disassociate) override;
    void inverseAdd(ModelElement const& other, Property const& property) override;
    void inverseRemove(ModelElement const& other, Property const& property) override;
    bool inverseContainsProxyTo(ModelElement const& other, Property const& property) const override;
    void disassociateIncoming() override;
    void convertReferencesToProxies(bool convert,
                                    jxboost::optional<qz::zero::ProxyId>& id) override;
    void basicDisassociateAll() override;

    std::unique_ptr<Changes> createChanges() const override;
    void copyValue(Object::Storage* storage, unsigned long index) const override;
    void copyStateFromStorage(Object::Storage* storage) override;
    Property getPropertyByIndex(unsigned long index) const override;

    /// Creates the children that a builder of this class describes.
    void cascadeCreation(Builder& builder) { builder.createChildren(*this); }

protected:
    virtual ClassTable const& getTable() const = 0;
    bool isKeptInStorage(std::size_t index) const noexcept override;

private:
    friend class Builder;

    /// Rows take their element for change, because a read may resolve a proxy.
    Impl& self() const noexcept { return const_cast<Impl&>(*this); }
};

/// What `X::Impl` has that depends on X. It supplies a static `table()` of its own.
///
/// Setters, and the getters of collections, raise "CannotModifyProxy" on a proxy. Each change is a
/// transaction of its own.
template <class X, class Superclass = Impl>
class ImplOf : public Superclass {
public:
    using Storage = StorageOf<X>;
    template <class B>
    using BuilderBase = BuilderBaseOf<X, B>;

    using Superclass::Superclass;

    X This() const noexcept { return X::assume(Object::This()); }
    qz::zero::meta::Class const& getMetaClass() const override { return X::metaClass(); }

    std::unique_ptr<Object::Storage> createStorage() const override {
        return std::make_unique<Storage>(this->getUuid(), this->getModel(), this->getMetaClass(),
                                         getTable().propertyCount() + 1);
    }

protected:
    ClassTable const& getTable() const override { return X::Impl::table(); }
};

}  // namespace Tindrel::model::frame
