#include <platform/qz0/constellation.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/proxy_resolution.hpp>
#include <platform/qz0/waiting_ends.hpp>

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

void ModelConstellation::Impl::restoreLinksTo(jxboost::uuids::uuid const& uuid) {
    if (!findElement(uuid, ModelElement::metaClass())) return;  // nothing that a note could link
    // The notes are copied first: linking announces, and an observer may drop a model, which takes
    // its notes along, or give an end a proxy, which adds one.
    std::vector<WaitingEnds::Note> notes;
    for (auto const* model : models_) model->getWaitingEnds().appendNotesOf(uuid, notes);
    bool refused = false, raised = false;
    for (auto const& [holder, end, proxy] : notes) {
        try {
            refused |=
                ProxyResolution::link(*holder, end, proxy) == ProxyResolution::Linked::Refused;
        } catch (...) {
            raised = true;  // the change was taken back
        }
    }
    if (raised) {
        keepUnlinked(uuid);
    } else if (refused && unlinked_.emplace(uuid, coordinator_->getReopenings()).second) {
        if (unlinked_.size() == raised_ + 1) earliestRefusal_ = coordinator_->getReopenings();
    }
}

void ModelConstellation::Impl::keepUnlinked(jxboost::uuids::uuid const& uuid) {
    auto const [entry, isNew] = unlinked_.try_emplace(uuid, std::nullopt);
    if (isNew || entry->second) ++raised_;
    entry->second.reset();
}

void ModelConstellation::Impl::retryReturns() {
    Hold const once(*this);
    if (lostTrack_) {
        for (auto const* model : models_) {
            for (auto const& uuid : model->getWaitingEnds().uuids()) keepUnlinked(uuid);
        }
        lostTrack_ = false;
    }
    auto const now = coordinator_->getReopenings();
    std::vector<jxboost::uuids::uuid> due;
    for (auto const& [uuid, refusedAt] : unlinked_) {
        if (!refusedAt || *refusedAt != now) due.push_back(uuid);
    }
    for (auto const& uuid : due) {
        if (!unlinked_.at(uuid)) --raised_;
        unlinked_.erase(uuid);
    }
    earliestRefusal_ = now;  // each that is left was refused since the count was last moved
    // Each of them may be refused again, and so come back.
    for (std::size_t i = 0; i < due.size(); ++i) {
        try {
            restoreLinksTo(due[i]);
        } catch (...) {
            for (; i < due.size(); ++i) keepUnlinked(due[i]);
            throw;
        }
    }
}

}  // namespace qz::zero
