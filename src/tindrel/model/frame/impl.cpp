/*
 * Answers the framework by looking up a property or index in the class table and passing the
 * request to its row. Reads, writes and inverse updates of a property without a row go to Object.
 * Requests about the whole element walk the rows instead. For undo, copyValue saves a property's
 * old value in the storage, and copyStateFromStorage brings the saved ones back.
 */
#include <tindrel/model/frame/impl.hpp>

namespace Tindrel::model::frame {

ClassTable const& Impl::table() noexcept {
    static constexpr ClassTable noRows;
    return noRows;
}

void Impl::invalidate() {
    // Loaded once, so the test and the calls below use the same callback even if another thread
    // replaces it meanwhile.
    if (auto const callback = m_callback.load(std::memory_order_acquire)) {
        for (auto const* row : getTable().rows()) {
            if (auto const* collection = row->collection(*this)) callback(*this, *collection);
        }
    }
    Object::invalidate();
}

// Reflection

bool Impl::hasPropertyValue(Property const& property, Tag const& tag) const {
    auto const* row = getTable().find(property);
    return row ? row->has(self()) : Object::hasPropertyValue(property, tag);
}

Value Impl::getPropertyValue(Property const& property, Tag const& tag) const {
    auto const* row = getTable().find(property);
    return row ? row->get(self(), tag) : Object::getPropertyValue(property, tag);
}

void Impl::setPropertyValue(Property const& property, Value const& value, Tag const& tag) {
    auto const* row = getTable().find(property);
    row ? row->set(*this, value, tag) : Object::setPropertyValue(property, value, tag);
}

// Relations

void Impl::doDestroy(bool announce, bool disassociate) {
    for (auto const* row : getTable().rows()) {
        if (row->property()->isContainment()) {
            // The collection is used untested, so a row whose property is a containment must
            // supply one.
            destroyContents(*row->collection(*this), announce, disassociate);
        }
    }
    Object::doDestroy(announce, disassociate);
}

void Impl::inverseAdd(ModelElement const& other, Property const& property) {
    auto const* row = getTable().find(property);
    row ? row->inverseAdd(*this, other) : Object::inverseAdd(other, property);
}

void Impl::inverseRemove(ModelElement const& other, Property const& property) {
    auto const* row = getTable().find(property);
    row ? row->inverseRemove(*this, other) : Object::inverseRemove(other, property);
}

bool Impl::inverseContainsProxyTo(ModelElement const& other, Property const& property) const {
    auto const* row = getTable().find(property);
    return row ? row->inverseContainsProxyTo(self(), other)
               : Object::inverseContainsProxyTo(other, property);
}

void Impl::disassociateIncoming() {
    // This takes the path of the setters: a single reference runs set({}), which updates its far
    // end too, whereas basicDisassociateAll has it clear this side only.
    for (auto const* row : getTable().rows()) row->disassociate(*this);
}

void Impl::convertReferencesToProxies(bool convert, jxboost::optional<qz::zero::ProxyId>& id) {
    // The rows share id: the first that needs a proxy fills it and later ones reuse it, so the
    // element's proxies carry one id.
    for (auto const* row : getTable().rows()) row->convertToProxies(*this, convert, id);
}

void Impl::basicDisassociateAll() {
    for (auto const* row : getTable().rows()) row->basicDisassociate(*this);
}

// Old values

auto Impl::createChanges() const -> std::unique_ptr<Changes> {
    return std::make_unique<Changes>(getUuid(), getModel(), getMetaClass(),
                                     getTable().propertyCount());
}

bool Impl::isKeptInStorage(std::size_t index) const noexcept {
    auto const* row = getTable().find(index);
    return row && row->isKeptInStorage();
}

void Impl::copyValue(Object::Storage* storage, unsigned long index) const {
    auto const* row = getTable().find(index);
    if (!row) return Object::copyValue(storage, index);
    auto& own = storageFor(this, storage);
    // The old value is the one from before the first change.
    if (own.isChanged(index)) return;
    row->keep(self(), own);
    // Marked only after keep has succeeded, so that a keep that throws leaves no mark on an empty
    // slot.
    own.setChanged(index);
}

void Impl::copyStateFromStorage(Object::Storage* storage) {
    auto& own = storageFor(this, storage);
    for (auto const* row : getTable().rows()) {
        // An unmarked property has no saved value to go by; restoring it would overwrite the
        // current one with an empty or stale one.
        if (own.isChanged(row->index())) row->restore(*this, own);
    }
    Object::copyStateFromStorage(storage);
}

Property Impl::getPropertyByIndex(unsigned long index) const {
    auto const* row = getTable().find(index);
    return row ? row->property() : Object::getPropertyByIndex(index);
}

}  // namespace Tindrel::model::frame
