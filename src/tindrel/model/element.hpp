// The root of the things that a diagram is made of. It has no properties and no instances of its
// own.
#pragma once

#include <tindrel/model/handles.hpp>

namespace Tindrel::model {

class Element::Impl : public frame::ImplOf<Element> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();
};

class Element::Impl::BuilderImpl : public frame::BuilderLevel<Element> {
public:
    using BuilderLevel::BuilderLevel;
};

class Element::Constrainables : public frame::ConstrainablesOf<Element> {
public:
    using ConstrainablesOf::ConstrainablesOf;
};

}  // namespace Tindrel::model
