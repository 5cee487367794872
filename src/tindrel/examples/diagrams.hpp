// Named arrangements of blocks, connectors and lines for a straightening algorithm to work on.
// Constructing one builds its whole diagram, in a model of its own.
#pragma once

#include <tindrel/examples/model_builder.hpp>

namespace Tindrel::model::test {

// Basic arrangements

/// One block with an unconnected connector in the middle of each of its four edges.
class MOneBlockPortOnAllSides : public ModelBuilder {
public:
    MOneBlockPortOnAllSides();
};

/// Three blocks whose eight connectors are all unconnected.
class MNoLines : public ModelBuilder {
public:
    MNoLines();
};

/// One line between the facing sides of two blocks side by side, its ends 30 px out of line.
class MBasicModelTwoBlocksHorizontal : public ModelBuilder {
public:
    MBasicModelTwoBlocksHorizontal();
};

/// One line between the facing sides of two blocks one above the other, its ends 130 px out of
/// line.
class MBasicModelTwoBlocksVertical : public ModelBuilder {
public:
    MBasicModelTwoBlocksVertical();
};

/// One line between two sides that face away from each other.
class MFeedbackLoop : public ModelBuilder {
public:
    MFeedbackLoop();
};

/// One side has a straight line to a near block and a bent one to a block beyond it.
class MThreeBlocksOneSideEach : public ModelBuilder {
public:
    MThreeBlocksOneSideEach();
};

// Bundles of lines

/// Four parallel lines, 10 px apart, between two blocks that are 50 px out of line.
class MFourLineBundle : public ModelBuilder {
public:
    MFourLineBundle();
};

/// Four parallel lines, 5 px apart, between two blocks only 35 px high.
class MFourLineBundleSmall : public ModelBuilder {
public:
    MFourLineBundleSmall();
};

/// Six straight lines: four from one side, the third of them to a different block than the rest,
/// and two from below a pair of unconnected connectors.
class MBundleTestingModel : public ModelBuilder {
public:
    MBundleTestingModel();
};

/// Connected and unconnected connectors alternate on a side whose two lines lead to different
/// blocks.
class MMergeTwoBundles : public ModelBuilder {
public:
    MMergeTwoBundles();
};

/// Eleven lines between two blocks, of which all but the lowest cross another.
class MLargeGraphWalkBundleCrossingLines : public ModelBuilder {
public:
    MLargeGraphWalkBundleCrossingLines();
};

/// A straight line and a bent one reach a side in the opposite order to that in which they start.
class MOneLineCanBeStraightenedOneLineCanNot : public ModelBuilder {
public:
    MOneLineCanBeStraightenedOneLineCanNot();
};

// Unconnected connectors in the way

/// An unconnected connector lies between the right end of a line and every height that the left end
/// can reach.
class MUnconnectedPortMustMove : public ModelBuilder {
public:
    MUnconnectedPortMustMove();
};

/// Each end of a line has an unconnected connector 5 px above it and another 5 px below.
class MUnconnectedAboveAndBelowOnBothSides : public ModelBuilder {
public:
    MUnconnectedAboveAndBelowOnBothSides();
};

/// The left end of a line lies above the right end, and above an unconnected connector.
class MMakeRoomInChannelAbove : public ModelBuilder {
public:
    MMakeRoomInChannelAbove();
};

/// The left end of a line lies below the right end, and below an unconnected connector.
class MMakeRoomInChannelBelow : public ModelBuilder {
public:
    MMakeRoomInChannelBelow();
};

/// Two lines leave one side for two stacked blocks, with an unconnected connector between them.
class MMakeRoomInChannelAboveAndBelow : public ModelBuilder {
public:
    MMakeRoomInChannelAboveAndBelow();
};

/// The left end of a line lies between two unconnected connectors, while the right end has its side
/// to itself.
class MChannelResizedFromAboveAndBelow : public ModelBuilder {
public:
    MChannelResizedFromAboveAndBelow();
};

/// Lines from three blocks end on one side, and the middle one starts between two unconnected
/// connectors.
class MChannelResizedWithAdjacentConnectedBundle : public ModelBuilder {
public:
    MChannelResizedWithAdjacentConnectedBundle();
};

/// A line starts between two unconnected connectors and ends between two pairs of them on a taller
/// block.
class MBundlesAdjacentToResizedBundlesReprocessed : public ModelBuilder {
public:
    MBundlesAdjacentToResizedBundlesReprocessed();
};

// Fixed connectors

/// A line joins a moveable connector to one that is fixed on the 5 px grid.
class MConnectorCanNotMove : public ModelBuilder {
public:
    MConnectorCanNotMove();
};

/// A line joins a moveable connector to one that is fixed 1 px off the 5 px grid.
class MConnectorCanNotMoveNotOnGrid : public ModelBuilder {
public:
    MConnectorCanNotMoveNotOnGrid();
};

/// Three lines end at fixed connectors, all within the span of the side that they come from.
class MThreeConnectorsCanNotMove : public ModelBuilder {
public:
    MThreeConnectorsCanNotMove();
};

/// Three lines end at fixed connectors, the first of them above the span of the side that they come
/// from.
class MThreeConnectorsCanNotMoveOneConnectorNotInChannel : public ModelBuilder {
public:
    MThreeConnectorsCanNotMoveOneConnectorNotInChannel();
};

/// Two lines from different blocks end on one side, and one of them starts at a fixed connector.
class MTwoBlockHasMoveablePortsOneDoesNot : public ModelBuilder {
public:
    MTwoBlockHasMoveablePortsOneDoesNot();
};

/// Of four lines that end on one side, three start at fixed connectors, and two of those cross.
class MCrossingLinesAttachedToConnectorsCanNotMove : public ModelBuilder {
public:
    MCrossingLinesAttachedToConnectorsCanNotMove();
};

/// Six lines join moveable connectors to fixed ones, among which two unconnected connectors split
/// them into three pairs.
class MMultiplePartiallyMoveableBundlesBetweenTwoBlocks : public ModelBuilder {
public:
    MMultiplePartiallyMoveableBundlesBetweenTwoBlocks();
};

/// A line from a fixed connector ends 15 px too high, at the top of a close run of eleven moveable
/// connectors.
class MMustShrinkChannelForPartiallyMoveableBundle : public ModelBuilder {
public:
    MMustShrinkChannelForPartiallyMoveableBundle();
};

// Sides short of space

/// Two lines have two unconnected connectors between them, and the lower ends on a side with an
/// edge buffer of 12 px.
class MBlockWithEdgeBuffers : public ModelBuilder {
public:
    MBlockWithEdgeBuffers();
};

/// A line shares its side with 25 unconnected connectors, more than fit on it 5 px apart.
class MConnectorsCantBePlacedOn5pxGrid_OnSameSideInvalidated : public ModelBuilder {
public:
    MConnectorsCantBePlacedOn5pxGrid_OnSameSideInvalidated();
};

/// Three lines start on a side only 3 px long, while a fourth to the same block has room at both
/// ends.
class MConnectorsCantBePlacedOn5pxGrid_OthersCanStraighten : public ModelBuilder {
public:
    MConnectorsCantBePlacedOn5pxGrid_OthersCanStraighten();
};

// Whole diagrams

/// Twelve blocks form one graph with a loop, a branching line and sides of every direction.
class MGraphWalkingModel : public ModelBuilder {
public:
    MGraphWalkingModel();
};

/// A vehicle model of 27 blocks and 40 lines, in which only the connectors of three tall, narrow
/// blocks can move.
class M_zefk31_Vehicle : public ModelBuilder {
public:
    M_zefk31_Vehicle();
};

}  // namespace Tindrel::model::test
