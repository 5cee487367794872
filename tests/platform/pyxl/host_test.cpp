/*
 * Drives the host functions against the shapes library, reaching classes, properties and methods
 * by name alone. The fixture loads the library before each test and afterwards checks that no
 * native shape and no binding is left, so a test must let go of all its objects by the end of its
 * body. Values travel as arrays and are converted to the declared types on the way in. Refusals
 * are checked by their full text or by the key of their message.
 */
#include <platform/pyxl/error.hpp>
#include <platform/pyxl/factory/binding_registry.hpp>
#include <platform/pyxl/host.hpp>

#include <support/raises.hpp>

#include <functional>

namespace pyxl {
namespace {

using factory::basic::BindingRegistry;
using internal::makeInterned;
using support::Raises;
using testing::ElementsAre;

// The counter lives inside the loaded library, so it is read through the library's own static
// method.
int liveShapes() { return host::callStatic("shapes.Shape", "count").toInt32(); }

class Host : public testing::Test {
protected:
    // Loading again for the next test does no harm: the entry point adds the package only if it is
    // missing or USM mode is on.
    Host() { host::load(SHAPES_LIBRARY, "initializeShapes"); }
    // The locals of the test body are already destroyed here, so a shape that still counts was
    // leaked.
    ~Host() override {
        EXPECT_EQ(liveShapes(), 0);
        EXPECT_EQ(BindingRegistry::size(), 0U);
    }
};

TEST_F(Host, ReachesOwnAndInheritedMembersByName) {
    auto const circle = host::construct("shapes.Circle", {2.0});
    host::set(circle, "Filled", true);
    EXPECT_EQ(host::get(circle, "Filled"), Array(true));
    EXPECT_EQ(host::get(circle, "Diameter"), Array(4.0));
    // A circle built without an input has size 1, and 2 > 1. That second circle is a temporary and
    // is gone before the count on the next line, which therefore finds 1.
    EXPECT_EQ(host::call(circle, "isLarger", {host::construct("shapes.Circle")}), Array(true));
    EXPECT_EQ(host::call(circle, "count"), Array(1));
}

TEST_F(Host, TakesAWordOfZeroForAValue) {
    // The results 0, 0.0 and false are each a word of zero, which must come back as a value and
    // not pass for a missing output.
    EXPECT_EQ(host::callStatic("shapes.Shape", "count"), Array(0));
    auto const circle = host::construct("shapes.Circle", {0.0});
    EXPECT_EQ(host::get(circle, "Radius"), Array(0.0));
    EXPECT_EQ(host::call(circle, "isLarger", {circle}), Array(false));
}

TEST_F(Host, ConvertsInputsToTheDeclaredTypes) {
    auto const circle = host::construct("shapes.Circle");
    // The int32 3 is stored as the double 3.0, and below a 1x1 string is accepted where char is
    // declared.
    host::set(circle, "Radius", 3);
    EXPECT_EQ(host::get(circle, "Radius"), Array(3.0));
    EXPECT_EQ(host::callStatic("shapes.Shape", "echo", {Array::strings({u"hi"})}), Array("hi"));
}

TEST_F(Host, SaysWhatItRefusesAndWhy) {
    auto const circle = host::construct("shapes.Circle");
    // Input counts and positions include the object itself. isLarger declares two shapes, so
    // calling it on the circle alone gives 1 input, and the text passed after the circle is input
    // 2.
    std::pair<std::function<void()>, char const*> const cases[] = {
        {[] { host::construct("shapes.Square"); }, "There is no class shapes.Square."},
        {[] { host::classes("solids"); }, "There is no package solids."},
        {[] { host::construct("shapes.Shape"); },
         "The class shapes.Shape is abstract, and cannot be constructed."},
        {[] {
             // The constructor has one input and it is optional, hence the range 0 to 1.
             host::construct("shapes.Circle", {1.0, 2.0});
         },
         "The number of inputs to shapes.Circle.Circle must be 0 to 1, but is 2."},
        {[&] { host::call(circle, "isLarger"); },
         "The number of inputs to shapes.Circle.isLarger must be 2, but is 1."},
        {[&] { host::call(circle, "isLarger", {"that"}); },
         "shapes.Circle.isLarger takes shapes.Shape as input 2, but got a 1x4 char."},
        {[&] {
             // It is the shape that is refused here, not the class, since a single int32 converts
             // to double.
             host::set(circle, "Radius", Array::int32s({1, 2}));
         },
         "shapes.Circle.Radius takes double scalar as its value, but got a 1x2 int32."},
        {[&] { host::set(circle, "Diameter", 1.0); },
         "The property Diameter of the class shapes.Circle is read-only."},
        {[&] { host::get(circle, "self"); }, "The class shapes.Circle has no property self."},
        {[&] { host::call(circle, "Circle"); }, "The class shapes.Circle has no method Circle."},
        {[&] { host::call(circle, "secret"); },
         "The class shapes.Circle has no public method secret."},
        {[] { host::callStatic("shapes.Circle", "self"); },
         "The class shapes.Circle has no static method self."},
        {[] { host::enumerationMember("shapes.Circle", "Red"); },
         "The class shapes.Circle has no enumeration member Red."},
        {[] { host::get(1.0, "Radius"); }, "Expected an object, but got a 1x1 double."},
    };
    for (auto const& [call, text] : cases) {
        // A call that raises nothing yields an empty result, which is compared as "nothing" and so
        // fails with a readable difference.
        auto const message = support::raisedBy(call);
        EXPECT_EQ(message ? message->text() : "nothing", text);
    }
}

TEST_F(Host, RefusesALibraryOrAnEntryPointThatIsNotThere) {
    EXPECT_THAT([] { host::load("libnowhere.so", "start"); }, Raises("CannotLoadLibrary"));
    EXPECT_THAT([] { host::load(SHAPES_LIBRARY, "start"); }, Raises("CannotLoadLibrary"));
}

TEST_F(Host, KeepsOneObjectForANativeUntilItsLastReferenceGoes) {
    auto circle = host::construct("shapes.Circle");
    // The library answers with the same native under the class name shapes.Shape. The registry
    // already knows an object for it, so that object comes back, still a shapes.Circle.
    auto again = host::call(circle, "self");
    EXPECT_EQ(again, circle);
    EXPECT_EQ(again.className(), "shapes.Circle");
    // The native lives on through the second reference and is deleted only with the last one.
    circle = {};
    EXPECT_EQ(liveShapes(), 1);
    again = {};
    EXPECT_EQ(liveShapes(), 0);
}

TEST_F(Host, StoresAnUnboundObjectInARowOfTheCommonClass) {
    auto const circle = host::construct("shapes.Circle");
    bool isNew = false;
    // Announcing a null native gives an object of the class that is bound to nothing.
    auto const none = BindingRegistry::announce(nullptr, makeInterned("shapes.Shape"), isNew);

    auto const row = omCreatePYXLMatrix(1, 2, makeInterned(heterogeneousClassName));
    omSetArrayElement(row.get(), 0, omGetArrayElement(&circle, 0));
    omSetArrayElement(row.get(), 1, omGetArrayElement(none.get(), 0));
    // This must follow both elements, because the class of the row is settled from what it holds:
    // a Circle and a Shape have Shape in common.
    omSetClassOfHeterogeneousArray(row.get());

    EXPECT_EQ(row->describe(), "a 1x2 shapes.Shape");
    EXPECT_EQ(row->at(0), circle);
    EXPECT_FALSE(row->at(1).isBound());
    // An unbound object and a row of two fail differently: the first has no native, the second is
    // not a single object.
    EXPECT_THAT([&] { host::get(row->at(1), "Filled"); }, Raises("InvalidHandle"));
    EXPECT_THAT([&] { host::get(*row, "Filled"); }, Raises("UnexpectedArray"));
}

TEST_F(Host, ListsClassesAndTheirVisibleMembersInOrder) {
    auto const declarations = [](char const* className) {
        std::vector<std::string> lines;
        for (auto const& member : host::members(className)) lines.push_back(member.declaration);
        return lines;
    };
    EXPECT_THAT(host::classes("shapes"), ElementsAre("shapes.Circle", "shapes.Shape"));
    EXPECT_EQ(host::superclass("shapes.Circle"), "shapes.Shape");
    EXPECT_EQ(host::members("shapes.Circle").front().kind, host::Member::Kind::constructor);
    // Brackets mark an optional input. The inherited Filled is not repeated here but appears under
    // Shape.
    EXPECT_THAT(declarations("shapes.Circle"),
                ElementsAre("Circle([double scalar]) -> shapes.Circle", "Radius: double scalar",
                            "Diameter: double scalar, read-only"));
    // The methods count and secret carry the hidden flag and are therefore missing from this list.
    EXPECT_THAT(declarations("shapes.Shape"),
                ElementsAre("Filled: logical scalar", "self(shapes.Shape) -> shapes.Shape",
                            "isLarger(shapes.Shape, shapes.Shape) -> logical scalar",
                            "static echo(char) -> char"));
}

TEST_F(Host, KeepsObjectsUsableWhenTheirPackageIsReplaced) {
    auto const circle = host::construct("shapes.Circle", {2.0});
    // Without USM mode the second load would leave the existing package in place and nothing would
    // be replaced. The mode is switched off again because it outlasts the test.
    host::setUsmMode(true);
    host::load(SHAPES_LIBRARY, "initializeShapes");
    host::setUsmMode(false);

    EXPECT_EQ(host::call(circle, "self"), circle);
    // The first circle comes from the old package and the second from the new one, and they still
    // work together.
    EXPECT_EQ(host::call(circle, "isLarger", {host::construct("shapes.Circle")}), Array(true));
}

TEST(HostError, KeepsTheTypeOfItsMessage) {
    // The exception type names the message, so a handler can catch this one error alone.
    EXPECT_THROW(qvErrMsgId(errors::key_InvalidHandle()),
                 foundation::core::except::Exception<errors::key_InvalidHandle>);
}

}  // namespace
}  // namespace pyxl
