// The host classes of the model. Each function adds one of them to the host's package.
#pragma once

namespace pyxl {
class COSPackage;
}

namespace Tindrel::model::vk {

void registerElementClassInfo(pyxl::COSPackage* package);
void registerObstructionClassInfo(pyxl::COSPackage* package);
void registerBlockClassInfo(pyxl::COSPackage* package);
void registerBlockSideClassInfo(pyxl::COSPackage* package);
void registerConnectorClassInfo(pyxl::COSPackage* package);
void registerLineClassInfo(pyxl::COSPackage* package);
void registerDiagramClassInfo(pyxl::COSPackage* package);

void registerBundleClassInfo(pyxl::COSPackage* package);
void registerConnectorGroupClassInfo(pyxl::COSPackage* package);
void registerChannelClassInfo(pyxl::COSPackage* package);
void registerProblemClassInfo(pyxl::COSPackage* package);

/// These two also let the name of a literal stand for its value.
void registerBundleMoveabilityClassInfo(pyxl::COSPackage* package);
void registerDirectionClassInfo(pyxl::COSPackage* package);

}  // namespace Tindrel::model::vk
