// Runs out of memory at the first allocation of a change, then at the second, and so on until the
// change succeeds. Memory stays short until the exception arrives, so rolling back gets none.

#include <platform/pyxl/host.hpp>
#include <platform/vk/elements.hpp>
#include <support/scarce_memory.hpp>
#include <tindrel/binding/entry_points.hpp>
#include <tindrel/model.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Tindrel::model;
using namespace qz::zero;
using namespace support::memory;

/// One element of each kind in every relation that it can have, and a spare block and line.
struct World {
    // Links the elements that the member initializers have already made. The spare block and line
    // stay unlinked, so that moving something to them is a real change.
    World() {
        diagram->getBlocksMutable().add(block);
        diagram->getLinesMutable().add(line);
        side->setBlock(block);
        connector->setBlockSide(side);
        connector->setLine(line);
        group->setBundle(bundle);
        group->getConnectorsMutable().add(connector);
        problem->getLinesMutable().add(line);
        problem->getSortedBundlesMutable().add(bundle);
        map.addOrderedBundlesForBlockSide(side, {bundle});
        problem->setBlockSideToOrderedBundlesMap(map);
        // The map grows after the problem was given it, so that the SetMap scenario sets something
        // else than the problem holds; an equal map would leave the state as it was and fail
        // `attempt`.
        map.addOrderedBundlesForBlockSide({}, {bundle, bundle});
    }

    // Keeps a handle to each new element in `all`, the list that State walks. It runs inside
    // member initializers, so `model` and `all` must stay declared ahead of the elements.
    template <class X>
    X make() {
        return X::assume(all.emplace_back(X::create(model, {})));
    }

    Model model = Model::create();
    std::vector<ModelElement> all;
    Diagram diagram = make<Diagram>();
    Block block = make<Block>(), spareBlock = make<Block>();
    BlockSide side = make<BlockSide>();
    Connector connector = make<Connector>();
    Line line = make<Line>(), spareLine = make<Line>();
    Bundle bundle = make<Bundle>();
    ConnectorGroup group = make<ConnectorGroup>();
    Problem problem = make<Problem>();
    BlockSideToOrderedBundlesMap map;
};

/// All that can be read of a world.
struct State {
    explicit State(World const& world) : elementCount(world.model->getElementCount()) {
        for (auto const& element : world.all) {
            // A destroyed element tests false and is recorded as an empty handle, so that its loss
            // shows although `all` still holds on to it.
            links.push_back({element ? element : ModelElement(), element->container()});
            for (std::size_t i = 1; auto const property = element->getPropertyByIndex(i); ++i) {
                auto value = element->getPropertyValue(property);
                if (!property->isMany()) {
                    values.push_back(std::move(value));
                    continue;
                }
                links.push_back(value.getValue<ReferenceCollection&>().getAllValuesAndProxies());
                // Order means nothing in an unordered collection, so its entries are sorted by
                // address. That is enough because the two states compared come from the same
                // world.
                if (!property->isOrdered()) std::ranges::sort(links.back(), {}, &ModelElement::get);
            }
        }
    }

    bool operator==(State const&) const = default;

    std::size_t elementCount;
    std::vector<Value> values;
    std::vector<std::vector<ModelElement>> links;
};

void buildWithChildren(World& w) {
    auto connector = std::make_unique<Connector::Builder>();
    connector->doSetLine(w.line);
    auto side = std::make_unique<BlockSide::Builder>();
    side->doAddConnectors(std::move(connector));
    Block::Builder block;
    block.doSetRect({1, 2, 3, 4});
    block.doAddBlockSides(std::move(side));
    w.diagram->createIntoBlocks(block, {});
}

// An exception before the commit ends the transaction during unwinding, still under the shortage,
// and that must undo every step so far. The map is set before its problem is destroyed, so that
// one element has two kinds of change to undo.
void changeSeveralThings(World& w) {
    auto transaction = w.model->beginTransaction(false);
    w.problem->setBlockSideToOrderedBundlesMap(w.map);
    w.line->getConnectorsMutable().getGenericInterface()->genericClear();
    w.group->getConnectorsMutable().getGenericInterface()->genericEnsureAt(w.connector, 0);
    w.problem->destroy();
    buildWithChildren(w);
    transaction.commit({});
}

template <class X>
pyxl::Array inHost(X const& element) {
    TLInitialize_diagram_tindrel_model();
    return *vk::announceElement(element.get(), X::metaClass());
}

void constructInHost(World& w) {
    auto const connector = pyxl::Array::structure({{"Line", inHost(w.line)}});
    auto const side = pyxl::Array::structure({{"Direction", "East"}, {"Connectors", connector}});
    pyxl::host::construct("Tindrel.model.BlockSide", {inHost(w.model), side});
}

// The argument is the side's list of connectors, which holds the one on `line`; adding it to the
// spare line's collection takes that connector away from `line`.
void addInHost(World& w) {
    auto const connectors = pyxl::host::get(inHost(w.spareLine), "Connectors");
    pyxl::host::call(connectors, "add", {pyxl::host::call(inHost(w.side), "getSortedConnectors")});
}

struct Scenario {
    char const* name;
    void (*change)(World&);
};

// Each change must alter what State reads, or `attempt` fails when it succeeds. AddToSequence does
// so although the group already holds the connector, as a sequence takes the same entry twice.
Scenario const scenarios[] = {
    {"Create", [](World& w) { Line::create(w.model, {}); }},
    {"SetRect",
     [](World& w) {
         w.block->setRect({1, 2, 3, 4});
     }},
    {"SetMap", [](World& w) { w.problem->setBlockSideToOrderedBundlesMap(w.map); }},
    {"MoveToBlock", [](World& w) { w.side->setBlock(w.spareBlock); }},
    {"MoveToLine", [](World& w) { w.connector->setLine(w.spareLine); }},
    {"AddToSet", [](World& w) { w.spareLine->getConnectorsMutable().add(w.connector); }},
    {"AddToSequence", [](World& w) { w.group->getConnectorsMutable().add(w.connector); }},
    {"BuildWithChildren", buildWithChildren},
    {"Destroy", [](World& w) { w.diagram->destroy(); }},
    {"SeveralInOneTransaction", changeSeveralThings},
    {"ConstructInHost", constructInHost},
    {"CreateIntoInHost", [](World& w) { pyxl::host::call(inHost(w.diagram), "createIntoLines"); }},
    {"SetInHost", [](World& w) { pyxl::host::set(inHost(w.side), "Direction", "West"); }},
    {"AddInHost", addInHost},
};

/// Whether the change succeeded with so many allocations.
bool attempt(Scenario const& scenario, long allocations) {
    World world;
    State const before(world);
    bool succeeded = true;
    allocationsLeft = allocations;
    try {
        scenario.change(world);
    } catch (std::bad_alloc const&) {
        succeeded = false;
    }
    // Lifted before the comparison, since reading the second State allocates too.
    allocationsLeft = unlimited;
    // Checks both outcomes at once: after a failure the states must be equal, after a success they
    // must differ.
    EXPECT_EQ(State(world) == before, !succeeded) << "with " << allocations << " allocations";
    return succeeded;
}

class OutOfMemory : public testing::TestWithParam<Scenario> {};

TEST_P(OutOfMemory, LeavesTheModelAsItWasAndLeaksNothing) {
    attempt(GetParam(), unlimited);  // what is built once and kept is no leak
    long allocations = 0;
    // For a change that needs three allocations, the rounds with 0, 1 and 2 fail and the one with
    // 3 succeeds, leaving `allocations` at 4. A failed check ends the loop too, so that it is not
    // reported again for each further round.
    for (bool succeeded = false; !succeeded && !HasFailure(); ++allocations) {
        auto const live = liveAllocations;
        succeeded = attempt(GetParam(), allocations);
        EXPECT_EQ(liveAllocations, live) << "with " << allocations << " allocations";
    }
    // The counter has been raised once even if the very first round succeeded, hence 1 and not 0.
    EXPECT_GT(allocations, 1) << "the change never ran out of memory";
}

INSTANTIATE_TEST_SUITE_P(Abuse, OutOfMemory, testing::ValuesIn(scenarios),
                         [](auto const& info) { return info.param.name; });

// A keep that fails leaves the storage as it was: here with no old collection, so that the empty
// set kept later reverts.
TEST(OutOfMemoryWhileKeeping, AFailedKeepLeavesNoOldValue) {
    World world;
    auto const& connectors = Tindrel::metamodel().lineConnectors;
    auto const index = connectors->getPropertyIndex();
    for (long allocations = 0;; ++allocations) {
        auto const storage = world.line->createStorage();
        auto const live = liveAllocations;
        allocationsLeft = allocations;
        try {
            world.line->copyValue(storage.get(), index);
        } catch (std::bad_alloc const&) {
        }
        allocationsLeft = unlimited;
        // Whether the value was kept is read from the storage, not from the exception; the first
        // keep that succeeds ends the test.
        if (storage->isChanged(index)) break;

        EXPECT_EQ(liveAllocations, live) << "with " << allocations << " allocations";
        auto const entries = world.line->getConnectors().getAllValues();
        // The empty set is now kept with memory to spare and equals what the line holds, so
        // `revertUnchanged` must drop it. Had the failed keep left the old collection with its one
        // connector behind, the two would differ and the property would still count as changed.
        world.line->getConnectorsMutable().basicClear();
        world.line->copyValue(storage.get(), index);
        storage->revertUnchanged(world.line.get());
        EXPECT_FALSE(storage->isChanged(index)) << "with " << allocations << " allocations";
        for (auto const& entry : entries) world.line->getConnectorsMutable().basicAdd(entry);
    }
}

// A model goes while memory is short, and a twin of its line is at hand. A far end that could not
// be given its proxy keeps a handle that tests false; every other one is linked to the twin by the
// next change, once memory is back: none keeps a proxy while the twin is at hand.
TEST(OutOfMemoryWhileAModelGoes, EveryEndThatWaitsIsTakenOverByTheTwinLater) {
    for (long allocations = 0;; ++allocations) {
        auto const constellation = ModelConstellation::create();
        auto const home = Model::create({}, constellation);
        auto gone = Model::create({}, constellation);
        auto const twins = Model::create({}, constellation);
        auto const lost = Line::create(gone, {});
        auto const twin = Line::create(twins, lost->getUuid());
        std::vector<Connector> holders;
        for (int i = 0; i < 4; ++i) {
            holders.push_back(Connector::create(home, {}));
            holders.back()->setLine(lost);
        }
        allocationsLeft = allocations;
        gone = {};
        // Read before the limit is lifted. Zero left also covers memory that was just enough, so
        // the loop ends one round later, with an allocation to spare.
        bool const ranOut = allocationsLeft == 0;
        allocationsLeft = unlimited;
        Line::create(home, {});
        auto const& end = Tindrel::metamodel().connectorLine;
        for (auto const& holder : holders) {
            // The tag asks for the stored value as it is; resolving on the way could hide the very
            // proxy that is looked for.
            auto const stored =
                holder->getPropertyValue(end, ModelElement::Impl::Tag::NO_PROXY_RESOLVE)
                    .getValue<Line>();
            EXPECT_FALSE(stored && stored->isProxy()) << "with " << allocations << " allocations";
        }
        if (!ranOut) break;
    }
}

}  // namespace
