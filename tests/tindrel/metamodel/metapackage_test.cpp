/*
 * Compares the metapackage with a table that gives the identity, the qualified name and a one-line
 * description of its metaobjects. The describe functions turn a metaobject into such a line, so
 * that a changed flag, type, index or opposite shows up as a difference in text. The other tests
 * check how the handles are arranged: their position, their declaration and the member lists of
 * their owners must all follow the same order. A new metaobject therefore needs its handle in the
 * right place and a row in the table.
 */
#include <support/model_test.hpp>

#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace qz::zero::meta;
using qz::zero::ModelElement;
using qz::zero::ValueFlags;
using testing::ElementsAre;
using zq::i18n::ustring_to_utf8;

// The description is the text that describe makes, so a change to the wording there has to be made
// in the rows too. The name is qualified; it is empty for the root package.
struct Expected {
    std::string uuid;  // empty where any will do
    std::string name;
    std::string description;
};

/// By position.
Expected const metaobjects[] = {
    {"bbd6e7ef-f097-3dfd-b966-be6b37f4a480", "",
     "package https://tindrel.invalid/qz0/diagram_tindrel_model/19700101"},
    {"", "model", "package https://tindrel.invalid/qz0/diagram_tindrel_model/19700101/model"},
    {"189e49f0-b139-30ca-a639-8a11b75fe84e", "model.Block", "class : model.Obstruction"},
    {"2814f8e9-2e7c-38e9-9132-ac772b41d93b", "model.Block.BlockSides",
     "set of model.BlockSide #2 containment unique <-> model.BlockSide.Block"},
    {"96f3695d-c538-328f-8e98-2fbbbbf50663", "model.BlockSide", "class : model.Element"},
    {"dfe2741a-4e65-39cd-a4e5-9b1483ddf24a", "model.BlockSide.Block",
     "one model.Block #1 ordered unique transient <-> model.Block.BlockSides"},
    {"3f71f28d-bc02-304e-9086-d296a6259df2", "model.BlockSide.Connectors",
     "set of model.Connector #2 containment unique <-> model.Connector.BlockSide"},
    {"70b84eef-e042-3995-a49d-9d40a36b0617", "model.BlockSide.Direction",
     "one model.Direction #3 ordered unique = North"},
    {"6d5aef8c-ef3a-3159-990d-ba6fd52664c4", "model.BlockSide.EdgeBuffer",
     "one Real #4 ordered unique"},
    {"6e2d5660-cc67-3884-8bb9-0388cedb98a3", "model.BlockSide.Start",
     "one Real ordered unique transient derived read-only"},
    {"0ecb001e-beb4-309c-b59e-9378af3aa94d", "model.BlockSide.End",
     "one Real ordered unique transient derived read-only"},
    {"fe8fc199-3c89-344d-bd98-9252b85e374d", "model.BlockSide.Offset",
     "one Real ordered unique transient derived read-only"},
    {"a1d170ff-f133-3c17-831c-5d9951d6fce1", "model.BlockSide.getSortedConnectors",
     "operation model.Connector 0..4294967295"},
    {"45c284ad-88ea-3812-9de7-2e63ca69c417", "model.BlockSide.hasEnoughSpace",
     "operation Boolean 1..1"},
    {"bd58b283-3cdc-37e4-af2f-1e51900a6620", "model.BlockSide.hasEnoughSpace.slotSize",
     "input Real 1..1"},
    {"6fe0eea4-f825-3e11-9cd8-b33a4296dff7", "model.Bundle", "class : qz.zero.ModelElement"},
    {"13e1d778-25ee-39d2-9581-b2afc94a7740", "model.Bundle.connectorGroups",
     "set of model.ConnectorGroup #1 containment unique <-> model.ConnectorGroup.bundle"},
    {"41176b2a-9603-37fd-8731-965d377300d8", "model.Bundle.IsMoveable",
     "one model.BundleMoveability ordered unique transient derived read-only"},
    {"8f88817d-8923-38f2-8927-4976eb1ff004", "model.Bundle.IsConnected",
     "one Boolean ordered unique transient derived read-only"},
    {"e1e42d06-8069-373a-909e-27f7dc3341f9", "model.Bundle.IsUnconnected",
     "one Boolean ordered unique transient derived read-only"},
    {"193a79b5-b821-31c9-b34a-f51911978c37", "model.Bundle.getBlockSides",
     "operation model.BlockSide 0..4294967295"},
    {"dd7b93de-b765-31f8-8206-e1189bce9e67", "model.Channel", "class : qz.zero.ModelElement"},
    {"f8e6207e-ec36-3bd0-ac3f-e487c56cba38", "model.Channel.Start", "one Real #1 ordered unique"},
    {"c26cf810-0a6f-38e3-8528-9de0af40ddaf", "model.Channel.End", "one Real #2 ordered unique"},
    {"354c8b22-a44a-3a15-b0d4-4540c2f2aad3", "model.Channel.OriginalSize",
     "one Real #3 ordered unique"},
    {"d750449c-1656-3158-8dbc-3fac30b8accd", "model.Connector", "class : model.Element"},
    {"f474840b-8502-3d61-adb9-ce9195f478d5", "model.Connector.Line",
     "one model.Line #1 ordered unique transient <-> model.Line.Connectors"},
    {"45d16250-71d3-3fd8-b4c3-3da41fc1e1ea", "model.Connector.BlockSide",
     "one model.BlockSide #2 ordered unique transient <-> model.BlockSide.Connectors"},
    {"4bcfa7f8-e353-3acc-9e9d-19f6900aad90", "model.Connector.Position",
     "one Real #3 ordered unique"},
    {"8ea6fca0-5e9b-3b6d-baff-7ac240e3baf1", "model.Connector.GlobalPosition",
     "one diagram.geometry.Point ordered unique transient derived read-only"},
    {"3636b83e-686d-3590-9bbe-49bd6f8cfb97", "model.Connector.IsMoveable",
     "one Boolean #4 ordered unique = true"},
    {"96601208-bcd0-30f6-91f5-5f8697eb0cde", "model.ConnectorGroup",
     "class : qz.zero.ModelElement"},
    {"5affb44e-b557-3b76-9a0d-dc04528ed9fe", "model.ConnectorGroup.bundle",
     "one model.Bundle #1 ordered unique <-> model.Bundle.connectorGroups"},
    {"fd3bfee8-206a-3479-a20a-1155c19fe65d", "model.ConnectorGroup.connectors",
     "sequence of model.Connector #2 ordered"},
    {"9b0d6071-a883-3193-9d64-eb2463a15ec1", "model.ConnectorGroup.IsMoveable",
     "one Boolean ordered unique transient derived read-only"},
    {"eba12c07-9402-3606-bc07-e6a3b454bf1f", "model.ConnectorGroup.getBlockSide",
     "operation model.BlockSide 1..1"},
    {"b18262a7-235c-33be-ba75-9f2e1ac1a161", "model.Diagram", "class : model.Element"},
    {"d490846e-4b0e-3da7-b636-d26c058a23d0", "model.Diagram.Blocks",
     "set of model.Block #1 containment unique"},
    {"26988ff1-ccd0-3c65-ad80-1d8c1bae8781", "model.Diagram.Lines",
     "set of model.Line #2 containment unique"},
    {"fe9b9fc7-4029-3f1c-b3a2-f525fc4d478a", "model.Element",
     "abstract class : qz.zero.ModelElement"},
    {"92d67ea8-ae0f-37ff-9f8b-bce65c150a86", "model.Line", "class : model.Element"},
    {"84a5ab05-f35b-37ea-a2a8-4e038d32e6d2", "model.Line.Connectors",
     "set of model.Connector #1 unique <-> model.Connector.Line"},
    {"7daf1e6e-e866-368e-b515-526b61bb16c5", "model.Line.getBlockSides",
     "operation model.BlockSide 0..4294967295"},
    {"5bd40450-d179-34f2-b503-3796e3c5b5b5", "model.Obstruction", "class : model.Element"},
    {"3e2103b8-4a23-3f2a-86ed-b77c313f735a", "model.Obstruction.Rect",
     "one diagram.geometry.Rect #1 ordered unique"},
    {"0506ef38-ae26-323a-92bf-b5b546aa8ec0", "model.Problem", "class : qz.zero.ModelElement"},
    {"c18cca29-03cf-3c21-a018-72c63e2abfad", "model.Problem.ElementsToStraighten",
     "set of model.Element #1 unique"},
    {"19291654-6912-3aa9-a41b-f85245b2502a", "model.Problem.Lines", "set of model.Line #2 unique"},
    {"e36ace60-f5a3-322a-a658-a1bfdcd84997", "model.Problem.Bundles",
     "set of model.Bundle #3 unique"},
    {"8c88d7f0-9764-390e-88c9-49a43057a83a", "model.Problem.SortedBundles",
     "sequence of model.Bundle #4 ordered"},
    {"1b54124d-0c83-3198-bb76-a398e2ace702", "model.Problem.Obstructions",
     "set of model.Obstruction #5 unique"},
    {"071b779b-7e90-3c44-85fa-d1c039853e1a", "model.Problem.BlockSideToOrderedBundlesMap",
     "one model.BlockSideToOrderedBundlesMap #6 ordered unique"},
    {"26e32ae2-4dd1-3621-b83e-dc822ded88b0", "model.BlockSideToOrderedBundlesMap",
     "primitive type"},
    {"24225c5a-3326-3d13-a8a1-abcdd90ca378", "model.BundleMoveability", "enumeration : Integer"},
    {"a7051258-0aad-3162-9f50-227d0849b8b0", "model.BundleMoveability.NotMoveable", "literal 0"},
    {"15a6b07f-5e28-3494-ac46-92fc2c832827", "model.BundleMoveability.PartiallyMoveable",
     "literal 1"},
    {"9830e0a2-faaa-36cb-af34-d5aab55cb5fe", "model.BundleMoveability.Moveable", "literal 2"},
    {"ed0a06be-3919-36d2-81c1-77b1e6d282ee", "model.Direction", "enumeration : Integer"},
    {"0eb3ac02-9f66-3a16-a423-5d18bef6ae0e", "model.Direction.North", "literal 0"},
    {"c60c023a-ab2d-32bb-9e89-48f716a29bfa", "model.Direction.East", "literal 1"},
    {"19cf7aa2-c62c-3431-b1e3-9aefa6b06afc", "model.Direction.South", "literal 2"},
    {"24c1eb78-9d49-351d-80b4-043d9a74d079", "model.Direction.West", "literal 3"},
    {"0ca6e4a8-65e3-3d8e-a16f-cddc08822114", "model.Direction.NonCardinal", "literal 4"},
};

// Qualified, so that members of the same name stay apart: both model.BlockSide.Start and
// model.Channel.Start exist.
std::string nameOf(NamedElement const& named) { return ustring_to_utf8(named->getQualifiedName()); }

/// Where a handle is declared in the metapackage, counting from 0.
std::size_t declaredAt(ModelElement const& handle) {
    auto const address = [](auto const& any) { return reinterpret_cast<std::uintptr_t>(&any); };
    return (address(handle) - address(Tindrel::metamodel().rootPackage)) / sizeof(ModelElement);
}

std::string describeProperty(Property const& property) {
    std::ostringstream text;
    auto const flags = property->getValueFlags();
    // The flags are compared as a whole. A combination other than these three adds no word, and
    // the text then matches no row of the table.
    if (flags == ValueFlags{1}) text << "one ";
    if (flags == ValueFlags{2}) text << "sequence of ";
    if (flags == ValueFlags{4}) text << "set of ";
    text << nameOf(property->getType());
    // An index of 0 is left out. In the table this is so for the derived properties, such as
    // model.BlockSide.Start, while the stored ones are numbered from 1 within their class.
    if (auto const index = property->getPropertyIndex()) text << " #" << index;
    if (property->isContainment()) text << " containment";
    if (property->isOrdered()) text << " ordered";
    if (property->isUnique()) text << " unique";
    if (property->isTransient()) text << " transient";
    if (property->isDerived()) text << " derived";
    if (property->isReadOnly()) text << " read-only";
    // Written from this end only. The other end has a row of its own that names this one, so a
    // relation that is linked at one end alone makes one of the two rows fail.
    if (auto const& opposite = property->getOpposite()) text << " <-> " << nameOf(opposite);
    // Present only where a default was set explicitly, as in \"= North\" for
    // model.BlockSide.Direction or \"= true\" for model.Connector.IsMoveable.
    if (auto const& value = property->getDefaultValue()) text << " = " << ustring_to_utf8(*value);
    // Expected of all properties, so it is checked here and not spelled out in the rows.
    EXPECT_TRUE(property->isQualificationUnique());
    return text.str();
}

// Gives the type and the bounds: the argument of hasEnoughSpace reads \"Real 1..1\".
std::string describeValues(TypedElement const& typed) {
    return nameOf(typed->getType()) + ' ' + std::to_string(typed->getLower()) + ".." +
           std::to_string(typed->getUpper());
}

// Tries one kind after another; narrow yields an empty handle where the kind does not match, and
// the first match decides. What matches nothing becomes \"unknown\", a text that no row has, so a
// new kind of metaobject fails until it is described here.
std::string describe(ModelElement const& any) {
    if (auto const property = Property::narrow(any)) return describeProperty(property);
    if (auto const package = Package::narrow(any)) {
        return "package " + ustring_to_utf8(package->getUri());
    }
    if (auto const type = Class::narrow(any)) {
        // Only the direct superclass is named: Block shows model.Obstruction, and that Obstruction
        // is an Element can be seen in its own row.
        return (type->isAbstract() ? "abstract class : " : "class : ") +
               nameOf(type->getSuperclass());
    }
    if (auto const operation = Operation::narrow(any)) {
        // These flags are the same for all operations, so they are checked here, while the text
        // has only the result type and its bounds.
        EXPECT_TRUE(operation->isPublic());
        EXPECT_FALSE(operation->isAbstract() || operation->isStatic() || operation->isEvent());
        return "operation " + describeValues(operation);
    }
    if (auto const argument = Argument::narrow(any)) {
        return (argument->isInput() ? "input " : "output ") + describeValues(argument);
    }
    if (auto const type = Enum::narrow(any)) {
        return "enumeration : " + nameOf(type->getUnderlyingType());
    }
    if (auto const literal = EnumLiteral::narrow(any)) {
        return "literal " + std::to_string(literal->getValue());
    }
    return PrimitiveType::narrow(any) ? "primitive type" : "unknown";
}

class Metapackage : public support::ModelTest {
protected:
    MetaRegistry const& registry = MetaRegistry::getInstance();
};

TEST_F(Metapackage, HoldsEachMetaobjectOnceInTheOrderOfItsHandles) {
    using Tindrel::metaobjectCount;
    std::unordered_set<ModelElement> held;
    for (std::size_t position = 0; position < metaobjectCount; ++position) {
        auto const& metaobject = meta.at(position);
        EXPECT_TRUE(metaobject);
        // The set drops duplicates, so its size at the end tells whether two positions share a
        // metaobject.
        held.insert(metaobject);
        // The first handle has no predecessor to compare with.
        if (position == 0) continue;
        // Both stay references to the handles in the metapackage, as declaredAt measures their
        // addresses. Comparing neighbours is enough: if each one lies before the next, the whole
        // sequence is in order.
        auto const& previous = meta.at(position - 1);
        EXPECT_LT(declaredAt(previous), declaredAt(metaobject))
            << "The tables put " << nameOf(NamedElement::narrow(previous)) << " at " << position - 1
            << " and " << nameOf(NamedElement::narrow(metaobject)) << " at " << position
            << ", but their handles are declared the other way round. They go in the order of the "
               "tables: a class, its properties, then its operations, each followed by its "
               "arguments.";
    }
    EXPECT_EQ(held.size(), metaobjectCount);
    // One past the last position must raise an error and not return some handle.
    EXPECT_THAT([&] { meta.at(metaobjectCount); }, support::Raises("InvalidValue"));

    // What the types own is held too, so that the handles are the whole package.
    std::vector<ModelElement> owned;
    // Runs the other way from the loop above: from the types to their members. A property that a
    // class owns but that has no handle would not be noticed by walking the positions.
    for (auto const& metaobject : held) {
        if (auto const type = Class::narrow(metaobject)) {
            for (auto const& property : type->getOwnProperties()) owned.push_back(property);
            for (auto const& operation : type->getOwnOperations()) {
                owned.push_back(operation);
                for (auto const& argument : operation->getArguments()) owned.push_back(argument);
            }
        }
        if (auto const type = Enum::narrow(metaobject)) {
            for (auto const& literal : type->getLiteralsInOrder()) owned.push_back(literal);
        }
    }
    for (auto const& member : owned)
        EXPECT_TRUE(held.contains(member)) << nameOf(NamedElement::narrow(member));
}

TEST_F(Metapackage, DescribesItsMetaobjectsInTheOrderOfItsHandles) {
    // Found by name, so that a metaobject added anywhere leaves the other rows true.
    std::size_t position = 0;
    for (auto const& [uuid, name, description] : metaobjects) {
        SCOPED_TRACE(name);
        auto const isNamed = [&](std::size_t at) {
            return nameOf(NamedElement::narrow(meta.at(at))) == name;
        };
        while (position < Tindrel::metaobjectCount && !isNamed(position)) ++position;
        // Must stop the test, as the position is past the end here and the lookup below would
        // raise an error of its own.
        ASSERT_LT(position, Tindrel::metaobjectCount) << "missing, or out of order";
        auto const& metaobject = meta.at(position);
        EXPECT_EQ(describe(metaobject), description);
        if (!uuid.empty()) {
            // The identity has to lead back to the very same metaobject through the registry's
            // model, which also shows that it was added there.
            EXPECT_EQ(registry.model->findElement(qz::zero::parseUuid(uuid)), metaobject);
        }
    }
    // Each has a row, so that the identity of a new one is pinned as well.
    std::unordered_set<std::string> described;
    // The search above passes over metaobjects that have no row, so completeness needs a loop of
    // its own.
    for (auto const& row : metaobjects) described.insert(row.name);
    for (position = 0; position < Tindrel::metaobjectCount; ++position) {
        auto const name = nameOf(NamedElement::narrow(meta.at(position)));
        EXPECT_TRUE(described.contains(name)) << name << " has no row above";
    }
}

TEST_F(Metapackage, TheRootIsFoundByItsUriAndImportsTheGeometry) {
    // The URI is read from the package and looked up again, so this checks the registration. Its
    // text is pinned in the first row of the table.
    EXPECT_EQ(registry.getRootPackage(meta.rootPackage->getUri()), meta.rootPackage);
    EXPECT_EQ(meta.modelPackage->getParentPackage(), meta.rootPackage);
    EXPECT_THAT(meta.rootPackage->getImportedPackageURIs().getValues(),
                ElementsAre(u"https://tindrel.invalid/qz0/Plexary/19700101"));
}

TEST_F(Metapackage, EachTypeIsRegisteredWithItsNames) {
    for (std::size_t position = 0; position < Tindrel::metaobjectCount; ++position) {
        auto const type = Type::narrow(meta.at(position));
        // Packages, properties, operations, arguments and literals are not types and have no such
        // names.
        if (!type) continue;
        auto const name = ustring_to_utf8(type->getName());
        // The map is a plain C++ type and not a class or enumeration of the model. It has no
        // dotted name but is known by its typeid name, while the other types have it the other way
        // round.
        bool const isMap = type == meta.blockSideToOrderedBundlesMap;
        SCOPED_TRACE(name);
        EXPECT_EQ(registry.getType(u"model." + type->getName()), type);
        EXPECT_EQ(type->getNativeName(), "Tindrel::model::" + name);
        EXPECT_EQ(type->getDottedName(), isMap ? "" : "Tindrel.model." + name);
        EXPECT_EQ(type->getRuntimeName(),
                  isMap ? typeid(Tindrel::model::BlockSideToOrderedBundlesMap).name() : "");
    }
}

// Rebuilds the member lists from the order of the handles alone and compares them with what the
// owners report. For BlockSide, the handles from Block to hasEnoughSpace form one list with the
// seven properties first and the two operations after them, while slotSize goes into the list of
// hasEnoughSpace.
TEST_F(Metapackage, OwnersListTheirMembers) {
    // The handles follow their owners: a class's properties and operations up to the next type,
    // an operation's arguments up to the next operation, an enumeration's literals.
    std::unordered_map<ModelElement, std::vector<NamedElement>> listed;
    // The latest type and operation passed so far. Both are empty at the start, which does no
    // harm, since the packages that come first are put in no list.
    ModelElement type, operation;
    for (std::size_t position = 0; position < Tindrel::metaobjectCount; ++position) {
        auto const metaobject = NamedElement::narrow(meta.at(position));
        if (Type::narrow(metaobject)) type = metaobject;
        // Not an alternative to the branches below: an operation becomes the owner of the
        // arguments that follow and is itself listed as a member of its class.
        if (Operation::narrow(metaobject)) operation = metaobject;
        if (Argument::narrow(metaobject)) {
            listed[operation].push_back(metaobject);
        } else if (!Type::narrow(metaobject) && !Package::narrow(metaobject)) {
            listed[type].push_back(metaobject);
        }
    }
    // Visits only owners that have at least one member among the handles. Members that are owned
    // but have no handle are found by the first test.
    for (auto const& [owner, members] : listed) {
        std::vector<NamedElement> owned;
        if (auto const asClass = Class::narrow(owner)) {
            // Properties before operations, as in the handles; the comparison depends on the order
            // and not just on the content.
            for (auto const& property : asClass->getOwnProperties()) owned.push_back(property);
            for (auto const& member : asClass->getOwnOperations()) owned.push_back(member);
        } else if (auto const asOperation = Operation::narrow(owner)) {
            for (auto const& argument : asOperation->getArguments()) owned.push_back(argument);
        } else if (auto const asEnum = Enum::narrow(owner)) {
            for (auto const& literal : asEnum->getLiteralsInOrder()) owned.push_back(literal);
        }
        EXPECT_THAT(owned, testing::ElementsAreArray(members))
            << nameOf(NamedElement::narrow(owner)) << " lists its members in another order";
    }
    // The search includes inherited properties, so Block finds the Rect of Obstruction. It does
    // not look downwards: Obstruction knows nothing of the BlockSides of Block and gives an empty
    // handle.
    EXPECT_EQ(meta.block->findProperty(u"Rect"), meta.obstructionRect);
    EXPECT_TRUE(meta.obstruction->findProperty(u"BlockSides").isEmpty());
}

}  // namespace
