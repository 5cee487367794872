// The fixture of the tests that load the library at run time.
#pragma once

#include <tindrel/binding/hosted.hpp>

namespace hosted {

inline constexpr char const* entryPoint = "TLInitialize_diagram_tindrel_model";

inline void loadModelLibrary() { load(MODEL_LIBRARY, entryPoint); }

struct Loaded : Fixture {
    Loaded() : Fixture(loadModelLibrary) {}
};

}  // namespace hosted
