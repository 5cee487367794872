// The derived values of lines, connector groups and bundles: what can move, and which sides it is
// on.

#include <tindrel/model/bundle.hpp>
#include <tindrel/model/connector.hpp>
#include <tindrel/model/connector_group.hpp>
#include <tindrel/model/line.hpp>

#include <algorithm>

namespace Tindrel::model {
namespace {

// Serves lines, whose elements are connectors, and bundles, whose elements are groups. Three
// elements on sides A, A and none give two entries: A and the empty handle.
template <class Collection>
std::unordered_set<BlockSide> sidesOf(Collection const& elements) {
    std::unordered_set<BlockSide> sides;
    for (auto const& element : elements) sides.insert(element->getBlockSide());
    return sides;
}

// The pointer is null for an empty sequence and owns nothing, so use it at once.
Connector::Impl const* firstOf(frame::Sequence<Connector> const& connectors) {
    return connectors.empty() ? nullptr : connectors.derefResolved(connectors.begin()).get();
}

}  // namespace

std::unordered_set<BlockSide> Line::Impl::getBlockSides() const { return sidesOf(getConnectors()); }

// The first connector decides alone: a fixed one followed by moveable ones makes the group not
// moveable. An empty group is not moveable either.
bool ConnectorGroup::Impl::getIsMoveable() const {
    auto const* first = firstOf(getConnectors());
    return first && first->getIsMoveable();
}

BlockSide ConnectorGroup::Impl::getBlockSide() const {
    auto const* first = firstOf(getConnectors());
    return first ? first->getBlockSide() : BlockSide();
}

BundleMoveability Bundle::Impl::getIsMoveable() const {
    auto const& groups = getConnectorGroups();
    auto const moveable = std::count_if(groups.begin(), groups.end(),
                                        [](auto const& group) { return group->getIsMoveable(); });
    // Must come before the comparison below: a bundle without groups has 0 of 0 moveable and would
    // otherwise count as Moveable. With two groups, one moveable gives PartiallyMoveable.
    if (moveable == 0) return BundleMoveability::NotMoveable;
    return moveable == std::ssize(groups) ? BundleMoveability::Moveable
                                          : BundleMoveability::PartiallyMoveable;
}

// With no groups, or with three, a bundle is neither connected nor unconnected.
bool Bundle::Impl::getIsConnected() const { return getConnectorGroups().size() == 2; }
bool Bundle::Impl::getIsUnconnected() const { return getConnectorGroups().size() == 1; }

// A group without connectors adds the empty handle.
std::unordered_set<BlockSide> Bundle::Impl::getBlockSides() const {
    return sidesOf(getConnectorGroups());
}

}  // namespace Tindrel::model
