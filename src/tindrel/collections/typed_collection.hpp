// What sets and sequences of elements have in common: a standard container of handles.
#pragma once

#include <tindrel/collections/logged.hpp>

namespace qz::zero {

template <class T, class Container>
class TypedReferenceCollection : public ReferenceCollection {
public:
    using value_type = T;

    meta::Type getCollectionType() const override { return T::metaClass(); }
    bool empty() const override { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }

    void basicClear() override {
        modifying();
        if (!entries_.empty()) logged::assign(*this, entries_, {});
    }

    void basicCopyValues(ReferenceCollection const& other) override {
        checkSameKind(other);
        if (&other == this) return;
        auto const& source = static_cast<TypedReferenceCollection const&>(other);
        checkEntriesEnter(source);
        change([&] { logged::assign(*this, entries_, source.entries_); });
    }

protected:
    using ReferenceCollection::ReferenceCollection;

    void checkEntriesEnter(TypedReferenceCollection const& source) const {
        for (ModelElement const& entry : source.entries_) checkEntersModel(entry);
    }

    mutable Container entries_;  // reading a sequence may put an element in its proxy's place
};

}  // namespace qz::zero
