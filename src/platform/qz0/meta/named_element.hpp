// The base of all metaobjects. They are ordinary elements, made and changed in transactions, and
// each is contained by its owner, so that destroying a package destroys all that it describes.
#pragma once

#include <platform/qz0/transaction.hpp>

#include <string>
#include <vector>

namespace qz::zero::meta {

class NamedElement::Impl : public ModelElement::Impl {
public:
    Impl(Model const& model, jxboost::uuids::uuid const& uuid) : ModelElement::Impl(model, uuid) {}

    std::u16string const& getName() const noexcept { return name_; }
    void setName(std::u16string name) { assign(name_, std::move(name)); }
    /// The names from the outermost owner inwards, joined by dots; empty ones are left out.
    std::u16string getQualifiedName() const;

    void doDestroy(bool announce, bool disassociate) override;
    void inverseRemove(ModelElement const& member, Property const& feature) override;
    void basicDisassociateAll() override { store(members_, {}); }

protected:
    void setOwner(NamedElement const& owner);

    /// The owned metaobjects of class T, in the order in which they came.
    template <class T>
    std::vector<T> getMembers() const {
        std::vector<T> found;
        for (auto const& member : members_) {
            if (auto typed = T::narrow(member)) found.push_back(std::move(typed));
        }
        return found;
    }

    /// Changes a field in a transaction of its own.
    template <class T>
    void assign(T& field, std::type_identity_t<T> value) {
        if constexpr (IsHandle<T>) checkCompatibleModel(value.get(), {});
        auto transaction = beginChange();
        store(field, std::move(value));
        transaction.commit();
    }

    /// Changes a field, logging the old value if a transaction is open.
    template <class T>
    void store(T& field, std::type_identity_t<T> value) {
        auto undo = assignUndoably(field, std::move(value));
        if (auto* log = getOpenLog()) log->record(this, std::move(undo));
    }

private:
    std::u16string name_;
    std::vector<ModelElement> members_;
};

template <class T>
T createNamed(Model const& model, std::u16string_view name, jxboost::uuids::uuid const& uuid = {}) {
    auto metaobject = T::create(model, uuid);
    metaobject->setName(std::u16string(name));
    return metaobject;
}

}  // namespace qz::zero::meta
