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
        this->change([&] { proxies_.insert(*this, proxy); });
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

    /// The proxy is found by the element's id, with or without its constellation; the index plays
    /// no part. Where no proxy stands for the element, or the set holds it already, nothing
    /// changes.
    void replaceProxy(ModelElement const& resolved, std::size_t) override {
        if (!this->checkFits(resolved) || proxies_.empty()) return;
        auto const id = keyOfProxyFor(resolved, Road::Replace);
        if (!id) return;
        this->checkCompatibleModel(resolved.get());
        this->atomically([&] {
            ProxyResolution::put(ProxyPlace(*this), Road::Replace, [&] {
                if (!basicInsert(resolved)) return false;
                proxies_.erase(*this, *id);
                this->linkFarEnd(resolved);
                return true;
            });
        });
    }

    void resolveAll() override {
        if (this->getOwner()) resolve(Road::All);
    }
    void resolveLocal() override { resolve(Road::Local); }

    void resolve(Road road) override {
        proxies_.eraseIf(*this, [&](ModelElement const& proxy) {
            ProxyPlace const place(*this);
            auto const element = ProxyResolution::elementFor(place, proxy, road);
            return element &&
                   ProxyResolution::put(place, road, [&] { return basicInsert(element); });
        });
    }

    bool holdsProxyFor(ModelElement const& element) const override {
        return !proxies_.empty() && keyOfProxyFor(element, Road::FarEnd);
    }

    bool stores(ModelElement const& entry) const override {
        if (entry.isEmpty()) return false;
        if (!entry->isProxy()) return this->entries_.find(T::assume(entry)) != this->entries_.end();
        auto const* proxy = proxies_.find(*entry->peekProxyId());
        return proxy && *proxy == entry;
    }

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
    }

    bool basicContainsProxyTo(ModelElement const& element) override {
        if (element.isEmpty() || element->isProxy()) return false;
        auto const id = keyOfProxyFor(element, Road::FarEnd);
        return id && ProxyResolution::put(ProxyPlace(*this), Road::FarEnd, [&] {
                   if (!basicInsert(element)) return false;
                   proxies_.erase(*this, *id);
                   return true;
               });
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
    /// The key of a proxy that stands for the element by `road`. A local proxy bears the id that
    /// names no constellation, one into another model the other.
    std::optional<ProxyId> keyOfProxyFor(ModelElement const& element, Road road) const {
        for (bool const fromAnotherModel : {true, false}) {
            auto id = element->getPersistentProxyId(fromAnotherModel);
            auto const* proxy = proxies_.find(id);
            if (proxy && ProxyResolution::standsFor(ProxyPlace(*this), *proxy, element, road)) {
                return id;
            }
        }
        return {};
    }
};

}  // namespace qz::zero
