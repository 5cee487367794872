// Elements that return to a constellation, and the ends that wait for them: which element a waiting
// end is linked to, what keeps a link from being made at once, and when it is made instead.

#include "scene.hpp"

#include <support/watcher.hpp>

#include <optional>

namespace {

using namespace Tindrel::model;
using namespace scene;
using qz::zero::ModelConstellation;
using qz::zero::ProxyId;
using support::Watcher;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// What an end stores, read without resolving anything.
ModelElement storedLine(Connector const& holder) {
    return holder->getPropertyValue(Tindrel::metamodel().connectorLine, Tag::NO_PROXY_RESOLVE)
        .getValue<Line>();
}

/// Begins and ends a change elsewhere in the constellation: the moment at which what a return could
/// not link is linked.
void changeSomething(Model const& model) { Line::create(model, {}); }

// `holders` of `home` wait for the line `lost`, whose model went.
class Returns : public support::ModelTest {
protected:
    Returns() {
        for (int i = 0; i < 4; ++i) holders.push_back(Connector::create(model, {}));
        for (auto const& holder : holders) holder->setLine(lost);
        gone = {};
    }

    Model sibling() const { return Model::create({}, constellation); }

    void expectLinkedTo(Line const& back) const {
        EXPECT_THAT(back->getConnectors(), testing::UnorderedElementsAreArray(holders));
        for (auto const& holder : holders) EXPECT_EQ(storedLine(holder), back);
    }

    void expectWaiting() const {
        for (auto const& holder : holders) {
            auto const stored = storedLine(holder);
            EXPECT_TRUE(stored && stored->isProxy() && stored->getUuid() == lost->getUuid());
        }
    }

    Model gone = sibling();
    Line lost = Line::create(gone, {});
    std::vector<Connector> holders;
};

// A local proxy stands for the element of its own model, which the return links, although an older
// model has a twin.
TEST_F(Returns, ALocalProxyIsLinkedToTheElementOfItsOwnModel) {
    auto const older = sibling();
    auto const twin = Line::create(older, lost->getUuid());
    auto const home = sibling();
    auto const holder = Connector::create(home, {});
    auto const local = Line::assume(home->getProxy(meta.line, lost->getPersistentProxyId(false)));
    holder->setLine(local);
    ASSERT_EQ(storedLine(holder), local);
    auto const arrived = Line::create(home, lost->getUuid());
    EXPECT_THAT(arrived->getConnectors(), ElementsAre(holder));
    EXPECT_EQ(holder->getLine(), arrived);
    EXPECT_THAT(twin->getConnectors(), Not(Contains(holder)));
}

// Each of the ways in which a model may refuse a return at the moment it happens: the ends that it
// could not link are linked once a change begins after the refusal has passed.
TEST_F(Returns, AReturnThatIsRefusedIsLinkedAtTheNextChange) {
    struct Case {
        char const* name;
        std::function<std::function<void()>(Model const& twins)> refuse;  // gives what ends it
    };
    std::vector<Case> const cases{
        {"the twin's observer refuses once",
         [](Model const& twins) {
             twins->setObserver(Watcher::refusing(0));
             return [] {};
         }},
        {"the twin's observer refuses every change until it is removed",
         [](Model const& twins) {
             twins->setObserver(std::make_shared<Watcher>([] { throw support::Refusal(); }));
             return [twins] { twins->setObserver(nullptr); };
         }},
        {"the twin's model is frozen",
         [](Model const& twins) {
             auto freezer = std::make_shared<Model::Freezer>(twins);
             return [freezer]() mutable { freezer.reset(); };
         }},
    };
    for (auto const& [name, refuse] : cases) {
        SCOPED_TRACE(name);
        expectWaiting();
        // The line returns in `next`, and goes again; a twin in `twins` takes over from it.
        auto next = sibling();
        auto const back = Line::create(next, lost->getUuid());
        expectLinkedTo(back);
        auto const twins = sibling();
        auto const twin = Line::create(twins, lost->getUuid());
        auto const end = refuse(twins);
        next = {};
        EXPECT_LT(twin->getConnectors().size(), holders.size());
        end();
        twins->setObserver(nullptr);
        changeSomething(model);
        expectLinkedTo(twin);
    }
}

// The end of a model cannot be refused, and so is not announced; but a twin's takeover is a change
// like any other, which waits while an observer is being told of another one.
TEST_F(Returns, AModelDroppedWhileAnObserverIsToldIsTakenOverOnceItIsDone) {
    struct Dropper : qz::zero::ModelObserver {
        void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override { react(); }
        void modifying(ModelElement const&, std::size_t) override { react(); }
        void react() {
            ++depth;
            deepest = std::max(deepest, depth);
            held = {};
            for (auto const& holder : *holders) waitedWhileTold &= storedLine(holder)->isProxy();
            --depth;
        }
        Model held;
        std::vector<Connector> const* holders = nullptr;
        int depth = 0, deepest = 0;
        bool waitedWhileTold = true;
    };
    auto next = sibling();
    auto const back = Line::create(next, lost->getUuid());
    auto const twins = sibling();
    auto const twin = Line::create(twins, lost->getUuid());
    auto const dropper = std::make_shared<Dropper>();
    dropper->held = std::move(next);
    dropper->holders = &holders;
    twins->setObserver(dropper);
    Problem::create(twins, {})->getLinesMutable().basicClear();
    EXPECT_EQ(dropper->deepest, 1);
    EXPECT_TRUE(dropper->waitedWhileTold);
    EXPECT_FALSE(back);
    twins->setObserver(nullptr);
    changeSomething(model);
    expectLinkedTo(twin);
}

// An end that holds a proxy under its id waits, whichever object of that id it holds and however it
// came to hold it; so a return links it whether or not a model has let go of what it no longer
// needs in between.
TEST_F(Returns, AnEndWaitsByWhatItHoldsWhateverObjectItIs) {
    auto const sweep = [&] {
        // Many proxies that nothing holds make the model let go of what it keeps for nothing.
        auto const elsewhere = sibling();
        for (int i = 0; i < 100; ++i) {
            model->getProxy(meta.line, Line::create(elsewhere, {})->_getPersistentProxyId());
        }
    };
    struct Link {
        Model far;
        Line line;
        Connector connector;
    };
    auto const link = [&] {
        Link made{sibling(), make<Line>(), {}};
        made.connector = Connector::create(made.far, {});
        made.connector->setLine(made.line);
        return made;
    };
    auto const next = sibling();
    auto const expectReturns = [&](Link const& made) {
        auto const back = Connector::create(next, made.connector->getUuid());
        EXPECT_EQ(back->getLine(), made.line);
        EXPECT_THAT(made.line->getConnectors(), ElementsAre(back));
    };

    // Of two proxies of one id, a set keeps the one that it was given first: here a sibling's.
    auto const other = sibling();
    auto first = link();
    first.line->getConnectorsMutable().basicAddWithProxy(
        other->getProxy(meta.connector, first.connector->_getPersistentProxyId()));
    first.far = {};
    sweep();
    expectReturns(first);

    // A proxy taken out of a set and put back.
    auto second = link();
    second.far = {};
    auto& connectors = second.line->getConnectorsMutable();
    auto const proxy = Connector::assume(connectors.getAllValuesAndProxies().at(0));
    connectors.genericRemove(proxy);
    sweep();
    connectors.add(proxy);
    sweep();
    expectReturns(second);

    // A connector that waits is set to a proxy of the same line whose uuid is written in capitals.
    auto upper = *storedLine(holders[0])->getProxyId();
    for (auto& letter : upper.element.uuid) letter = letter >= u'a' ? letter - u'a' + u'A' : letter;
    holders[0]->setLine(Line::assume(model->getProxy(meta.line, upper)));
    sweep();
    expectLinkedTo(Line::create(next, lost->getUuid()));
}

// A single end set to a proxy is noted before it holds the proxy; a model that lets go of what it
// keeps for nothing at that moment must not let go of that note.
TEST_F(Returns, EveryEndSetToAProxyIsLinkedOnReturn) {
    auto const proxy = Line::assume(storedLine(holders[0]));
    for (int i = 0; i < 40; ++i) {
        holders.push_back(Connector::create(model, {}));
        holders.back()->setLine(proxy);
    }
    auto const next = sibling();
    expectLinkedTo(Line::create(next, lost->getUuid()));
}

// A connector of `home` is set to another model's local proxy of a line that `home` has: it holds
// `home`'s own local proxy of the line, which stands for that line, and so is linked to it.
TEST_F(Returns, AnEndGivenAnotherModelsLocalProxyOfAnElementAtHandIsLinked) {
    auto const line = make<Line>();
    auto const elsewhere = sibling();
    auto const local = elsewhere->getProxy(meta.line, line->getPersistentProxyId(false));
    auto const holder = make<Connector>();
    holder->setLine(Line::assume(local));
    changeSomething(model);
    EXPECT_EQ(holder->getLine(), line);
    EXPECT_THAT(line->getConnectors(), Contains(holder));
}

// A note kept for an end that no longer waits goes only outside a transaction, since abandoning the
// transaction may make the end wait again.
TEST_F(Returns, AnAbandonedChangeLeavesTheEndWaiting) {
    abandon([&] {
        holders[0]->setLine({});
        auto const elsewhere = sibling();
        for (int i = 0; i < 100; ++i) {
            model->getProxy(meta.line, Line::create(elsewhere, {})->_getPersistentProxyId());
        }
    });
    expectWaiting();
    auto const next = sibling();
    expectLinkedTo(Line::create(next, lost->getUuid()));
}

// A proxy that only a handle holds stays the model's one proxy of its id, and goes with the model.
TEST_F(Returns, AProxyThatAHandleHoldsStaysTheModelsOwn) {
    auto const kept = storedLine(holders[0]);
    for (auto const& holder : holders) holder->setLine({});
    auto const elsewhere = sibling();
    for (int i = 0; i < 100; ++i) {
        model->getProxy(meta.line, Line::create(elsewhere, {})->_getPersistentProxyId());
    }
    EXPECT_EQ(model->getProxy(meta.line, *kept->getProxyId()), kept);
    model = {};
    EXPECT_FALSE(kept);
}

}  // namespace
