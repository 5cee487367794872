/*
 * Lists the properties of a problem, five of them collections and one a stored map, and gives that
 * map its setter and a new problem its builder's values.
 */
#include <tindrel/model/problem.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Problem::Impl::table() {
    // Built once, on the first call, and shared by all problems.
    static Table const table{
        ImplOf::table(),
        References{&Meta::problemElementsToStraighten, &Impl::elementsToStraighten_},
        References{&Meta::problemLines, &Impl::lines_},
        References{&Meta::problemBundles, &Impl::bundles_},
        References{&Meta::problemSortedBundles, &Impl::sortedBundles_},
        References{&Meta::problemObstructions, &Impl::obstructions_},
        StoredValue{&Meta::problemBlockSideToOrderedBundlesMap,
                    &Impl::blockSideToOrderedBundlesMap_},
    };
    return table;
}

Problem::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

void Problem::Impl::setBlockSideToOrderedBundlesMap(BlockSideToOrderedBundlesMap const& map) {
    // Compares the whole map first, so an equal one announces nothing.
    setStored(*this, blockSideToOrderedBundlesMap_, map,
              &Meta::problemBlockSideToOrderedBundlesMap);
}

}  // namespace Tindrel::model
