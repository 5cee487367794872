/*
 * Maintains the ownership tree of metaobjects: the member's container and the owner's member list
 * change together in one transaction, and names and destruction follow the tree recursively.
 */
#include <platform/qz0/meta/named_element.hpp>

namespace qz::zero::meta {

std::u16string NamedElement::Impl::getQualifiedName() const {
    auto const owner = NamedElement::narrow(container());
    auto const prefix = owner.isEmpty() ? std::u16string() : owner->getQualifiedName();
    // Prefix "a.b" and name "c" give "a.b.c"; if either is empty, no dot is added.
    return prefix.empty() || name_.empty() ? prefix + name_ : prefix + u'.' + name_;
}

void NamedElement::Impl::setOwner(NamedElement const& owner) {
    checkCircularContainment(owner);
    auto transaction = beginChange();
    makeUncontained();
    if (owner) {
        basicSetContainer(owner.get(), {}, NO_INDEX);
        auto& members = owner->members_;
        members.push_back(This());
        // Popping the last entry is right only if later additions to the list have been undone
        // first.
        getOpenLog()->record(owner.get(), [&members]() noexcept { members.pop_back(); });
    }
    transaction.commit();
}

void NamedElement::Impl::doDestroy(bool announce, bool disassociate) {
    for (auto const& member : members_) {
        if (member) member->destroyRecursively(announce, false, disassociate);
    }
    ModelElement::Impl::doDestroy(announce, disassociate);
}

void NamedElement::Impl::inverseRemove(ModelElement const& member, Property const&) {
    // The list is edited as a copy so that store() can log the old one for undo.
    auto remaining = members_;
    std::erase(remaining, member);
    store(members_, std::move(remaining));
}

}  // namespace qz::zero::meta
