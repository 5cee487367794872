#include <platform/vk/package.hpp>

#include <platform/vk/marshaler_registry.hpp>
#include <platform/vk/names.hpp>

namespace qz::zero::vk {

using pyxl::COSPackage;

void EmptyParentPackage::Registrar::registerTypeMarshaler(
    meta::Type const& type, std::unique_ptr<ValueMarshaler> marshaler) {
    MetaMarshalerRegistry::getInstance().add(type, std::move(marshaler));
}

void EmptyParentPackage::Registrar::unregisterTypeMarshaler(meta::Type const& type) {
    MetaMarshalerRegistry::getInstance().remove(type);
}

EmptyParentPackage::EmptyParentPackage(std::string const& fullName)
    : name_(pyxl::DottedName(fullName).own), parentName_(pyxl::DottedName(fullName).parent) {}

COSPackage* EmptyParentPackage::registerPackage(std::unique_ptr<EmptyParentPackage> package) {
    auto const& parentName = package->parentName_;
    if (parentName.empty()) return COSPackage::addPackage(std::move(package));

    auto* parent = COSPackage::getPackage(internName(parentName));
    if (!parent) parent = registerPackage(std::make_unique<EmptyParentPackage>(parentName));
    return parent->addSubPackage(std::move(package));
}

}  // namespace qz::zero::vk
