// What the host has before any library is loaded.
#pragma once

#include <platform/pyxl/package.hpp>

namespace pyxl {

/// The package without a name. It holds the class "int32", which enumerations derive from.
std::unique_ptr<COSPackage> makeRootPackage();

}  // namespace pyxl
