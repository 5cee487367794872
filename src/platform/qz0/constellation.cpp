#include <platform/qz0/constellation.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>

#include <algorithm>

namespace qz::zero {
namespace {

/// Whether the holder's end has a proxy that stands for the element, looked at and left as it is.
bool waitsFor(ModelElement const& holder, meta::Property const& end, ModelElement const& element) {
    auto const value = holder->getPropertyValue(end, ModelElement::Impl::Tag::NO_PROXY_RESOLVE);
    if (end->isMany()) {
        auto const& held = value.getValue<ReferenceCollection&>();
        return std::ranges::any_of(held.getAllValuesAndProxies(), [&](ModelElement const& entry) {
            return held.standsFor(entry, element);
        });
    }
    auto const stored = value.getValue<ModelElement>();
    return !stored.isEmpty() && stored->isProxy() &&
           holder->peekModel()->resolveProxy(holder.get(), stored) == element;
}

}  // namespace

ModelConstellation ModelConstellation::create() {
    ModelConstellation constellation;
    constellation.impl_ = std::make_shared<Impl>();
    return constellation;
}

std::u16string ModelConstellation::Impl::freshName() {
    return zq::i18n::utf8_to_ustring(uuidToText(ElementImpl::generateNewUuid()));
}

void ModelConstellation::Impl::remove(Model::Impl& model) noexcept {
    std::erase(models_, &model);
    std::erase_if(severed_, [&](auto const& entry) {
        auto const& holder = entry.second.holder;
        return !holder || holder->peekModel() == &model;
    });
}

ModelElement ModelConstellation::Impl::findElement(jxboost::uuids::uuid const& uuid,
                                                   meta::Class const& metaClass) const {
    for (auto const* model : models_) {
        auto element = model->findElement(uuid);
        if (element && element->getMetaClass()->conformsTo(metaClass)) return element;
    }
    return {};
}

void ModelConstellation::Impl::awaitReturn(jxboost::uuids::uuid const& lost,
                                           ModelElement const& holder, meta::Property const& end) {
    if (!end->getOpposite()) return;
    for (auto [known, last] = severed_.equal_range(lost); known != last; ++known) {
        if (known->second.holder == holder && known->second.end == end) return;
    }
    severed_.emplace(lost, SeveredLink{holder, end});
}

void ModelConstellation::Impl::restoreLinksTo(jxboost::uuids::uuid const& uuid) {
    for (auto [link, last] = severed_.equal_range(uuid); link != last; ++link) {
        auto const& [holder, end] = link->second;
        auto const element = findElement(uuid, meta::Class::narrow(end->getType()));
        if (!holder || !element) continue;

        auto const& farEnd = end->getOpposite();
        bool const isLinkedElsewhere = !farEnd->isMany() && element->hasPropertyValue(farEnd);
        if (isLinkedElsewhere) continue;

        auto transaction = element->beginQuietChange();
        // A holder whose model refuses changes keeps its proxy. Once the element holds the holder,
        // the proxy resolves when it is read.
        bool const isWaiting = holder->peekModel()->acceptsChanges()
                                   ? holder->inverseContainsProxyTo(element, end)
                                   : waitsFor(holder, end, element);
        if (isWaiting) holder->_inverseAddThis(element.get(), farEnd, false);
        transaction.commit();
    }
}

}  // namespace qz::zero
