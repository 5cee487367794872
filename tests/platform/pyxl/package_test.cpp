/*
 * Checks when a package may be added, replaced or added again after a failure. PackageOf builds a
 * package from a list of class names, and EmptyClass gives those classes no members. Listing a
 * name twice makes initialisation throw halfway, which is how the tests produce a failed package.
 * Packages stay registered after a test, so the two tests use different names.
 */
#include <platform/pyxl/factory/class_info.hpp>
#include <platform/pyxl/host.hpp>
#include <platform/pyxl/package.hpp>

#include <support/raises.hpp>

namespace pyxl {
namespace {

using support::Raises;
using testing::ElementsAre;

struct EmptyClass : factory::PyxlFactoryClassInfo {
    using PyxlFactoryClassInfo::PyxlFactoryClassInfo;
    void defineMembers(COSClassDefinition&, COSClient const&) override {}
};

struct PackageOf : COSPackageInfo {
    PackageOf(char const* name, std::vector<char const*> classes)
        : name(name), classes(std::move(classes)) {}

    char const* getName() const override { return name; }
    void initializePackage(COSPackage* package) override {
        for (auto const* added : classes) {
            package->addClass(std::make_unique<EmptyClass>(added, ""), Definition::onFirstUse);
            // A class must be found by its full name while its package is still being initialised.
            EXPECT_NO_THROW(COSClass::getClass(joinNames(package->getName().text(), added)));
        }
    }

    char const* name;
    std::vector<char const*> classes;
};

COSPackage* add(char const* name, std::vector<char const*> classes) {
    return COSPackage::addPackage(std::make_unique<PackageOf>(name, std::move(classes)));
}

TEST(Package, IsReplacedOnlyInUsmModeAndOnlyByOneThatInitialises) {
    add("tools", {"Saw"})->addSubPackage(std::make_unique<PackageOf>("small", std::vector{"File"}));
    EXPECT_THAT([] { add("tools", {"Axe"}); }, Raises("DuplicateName"));

    host::setUsmMode(true);
    // The second Axe raises after the first was added. The failed replacement must leave no trace,
    // so tools still lists Saw.
    EXPECT_THAT([] { add("tools", {"Axe", "Axe"}); }, Raises("DuplicateName"));
    EXPECT_THAT(host::classes("tools"), ElementsAre("tools.Saw"));
    add("tools", {"Axe"});
    host::setUsmMode(false);

    EXPECT_THAT(host::classes("tools"), ElementsAre("tools.Axe"));
    // The subpackage was added to the old tools and must survive its replacement.
    EXPECT_THAT(host::classes("tools.small"), ElementsAre("tools.small.File"));
}

TEST(Package, ThatFailedToInitialiseCanBeAddedAgain) {
    EXPECT_THAT([] { add("toys", {"Top", "Top"}); }, Raises("DuplicateName"));
    EXPECT_EQ(COSPackage::getPackage("toys"), nullptr);
    add("toys", {"Top"});
    // The class defines no constructor. Adding it succeeds because its members are defined only on
    // first use.
    EXPECT_THAT([] { host::construct("toys.Top"); }, Raises("UnknownMember"));
}

}  // namespace
}  // namespace pyxl
