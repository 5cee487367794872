// The host package "Tindrel.model": eleven element classes and two enumerations.
#pragma once

#include <platform/vk/package.hpp>

namespace Tindrel::vk {

class modelPackage final : public qz::zero::vk::EmptyParentPackage {
public:
    modelPackage() : EmptyParentPackage("Tindrel.model") {}

    void initializePackage(pyxl::COSPackage* package) override;
};

/// Also registers the framework's classes and the package "Tindrel", where the host lacks them.
void registerModelPackage();

}  // namespace Tindrel::vk
