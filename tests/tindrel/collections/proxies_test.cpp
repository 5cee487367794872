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
    // Where a set holds the element beside its proxy, nothing would change, and nothing raises.
    for (auto const& k : kinds()) {
        if (&k.collection == &sequence) continue;
        SCOPED_TRACE(k.name);
        abandon([&] {
            auto const proxy =
                k.property == meta.diagramLines ? absent<Line>() : absent<Connector>();
            back = k.create(proxy->getUuid());
            k.collection.genericAdd(back);
            k.collection.genericAdd(proxy);
            qz::zero::Model::Freezer const freezer(model);
            for (auto const& [name, resolve] : refusals) resolve(k);
            EXPECT_EQ(stored(k.collection), (std::vector{back, proxy}));
        });
    }
}

}  // namespace

// However the text of a proxy's id names its element, the set finds the proxy by what it stands
// for: to let it go with the element, to put the element in its place, and to tell that it holds
// one. A proxy that names another constellation stands for nothing here.
TEST_F(Proxies, ASetFindsAProxyByWhatItStandsForWhateverItsIdSays) {
    auto const holder = make<Problem>();
    auto const line = make<Line>();
    auto const block = make<Block>();
    struct Variant {
        char const* name;
        qz::zero::meta::Property property;
        ModelElement element;
        qz::zero::meta::Class type;
        std::function<void(qz::zero::ProxyId&)> alter;
        bool standsFor;
    };
    Variant const variants[] = {
        {"its uuid in capitals", meta.problemLines, line, meta.line,
         [](auto& id) {
             for (auto& c : id.element.uuid) c = c >= u'a' ? static_cast<char16_t>(c - 32) : c;
         },
         true},
        {"a superclass, by name", meta.problemObstructions, block, meta.obstruction,
         [&](auto& id) { id.element.className = meta.obstruction->getQualifiedName(); }, true},
        {"another constellation", meta.problemLines, line, meta.line,
         [](auto& id) { id.constellation = u"elsewhere"; }, false},
    };
    for (auto const& [name, property, element, type, alter, standsFor] : variants) {
        SCOPED_TRACE(name);
        auto id = element->getPersistentProxyId(true);
        alter(id);
        auto const proxy = model->getProxy(type, id);
        auto& set = collectionOf(holder, property);
        auto const held = [&] { return stored(set); };
        auto const expected = standsFor ? std::vector{element} : std::vector{proxy};

        abandon([&] {
            set.genericAdd(proxy);
            EXPECT_EQ(set.basicContainsProxyTo(element), standsFor);
            EXPECT_EQ(held(), expected);
        });
        abandon([&] {
            set.genericAdd(proxy);
            set.replaceProxy(element, 0);
            EXPECT_EQ(held(), expected);
        });
        abandon([&] {
            set.genericAdd(element);
            set.genericAdd(proxy);
            set.getGenericInterface()->genericRemove(element);
            holder->getPropertyValue(property);
            EXPECT_EQ(held(), standsFor ? std::vector<ModelElement>{} : std::vector{proxy});
        });
        // One model has one proxy of a class for an element, whatever text names it.
        auto plain = element->getPersistentProxyId(true);
        plain.element.className = type->getQualifiedName();
        EXPECT_EQ(model->getProxy(type, plain) == proxy, standsFor);
    }
}
