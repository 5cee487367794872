/*
 * Calls operations of the model through their metamodel invokers, with receiver and arguments
 * given as generic values. The fixture links a small set of elements, call unwraps the result, and
 * the tests compare it with the typed elements. The last test covers what an invoker refuses and
 * which error it raises.
 */
#include <platform/qz0/meta/registry.hpp>
#include <support/model_test.hpp>

namespace {

using namespace Tindrel::model;
using qz::zero::ModelElement;
using qz::zero::Value;
using qz::zero::meta::Operation;
using qz::zero::meta::StandardTypes;
using support::Raises;
using testing::ElementsAre;

Value real(double number) { return Value::create(StandardTypes::realMeta, number); }

Value call(Operation const& operation, ModelElement const& receiver,
           std::vector<Value> const& arguments = {}) {
    // Throws if the invoker returns no result at all, which differs from a result that holds no
    // element.
    return operation->getInvoker()->invoke(receiver, arguments).value();
}

/// Two connectors on a side that is 100 long, the first in a line and in a bundle's group.
class Invokers : public support::ModelTest {
protected:
    Invokers() {
        block->setRect({0, 0, 100, 50});
        side->setBlock(block);
        first->setBlockSide(side);
        second->setBlockSide(side);
        // Puts it behind the first connector, which stays at its default position, so that the
        // sorted order is fixed.
        second->setPosition(10);
        first->setLine(line);
        group->getConnectorsMutable().add(first);
        group->setBundle(bundle);
    }

    Block block = make<Block>();
    BlockSide side = make<BlockSide>();
    Connector first = make<Connector>();
    Connector second = make<Connector>();
    Line line = make<Line>();
    ConnectorGroup group = make<ConnectorGroup>();
    Bundle bundle = make<Bundle>();
};

TEST_F(Invokers, AnswerTypedCopiesOfTheResults) {
    auto const sorted = call(meta.blockSideGetSortedConnectors, side);
    auto const ofBundle = call(meta.bundleGetBlockSides, bundle);
    auto const ofLine = call(meta.lineGetBlockSides, line);
    EXPECT_EQ(call(meta.connectorGroupGetBlockSide, group).getValue<BlockSide>(), side);
    // Two connectors share a length of 100: slots of 50 just fit, since 2 * 50 = 100, and slots of
    // 51 do not, since they need 102.
    EXPECT_TRUE(call(meta.blockSideHasEnoughSpace, side, {real(50)}).getValue<bool>());
    EXPECT_FALSE(side->invoke(meta.blockSideHasEnoughSpace, {real(51)}).value().getValue<bool>());

    // The results were taken before this change and must not follow it.
    first->setBlockSide({});
    EXPECT_THAT(sorted.getValue<std::vector<Connector>>(), ElementsAre(first, second));
    EXPECT_THAT(ofBundle.getValue<std::unordered_set<BlockSide>>(), ElementsAre(side));
    EXPECT_THAT(ofLine.getValue<std::unordered_set<BlockSide>>(), ElementsAre(side));
}

TEST_F(Invokers, NoElementIsStillAValueOfTheClass) {
    auto const result = call(meta.connectorGroupGetBlockSide, make<ConnectorGroup>());
    EXPECT_EQ(result.getType(), meta.blockSide);
    EXPECT_EQ(result.getKind(), Value::Kind::Scalar);
    EXPECT_TRUE(result.getValue<BlockSide>().isEmpty());
}

TEST_F(Invokers, AnArgumentWithoutAPayloadIsZero) {
    // Leaves the side without length, so that a slot size above zero would not fit and the answer
    // shows that the argument was read as 0.
    block->setRect({});
    Value const nothing({StandardTypes::realMeta, Value::Kind::Scalar});
    EXPECT_TRUE(call(meta.blockSideHasEnoughSpace, side, {nothing}).getValue<bool>());
}

TEST_F(Invokers, RefuseAWrongReceiverOrWrongArguments) {
    struct Case {
        Operation operation;
        ModelElement receiver;
        std::vector<Value> arguments;
        char const* key = "InvalidValue";
    };
    auto const destroyed = make<Line>();
    destroyed->destroy();
    auto const truth = Value::create(StandardTypes::booleanMeta, true);
    Value const absent({StandardTypes::realMeta, Value::Kind::EmptyOptional});
    // The block with a truth value is wrong twice and expects InvalidValue, so the receiver is
    // checked before the arguments are cast. An empty optional fails the cast, unlike the scalar
    // without a payload in the test above.
    Case const cases[] = {
        {meta.blockSideGetSortedConnectors, side, {real(1)}},
        {meta.blockSideHasEnoughSpace, side, {}},
        {meta.blockSideHasEnoughSpace, side, {real(1), real(1)}},
        {meta.bundleGetBlockSides, line, {}},
        {meta.lineGetBlockSides, {}, {}},
        {meta.lineGetBlockSides, destroyed, {}},
        {meta.blockSideHasEnoughSpace, block, {truth}},
        {meta.blockSideHasEnoughSpace, side, {truth}, "CannotCastIncompatibleTypes"},
        {meta.blockSideHasEnoughSpace, side, {absent}, "CannotCastIncompatibleTypes"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_THAT([&] { call(c.operation, c.receiver, c.arguments); }, Raises(c.key));
    }
}

}  // namespace
