// The fixture of the tests that link the library, and so can look behind a host object.
#pragma once

#include <platform/qz0/model.hpp>
#include <support/value_printer.hpp>
#include <tindrel/binding/entry_points.hpp>
#include <tindrel/binding/frame.hpp>
#include <tindrel/binding/hosted.hpp>

namespace hosted {

template <class T>
T native(Array const& object) {
    return qz::zero::vk::fromHostArray<T>(&object);
}

struct Linked : Fixture {
    Linked() : Fixture(TLInitialize_diagram_tindrel_model) {}
};

}  // namespace hosted
