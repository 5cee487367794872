// The builders of the model classes.
//
// `X::Builder` is a chain with one `BuilderImpl` for each class from the root down to X. Each level
// adds the named members of its own properties; what they are given is kept here.
#pragma once

#include <tindrel/model/frame/class_table.hpp>

namespace Tindrel::model::frame {

class Impl;

class Builder : public ModelElement::Builder {
public:
    ModelElement doCreate(bool bare, Uuid const& uuid) override;

    /// Gives an object under construction the stored values that were set.
    void initialise(Impl& element) const;
    /// Creates the children in the order in which they were given, and adds them to the element.
    void createChildren(Object& element);

protected:
    Builder(Model const& model, ClassTable const& table)
        : ModelElement::Builder(model, table.propertyCount() + 1),
          table_(table),
          given_(table.propertyCount() + 1) {}

    /// The index of the property if one of the rows takes what is offered, otherwise -1.
    template <class Offer>
    int offer(ClassTable::Rows rows, Property const& property, Offer& offered) {
        auto const* row = ClassTable::find(rows, property);
        if (!row || !row->take(given_[row->index()], offered)) return -1;
        markSet(row->index());
        return static_cast<int>(row->index());
    }

    template <class T>
    void give(PropertyId id, T const& value) {
        setOrAdd(propertyOf(id), Value::create(propertyOf(id)->getType(), value));
    }
    void give(PropertyId id, ChildBuilder child) { setOrAdd(propertyOf(id), child); }
    void clear(PropertyId id) { given_[indexOf(id)] = {}; }

    /// What was given for a single-valued property, or else the metamodel's initial value, which
    /// the defaults test holds to what an element starts with. So a builder keeps no default of
    /// its own.
    template <class T>
    T given(PropertyId id) const {
        if (auto const* value = std::any_cast<T>(&given_[indexOf(id)].value)) return *value;
        return propertyOf(id)->getInitialValue()->template getValue<T>();
    }

private:
    ModelElement make(bool bare, Uuid const& uuid);
    bool isGiven(Row const& row) const { return getSetProperties()[row.index()]; }

    ClassTable const& table_;
    std::vector<Given> given_;  // by property index
};

/// The base of `X::Impl::BuilderImpl`. What X's own properties do not take goes to the superclass.
template <class X, class Superclass = Builder>
class BuilderLevel : public Superclass {
public:
    int doSetOrAdd(Property const& property, Value const& value) {
        return this->offer(X::Impl::table().ownRows(), property, value);
    }
    int doSetOrAdd(Property const& property, ChildBuilder& child) {
        return this->offer(X::Impl::table().ownRows(), property, child);
    }
    void setOrAdd(Property const& property, Value const& value) override {
        if (doSetOrAdd(property, value) == -1) Superclass::setOrAdd(property, value);
    }
    void setOrAdd(Property const& property, ChildBuilder& child) override {
        if (doSetOrAdd(property, child) == -1) Superclass::setOrAdd(property, child);
    }

protected:
    using Superclass::Superclass;
};

/// `X::Impl::BuilderBase<B>`: all that a builder B needs in order to make an X.
template <class X, class B>
class BuilderBaseOf : public X::Impl::BuilderImpl {
public:
    X create(Uuid const& uuid) { return X::assume(ModelElement::Builder::create(uuid)); }

protected:
    explicit BuilderBaseOf(Model const& model) : X::Impl::BuilderImpl(model, X::Impl::table()) {}

    ModelElement allocate(Uuid const& uuid) override {
        return ModelElement(new typename X::Impl(*this, uuid));
    }
};

/// `X::Builder`. One made without a model gets it from `setModel`, its parent or `createInto`.
template <class X>
class BuilderOf final : public BuilderBaseOf<X, BuilderOf<X>> {
public:
    explicit BuilderOf(Model const& model = {}) : BuilderOf::BuilderBaseOf(model) {}

    qz::zero::meta::Class const& getMetaClass() const override { return X::metaClass(); }
};

/// `X::BuilderWrapper`: lends a builder, named or temporary, to one call.
template <class X>
class BuilderWrapperOf {
public:
    BuilderWrapperOf(BuilderOf<X>& builder) noexcept : builder_(&builder) {}
    BuilderWrapperOf(BuilderOf<X>&& builder) noexcept : builder_(&builder) {}

    ModelElement::Builder& operator*() const noexcept { return *builder_; }

private:
    ModelElement::Builder* builder_;
};

}  // namespace Tindrel::model::frame
