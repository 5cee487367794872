/*
 * Checks that registering a dotted package name also registers its missing parents.
 */
#include <platform/vk/package.hpp>

#include <support/raises.hpp>

namespace qz::zero::vk {
namespace {

using pyxl::COSPackage;

COSPackage* add(std::string const& name) {
    return EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>(name));
}

TEST(EmptyParentPackage, BringsTheParentsThatAreMissingAndReusesTheOthers) {
    auto const* top = add("acme");
    // Only "acme" exists so far, so "acme.tools" and "acme.tools.small" are brought along, which
    // is why adding "acme.tools" later is a duplicate.
    auto const* deep = add("acme.tools.small.files");

    EXPECT_EQ(COSPackage::getPackage("acme"), top);
    EXPECT_EQ(COSPackage::getPackage("acme.tools.small.files"), deep);
    EXPECT_STREQ(deep->info().getName(), "files");
    EXPECT_THAT([] { add("acme.tools"); }, support::Raises("DuplicateName"));
}

}  // namespace
}  // namespace qz::zero::vk
