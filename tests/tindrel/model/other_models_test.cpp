// References between the models of a constellation, and the proxies that outlast a model.

#include "scene.hpp"

#include <optional>
#include <stdexcept>

namespace {

using namespace Tindrel::model;
using namespace scene;
using support::Raises;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// `line` has a connector in the far model, and `connector` its line there.
class OtherModels : public SceneTest {
protected:
    // The members below are initialised before this body runs. Both calls work on two ends: the
    // scene's connector leaves line and joins farLine, so line holds just farConnector afterwards.
    OtherModels() {
        connector->setLine(farLine);
        farConnector->setLine(line);
    }

    // Links form between models of one constellation, so each further model that takes part comes
    // from here. The caller has to keep the handle, since the model goes with it.
    Model sibling() const { return Model::create({}, constellation); }

    // Makes an element with the class and uuid of a lost one, which is what a waiting proxy looks
    // for. The lost element may be invalid, as it is asked for nothing but its uuid.
    template <class X>
    static X again(Model const& home, X const& lost) {
        return X::create(home, lost->getUuid());
    }

    // False for an empty handle as well as for a real element, so it can be used where a link may
    // be gone entirely. The class is compared besides the uuid because a uuid can come back under
    // another class.
    static bool standsFor(ModelElement const& proxy, ModelElement const& lost) {
        return proxy && proxy->isProxy() && proxy->getUuid() == lost->getUuid() &&
               proxy->getMetaClass() == lost->getMetaClass();
    }

    // The state after far has gone: each near end holds a proxy of its lost partner. The plain
    // view of a collection leaves proxies out and looks empty, so the entry has to be read through
    // getAllValuesAndProxies().
    void expectSevered() const {
        EXPECT_TRUE(standsFor(connector->getLine(), farLine));
        EXPECT_THAT(line->getConnectors(), IsEmpty());
        auto const entries = line->getConnectors().getAllValuesAndProxies();
        // Ends this helper but not the calling test, and keeps entries[0] from being read when
        // there is no entry.
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_TRUE(standsFor(entries[0], farConnector));
    }

    /// Looks at the far ends first, so that no read of the near ends can have done the linking.
    void expectLinkedTo(Line const& otherLine, Connector const& otherConnector) const {
        EXPECT_THAT(otherLine->getConnectors(), ElementsAre(connector));
        EXPECT_EQ(otherConnector->getLine(), line);
        EXPECT_EQ(connector->getLine(), otherLine);
        // The view with proxies shows that the element has replaced its proxy and does not stand
        // beside it.
        EXPECT_THAT(line->getConnectors().getAllValuesAndProxies(), ElementsAre(otherConnector));
    }

    // Has to be declared before the two elements, which are created in it during initialisation.
    Model far = sibling();
    Line farLine = Line::create(far, {});
    Connector farConnector = Connector::create(far, {});
};

// The changes touch both models, since farLine loses connector and farConnector is destroyed in
// far. Abandoning must therefore restore far along with the scene's model.
TEST_F(OtherModels, AChangeAcrossModelsIsAbandonedAtBothEnds) {
    abandon([&] {
        connector->setLine(line);
        farConnector->destroy();
        EXPECT_FALSE(farLine->hasConnectors());
        EXPECT_THAT(line->getConnectors(), ElementsAre(connector));
    });
    expectLinkedTo(farLine, farConnector);
}

TEST_F(OtherModels, TwoWayReferencesBecomeProxiesAndOneWayReferencesTestFalse) {
    // The problem refers one way, so its entry is not exchanged for a proxy: it keeps the dead
    // line itself and adds one to its reference count.
    problem->getLinesMutable().add(farLine);
    far = {};
    expectSevered();
    EXPECT_TRUE(connector->hasLine());
    // Found through the connectors, so a connector that is present as a proxy contributes no side.
    EXPECT_THAT(line->getBlockSides(), IsEmpty());
    EXPECT_THAT([&] { connector->getLine()->getBlockSides(); }, Raises("CannotModifyProxy"));
    EXPECT_THAT([&] { connector->getLine()->destroy(); }, Raises("CannotModifyProxy"));

    EXPECT_FALSE(farLine);
    EXPECT_THAT(problem->getLines(), UnorderedElementsAre(line, farLine));
    EXPECT_EQ(farLine->getRefCount(), 2);
    EXPECT_EQ(farConnector->getRefCount(), 1);
}

TEST_F(OtherModels, LinksReturnWithTheirElementsInAnyModelAndAsOftenAsNeeded) {
    far = {};
    // next goes at the end of each round, and the check at the start of the following round sees
    // that the links became proxies again. The language leaves open which of the two arguments is
    // made first, so the links must form whichever end returns first.
    for (int i = 0; i < 2; ++i) {
        expectSevered();
        auto const next = sibling();
        expectLinkedTo(again(next, farLine), again(next, farConnector));
    }
    expectLinkedTo(Line::Builder(model).create(farLine->getUuid()), again(model, farConnector));
}

TEST_F(OtherModels, AnObserverMayDropASiblingAlsoOutsideATransaction) {
    struct Dropper : qz::zero::ModelObserver {
        void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override { held = {}; }
        Model held;
    };
    auto const dropper = std::make_shared<Dropper>();
    // The observer now has the handle that keeps the sibling, so clearing held in the middle of an
    // announcement makes the model go.
    dropper->held = std::move(far);
    model->setObserver(dropper);
    problem->getLinesMutable().basicClear();
    expectSevered();
}

// Also those set to its proxy afterwards, to this model's or to a sibling's, which goes before the
// line returns.
TEST_F(OtherModels, AllConnectorsOfALostLineShareItsProxyAndReturnToIt) {
    auto const second = make<Connector>(), third = make<Connector>(), fourth = make<Connector>();
    auto next = sibling();
    auto const elsewhere = Connector::create(next, {});
    second->setLine(farLine);
    elsewhere->setLine(farLine);
    far = {};
    auto const proxy = connector->getLine();
    third->setLine(proxy);
    // This proxy comes from the sibling. The connector must end up with the one of its own model,
    // since next goes before the line returns.
    fourth->setLine(elsewhere->getLine());
    next = {};
    for (auto const& holder : {second, third, fourth}) EXPECT_EQ(holder->getLine(), proxy);
    EXPECT_THAT(collectionOf(proxy, meta.lineConnectors).getAllValuesAndProxies(), IsEmpty());

    auto const back = again(model, farLine);
    // The connector called elsewhere is missing because its model has gone.
    EXPECT_THAT(back->getConnectors(), UnorderedElementsAre(connector, second, third, fourth));
    for (auto const& holder : {connector, second, third, fourth}) {
        EXPECT_EQ(holder->getLine(), back);
    }
}

TEST_F(OtherModels, AProxyWhoseElementIsAtHandGivesWayToIt) {
    auto const proxy = Line::assume(model->getProxy(meta.line, farLine->_getPersistentProxyId()));
    auto const reflected = [&](Tag tag) {
        // The tag is copied because the returned function outlives the parameter.
        return [&, tag] {
            auto const holder = make<Connector>();
            holder->setPropertyValue(meta.connectorLine, valueOf(meta.connectorLine, proxy), tag);
            return holder;
        };
    };
    // Four ways to hand the proxy to a new connector: the named setter, reflection with two tags,
    // and a builder. Each must store farLine itself.
    std::vector<std::function<Connector()>> const roads{
        [&] {
            auto const holder = make<Connector>();
            holder->setLine(proxy);
            return holder;
        },
        reflected(Tag::PUBLIC_ACCESS),
        reflected(Tag::NO_PROXY_RESOLVE),
        [&] {
            Connector::Builder builder(model);
            builder.doSetLine(proxy);
            return builder.create({});
        },
    };
    for (std::size_t i = 0; i < roads.size(); ++i) {
        SCOPED_TRACE(i);
        abandon([&] {
            auto const holder = roads[i]();
            // Read without resolving, so that the read itself cannot have put farLine in place of
            // the proxy.
            EXPECT_EQ(holder->getPropertyValue(meta.connectorLine, Tag::NO_PROXY_RESOLVE),
                      valueOf(meta.connectorLine, farLine));
            EXPECT_THAT(farLine->getConnectors(), UnorderedElementsAre(connector, holder));
            EXPECT_THAT(collectionOf(proxy, meta.lineConnectors).getAllValuesAndProxies(),
                        IsEmpty());
        });
    }
}

// The returning elements' ends are linked at once. The frozen model's own ends keep their proxies,
// also when they are read, until it has thawed; then they resolve when they are read, or when it
// goes away.
TEST_F(OtherModels, AFrozenModelKeepsItsProxiesWhileElementsReturnElsewhere) {
    far = {};
    auto const stored = [&] {
        return std::pair(State(connector).values.at(0),
                         collectionOf(line, meta.lineConnectors).getAllValuesAndProxies());
    };
    auto const before = stored();
    // The freezer lasts until this lambda returns, so the model is thawed again when the callers
    // look at the result.
    auto const returnWhileFrozen = [&](Model const& next) {
        Model::Freezer const freezer(model);
        auto returned = std::pair(again(next, farLine), again(next, farConnector));
        EXPECT_TRUE(connector->getLine()->isProxy());
        EXPECT_EQ(line->getConnectors().size(), 0U);
        EXPECT_EQ(stored(), before);
        return returned;
    };
    abandon([&] {
        auto const next = sibling();
        auto const [back, backConnector] = returnWhileFrozen(next);
        expectLinkedTo(back, backConnector);
    });
    expectSevered();

    auto const next = sibling();
    auto const [back, backConnector] = returnWhileFrozen(next);
    // Dropped after the thaw but before any read of the near ends. The model must settle its
    // proxies as it goes, or the far ends would not be given proxies of line and connector.
    model = {};
    auto const entries = back->getConnectors().getAllValuesAndProxies();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_TRUE(standsFor(entries[0], connector));
    EXPECT_TRUE(standsFor(backConnector->getLine(), line));
}

// A diagram contains its lines and destroys them with itself. If the proxy in the second diagram
// turned into an entry, destroying that diagram would take a line that belongs to the first.
TEST_F(OtherModels, ADiagramListsOnlyTheLinesThatItContains) {
    // The returning line goes into one diagram; the other, which holds its proxy, must not list it.
    far = {};
    auto const first = make<Diagram>(), second = make<Diagram>();
    second->getLinesMutable().add(connector->getLine());
    auto const back = first->createIntoLines(Line::Builder(), farLine->getUuid());
    EXPECT_THAT(second->getLines(), IsEmpty());
    second->destroy();
    EXPECT_TRUE(back);
    EXPECT_THAT(first->getLines(), ElementsAre(back));
    EXPECT_EQ(back->container(), first);
}

// A proxy is resolved by uuid, class and constellation together. The first two elements have a
// waiting uuid but the wrong class, and the stranger's line has the right uuid and class in
// another constellation, so none of them fits.
TEST_F(OtherModels, AnotherClassOrAnotherConstellationResolvesNothing) {
    far = {};
    Connector::create(model, farLine->getUuid());
    Line::create(model, farConnector->getUuid());
    auto const stranger = Model::create({}, qz::zero::ModelConstellation::create());
    EXPECT_FALSE(again(stranger, farLine)->hasConnectors());
    expectSevered();
}

TEST_F(OtherModels, ALinkThatWasGivenUpDoesNotReturn) {
    far = {};
    // Emptying the one near end and destroying the holder of the other ends both links, so the
    // returning elements find nothing that waits for them.
    connector->setLine({});
    line->destroy();
    EXPECT_FALSE(again(model, farLine)->hasConnectors());
    EXPECT_FALSE(again(model, farConnector)->hasLine());
    EXPECT_TRUE(connector->getLine().isEmpty());
}

// The twins exist before far goes, so the links have to pass over during the drop itself. twinLine
// takes connector. twinConnector already names ownLine, and the link of its lost counterpart must
// not override that.
TEST_F(OtherModels, ATwinThatIsAlreadyThereTakesOverUnlessItIsLinkedElsewhere) {
    auto const twins = sibling();
    auto const twinLine = again(twins, farLine), ownLine = Line::create(twins, {});
    auto const twinConnector = again(twins, farConnector);
    twinConnector->setLine(ownLine);
    far = {};
    EXPECT_THAT(twinLine->getConnectors(), ElementsAre(connector));
    EXPECT_EQ(connector->getLine(), twinLine);
    EXPECT_THAT(line->getConnectors(), IsEmpty());
    EXPECT_EQ(twinConnector->getLine(), ownLine);
}

TEST_F(OtherModels, AnAbandonedTransactionBringsTheProxiesBackAndTheyStillResolve) {
    far = {};
    abandon([&] { expectLinkedTo(again(model, farLine), again(model, farConnector)); });
    expectSevered();
    abandon([&] {
        connector->setLine(line);
        // Takes the connector and the line along, so undoing has to bring back two holders
        // together with the proxies in them.
        diagram->destroy();
    });
    expectSevered();
    expectLinkedTo(again(model, farLine), again(model, farConnector));
}

TEST_F(OtherModels, AModelDroppedDuringASiblingsTransactionGoesWhenThatEnds) {
    abandon([&] {
        connector->setLine({});
        farConnector->destroy();
        // The handle goes while the transaction still has changes of this model to undo, so
        // farLine stays valid until the end. Undoing restores both links first, and then the
        // departure of the model turns them into proxies.
        far = {};
        EXPECT_TRUE(farLine);
    });
    EXPECT_FALSE(farLine);
    expectSevered();
}

TEST_F(OtherModels, AModelReplacedWithinOneTransactionHandsItsLinksOver) {
    auto transaction = model->beginTransaction(false);
    // The handle of the old model is replaced while the transaction is open, and the new pair
    // repeats the uuids of the old one. After the commit the links must lead to the new pair.
    far = sibling();
    auto const newLine = again(far, farLine);
    auto const newConnector = again(far, farConnector);
    transaction.commit();
    expectLinkedTo(newLine, newConnector);
}

TEST_F(OtherModels, LinkedModelsDroppedDuringOneTransactionAllGo) {
    auto third = sibling();
    auto const thirdConnector = Connector::create(third, {});
    // Links the two far models with each other as well, so neither may depend on the other one
    // going first.
    thirdConnector->setLine(farLine);
    abandon([&] {
        far = {};
        third = {};
    });
    EXPECT_FALSE(farLine || thirdConnector);
    expectSevered();
    model = {};
    EXPECT_FALSE(connector);
    // One is the handle held here. A higher count would mean that a link or a proxy still holds
    // the element.
    EXPECT_EQ(connector->getRefCount(), 1);
    EXPECT_EQ(line->getRefCount(), 1);
}

TEST_F(OtherModels, ARefusedReflectiveWriteKeepsTheProxy) {
    far = {};
    auto const unrelated = Model::create();
    auto const write = [&](Line const& target, Tag tag) {
        connector->setPropertyValue(meta.connectorLine, valueOf(meta.connectorLine, target), tag);
    };
    for (auto const tag : {Tag::PUBLIC_ACCESS, Tag::IN_MEMORY_ONLY, Tag::NO_PROXY_RESOLVE}) {
        EXPECT_THAT([&] { write(Line::create(unrelated, {}), tag); },
                    Raises("CannotCreateCrossModelAssociation"));
        // The refusal must leave both ends as they were. The accepted write that follows shows
        // that the tag was not the reason for it.
        expectSevered();
        abandon([&] {
            write(line, tag);
            EXPECT_EQ(connector->getLine(), line);
            EXPECT_THAT(line->getConnectors(), ElementsAre(connector));
        });
        expectSevered();
    }
}

// A line that returned while the connector's model was frozen lists the connector, which still
// holds the line's proxy. Whatever the tag, a write lets that line go of the connector; only the
// public one may resolve the proxy on the way.
TEST_F(OtherModels, AReflectiveWriteLeavesTheLineThatTheOldProxyStandsFor) {
    far = {};
    auto const next = sibling();
    // Called at once, so that the freezer ends with the lambda. The line returns while connector
    // cannot be changed, which leaves the two ends in different states: an element here, a proxy
    // there.
    auto const back = [&] {
        Model::Freezer const freezer(model);
        return again(next, farLine);
    }();
    // Reads without resolving. The named getter would exchange the proxy for back and spoil the
    // starting position.
    auto const stored = [&] {
        return connector->getPropertyValue(meta.connectorLine, Tag::NO_PROXY_RESOLVE)
            .getValue<Line>();
    };
    auto const proxy = stored();
    ASSERT_TRUE(standsFor(proxy, farLine));
    ASSERT_THAT(back->getConnectors(), ElementsAre(connector));

    auto const other = make<Line>();
    for (auto const tag : {Tag::PUBLIC_ACCESS, Tag::IN_MEMORY_ONLY, Tag::NO_PROXY_RESOLVE}) {
        for (auto const& target : {other, Line()}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(tag) << (target ? " other" : ""));
            abandon([&] {
                connector->setPropertyValue(meta.connectorLine, valueOf(meta.connectorLine, target),
                                            tag);
                EXPECT_THAT(back->getConnectors(), IsEmpty());
                EXPECT_EQ(other->hasConnectors(), static_cast<bool>(target));
                EXPECT_EQ(stored(), target);
            });
            EXPECT_EQ(stored(), proxy);
            EXPECT_THAT(back->getConnectors(), ElementsAre(connector));
        }
    }
}

TEST_F(OtherModels, ReadingResolvesALineOnlyIfItHoldsTheConnectorAndTheTagAllows) {
    auto const stored = [&](Tag tag) {
        return connector->getPropertyValue(meta.connectorLine, tag).getValue<Line>();
    };
    auto const proxy = Line::assume(model->getProxy(meta.line, farLine->_getPersistentProxyId()));
    // Writes this end alone. farLine still lists connector, which is the condition for resolving
    // the proxy.
    connector->basicSetLine(proxy);
    abandon([&] {
        // Clears the far end alone. farLine is valid and has the right uuid, but it no longer
        // holds connector, so the read has to leave the proxy.
        farLine->getConnectorsMutable().basicClear();
        EXPECT_EQ(connector->getLine(), proxy);
    });
    // Resolves and is undone; otherwise the next two reads would find farLine whatever their tag
    // does.
    abandon([&] { EXPECT_EQ(stored(Tag::PUBLIC_ACCESS), farLine); });
    EXPECT_EQ(stored(Tag::IN_MEMORY_ONLY), proxy);
    EXPECT_EQ(stored(Tag::NO_PROXY_RESOLVE), proxy);
    // Resolving on a read is silent although it changes what is stored, as the next check shows.
    EXPECT_THAT(announcedBy([&] { connector->getLine(); }), IsEmpty());
    EXPECT_EQ(stored(Tag::NO_PROXY_RESOLVE), farLine);
}

// Only the holder that a connector names unlinks it, and a proxy names the line it stands for.
TEST_F(OtherModels, ALineLetsGoOfAConnectorThatNamesItThroughAProxy) {
    auto const proxy = Line::assume(model->getProxy(meta.line, farLine->_getPersistentProxyId()));
    connector->basicSetLine(proxy);
    // Fills the end of line alone. Removing the connector there must not clear its line, because
    // the proxy names farLine.
    line->getConnectorsMutable().basicAdd(connector);
    line->getConnectorsMutable().genericRemove(connector);
    EXPECT_EQ(
        connector->getPropertyValue(meta.connectorLine, Tag::NO_PROXY_RESOLVE).getValue<Line>(),
        proxy);
    farLine->getConnectorsMutable().genericRemove(connector);
    EXPECT_FALSE(connector->hasLine());
}

// A proxy stands for the element of its uuid in the oldest model that has one, and only that
// element's letting go cuts its link.
TEST_F(OtherModels, ATwinOfAnotherModelDoesNotCutALinkThatItDoesNotHold) {
    auto const proxy = Line::assume(model->getProxy(meta.line, farLine->_getPersistentProxyId()));
    connector->basicSetLine(proxy);
    // This sibling is younger than far, so the proxy goes on standing for farLine and not for the
    // twin.
    auto const twins = sibling();
    auto const twin = again(twins, farLine);
    twin->getConnectorsMutable().basicAdd(connector);
    twin->getConnectorsMutable().genericRemove(connector);
    EXPECT_EQ(
        connector->getPropertyValue(meta.connectorLine, Tag::NO_PROXY_RESOLVE).getValue<Line>(),
        proxy);
}

// Resolving at one end asks whether the far end holds the owner, and writes nothing there.
TEST_F(OtherModels, AReadAsksAFrozenFarEndWithoutChangingIt) {
    connector->basicSetLine(
        Line::assume(model->getProxy(meta.line, farLine->_getPersistentProxyId())));
    auto& connectors = farLine->getConnectorsMutable();
    connectors.basicRemove(connector);
    // Now both ends hold proxies although both elements exist. Reading farLine has to find out
    // whether connector names it, and may change nothing but the end that is read.
    connectors.basicAddWithProxy(far->getProxy(meta.connector, connector->_getPersistentProxyId()));
    auto const before = State(connector);
    {
        Model::Freezer const freezer(model);
        EXPECT_THAT(farLine->getConnectors(), ElementsAre(connector));
        EXPECT_EQ(State(connector), before);
    }
    EXPECT_EQ(connector->getLine(), farLine);
}

// Neither a frozen sibling nor an observer that refuses every change keeps a far end from its
// proxy: none names the dead line, and all of them return to it.
TEST_F(OtherModels, EveryFarEndOfAModelThatGoesIsGivenItsProxy) {
    struct Refuser : qz::zero::ModelObserver {
        void transactionBeginning(bool) override { refuse(); }
        void modifying(ModelElement const&, std::size_t) override { refuse(); }
        void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override { refuse(); }
        static void refuse() { throw std::runtime_error("refused"); }
    };
    for (bool const freeze : {true, false}) {
        SCOPED_TRACE(freeze ? "frozen" : "watched");
        auto dropped = sibling();
        auto const lost = Line::create(dropped, {});
        auto const third = sibling();
        std::vector<Connector> holders{connector};
        // Together with connector this makes 21 holders in two models, of which the scene's alone
        // is frozen or watched.
        for (int i = 0; i < 20; ++i) holders.push_back(Connector::create(third, {}));
        for (auto const& holder : holders) holder->setLine(lost);

        std::optional<Model::Freezer> freezer;
        if (freeze) freezer.emplace(model);
        // Set after the links are built, as the refuser would reject those changes too.
        if (!freeze) model->setObserver(std::make_shared<Refuser>());
        dropped = {};
        // Hides the fixture's line within the loop. It reads without resolving, so it returns what
        // the drop has stored.
        auto const line = [&](Connector const& holder) {
            return holder->getPropertyValue(meta.connectorLine, Tag::NO_PROXY_RESOLVE)
                .getValue<Line>();
        };
        for (auto const& holder : holders) EXPECT_TRUE(standsFor(line(holder), lost));

        auto const next = sibling();
        auto const back = again(next, lost);
        EXPECT_EQ(back->getConnectors().size(), holders.size());
        // A frozen model keeps its proxies even when they are read, so the thaw has to come before
        // the getters below.
        freezer.reset();
        model->setObserver(nullptr);
        for (auto const& holder : holders) EXPECT_EQ(holder->getLine(), back);
    }
}

// A far end that a basic member filled at the element's end alone names another holder, or none:
// it keeps what it names. One that holds the element takes the proxy itself, also where a twin is
// at hand in its own frozen model, which the twin does not take over while it is frozen.
TEST_F(OtherModels, AModelThatGoesGivesItsProxyOnlyToEndsThatHoldItsElements) {
    auto const second = make<Connector>(), third = make<Connector>();
    second->setLine(line);
    // basicAdd() fills the end of farLine alone: second goes on naming line, and third names
    // nothing.
    farLine->getConnectorsMutable().basicAdd(second);
    farLine->getConnectorsMutable().basicAdd(third);
    auto const twin = again(model, farLine);
    {
        Model::Freezer const freezer(model);
        // Of the three connectors that farLine lists, connector is the one that names it, so it
        // alone is given a proxy.
        far = {};
        EXPECT_EQ(second->getLine(), line);
        EXPECT_TRUE(third->getLine().isEmpty());
        EXPECT_TRUE(standsFor(connector->getLine(), farLine));
        EXPECT_FALSE(twin->hasConnectors());
    }
    EXPECT_THAT(line->getConnectors(), ElementsAre(second));
}

// An older twin in a frozen model is not linked to what waits for its uuid, and refuses nothing to
// another model where an element of that uuid is made.
TEST_F(OtherModels, AFrozenTwinRefusesNothingToAnotherModel) {
    auto gone = sibling();
    auto const lost = Connector::create(gone, {});
    lost->setLine(farLine);
    auto const twin = again(model, lost);
    // Stays until the end of the test, so the twin cannot take over the link when gone goes, and
    // making back has to succeed all the same.
    Model::Freezer const freezer(model);
    gone = {};
    auto const next = sibling();
    auto const back = again(next, lost);
    EXPECT_TRUE(back);
    EXPECT_FALSE(twin->hasLine());
}

// While a model goes, an observer that is told of its twin's takeover drops a model that waits for
// the same line, and keeps a handle of the model that goes.
TEST_F(OtherModels, AnObserverMayDropAndKeepModelsWhileAModelGoes) {
    struct Keeper : qz::zero::ModelObserver {
        void modifying(ModelElement const&, std::size_t) override {
            waiting = {};
            // The check keeps the observer from asking an element that has already become invalid
            // for its model.
            if (farConnector) kept = farConnector->getModel();
        }
        Model waiting, kept;
        Connector farConnector;
    };
    auto const keeper = std::make_shared<Keeper>();
    keeper->waiting = sibling();
    keeper->farConnector = farConnector;
    auto const waiting = Connector::create(keeper->waiting, {});
    waiting->setLine(farLine);
    auto const twins = sibling();
    auto const twin = again(twins, farLine);
    // Set once the twin exists, so that the keeper hears of the takeover and not of the
    // preparations.
    twins->setObserver(keeper);
    far = {};
    EXPECT_FALSE(keeper->kept);
    // Asking for a handle in the midst of the drop must not bring the model back.
    EXPECT_TRUE(keeper->kept.isEmpty());
    EXPECT_FALSE(waiting);
    EXPECT_THAT(twin->getConnectors(), ElementsAre(connector));
    EXPECT_EQ(connector->getLine(), twin);
}

TEST_F(OtherModels, GettersResolveSetsUnlessHeldBackAndPublicReflectionAlways) {
    auto const holder = make<Problem>();
    auto const absent = proxy<Bundle>();
    holder->getBundlesMutable().add(absent);
    holder->getSortedBundlesMutable().add(absent);
    // One-way entries are not exchanged when their element appears. Both collections go on holding
    // the proxy until something reads them.
    auto const found = again(far, absent);
    auto const entries = [&](Property const& property) {
        return collectionOf(holder, property).getAllValuesAndProxies();
    };

    abandon([&] {
        // While this lives, the getter leaves the proxy where it is, and so does a read with
        // IN_MEMORY_ONLY. The plain reflective read resolves in spite of it.
        Model::ResolutionHold const hold(model);
        EXPECT_THAT(holder->getBundles(), IsEmpty());
        for (auto const& property : {meta.problemBundles, meta.problemSortedBundles}) {
            holder->getPropertyValue(property, Tag::IN_MEMORY_ONLY);
            EXPECT_THAT(entries(property), ElementsAre(absent));
            holder->getPropertyValue(property);
            EXPECT_THAT(entries(property), ElementsAre(found));
        }
    });
    // The proxy is back after the undo. Asking whether there are bundles does not resolve it,
    // whereas the getter on the next line does.
    EXPECT_FALSE(holder->hasBundles());
    EXPECT_THAT(holder->getBundles(), ElementsAre(found));
    EXPECT_THAT(holder->getSortedBundles().getAllValuesAndProxies(), ElementsAre(absent));
}

TEST_F(OtherModels, AGroupReadsItsFirstConnectorThroughItsProxy) {
    auto const absent = proxy<Connector>();
    // Replaces the first connector, from which the group reads its block side. The answer stays
    // empty until an element of that uuid exists and has a side.
    group->getConnectorsMutable().assignAt(group->getConnectors().begin(), absent);
    EXPECT_TRUE(group->getBlockSide().isEmpty());
    again(model, absent)->setBlockSide(side);
    EXPECT_EQ(group->getBlockSide(), side);
}

TEST_F(OtherModels, AConnectorForgetsAnInvalidLineOfAnotherModel) {
    jxboost::optional<qz::zero::ProxyId> id;
    // Empties the end of farLine and leaves connector naming it. When far goes, the line no longer
    // lists connector, and so no proxy is given to it.
    farLine->convertReferencesToProxies(false, id);
    EXPECT_FALSE(id || farLine->hasConnectors());
    EXPECT_EQ(connector->getLine(), farLine);
    far = {};
    EXPECT_TRUE(connector->getLine().isEmpty());
    // The remaining reference is the fixture's, so connector has let go of the dead line and does
    // not merely hide it.
    EXPECT_EQ(farLine->getRefCount(), 1);
}

}  // namespace
