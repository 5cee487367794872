// The objects by which a query names the properties that it constrains. They only name: running a
// query is the business of whoever derives from `AbstractQuery`.
#pragma once

#include <platform/qz0/handles.hpp>

namespace qz::zero {

namespace query {

class AbstractQuery {
public:
    virtual ~AbstractQuery() = default;
};

enum class SearchClassMatchMode { ExactClass, IncludeSubclasses };

}  // namespace query

/// The properties of one class, as seen by one query.
class ModelElement::Constrainables {
public:
    Constrainables(query::AbstractQuery& query, meta::Class metaClass,
                   query::SearchClassMatchMode mode) noexcept
        : query_(query), class_(std::move(metaClass)), mode_(mode) {}
    Constrainables(Constrainables const&) = delete;  // the members of subclasses point back here
    Constrainables& operator=(Constrainables const&) = delete;

    query::AbstractQuery& getQuery() const noexcept { return query_; }
    meta::Class const& getMetaClass() const noexcept { return class_; }
    query::SearchClassMatchMode getMatchMode() const noexcept { return mode_; }

private:
    query::AbstractQuery& query_;
    meta::Class class_;
    query::SearchClassMatchMode mode_;
};

namespace query {

/// Ties a constrainable to a query under construction.
class InstanceAttachment {
public:
    explicit InstanceAttachment(ModelElement::Constrainables& owner) noexcept : owner_(&owner) {}
    ModelElement::Constrainables& getOwner() const noexcept { return *owner_; }

private:
    ModelElement::Constrainables* owner_;
};

/// Ties a constrainable to the class X as a whole.
template <class X>
struct MetaclassAttachment {};

/// A property whose values are of type T.
template <class T, class Attachment, bool = false>
class AbstractConstrainable {
public:
    AbstractConstrainable(Attachment attachment, meta::Property property) noexcept
        : attachment_(attachment), property_(std::move(property)) {}
    virtual ~AbstractConstrainable() = default;

    Attachment const& getAttachment() const noexcept { return attachment_; }
    meta::Property const& getProperty() const noexcept { return property_; }

private:
    [[no_unique_address]] Attachment attachment_;
    meta::Property property_;
};

/// A reference or containment property.
template <class T, class Attachment>
class ConstrainableRelationWithAttachment : public AbstractConstrainable<T, Attachment, false> {
public:
    using AbstractConstrainable<T, Attachment, false>::AbstractConstrainable;
};

/// A property of a value type.
template <class T, class Attachment, bool flag = false, class = void>
class ConstrainableWithAttachment : public AbstractConstrainable<T, Attachment, flag> {
public:
    using AbstractConstrainable<T, Attachment, flag>::AbstractConstrainable;
};

}  // namespace query
}  // namespace qz::zero
