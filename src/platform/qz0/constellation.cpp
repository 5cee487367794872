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
    // The notes are copied first: linking announces, and an observer may drop a model, which takes
    // its notes along, or give an end a proxy, which adds one.
    std::vector<WaitingEnds::Note> notes;
    for (auto const* model : models_) {
        auto const more = model->getWaitingEnds().notesOf(uuid);
        notes.insert(notes.end(), more.begin(), more.end());
    }
    bool refused = false;
    for (auto const& [holder, end, proxy] : notes) {
        try {
            refused |=
                ProxyResolution::link(*holder, end, proxy) == ProxyResolution::Linked::Refused;
        } catch (...) {
            refused = true;  // the change was taken back; so is the link tried later
        }
    }
    if (refused && std::find(unlinked_.begin(), unlinked_.end(), uuid) == unlinked_.end()) {
        unlinked_.push_back(uuid);
    }
}

void ModelConstellation::Impl::retryReturns() {
    Hold const once(*this);
    auto uuids = std::exchange(unlinked_, {});
    try {
        // Each of them may be refused again, and so come back; none other can.
        for (auto const& uuid : uuids) restoreLinksTo(uuid);
    } catch (...) {
        unlinked_ = std::move(uuids);
        throw;
    }
}

}  // namespace qz::zero
