// A host package named by its full dotted name, which brings the parents that it lacks.
#pragma once

#include <platform/pyxl/package.hpp>
#include <platform/vk/marshaler.hpp>

namespace qz::zero::vk {

/// As it stands it has no classes, and serves as a parent. A package with classes derives from it
/// and replaces `initializePackage`.
class EmptyParentPackage : public pyxl::COSPackageInfo {
public:
    /// Files the marshalers of a package's types with the `MetaMarshalerRegistry`.
    struct Registrar {
        static void registerTypeMarshaler(meta::Type const& type,
                                          std::unique_ptr<ValueMarshaler> marshaler);
        static void unregisterTypeMarshaler(meta::Type const& type);
    };

    explicit EmptyParentPackage(std::string const& fullName);

    /// Hands the package to the host. Parents that had to be added stay, even if it is refused.
    static pyxl::COSPackage* registerPackage(std::unique_ptr<EmptyParentPackage> package);

    char const* getName() const override { return name_.c_str(); }
    void initializePackage(pyxl::COSPackage*) override {}

private:
    std::string name_;
    std::string parentName_;
};

}  // namespace qz::zero::vk
