// Anything with a rectangle that lines have to avoid.
#pragma once

#include <platform/plexary/geometry.hpp>
#include <tindrel/model/element.hpp>

namespace Tindrel::model {

// Adds the rectangle to an element. Block sides derive their coordinates from it on each read, so
// a new rectangle moves them without further work.
class Obstruction::Impl : public frame::ImplOf<Obstruction, Element::Impl> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    /// Stored as given, negative or NaN extents too.
    diagram::RectTemplate<double> const& getRect() const noexcept { return rect_; }
    void setRect(diagram::RectTemplate<double> const& rect);

private:
    diagram::RectTemplate<double> rect_;
};

// Holds the rectangle until the element is made. StoredValue::initialise() then writes the field
// directly, not through setStored().
class Obstruction::Impl::BuilderImpl
    : public frame::BuilderLevel<Obstruction, Element::Impl::BuilderImpl> {
public:
    using BuilderLevel::BuilderLevel;

    // The type must stay that of the field, since the row casts to exactly it.
    void doSetRect(diagram::RectTemplate<double> const& rect) {
        give(&Meta::obstructionRect, rect);
    }
    // Returns a copy, so changing the result leaves the builder as it is.
    diagram::RectTemplate<double> getRect() const {
        return given<diagram::RectTemplate<double>>(&Meta::obstructionRect);
    }
};

class Obstruction::Constrainables
    : public frame::ConstrainablesOf<Obstruction, Element::Constrainables> {
public:
    using ConstrainablesOf::ConstrainablesOf;
};

}  // namespace Tindrel::model
