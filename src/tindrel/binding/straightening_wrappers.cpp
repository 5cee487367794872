// The host classes of a straightening problem and of what it is stated in.
#include <tindrel/binding/class_infos.hpp>
#include <tindrel/binding/frame.hpp>

namespace Tindrel::model::vk {

// The four classes wrapped here derive from ModelElement directly, so to the host a Bundle or a
// Problem is not an Element, as a Block or a Line is.
struct BundleWrapper final : QZ0WrapperInfo<Bundle> {
    using Construct = Constructor<Bundle>;
    using CreateIntoConnectorGroups =
        CreateInto<Bundle, ConnectorGroup, &Impl::getConnectorGroupsMutable>;
    using GetBlockSides = Operation<Bundle, &Impl::getBlockSides>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // The three flags have a getter alone, so the host can read but not set them, although
        // IsMoveable on a Connector does have a setter. Groups are added through the create
        // method, which is bound to the mutable getter.
        Members<Bundle>(definition)
            .superclass<ModelElement>()
            .constructor<Construct>()
            .property<&Impl::getConnectorGroups>("connectorGroups")
            .property<&Impl::getIsMoveable>("IsMoveable")
            .property<&Impl::getIsConnected>("IsConnected")
            .property<&Impl::getIsUnconnected>("IsUnconnected")
            .method<CreateIntoConnectorGroups>("createIntoConnectorGroups")
            .staticMetaClass()
            .method<GetBlockSides>("getBlockSides");
    }
};

void registerBundleClassInfo(COSPackage* package) { registerClassInfo<BundleWrapper>(package); }

struct ConnectorGroupWrapper final : QZ0WrapperInfo<ConnectorGroup> {
    using Construct = Constructor<ConnectorGroup>;
    using GetBlockSide = Operation<ConnectorGroup, &Impl::getBlockSide>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // The quoted names are what host code has to spell, and their case is mixed: `bundle` and
        // `connectors` beside `IsMoveable`. Evening them out would break its callers. The group
        // can set its `bundle`, but has no setter or create method for its connectors.
        Members<ConnectorGroup>(definition)
            .superclass<ModelElement>()
            .constructor<Construct>()
            .property<&Impl::getBundle, &Impl::setBundle>("bundle")
            .property<&Impl::getConnectors>("connectors")
            .property<&Impl::getIsMoveable>("IsMoveable")
            .staticMetaClass()
            .method<GetBlockSide>("getBlockSide");
    }
};

void registerConnectorGroupClassInfo(COSPackage* package) {
    registerClassInfo<ConnectorGroupWrapper>(package);
}

struct ChannelWrapper final : QZ0WrapperInfo<Channel> {
    using Construct = Constructor<Channel>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // All three properties can be set, unlike Start and End of a BlockSide, which share their
        // names but have a getter alone.
        Members<Channel>(definition)
            .superclass<ModelElement>()
            .constructor<Construct>()
            .property<&Impl::getStart, &Impl::setStart>("Start")
            .property<&Impl::getEnd, &Impl::setEnd>("End")
            .property<&Impl::getOriginalSize, &Impl::setOriginalSize>("OriginalSize")
            .staticMetaClass();
    }
};

void registerChannelClassInfo(COSPackage* package) { registerClassInfo<ChannelWrapper>(package); }

/// The map from block sides to their ordered bundles has no host form, and is left out.
struct ProblemWrapper final : QZ0WrapperInfo<Problem> {
    using Construct = Constructor<Problem>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // Five getters with no setter and no create method: the host cannot assign any of these
        // properties, and has to make bundles with the constructor of Bundle.
        Members<Problem>(definition)
            .superclass<ModelElement>()
            .constructor<Construct>()
            .property<&Impl::getElementsToStraighten>("ElementsToStraighten")
            .property<&Impl::getLines>("Lines")
            .property<&Impl::getBundles>("Bundles")
            .property<&Impl::getSortedBundles>("SortedBundles")
            .property<&Impl::getObstructions>("Obstructions")
            .staticMetaClass();
    }
};

// A further class needs such a function, its declaration in class_infos.hpp and a call in
// `modelPackage::initializePackage`; without that call the package never receives the class.
void registerProblemClassInfo(COSPackage* package) { registerClassInfo<ProblemWrapper>(package); }

}  // namespace Tindrel::model::vk
