// The rule by which a proxy gives way to its element, asked of every kind of collection that holds
// one: sets with and without a far end, and a sequence.

#include "collection_test.hpp"

#include <functional>

namespace {

using namespace Tindrel::model;
using qz::zero::ReferenceCollection;
using support::Raises;
using testing::ElementsAre;
using testing::IsEmpty;
using Tag = qz::zero::ModelElement::Impl::Tag;

class Proxies : public support::CollectionTest {
protected:
    /// A containment of `owner`, and how a read reaches it.
    struct Kind {
        char const* name;
        ModelElement owner, other;
        qz::zero::meta::Property property;
        ReferenceCollection& collection;
        std::function<void()> read;
        std::function<ModelElement(jxboost::uuids::uuid const&)> create;
    };

    static ReferenceCollection& collectionOf(ModelElement const& owner,
                                             qz::zero::meta::Property const& property) {
        return owner->getPropertyValue(property, Tag::NO_PROXY_RESOLVE)
            .getValue<ReferenceCollection&>();
    }

    /// A local proxy of an element that is not at hand.
    template <class X>
    ModelElement absent() const {
        return proxyFor(X::create(elsewhere, {}), true);
    }

    Kind kind(char const* name, ModelElement const& owner, ModelElement const& other,
              qz::zero::meta::Property const& property,
              std::function<ModelElement(jxboost::uuids::uuid const&)> create) {
        auto& set = collectionOf(owner, property);
        return {name,
                owner,
                other,
                property,
                set,
                [owner, property] { owner->getPropertyValue(property); },
                std::move(create)};
    }

    /// Sets of the model, with and without a far end, and a sequence that passes for a diagram's
    /// lines.
    std::vector<Kind> kinds() {
        auto const lines = [&](jxboost::uuids::uuid const& uuid) {
            return ModelElement(Line::create(model, uuid));
        };
        auto const connectors = [&](jxboost::uuids::uuid const& uuid) {
            return ModelElement(Connector::create(model, uuid));
        };
        std::vector<Kind> kinds{
            kind("a set of lines", make<Diagram>(), make<Diagram>(), meta.diagramLines, lines),
            kind("a set of connectors with a far end", make<BlockSide>(), make<BlockSide>(),
                 meta.blockSideConnectors, connectors),
        };
        kinds.push_back({"a sequence of lines", sequenceOwner, make<Diagram>(), meta.diagramLines,
                         sequence, [&] { sequence.getAllValues(); }, lines});
        return kinds;
    }

    qz::zero::Model elsewhere = qz::zero::Model::create({}, constellation);
    Diagram sequenceOwner = make<Diagram>();
    qz::zero::ElementSequence<Line> sequence{AnyClass::fieldOf(*sequenceOwner.get()),
                                             meta.diagramLines};
};

TEST_F(Proxies, AContainmentsProxyStandsOnlyForWhatItsOwnerContains) {
    // The proxy's element returns into another owner, into none, or into the owner, which does not
    // list it. A read moves it in only in the last case, since in the others the owner would list
    // what another contains or what names no container. `replaceProxy` moves it in as `add` does.
    ModelElement back;
    std::pair<char const*, std::function<void(Kind const&)>> const roads[] = {
        {"read", [](Kind const& k) { k.read(); }},
        {"resolveAll", [](Kind const& k) { k.collection.resolveAll(); }},
        {"resolveLocal", [](Kind const& k) { k.collection.resolveLocal(); }},
        {"basicContainsProxyTo", [&](Kind const& k) { k.collection.basicContainsProxyTo(back); }},
        {"replaceProxy", [&](Kind const& k) { k.collection.replaceProxy(back, 0); }},
    };
    for (auto const& k : kinds()) {
        auto const proxy = k.property == meta.diagramLines ? absent<Line>() : absent<Connector>();
        k.collection.genericAdd(proxy);
        auto& others = collectionOf(k.other, k.property);
        for (auto const& [road, resolve] : roads) {
            for (auto const& into : {k.other, ModelElement(), k.owner}) {
                SCOPED_TRACE(testing::Message() << k.name << ", " << road << ", into "
                                                << (into == k.other ? "another"
                                                    : into          ? "the owner"
                                                                    : "none"));
                bool const movesIn = into == k.owner || std::string(road) == "replaceProxy";
                abandon([&] {
                    back = k.create(proxy->getUuid());
                    if (into == k.other) others.genericAdd(back);
                    if (into == k.owner) back->basicSetContainer(k.owner.get(), k.property, 0);
                    resolve(k);
                    EXPECT_EQ(stored(k.collection), std::vector{movesIn ? back : proxy});
                    EXPECT_EQ(others.getAllValues().size(), into == k.other && !movesIn ? 1U : 0U);
                    EXPECT_EQ(back->container(), movesIn ? k.owner : into);
                });
            }
        }
    }
}

TEST_F(Proxies, AnElementTakesTheProxiesThatStandForItAlongWhenItLeavesAContainment) {
    for (auto const& k : kinds()) {
        bool const isSequence = &k.collection == &sequence;
        std::pair<char const*, std::function<void(ModelElement const&)>> removals[] = {
            {"genericRemove",
             [&](ModelElement const& e) { k.collection.getGenericInterface()->genericRemove(e); }},
            {"genericClear",
             [&](auto const&) { k.collection.getGenericInterface()->genericClear(); }},
        };
        for (auto const& [name, remove] : removals) {
            SCOPED_TRACE(testing::Message() << k.name << ", " << name);
            abandon([&] {
                auto const proxy =
                    k.property == meta.diagramLines ? absent<Line>() : absent<Connector>();
                auto const back = k.create(proxy->getUuid());
                k.collection.genericAdd(back);
                // Added while the element is out of the owner, so that a unique sequence lists
                // both; back in, the proxy stands for it.
                back->basicSetContainer(nullptr, {}, 0);
                k.collection.genericAdd(proxy);
                if (!isSequence) k.collection.genericAdd(proxyFor(back));
                back->basicSetContainer(k.owner.get(), k.property, 0);
                ASSERT_EQ(stored(k.collection).size(), isSequence ? 2U : 3U);

                remove(back);
                k.read();
                EXPECT_THAT(stored(k.collection), IsEmpty());
                EXPECT_TRUE(back->isTopLevel());
            });
        }
    }
}

// A frozen model keeps what it holds: reads leave its proxies as they are, and the explicit members
// refuse before they change anything. Once it thaws, a read resolves.
TEST_F(Proxies, AFrozenModelResolvesNothingAndRefusesToBeMadeTo) {
    ModelElement back;
    std::pair<char const*, std::function<void(Kind const&)>> const reads[] = {
        {"read", [](Kind const& k) { k.read(); }},
        {"basicContainsProxyTo",
         [&](Kind const& k) { EXPECT_FALSE(k.collection.basicContainsProxyTo(back)); }},
    };
    std::pair<char const*, std::function<void(Kind const&)>> const refusals[] = {
        {"resolveAll", [](Kind const& k) { k.collection.resolveAll(); }},
        {"resolveLocal", [](Kind const& k) { k.collection.resolveLocal(); }},
        {"replaceProxy", [&](Kind const& k) { k.collection.replaceProxy(back, 0); }},
    };
    for (auto const& k : kinds()) {
        auto const proxy = k.property == meta.diagramLines ? absent<Line>() : absent<Connector>();
        k.collection.genericAdd(proxy);
        abandon([&] {
            back = k.create(proxy->getUuid());
            back->basicSetContainer(k.owner.get(), k.property, 0);
            {
                qz::zero::Model::Freezer const freezer(model);
                for (auto const& [name, read] : reads) {
                    SCOPED_TRACE(testing::Message() << k.name << ", " << name);
                    read(k);
                    EXPECT_EQ(stored(k.collection), std::vector{proxy});
                }
                for (auto const& [name, resolve] : refusals) {
                    SCOPED_TRACE(testing::Message() << k.name << ", " << name);
                    EXPECT_THAT([&] { resolve(k); }, Raises("CannotModifyFrozenModel"));
                    EXPECT_EQ(stored(k.collection), std::vector{proxy});
                }
            }
            k.read();
            EXPECT_EQ(stored(k.collection), std::vector{back});
        });
    }
}

}  // namespace
