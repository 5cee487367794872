#include <tindrel/model/frame/single_reference.hpp>

#include <platform/qz0/model.hpp>
#include <platform/qz0/proxy_resolution.hpp>
#include <tindrel/model/frame/far_proxy.hpp>

namespace Tindrel::model::frame {
namespace {

using qz::zero::ProxyPlace;
using qz::zero::ProxyResolution;
using Road = ProxyResolution::Road;

/// What the element's single end stores for `target`. A proxy's own ends never change, since it is
/// one object for every holder in its model: the element that it stands for takes its place when
/// there is one, and otherwise the holder's model's own proxy does, to be linked at both ends when
/// that element returns.
ModelElement standInFor(Object& element, Property const& end, ModelElement const& target) {
    if (!target || !target->isProxy() || !element.isValid()) return target;
    element.checkCompatibleModel(target.get(), end);
    ProxyPlace const place(element, end);
    if (auto found = ProxyResolution::elementFor(place, target, Road::Replace)) return found;
    // What the end would store, which a local proxy of another model may come to stand for here.
    auto proxy = element.peekModel()->getProxy(target->getMetaClass(), *target->getProxyId());
    if (auto found = ProxyResolution::elementFor(place, proxy, Road::Replace)) return found;
    return proxy;
}

/// An end that has come to hold a proxy waits by it.
void waitBy(Object& element, Property const& end, ModelElement const& held) {
    if (held && held->isProxy()) element.peekModel()->awaitReturn(element.This(), end, held);
}

}  // namespace

ModelElement const& Reference::get() const {
    if (field_.isEmpty() || (field_ && !holdsProxy())) return field_;
    ProxyPlace const place(element_, property_);
    if (field_) {
        ProxyResolution::beforeRead(place, Road::Read);  // which may link this very end
        if (field_.isEmpty() || !field_->isProxy()) return field_;
    }
    if (!field_) {
        // A destroyed element of this model stays, as a handle that tests false; one of another
        // model is forgotten.
        if (field_->hasSameOwner(element_)) return field_;
        ProxyResolution::put(place, Road::Read, [&] {
            basicSet({});
            return true;
        });
    } else if (auto const target = ProxyResolution::elementFor(place, field_, Road::Read)) {
        ProxyResolution::put(place, Road::Read, [&] {
            basicSet(target);
            return true;
        });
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
    waitBy(element_, property_, field_);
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
    auto const reference = referenceOf(element);
    auto const target = elementIn(value);
    if (tag == Tag::PUBLIC_ACCESS || !reference.holdsProxy()) return reference.set(target);
    // The setter finds the far end to leave by resolving the proxy, which this tag forbids. So the
    // element that the proxy stands for lets the holder go first. Whatever the setter then finds,
    // it writes over; should it refuse, the holder and that element are both put back.
    auto const old =
        ProxyResolution::elementFor({element, property()}, fieldOf(element), Road::FarEnd);
    auto transaction = element.beginQuietChange();
    element._inverseRemoveThis(old.get(), reference.farEnd());
    reference.set(target);
    transaction.commit();
}

void SingleReferenceRow::inverseAdd(Object& element, ModelElement const& other) const {
    auto& field = fieldOf(element);
    if (field == other) return;
    element.notifyModifying(index());
    element._inverseRemoveThis(field.get(), property()->getOpposite());
    field = other;
    waitBy(element, property(), field);
}

void SingleReferenceRow::inverseRemove(Object& element, ModelElement const& other) const {
    // A holder that this end does not name, such as one filled by copying, lets go of the element
    // without cutting its link; nor does a twin of another model, which bears the same uuid.
    auto& field = fieldOf(element);
    bool const namesOther =
        field == other ||
        ProxyResolution::standsFor({element, property()}, field, other, Road::FarEnd);
    if (!namesOther) return;
    element.notifyModifying(index());
    field = {};
}

bool SingleReferenceRow::inverseContainsProxyTo(Object& element, ModelElement const& other) const {
    auto const& field = fieldOf(element);
    if (field == other) return true;
    ProxyPlace const place(element, property());
    return ProxyResolution::standsFor(place, field, other, Road::FarEnd) &&
           ProxyResolution::put(place, Road::FarEnd, [&] {
               referenceOf(element).basicSet(other);
               return true;
           });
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
