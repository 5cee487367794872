// The host as a program drives it: load a library, then use its classes by name alone.
//
//     host::load("libshapes.so", "TLInitialize_shapes");
//     auto const circle = host::construct("shapes.Circle", {2.0});
//     host::set(circle, "Colour", "Red");
//     double const area = host::call(circle, "area").toDouble();
//
// The host and its objects belong to one thread at a time; only `load` may be called from several
// at once. Every refusal is a message of the catalog "TELVAR:class" that names the class and the
// member, and whatever a library raises passes through unchanged.
#pragma once

#include <platform/pyxl/array.hpp>

namespace pyxl::host {

/// Loads a shared library for good, and calls its entry point, a `void()` with C linkage. Raises
/// "CannotLoadLibrary" when either is not found.
void load(std::string const& path, std::string const& entryPoint);

/// In USM mode a library registers its packages anew at every `load`. The objects that exist
/// remain usable, and have the members of the new classes.
void setUsmMode(bool on) noexcept;

Array construct(std::string_view className, std::vector<Array> const& inputs = {});

/// `object` is one object; for an empty array of objects these raise "InvalidHandle".
Array get(Array const& object, std::string_view property);
void set(Array const& object, std::string_view property, Array const& value);

/// The method's result, or the empty array. Unless the method is static, `object` is its first
/// input, and errors count it as such.
Array call(Array const& object, std::string_view method, std::vector<Array> inputs = {});
Array callStatic(std::string_view className, std::string_view method,
                 std::vector<Array> const& inputs = {});

Array enumerationMember(std::string_view className, std::string_view member);

struct Member {
    enum class Kind { constructor, property, method, enumerationMember };

    Kind kind;
    std::string name;
    /// One line for a reader, such as "Area: double scalar, read-only" or
    /// "scale(shapes.Circle, [double scalar]) -> shapes.Circle".
    std::string declaration;
};

/// The members that the class itself declares, in their order, without the hidden ones.
std::vector<Member> members(std::string_view className);
/// Empty for a class that has none.
std::string superclass(std::string_view className);
/// The full names of a package's classes, in the order of their registration.
std::vector<std::string> classes(std::string_view package);

}  // namespace pyxl::host
