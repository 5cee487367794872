// The layer of an element set that holds unresolved references, and moves them in as they resolve.
#pragma once

#include <tindrel/collections/proxy_map.hpp>
#include <tindrel/collections/typed_collection.hpp>

namespace qz::zero {

/// Proxies count neither for `size` nor for `empty`, and have no far end to keep in step. A proxy
/// whose element the set already holds stays.
template <class T, class Container>
class TypedReferenceCollectionWithProxies : public TypedReferenceCollection<T, Container> {
    using Base = TypedReferenceCollection<T, Container>;

public:
    using Road = ProxyResolution::Road;

    void addProxy(T const& proxy) {
        ProxyMap::checkAdmits(*this, proxy);
        ModelElement stored;
        this->change([&] { stored = proxies_.insert(*this, proxy); });
        ProxyMap::awaitReturn(*this, stored);
    }

    void removeProxy(T const& proxy) {
        if (!proxies_.exists()) return;
        auto const id = ProxyMap::idOf(proxy);
        this->change([&] { proxies_.erase(*this, id); });
    }

    std::vector<ModelElement> getAllValuesAndProxies() const override {
        auto values = this->getAllValues();
        proxies_.appendTo(values);
        return values;
    }

    /// The proxy is found by what it stands for; the index plays no part. Where no proxy stands for
    /// the element, or the set holds it already, nothing changes.
    void replaceProxy(ModelElement const& resolved, std::size_t) override {
        if (!this->checkFits(resolved) || proxies_.empty() || hasEntry(resolved)) return;
        auto const id = keyOfProxyFor(resolved, Road::Replace);
        if (!id) return;
        this->checkCompatibleModel(resolved.get());
        this->atomically([&] {
            if (takeProxyPlace(resolved, *id, Road::Replace)) this->linkFarEnd(resolved);
        });
    }

    void resolveAll() override {
        if (this->getOwner()) resolve(Road::All);
    }
    void resolveLocal() override { resolve(Road::Local); }

    void resolve(Road road) override {
        if (proxies_.empty()) return;
        ProxyResolution::beforeRead(ProxyPlace(*this), road);
        proxies_.eraseIf(*this, [&](ModelElement const& proxy) {
            ProxyPlace const place(*this);
            auto const element = ProxyResolution::elementFor(place, proxy, road);
            return element && !hasEntry(element) &&
                   ProxyResolution::put(place, road, [&] { return basicInsert(element); });
        });
    }

    bool holdsProxyFor(ModelElement const& element) const override {
        return !proxies_.empty() && keyOfProxyFor(element, Road::FarEnd);
    }

    bool hasEntry(ModelElement const& element) const override {
        return this->entries_.find(T::assume(element)) != this->entries_.end();
    }
    bool holdsProxyOf(ProxyId const& id) const override { return proxies_.contains(id); }

    void basicAddWithProxy(ModelElement const& element) override {
        this->checkEntersModel(element);
        element->isProxy() ? addProxy(T::assume(element)) : this->basicAdd(element);
    }

    void basicCopyValues(ReferenceCollection const& other) override {
        this->checkSameKind(other);
        auto const& source = static_cast<TypedReferenceCollectionWithProxies const&>(other);
        if (&source != this) source.proxies_.checkAdmittedBy(*this);
        this->atomically([&] {
            Base::basicCopyValues(other);
            proxies_.assign(*this, source.proxies_);
        });
        std::vector<ModelElement> proxies;
        proxies_.appendTo(proxies);
        for (auto const& proxy : proxies) ProxyMap::awaitReturn(*this, proxy);
    }

    bool basicContainsProxyTo(ModelElement const& element) override {
        if (element.isEmpty() || element->isProxy()) return false;
        auto const id = keyOfProxyFor(element, Road::FarEnd);
        return id && takeProxyPlace(element, *id, Road::FarEnd);
    }

    /// Stores the element unannounced; true when it is new.
    virtual bool basicInsert(ModelElement const& element) = 0;

protected:
    using Base::Base;

    /// The proxies that have come to stand for an element go with it when it leaves, so that no
    /// read brings back what was taken out. Asked while the element is still here, since once it
    /// has left a containment they no longer stand for it.
    void eraseProxiesFor(ModelElement const& element) {
        if (proxies_.empty()) return;
        while (auto const id = keyOfProxyFor(element, Road::FarEnd)) proxies_.erase(*this, *id);
    }

    ProxyMap proxies_;

private:
    /// The element takes the place of the proxy of that key, if it is new to the set and the step
    /// admits it.
    bool takeProxyPlace(ModelElement const& element, ProxyId const& key, Road road) {
        return ProxyResolution::put(ProxyPlace(*this), road, [&] {
            if (!basicInsert(element)) return false;
            proxies_.erase(*this, key);
            return true;
        });
    }

    std::optional<ProxyId> keyOfProxyFor(ModelElement const& element, Road road) const {
        return proxies_.keyFor(*this, element, road);
    }
};

}  // namespace qz::zero
