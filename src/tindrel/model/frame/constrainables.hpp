// The base of `X::Constrainables`, through which a query names the properties of a model class.
#pragma once

#include <platform/qz0/query.hpp>
#include <tindrel/model/frame/vocabulary.hpp>

namespace Tindrel::model::frame {

/// Of the types that a query can constrain, the classes are the model's and the rest are values.
template <class T, class Attachment>
using Constrainable =
    std::conditional_t<std::is_class_v<T>,
                       qz::zero::query::ConstrainableRelationWithAttachment<T, Attachment>,
                       qz::zero::query::ConstrainableWithAttachment<T, Attachment, false, void>>;

template <class X, class Superclass = ModelElement::Constrainables>
class ConstrainablesOf : public Superclass {
    using Query = qz::zero::query::AbstractQuery;
    using Mode = qz::zero::query::SearchClassMatchMode;

public:
    ConstrainablesOf(Query& query, qz::zero::meta::Class const& metaClass, Mode mode)
        : Superclass(query, metaClass, mode) {}
    ConstrainablesOf(std::pair<Query&, Mode const> const& search)
        : Superclass(search.first, X::metaClass(), search.second) {}

protected:
    template <class T>
    using Member = Constrainable<T, qz::zero::query::InstanceAttachment>;

    auto here() noexcept { return qz::zero::query::InstanceAttachment(*this); }
};

}  // namespace Tindrel::model::frame
