#include <platform/qz0/constellation.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>

namespace qz::zero {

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
        if (holder->inverseContainsProxyTo(element, end)) {
            holder->_inverseAddThis(element.get(), farEnd, false);
        }
        transaction.commit();
    }
}

}  // namespace qz::zero
