// Misuse is answered with a message, before anything changes.

#include "scene.hpp"

namespace {

using namespace Tindrel::model;
using namespace scene;
using support::Raises;

// Supplies the shared check: each test hands over a list of misuses that must all fail with the
// same key and leave the scene as it was.
class Refusals : public SceneTest {
protected:
    // All misuses run one after another on the same scene and are compared with one snapshot from
    // before the first. A misuse that succeeded in creating an element in `model` would change the
    // count, so helpers are made before the call, or inside a misuse only in some other model.
    void expectRefused(char const* key, std::vector<std::function<void()>> const& misuses) const {
        auto const before = state();
        auto const count = model->getElementCount();
        for (std::size_t i = 0; i < misuses.size(); ++i) {
            // Names the misuse by its position, counted from 0, since a failure of any of them
            // points to the same three lines.
            SCOPED_TRACE(i);
            EXPECT_THAT(misuses[i], Raises(key));
            EXPECT_EQ(state(), before);
            EXPECT_EQ(model->getElementCount(), count);
        }
    }

    /// The misuses of changing `target` and `end`, which are no longer valid.
    void expectUnchangeable(BlockSide const& target, Connector const& end) const {
        // Several entries would change nothing even if they were let through: writing back the
        // buffer just read, or clearing an end that is already empty. A setter that returned early
        // for equal values would raise nothing and fail here, so validity has to be checked first.
        expectRefused("ElementNoLongerValid",
                      {
                          [&] { target->setEdgeBuffer(1); },
                          [&] { target->setEdgeBuffer(target->getEdgeBuffer()); },
                          [&] { target->setBlock(block); },
                          [&] { target->setBlock({}); },
                          [&] { target->basicSetBlock(block); },
                          [&] { target->getConnectorsMutable().add(connector); },
                          [&] { target->createIntoConnectors(Connector::Builder(), {}); },
                          [&] { target->destroy(); },
                          [&] { end->setLine(line); },
                          [&] { end->setLine({}); },
                      });
    }
};

TEST_F(Refusals, AnEmptyHandle) {
    expectRefused("EmptyHandle",
                  {[] { Block()->getRect(); }, [] { Line()->destroy(); },
                   [&] { block->getPropertyValue({}); },
                   [&] { Block::Builder().setOrAdd({}, valueOf(meta.channelEnd, 1.0)); }});
    // Needs a call of its own because a missing model has another key than an empty handle.
    expectRefused("CannotCreateWithoutModel", {[] { Block::create({}, {}); }});
}

TEST_F(Refusals, AChangeToADestroyedElement) {
    auto const target = make<BlockSide>();
    // Made through `target` while that is still valid. The side contains the connector, so
    // destroying the side must also end `end`, which the last two misuses rely on.
    auto const end = target->createIntoConnectors(Connector::Builder(), {});
    target->destroy();
    expectUnchangeable(target, end);
}

TEST_F(Refusals, AChangeToAnElementWhoseModelIsGone) {
    // No handle to either model is kept, so both are gone once their statement ends, although the
    // elements are still held. `end` therefore gets a model of its own: `target` could no longer
    // create it.
    auto const target = BlockSide::create(Model::create({}, constellation), {});
    auto const end = Connector::create(Model::create(), {});
    expectUnchangeable(target, end);
}

// The receivers are valid here and the argument is not, once because it was destroyed and once
// because its model is gone.
TEST_F(Refusals, ALinkToAnElementThatIsNoLongerValid) {
    auto const lostBlock = make<Block>();
    auto const lostLine = Line::create(Model::create({}, constellation), {});
    lostBlock->destroy();
    Connector::Builder builder(model);
    // The builder takes the lost line without complaint; the refusal is due only when `create`
    // makes the link.
    builder.doSetLine(lostLine);
    expectRefused("ElementNoLongerValid",
                  {[&] { side->setBlock(lostBlock); }, [&] { connector->setLine(lostLine); },
                   [&] {
                       side->setPropertyValue(meta.blockSideBlock,
                                              valueOf(meta.blockSideBlock, lostBlock));
                   },
                   [&] { builder.create({}); }});
}

TEST_F(Refusals, ADestroyedElementPassedOffAsAnotherClass) {
    channel->destroy();
    // Two things are wrong with this value: its element is destroyed and is no line. The expected
    // key shows that the class is checked before the validity, and by the builder already in
    // `setOrAdd`.
    auto const disguised = valueOf(meta.connectorLine, ModelElement(channel));
    expectRefused("CannotCastIncompatibleTypes",
                  {[&] { connector->setPropertyValue(meta.connectorLine, disguised); },
                   [&] { Connector::Builder().setOrAdd(meta.connectorLine, disguised); }});
}

TEST_F(Refusals, AUuidThatTheModelAlreadyHas) {
    auto const& taken = line->getUuid();
    Line::Builder builder(model);
    // The connector already belongs to `line`. If the builder linked it before looking at the
    // uuid, the failed creation would have moved it, which the state comparison would show.
    builder.doAddConnectors(connector);
    expectRefused("DuplicateUuid",
                  {[&] { Block::create(model, taken); }, [&] { builder.create(taken); },
                   [&] { diagram->createIntoLines(builder, taken); }});
    // The uuid must still lead to the line that had it first, not to a block or line left over
    // from a refused creation.
    EXPECT_EQ(model->findElement(taken), line);
}

// The first three misuses concern containment and fail even for a sibling in the same
// constellation. The others are references, which fail because the models share no constellation.
TEST_F(Refusals, ContainmentAcrossModelsAndReferencesAcrossConstellations) {
    auto const sibling = Model::create({}, constellation), unrelated = Model::create();
    auto const alone = Model::create();
    expectRefused("CannotCreateCrossModelAssociation",
                  {
                      [&] { side->setBlock(Block::create(sibling, {})); },
                      [&] { Block::create(sibling, {})->getBlockSidesMutable().add(side); },
                      [&] { Diagram::create(sibling, {})->getLinesMutable().add(line); },
                      [&] { connector->setLine(Line::create(unrelated, {})); },
                      [&] { Line::create(unrelated, {})->getConnectorsMutable().add(connector); },
                      [&] { problem->getLinesMutable().add(Line::create(unrelated, {})); },
                      [&] { group->getConnectorsMutable().add(Connector::create(unrelated, {})); },
                      [&] { Connector::create(alone, {})->setLine(Line::create(unrelated, {})); },
                  });
}

// A proxy cannot contain: what it held would be shared by every holder of the proxy.
TEST_F(Refusals, AProxyForAContainer) {
    auto const proxyBlock = proxy<Block>();
    auto const proxySide = proxy<BlockSide>();
    auto const proxyBundle = proxy<Bundle>();
    auto const asValue = valueOf(meta.blockSideBlock, proxyBlock);
    expectRefused("CannotModifyProxy",
                  {
                      [&] { side->setBlock(proxyBlock); },
                      [&] { connector->setBlockSide(proxySide); },
                      [&] { group->setBundle(proxyBundle); },
                      [&] { side->setPropertyValue(meta.blockSideBlock, asValue); },
                  });
    // A refusal that came after the far end was filled would leave the member in the proxy's
    // collection, so each one is read back.
    for (auto const& [holder, property] :
         {std::pair(ModelElement(proxyBlock), meta.blockBlockSides),
          std::pair(ModelElement(proxySide), meta.blockSideConnectors),
          std::pair(ModelElement(proxyBundle), meta.bundleConnectorGroups)}) {
        EXPECT_TRUE(collectionOf(holder, property).getAllValuesAndProxies().empty());
    }
}

// The basic members leave the far end to their caller, but they reach into no other model: the
// change would be half logged there, and the owner's destruction would take the element along.
TEST_F(Refusals, ABasicChangeAcrossModels) {
    auto const sibling = Model::create({}, constellation), unrelated = Model::create();
    auto& blocks = diagram->getBlocksMutable();
    // Gives `basicCopyValues` a properly filled source: the diagram is created in the member's own
    // model, so this addition is allowed and only the copy is refused.
    auto const holding = [&](Block const& member) {
        auto const holder = Diagram::create(member->getModel(), {});
        holder->getBlocksMutable().add(member);
        return holder;
    };
    expectRefused(
        "CannotCreateCrossModelAssociation",
        {
            [&] { blocks.basicAdd(Block::create(unrelated, {})); },
            [&] { blocks.basicAdd(Block::create(sibling, {})); },
            [&] { blocks.basicAddWithProxy(Block::create(sibling, {})); },
            [&] { blocks.basicCopyValues(holding(Block::create(sibling, {}))->getBlocks()); },
            [&] {
                // The persistent id is that of a block in the scene, but the proxy comes from the
                // unrelated model, and that decides.
                problem->getObstructionsMutable().basicAddWithProxy(
                    unrelated->getProxy(meta.block, block->_getPersistentProxyId()));
            },
            [&] { problem->getSortedBundlesMutable().basicAdd(Bundle::create(unrelated, {})); },
        });
    auto const near = Block::create(sibling, {});
    // Obstructions are references, so a block of the sibling is accepted here, while `blocks`, a
    // containment, refused one above. This does change the scene and so stays outside the
    // refusals.
    problem->getObstructionsMutable().basicAdd(near);
    EXPECT_TRUE(problem->getObstructions().contains(near));
}

// No class of this package can contain itself or what it contains, and no collection of a property
// can be made for an owner of another class, so only the check itself can be asked.
TEST_F(Refusals, ACycleOfContainment) {
    // The connector lies two levels below the block, by way of the side, so comparing only the
    // element itself or its direct container would miss the second case.
    expectRefused("CircularContainment", {[&] { block->checkCircularContainment(block); },
                                          [&] { block->checkCircularContainment(connector); }});
}

}  // namespace
