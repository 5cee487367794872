// The metamodel of the package "model": one handle for each of its metaobjects.
#pragma once

#include <platform/qz0/meta/metapackage.hpp>

namespace Tindrel {

/// Built on first use, by any thread, and never changed or destroyed afterwards.
class MetaPackageDiagram_tindrel_model : public qz::zero::meta::AbstractMetaPackage {
public:
    using Argument = qz::zero::meta::Argument;
    using Class = qz::zero::meta::Class;
    using Enum = qz::zero::meta::Enum;
    using EnumLiteral = qz::zero::meta::EnumLiteral;
    using Operation = qz::zero::meta::Operation;
    using Package = qz::zero::meta::Package;
    using PrimitiveType = qz::zero::meta::PrimitiveType;
    using Property = qz::zero::meta::Property;

    /// A start-up that fails leaves nothing behind, and the next call tries again.
    static MetaPackageDiagram_tindrel_model const* getInstance();

    /// The handle at a position below `metaobjectCount`, in the order of the tables, which is that
    /// of their declarations here. Raises "InvalidValue" for any other.
    qz::zero::ModelElement const& at(std::size_t position) const;

    // A member of a class is named by the class followed by its own name.

    Package rootPackage;
    Package modelPackage;

    Class block;
    Property blockBlockSides;

    Class blockSide;
    Property blockSideBlock;
    Property blockSideConnectors;
    Property blockSideDirection;
    Property blockSideEdgeBuffer;
    Property blockSideStart;
    Property blockSideEnd;
    Property blockSideOffset;
    Operation blockSideGetSortedConnectors;
    Operation blockSideHasEnoughSpace;
    Argument blockSideHasEnoughSpaceSlotSize;

    Class bundle;
    Property bundleConnectorGroups;
    Property bundleIsMoveable;
    Property bundleIsConnected;
    Property bundleIsUnconnected;
    Operation bundleGetBlockSides;

    Class channel;
    Property channelStart;
    Property channelEnd;
    Property channelOriginalSize;

    Class connector;
    Property connectorLine;
    Property connectorBlockSide;
    Property connectorPosition;
    Property connectorGlobalPosition;
    Property connectorIsMoveable;

    Class connectorGroup;
    Property connectorGroupBundle;
    Property connectorGroupConnectors;
    Property connectorGroupIsMoveable;
    Operation connectorGroupGetBlockSide;

    Class diagram;
    Property diagramBlocks;
    Property diagramLines;

    Class element;

    Class line;
    Property lineConnectors;
    Operation lineGetBlockSides;

    Class obstruction;
    Property obstructionRect;

    Class problem;
    Property problemElementsToStraighten;
    Property problemLines;
    Property problemBundles;
    Property problemSortedBundles;
    Property problemObstructions;
    Property problemBlockSideToOrderedBundlesMap;

    PrimitiveType blockSideToOrderedBundlesMap;

    Enum bundleMoveability;
    EnumLiteral bundleMoveabilityNotMoveable;
    EnumLiteral bundleMoveabilityPartiallyMoveable;
    EnumLiteral bundleMoveabilityMoveable;

    Enum direction;
    EnumLiteral directionNorth;
    EnumLiteral directionEast;
    EnumLiteral directionSouth;
    EnumLiteral directionWest;
    EnumLiteral directionNonCardinal;

private:
    MetaPackageDiagram_tindrel_model() { initialize(); }

    void initialize();
    /// Creates each metaobject with what belongs to it alone.
    void instantiate_model(qz::zero::meta::MetaRegistry* registry);
    /// Connects the metaobjects, and ties them to the C++ classes.
    void weave_model(qz::zero::meta::MetaRegistry* registry,
                     qz::zero::meta::PropertySerializerRegistry* serializers);
};

using Meta = MetaPackageDiagram_tindrel_model;

/// The class holds its handles and nothing else, so that this is the number of metaobjects.
/// Start-up refuses a handle that no row of the tables fills.
inline constexpr std::size_t metaobjectCount = sizeof(Meta) / sizeof(qz::zero::ModelElement);

inline Meta const& metamodel() { return *Meta::getInstance(); }

}  // namespace Tindrel
