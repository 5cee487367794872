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
    /// no part. Where no proxy stands for the element, nothing changes.
    void replaceProxy(ModelElement const& resolved, std::size_t) override {
        if (!this->checkFits(resolved) || proxies_.empty()) return;
        auto const id = keyOfProxyFor(resolved);
        if (!id) return;
        this->checkCompatibleModel(resolved.get());
        this->atomically([&] {
            if (!basicInsert(resolved)) return;
            proxies_.erase(*this, *id);
            this->linkFarEnd(resolved);
        });
    }

    /// In a two-way relation, only an element that holds the owner at its own end moves in.
    void resolveAll() override {
        if (proxies_.empty() || !this->getOwner()) return;
        proxies_.eraseIf(*this, [this](ModelElement const& proxy) {
            auto const element = this->resolveProxy(proxy);
            return element && (!this->getOpposite() || this->farEndHoldsOwner(element)) &&
                   basicInsert(element);
        });
    }

    void resolveLocal() override {
        proxies_.eraseIf(*this, [this](ModelElement const& proxy) {
            if (!ProxyMap::idOf(proxy).isLocal()) return false;
            auto const element = this->resolveProxy(proxy);
            return element && basicInsert(element);
        });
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
        bool found = false;
        proxies_.eraseIf(*this, [&](ModelElement const& proxy) {
            if (found || this->peekResolveProxy(proxy) != element) return false;
            return found = basicInsert(element);
        });
        return found;
    }

    /// Stores the element unannounced; true when it is new.
    virtual bool basicInsert(ModelElement const& element) = 0;

protected:
    using Base::Base;

    /// A proxy that stands for an element goes when the element leaves, so that no read brings
    /// back what was taken out.
    void eraseProxiesFor(ModelElement const& element) {
        if (proxies_.empty()) return;
        while (auto const id = keyOfProxyFor(element)) proxies_.erase(*this, *id);
    }

    ProxyMap proxies_;

private:
    /// A local proxy bears the id that names no constellation, one into another model the other.
    std::optional<ProxyId> keyOfProxyFor(ModelElement const& element) const {
        for (bool const fromAnotherModel : {true, false}) {
            auto id = element->getPersistentProxyId(fromAnotherModel);
            auto const* proxy = proxies_.find(id);
            if (proxy && this->standsFor(*proxy, element)) return id;
        }
        return {};
    }
};

}  // namespace qz::zero
