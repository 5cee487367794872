#include <tindrel/binding/model_package.hpp>

#include <platform/vk/framework_classes.hpp>
#include <tindrel/binding/class_infos.hpp>
#include <tindrel/binding/enum_marshalers.hpp>

namespace Tindrel::vk {
namespace {

/// The marshalers are there from the moment the library is loaded. Being the first use of the
/// metapackage, their registration also builds the metamodel.
struct EnumMarshalers {
    EnumMarshalers() { registerEnumMarshalers(); }
    ~EnumMarshalers() { unregisterEnumMarshalers(); }
};

EnumMarshalers const hostPackageUnitStaticInit;

}  // namespace

void modelPackage::initializePackage(pyxl::COSPackage* package) {
    using namespace model::vk;
    registerBlockClassInfo(package);
    registerBlockSideClassInfo(package);
    registerBundleClassInfo(package);
    registerChannelClassInfo(package);
    registerConnectorClassInfo(package);
    registerConnectorGroupClassInfo(package);
    registerDiagramClassInfo(package);
    registerElementClassInfo(package);
    registerLineClassInfo(package);
    registerObstructionClassInfo(package);
    registerProblemClassInfo(package);
    registerBundleMoveabilityClassInfo(package);
    registerDirectionClassInfo(package);
}

void registerModelPackage() {
    qz::zero::vk::registerFrameworkClasses();
    modelPackage::registerPackage(std::make_unique<modelPackage>());
}

}  // namespace Tindrel::vk
