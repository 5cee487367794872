#include <platform/qz0/constellation.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/proxy_resolution.hpp>

#include <algorithm>

namespace qz::zero {

ModelConstellation ModelConstellation::create() {
    ModelConstellation constellation;
    constellation.impl_ = std::make_shared<Impl>();
    return constellation;
}

std::u16string ModelConstellation::Impl::freshName() {
    return zq::i18n::utf8_to_ustring(uuidToText(ElementImpl::generateNewUuid()));
}

ModelElement ModelConstellation::Impl::findElement(jxboost::uuids::uuid const& uuid,
                                                   meta::Class const& metaClass) const {
    for (auto const* model : models_) {
        auto element = model->findElement(uuid);
        if (element && element->getMetaClass()->conformsTo(metaClass)) return element;
    }
    return {};
}

void ModelConstellation::Impl::awaitReturn(ModelElement const& proxy, ModelElement const& holder,
                                           meta::Property const& end) {
    if (!end->getOpposite() || !holder) return;
    auto const& lost = proxy->getUuid();
    auto& model = *holder->peekModel();
    if (!model.getConstellation().get()) return;  // nothing would ever return to it
    auto& waiting = model.waiting_;
    for (auto [known, last] = waiting.equal_range(lost); known != last; ++known) {
        if (known->second.holder == holder && known->second.end == end) return;
    }
    waiting.emplace(lost, Model::Impl::WaitingLink{holder, end, proxy});
}

bool ModelConstellation::Impl::isStillWaiting(ModelElement const& holder, meta::Property const& end,
                                              ModelElement const& proxy) {
    if (!holder) return false;
    auto const value = holder->getPropertyValue(end, ModelElement::Impl::Tag::NO_PROXY_RESOLVE);
    if (!end->isMany()) return value.getValue<ModelElement>() == proxy;
    return value.getValue<ReferenceCollection&>().stores(proxy);
}

void ModelConstellation::Impl::restoreLinksTo(jxboost::uuids::uuid const& uuid) {
    // The links are copied first: linking announces, and an observer may drop a model, which takes
    // its links along, or give a far end a proxy, which adds one.
    std::vector<Model::Impl::WaitingLink> links;
    for (auto const* model : models_) {
        for (auto [link, last] = model->waiting_.equal_range(uuid); link != last; ++link) {
            links.push_back(link->second);
        }
    }
    for (auto const& [holder, end, proxy] : links) {
        auto const element = findElement(uuid, meta::Class::narrow(end->getType()));
        if (!holder || !element || !ProxyResolution::waitsFor(*holder, end, element)) continue;

        auto const& farEnd = end->getOpposite();
        bool const isLinkedElsewhere = !farEnd->isMany() && element->hasPropertyValue(farEnd);
        // An older twin in a frozen model is not linked, and refuses nothing to the model that the
        // element returns in: the link waits.
        if (isLinkedElsewhere || !element->peekModel()->acceptsChanges()) continue;

        auto transaction = element->beginQuietChange();
        holder->inverseContainsProxyTo(element, end);
        holder->_inverseAddThis(element.get(), farEnd, false);
        transaction.commit();
    }
}

}  // namespace qz::zero
