// What there is to straighten. A problem owns nothing, and nothing that it names knows of it: an
// element that is destroyed stays here as a handle that tests false.
#pragma once

#include <tindrel/model/block_side_to_ordered_bundles_map.hpp>

namespace Tindrel::model {

// Derives from no Element::Impl, so a problem is not itself part of a diagram. Its collections are
// changed in place through the mutable getters, while the map is replaced as a whole.
class Problem::Impl : public frame::ImplOf<Problem> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    frame::Set<Element> const& getElementsToStraighten() const {
        return frame::use(elementsToStraighten_);
    }
    frame::Set<Element>& getElementsToStraightenMutable() {
        return frame::use(elementsToStraighten_);
    }
    // Asks the field itself, not through use(). A handle to a destroyed element still counts, so
    // this can be true when no live element is left; the same holds for the other collections.
    bool hasElementsToStraighten() const { return !elementsToStraighten_.empty(); }

    frame::Set<Line> const& getLines() const { return frame::use(lines_); }
    // Adding a line here does not add its connectors or their bundles; each collection is filled
    // on its own.
    frame::Set<Line>& getLinesMutable() { return frame::use(lines_); }
    bool hasLines() const { return !lines_.empty(); }

    frame::Set<Bundle> const& getBundles() const { return frame::use(bundles_); }
    frame::Set<Bundle>& getBundlesMutable() { return frame::use(bundles_); }
    bool hasBundles() const { return !bundles_.empty(); }

    /// Independent of `Bundles`. A bundle may stand more than once.
    frame::Sequence<Bundle> const& getSortedBundles() const { return frame::use(sortedBundles_); }
    // The order is the caller's: nothing here sorts the bundles, nor adds one when `Bundles` gains
    // it.
    frame::Sequence<Bundle>& getSortedBundlesMutable() { return frame::use(sortedBundles_); }
    bool hasSortedBundles() const { return !sortedBundles_.empty(); }

    frame::Set<Obstruction> const& getObstructions() const { return frame::use(obstructions_); }
    frame::Set<Obstruction>& getObstructionsMutable() { return frame::use(obstructions_); }
    bool hasObstructions() const { return !obstructions_.empty(); }

    // A reference to the field, not a copy: one that is held across a call of the setter shows the
    // new content.
    BlockSideToOrderedBundlesMap const& getBlockSideToOrderedBundlesMap() const noexcept {
        return blockSideToOrderedBundlesMap_;
    }
    void setBlockSideToOrderedBundlesMap(BlockSideToOrderedBundlesMap const& map);

private:
    // A plain value with no owner, unlike the collections below, so a change made to it directly
    // would reach no transaction. Change it through the setter.
    BlockSideToOrderedBundlesMap blockSideToOrderedBundlesMap_;
    // Each collection is told its owner and its property, which must be the one that the class's
    // table pairs with the same field.
    frame::Set<Element> elementsToStraighten_{fieldOf(*this),
                                              metamodel().problemElementsToStraighten};
    frame::Set<Line> lines_{fieldOf(*this), metamodel().problemLines};
    frame::Set<Bundle> bundles_{fieldOf(*this), metamodel().problemBundles};
    frame::Sequence<Bundle> sortedBundles_{fieldOf(*this), metamodel().problemSortedBundles};
    frame::Set<Obstruction> obstructions_{fieldOf(*this), metamodel().problemObstructions};
};

// Gathers what a new problem starts with. Collections are given one element per call and can be
// cleared again; the map is given whole.
class Problem::Impl::BuilderImpl : public frame::BuilderLevel<Problem> {
public:
    using BuilderLevel::BuilderLevel;

    void doAddElementsToStraighten(Element const& element) {
        give(&Meta::problemElementsToStraighten, element);
    }
    void doClearElementsToStraighten() { clear(&Meta::problemElementsToStraighten); }
    void doAddLines(Line const& line) { give(&Meta::problemLines, line); }
    void doClearLines() { clear(&Meta::problemLines); }
    void doAddBundles(Bundle const& bundle) { give(&Meta::problemBundles, bundle); }
    void doClearBundles() { clear(&Meta::problemBundles); }
    // Does not give the bundle to `Bundles` as well; call doAddBundles() for that.
    void doAddSortedBundles(Bundle const& bundle) { give(&Meta::problemSortedBundles, bundle); }
    void doClearSortedBundles() { clear(&Meta::problemSortedBundles); }
    void doAddObstructions(Obstruction const& obstruction) {
        give(&Meta::problemObstructions, obstruction);
    }
    void doClearObstructions() { clear(&Meta::problemObstructions); }
    void doSetBlockSideToOrderedBundlesMap(BlockSideToOrderedBundlesMap const& map) {
        give(&Meta::problemBlockSideToOrderedBundlesMap, map);
    }
    // Returns a copy; to change the map, pass the changed copy to
    // doSetBlockSideToOrderedBundlesMap().
    BlockSideToOrderedBundlesMap getBlockSideToOrderedBundlesMap() const {
        return given<BlockSideToOrderedBundlesMap>(&Meta::problemBlockSideToOrderedBundlesMap);
    }
};

// Covers the five collections; the stored map cannot be constrained through it.
class Problem::Constrainables : public frame::ConstrainablesOf<Problem> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<Element> elementsToStraighten{here(), metamodel().problemElementsToStraighten};
    Member<Line> lines{here(), metamodel().problemLines};
    Member<Bundle> bundles{here(), metamodel().problemBundles};
    // Has the entry type of `bundles`, so the compiler does not notice when the two are mixed up.
    Member<Bundle> sortedBundles{here(), metamodel().problemSortedBundles};
    Member<Obstruction> obstructions{here(), metamodel().problemObstructions};
};

}  // namespace Tindrel::model
