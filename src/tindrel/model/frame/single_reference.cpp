#include <tindrel/model/frame/single_reference.hpp>

#include <platform/qz0/constellation.hpp>
#include <platform/qz0/model.hpp>
#include <tindrel/model/frame/far_proxy.hpp>

namespace Tindrel::model::frame {
namespace {

/// What the element's single end stores for `target`. A proxy's own ends never change, since it is
/// one object for every holder in its model: the element that it stands for takes its place when
/// there is one, and otherwise the holder's model's own proxy does, to be linked at both ends when
/// that element returns.
ModelElement standInFor(Object& element, Property const& end, ModelElement const& target) {
    if (!target || !target->isProxy() || !element.isValid()) return target;
    element.checkCompatibleModel(target.get(), end);
    auto* const model = element.peekModel();
    if (auto found = model->resolveProxy(&element, target)) return found;
    if (auto* constellation = model->getConstellation().get()) {
        constellation->awaitReturn(target->getUuid(), element.This(), end);
    }
    return model->getProxy(target->getMetaClass(), *target->getProxyId());
}

}  // namespace

ModelElement const& Reference::get() const {
    if (field_.isEmpty() || !element_.mayResolveOnRead()) return field_;
    if (!field_) {
        if (!field_->hasSameOwner(element_)) basicSet({});
    } else if (holdsProxy()) {
        auto const target = element_.peekModel()->resolveProxy(&element_, field_);
        if (element_._inverseContainsThis(target.get(), farEnd())) basicSet(target);
    }
    return field_;
}

void Reference::set(ModelElement const& given) const {
    refuseProxy(element_);
    auto const target = standInFor(element_, property_, given);
    if (get() == target && element_.isValid()) return;
    element_.checkCompatibleModel(target.get(), property_);

    auto transaction = element_.beginChange();
    element_.notifyModifying(index());
    element_._inverseRemoveThis(field_.get(), farEnd());
    field_ = target;
    element_._inverseAddThis(field_.get(), farEnd(), true);
    transaction.commit();
}

void Reference::basicSet(ModelElement const& target) const {
    if (field_ == target) return;
    element_.keepValue(index());
    field_ = target;
}

bool SingleReferenceRow::has(Object& element) const { return static_cast<bool>(fieldOf(element)); }

Value SingleReferenceRow::get(Object& element, Tag tag) const {
    auto const& target = tag == Tag::PUBLIC_ACCESS ? referenceOf(element).get() : fieldOf(element);
    return Value::createElementValue(property(), target);
}

void SingleReferenceRow::set(Object& element, Value const& value, Tag tag) const {
    auto const target = elementIn(value);
    auto const reference = referenceOf(element);
    if (tag == Tag::PUBLIC_ACCESS || !reference.holdsProxy() || !target || target->isProxy()) {
        return reference.set(target);
    }
    // The setter would resolve the proxy, which this tag forbids. Should it refuse, the proxy
    // returns.
    auto transaction = element.beginQuietChange();
    reference.basicSet({});
    reference.set(target);
    transaction.commit();
}

void SingleReferenceRow::inverseAdd(Object& element, ModelElement const& other) const {
    element.notifyModifying(index());
    auto& field = fieldOf(element);
    if (field == other) return;
    element._inverseRemoveThis(field.get(), property()->getOpposite());
    field = other;
}

void SingleReferenceRow::inverseRemove(Object& element, ModelElement const& other) const {
    // A holder that this end does not name, such as one filled by copying, lets go of the element
    // without cutting its link. A proxy bears the uuid of the element that it stands for.
    auto& field = fieldOf(element);
    bool const namesOther =
        field == other || (!field.isEmpty() && field->isProxy() && !other.isEmpty() &&
                           field->getUuid() == other->getUuid());
    if (!namesOther) return;
    element.notifyModifying(index());
    field = {};
}

bool SingleReferenceRow::inverseContainsProxyTo(Object& element, ModelElement const& other) const {
    auto const reference = referenceOf(element);
    auto const& field = fieldOf(element);
    if (field == other) return true;
    if (!reference.holdsProxy() || !element.isValid()) return false;
    if (element.peekModel()->peekResolveProxy(&element, field) != other) return false;
    reference.basicSet(other);
    return true;
}

void SingleReferenceRow::disassociate(Object& element) const { referenceOf(element).set({}); }

void SingleReferenceRow::convertToProxies(Object& element, bool convert,
                                          jxboost::optional<qz::zero::ProxyId>& id) const {
    // A proxy whose element already holds this one resolves first, so that it is given a proxy in
    // turn.
    if (convert) leaveProxyAt(ModelElement(referenceOf(element).get()), element, property(), id);
    basicDisassociate(element);
}

void SingleReferenceRow::basicDisassociate(Object& element) const {
    referenceOf(element).basicSet({});
}

void SingleReferenceRow::keep(Object& element, Storage& storage) const {
    storage.slotOf(*this).as<ModelElement>() = fieldOf(element);
}

void SingleReferenceRow::restore(Object& element, Storage& storage) const {
    storage.restore(*this, element, fieldOf(element));
}

Value SingleReferenceRow::oldValue(Storage const& storage) const {
    return Value::createElementValue(property(), storage.slotOf(*this).as<ModelElement>());
}

bool SingleReferenceRow::isUnchanged(Object& element, Storage const& storage) const {
    return storage.slotOf(*this).as<ModelElement>() == fieldOf(element);
}

bool SingleReferenceRow::take(Given& given, Value const& value) const {
    given.value = elementIn(value);
    return true;
}

void SingleReferenceRow::link(Object& element, Given const& given) const {
    referenceOf(element).set(std::any_cast<ModelElement const&>(given.value));
}

}  // namespace Tindrel::model::frame
