/*
 * Keeps an element's old container beside the bits of its changed properties, and empties both for
 * reuse. `revertUnchanged` withdraws what `setOldContainer` recorded once the element is back in
 * the same container through the same feature. Class and count survive `recycle`, as they hold for
 * any element of the class.
 */
#include <platform/qz0/storage.hpp>

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero {

using Changes = ModelElement::Impl::Changes;
using Storage = ModelElement::Impl::Storage;

Changes::Changes(jxboost::uuids::uuid const& uuid, Model model, meta::Class metaClass,
                 unsigned long count) noexcept
    : uuid_(uuid), model_(std::move(model)), class_(std::move(metaClass)), count_(count) {}

void Changes::forgetElement() noexcept {
    uuid_ = {};
    model_ = {};
    bits_ = 0;
}

void Storage::setOldContainer(ModelElement const& container, meta::Property const& feature) {
    oldContainer_ = container;
    oldFeature_ = feature;
    hasOldContainer_ = true;
}

void Storage::revertUnchanged(ModelElement::Impl* element) {
    if (!hasOldContainer_ || element->container() != oldContainer_ ||
        element->containmentFeature() != oldFeature_) {
        return;
    }
    // The flag alone decides whether the old container counts; the two handles keep their values
    // until overwritten or recycled.
    hasOldContainer_ = false;
    for (std::size_t index = 1; index < getCount(); ++index) {
        if (element->getPropertyByIndex(index)->isContainerEnd()) setChanged(index, false);
    }
}

Value Storage::getOldValue(meta::Property const& property, ReflectionPrivateTag const&) const {
    // This base stores no property values, so it raises whatever the bit says; a subclass that has
    // them must answer first.
    reportException(qz0::messages::NoOldValue(property->getQualifiedName()));
}

void Storage::recycle() noexcept {
    forgetElement();
    oldContainer_ = {};
    oldFeature_ = {};
    hasOldContainer_ = false;
    recycled_ = true;
}

}  // namespace qz::zero
