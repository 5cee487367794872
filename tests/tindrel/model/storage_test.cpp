// Keeping an element's old values, reading them and putting them back.

#include "scene.hpp"

#include <support/metamodel_walk.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace Tindrel::model;
using namespace scene;
using support::Raises;
using testing::ElementsAre;
using testing::IsEmpty;
using Storage = ModelElement::Impl::Storage;

class OldValues : public SceneTest {
protected:
    // The storage comes from the element's own createStorage and receives just this one property;
    // asking it for another one raises NoOldValue.
    static std::unique_ptr<Storage> keep(ModelElement const& element, Property const& property) {
        auto storage = element->createStorage();
        element->copyValue(storage.get(), property->getPropertyIndex());
        return storage;
    }

    static Value oldValue(Storage const& storage, Property const& property) {
        return storage.getOldValue(property, Tag::PUBLIC_ACCESS);
    }

    // Proxies are included, so a kept proxy shows up as an entry instead of being resolved or
    // passed over.
    static std::vector<ModelElement> oldEntries(Storage const& storage, Property const& property) {
        return oldValue(storage, property)
            .getValue<ReferenceCollection&>()
            .getAllValuesAndProxies();
    }

    // Asks by doing: revertUnchanged drops a kept property whose live value equals the old one.
    // After a true result the storage no longer puts that property back, so a test that still
    // needs the old value must keep it again.
    static bool reverts(Storage& storage, ModelElement const& element, Property const& property) {
        storage.revertUnchanged(element.get());
        return !storage.isChanged(property->getPropertyIndex());
    }
};

TEST_F(OldValues, EveryStoredPropertyIsKeptAloneAndPutBack) {
    // The map is filled by hand so that it is off zero even if its type offers no usable sample;
    // the loop below then writes this initial value back.
    BlockSideToOrderedBundlesMap map;
    map.addOrderedBundlesForBlockSide(side, {bundle});
    problem->setBlockSideToOrderedBundlesMap(map);
    // Off its default where its type allows, and off zero, so that the write of zero below is a
    // change. The samples come from the type, so a new stored value needs no line here.
    for (auto const& element : elements()) {
        for (auto const& property : support::storedValuesOf(element->getMetaClass())) {
            SCOPED_TRACE(nameOf(property));
            auto const initial = element->getPropertyValue(property);
            // Writes the property's zero value and reads it back, so that `zero` is what the
            // element really reports after such a write.
            element->setPropertyValue(property, Value(qz::zero::ValueMeta(property)));
            auto const zero = element->getPropertyValue(property);
            auto const samples = support::samplesOf(property->getType());
            // The sample must differ from both the initial value and zero. A bool that starts out
            // true has no third value, so none is found and true is written back.
            auto const other = std::ranges::find_if(
                samples, [&](Value const& sample) { return sample != initial && sample != zero; });
            element->setPropertyValue(property, other == samples.end() ? initial : *other);
            // Were the value still zero, the write of zero further down would change nothing and
            // the checks on the old value would prove nothing.
            ASSERT_NE(element->getPropertyValue(property), zero)
                << "Give its type samples in samplesOf, or give it a value above.";
        }
    }

    // Taken after the samples are written. Each round below must end in this state, or the next
    // property would start from a disturbed scene.
    auto const before = state();
    for (auto const& element : elements()) {
        for (std::size_t i = 1; auto const property = element->getPropertyByIndex(i); ++i) {
            SCOPED_TRACE(nameOf(property));
            // A fresh storage has kept nothing, and says so by raising instead of handing out a
            // default that could pass for an old value.
            EXPECT_THAT([&] { oldValue(*element->createStorage(), property); },
                        Raises("NoOldValue"));
            // An untouched property reverts at once. The exception is the set of two obstructions,
            // as a set is compared only when it holds a single element.
            EXPECT_TRUE(property == meta.problemObstructions ||
                        reverts(*keep(element, property), element, property));

            // Kept anew, because the check above has made its own storage let go of the property.
            auto const storage = keep(element, property);
            if (property->isMany()) {
                auto& live = collectionOf(element, property);
                // Copied out before the clearing, since `live` is the element's own collection and
                // is empty afterwards.
                auto const entries = live.getAllValues();
                live.basicClear();
                EXPECT_THAT(oldEntries(*storage, property),
                            testing::UnorderedElementsAreArray(entries));
            } else {
                auto const value = element->getPropertyValue(property);
                // Only this element's storage is put back below, yet the whole scene must then
                // equal `before`. The change is therefore made at this end alone, not by setting
                // the property, which could reach the opposite end too.
                if (property->getOpposite()) {
                    element->inverseRemove(value.getValue<ModelElement>(), property);
                } else {
                    element->setPropertyValue(property, Value(qz::zero::ValueMeta(property)));
                }
                EXPECT_EQ(oldValue(*storage, property), value);
            }
            EXPECT_FALSE(reverts(*storage, element, property));

            auto const changed = state();
            // Putting back is itself a change that a transaction can abandon, which leaves the
            // scene as it was changed. The same storage then serves again, so copying from it does
            // not use it up.
            abandon([&] { element->copyStateFromStorage(storage.get()); });
            EXPECT_EQ(state(), changed);
            element->copyStateFromStorage(storage.get());
            EXPECT_EQ(state(), before);
        }
    }
}

TEST_F(OldValues, AnEmptyCollectionIsPutBackEmpty) {
    auto const empty = make<Problem>();
    for (auto const& property : {meta.problemBundles, meta.problemSortedBundles}) {
        SCOPED_TRACE(nameOf(property));
        auto const storage = keep(empty, property);
        collectionOf(empty, property).genericAdd(bundle);
        empty->copyStateFromStorage(storage.get());
        EXPECT_FALSE(empty->hasPropertyValue(property));
        // The put-back collection is empty like the kept one, so the property reverts.
        EXPECT_TRUE(reverts(*storage, empty, property));

        auto const asked = keep(empty, property);
        EXPECT_THAT(oldEntries(*asked, property), IsEmpty());
        // Nothing has changed here, yet the property stays kept: reading the old entries of a
        // collection kept while empty is enough to stop it from reverting.
        EXPECT_FALSE(reverts(*asked, empty, property));
    }
}

TEST_F(OldValues, ASetOfOnlyProxiesIsNotTakenForEmpty) {
    auto const holder = make<Problem>();
    auto const absent = proxy<Line>();
    auto& lines = holder->getLinesMutable();
    auto const whileEmpty = keep(holder, meta.problemLines);
    lines.add(absent);
    // The set has one entry but no resolved element. A comparison that counted only resolved
    // elements would find 0 on both sides and lose the change.
    EXPECT_FALSE(reverts(*whileEmpty, holder, meta.problemLines));

    auto const withProxy = keep(holder, meta.problemLines);
    holder->copyStateFromStorage(whileEmpty.get());
    EXPECT_THAT(lines.getAllValuesAndProxies(), IsEmpty());
    // The same comparison the other way round: a proxy was kept and the live set is empty.
    EXPECT_FALSE(reverts(*withProxy, holder, meta.problemLines));
    holder->copyStateFromStorage(withProxy.get());
    EXPECT_THAT(lines.getAllValuesAndProxies(), ElementsAre(absent));
}

TEST_F(OldValues, ASetRevertsOnlyWithItsOneSameElement) {
    auto const storage = keep(line, meta.lineConnectors);
    auto const other = make<Connector>();
    connector->setLine({});
    other->setLine(line);
    // Kept {connector}, live {other}: the sizes agree at 1, so the element itself has to be
    // compared.
    EXPECT_FALSE(reverts(*storage, line, meta.lineConnectors));
    connector->setLine(line);
    // Kept and live are the same two connectors, and still the answer is no. A set of two or more
    // stays kept even when unchanged, which costs a needless put-back but loses nothing.
    EXPECT_FALSE(reverts(*keep(line, meta.lineConnectors), line, meta.lineConnectors));
    other->setLine({});
    EXPECT_TRUE(reverts(*storage, line, meta.lineConnectors));
}

// The old value is the one from before the first change, and what was handed out stays readable.
TEST_F(OldValues, AKeptPropertyKeepsItsFirstValue) {
    auto const storage = keep(side, meta.blockSideConnectors);
    side->copyValue(storage.get(), meta.blockSideEdgeBuffer->getPropertyIndex());
    auto const handedOut = oldValue(*storage, meta.blockSideConnectors);
    auto const second = make<Connector>();
    second->setBlockSide(side);
    side->setEdgeBuffer(5);
    // Keeping a property again while it is still kept does nothing. Otherwise the storage would
    // now hold two connectors and an edge buffer of 5, and the values from before the first change
    // would be lost.
    side->copyValue(storage.get(), meta.blockSideConnectors->getPropertyIndex());
    side->copyValue(storage.get(), meta.blockSideEdgeBuffer->getPropertyIndex());

    EXPECT_THAT(handedOut.getValue<ReferenceCollection&>().getAllValuesAndProxies(),
                ElementsAre(connector));
    EXPECT_THAT(oldEntries(*storage, meta.blockSideConnectors), ElementsAre(connector));
    EXPECT_EQ(oldValue(*storage, meta.blockSideEdgeBuffer).getValue<double>(), 0);
    side->copyStateFromStorage(storage.get());
    EXPECT_THAT(side->getConnectors(), ElementsAre(connector));
    EXPECT_EQ(side->getEdgeBuffer(), 0);
}

// Once it has reverted, a property may be kept afresh; an old collection handed out before then
// reads the fresh copy.
TEST_F(OldValues, AnOldCollectionLastsAsLongAsItsStorage) {
    auto const storage = keep(line, meta.lineConnectors);
    auto const handedOut = oldValue(*storage, meta.lineConnectors);
    // Unlike the empty collection above, a set with its one element reverts even though its old
    // value has been handed out.
    ASSERT_TRUE(reverts(*storage, line, meta.lineConnectors));
    connector->setLine({});
    line->copyValue(storage.get(), meta.lineConnectors->getPropertyIndex());
    // `handedOut` was read when the old set was {connector}, but it refers to the storage's copy,
    // which has since been kept afresh while the line had no connectors. It must not be used once
    // the storage is gone.
    EXPECT_THAT(handedOut.getValue<ReferenceCollection&>().getAllValuesAndProxies(), IsEmpty());
    connector->setLine(line);
    line->copyStateFromStorage(storage.get());
    EXPECT_FALSE(line->hasConnectors());
}

// NaN is unequal even to itself, so an untouched NaN counts as changed and stays kept.
TEST_F(OldValues, ANaNNeverReverts) {
    channel->setStart(std::nan(""));
    EXPECT_FALSE(reverts(*keep(channel, meta.channelStart), channel, meta.channelStart));
}

TEST_F(OldValues, WhatHasRevertedIsNotPutBack) {
    auto const storage = keep(side, meta.blockSideBlock);
    side->copyValue(storage.get(), 4);
    // The live values still equal the kept ones here, so the storage lets go of them. The changes
    // that follow are unknown to it and survive the put-back.
    storage->revertUnchanged(side.get());
    side->setBlock({});
    side->setEdgeBuffer(5);
    side->copyStateFromStorage(storage.get());
    EXPECT_FALSE(side->hasBlock());
    EXPECT_EQ(side->getEdgeBuffer(), 5);
}

TEST_F(OldValues, NoContainerIsAnOldValueToo) {
    auto const loose = make<BlockSide>();
    auto const storage = keep(loose, meta.blockSideBlock);
    loose->setBlock(block);
    // Having had no block is kept as an empty Block, unlike a property that was not kept, which
    // raises NoOldValue. Putting it back takes the side out of its block again.
    EXPECT_TRUE(oldValue(*storage, meta.blockSideBlock).getValue<Block>().isEmpty());
    loose->copyStateFromStorage(storage.get());
    EXPECT_FALSE(loose->hasBlock());
}

TEST_F(OldValues, AStorageServesOnlyItsOwnClassAndIndices) {
    auto const storage = keep(obstruction, meta.obstructionRect);
    // A block may stand among a problem's obstructions, but a storage made by an obstruction still
    // refuses it, both for keeping and for putting back.
    EXPECT_THAT([&] { block->copyValue(storage.get(), 2); }, Raises("InvalidValue"));
    EXPECT_THAT([&] { block->copyStateFromStorage(storage.get()); }, Raises("InvalidValue"));
    EXPECT_THAT([&] { storage->revertUnchanged(channel.get()); }, Raises("InvalidValue"));
    // The count is itself out of range as an index, so a loop over a storage's indices has to stop
    // before it.
    auto const pastTheLast = storage->getCount();
    EXPECT_THAT([&] { obstruction->copyValue(storage.get(), pastTheLast); },
                Raises("InvalidValue"));
    EXPECT_THAT([&] { obstruction->copyValue(nullptr, 1); }, Raises("InvalidValue"));
}

}  // namespace
