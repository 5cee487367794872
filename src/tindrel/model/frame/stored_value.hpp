// Properties that hold a value rather than elements: stored in a field, or derived on each read.
#pragma once

#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {

/// The setter of a stored value. An equal value changes and announces nothing; a NaN equals
/// nothing.
template <class T>
void setStored(Object& element, T& field, T const& value, PropertyId id) {
    // Comes before the comparison, so that a proxy is checked even when the value is equal.
    refuseProxy(element);
    // An element for which isValid() is false goes on to beginChange() even with an equal value.
    if (value == field && element.isValid()) return;
    auto transaction = element.beginChange();
    // Runs before the assignment: code called from here still reads the old value, and an
    // exception leaves the field untouched and the transaction uncommitted.
    element.notifyModifying(indexOf(id));
    field = value;
    transaction.commit();
}

// A row for a property whose value lives in a data member. Both template arguments follow from the
// member pointer: &Impl::rect_ in the table of Obstruction gives Obstruction::Impl and
// RectTemplate<double>. The row holds no element's value, so one row serves every object of the
// class.
template <class Impl, class T>
class StoredValue final : public Row {
public:
    StoredValue(PropertyId id, T Impl::*field) : Row(id), id_(id), field_(field) {}

    Value get(Object& element, Tag) const override { return valueOf(fieldOf(element)); }
    void set(Object& element, Value const& value, Tag) const override {
        // The same path as the typed setters, so a change by reflection is compared and announced
        // alike.
        setStored(element, fieldOf(element), value.getValue<T>(), id_);
    }

    bool isKeptInStorage() const noexcept override { return true; }
    void keep(Object& element, Storage& storage) const override {
        kept(storage) = fieldOf(element);
    }
    void restore(Object& element, Storage& storage) const override {
        storage.restore(*this, element, fieldOf(element));
    }
    Value oldValue(Storage const& storage) const override { return valueOf(kept(storage)); }
    bool isUnchanged(Object& element, Storage const& storage) const override {
        // Compares with the == of T, so a double that is NaN counts as changed.
        return kept(storage) == fieldOf(element);
    }

    using Row::take;
    bool take(Given& given, Value const& value) const override {
        given.value = value.getValue<T>();
        return true;
    }
    void initialise(Object& element, Given const& given) const override {
        // The cast needs exactly the T that take() stored; another type throws std::bad_any_cast.
        fieldOf(element) = std::any_cast<T const&>(given.value);
    }

private:
    // The downcast is unchecked: the element must be an Impl.
    T& fieldOf(Object& element) const noexcept { return static_cast<Impl&>(element).*field_; }
    Value valueOf(T const& content) const { return Value::create(property()->getType(), content); }
    T& kept(Storage const& storage) const { return storage.slotOf(*this).template as<T>(); }

    PropertyId id_;
    T Impl::*field_;
};

// A row without a field: it overrides get() alone, which calls the getter anew on each read.
template <class Impl, class T>
class Derived final : public Row {
public:
    Derived(PropertyId id, T (Impl::*getter)() const) : Row(id), getter_(getter) {}

    Value get(Object& element, Tag) const override {
        return Value::create(property()->getType(), (static_cast<Impl&>(element).*getter_)());
    }

private:
    T (Impl::*getter_)() const;
};

}  // namespace Tindrel::model::frame
