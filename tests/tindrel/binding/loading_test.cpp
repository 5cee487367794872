// Each case runs in a process of its own, in which the library has not been loaded yet.
#include <platform/pyxl/package.hpp>
#include <tindrel/binding/loaded.hpp>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>

namespace hosted {
namespace {

using pyxl::COSPackage;

// The threadsafe style starts the test program anew for the child, so nothing loaded in the parent
// carries over. Expectations that fail in the child make `HasFailure` true and the exit code 1,
// which is how they reach the parent.
void inFreshProcess(void (*scenario)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((scenario(), std::exit(testing::Test::HasFailure())), testing::ExitedWithCode(0),
                "");
}

auto* functionIn(void* library, char const* name) {
    return reinterpret_cast<void (*)()>(dlsym(library, name));
}

TEST(Loading, RegistersOnceHoweverManyCallAtOnce) {
    inFreshProcess([] {
        ASSERT_EQ(dlopen(MODEL_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
        // Opened with `dlopen` rather than `load`, so that the entry point has not run yet; the
        // next line shows that opening alone registers nothing.
        auto* const initialize = functionIn(dlopen(MODEL_LIBRARY, RTLD_NOW), entryPoint);
        EXPECT_EQ(COSPackage::getPackage("Tindrel.model"), nullptr);

        std::array<COSPackage*, 8> seen{};
        std::latch start(seen.size());
        std::vector<std::jthread> callers;
        for (auto& package : seen) {
            callers.emplace_back([&] {
                start.arrive_and_wait();
                initialize();
                package = COSPackage::getPackage("Tindrel.model");
            });
        }
        // Destroying the `jthread`s joins them, so `seen` is complete before it is read.
        callers.clear();

        loadModelLibrary();
        EXPECT_THAT(seen, testing::Each(COSPackage::getPackage("Tindrel.model")));
        EXPECT_EQ(classes("Tindrel.model").size(), 13U);
    });
}

TEST(Loading, InUsmModeReplacesThePackageUnderItsObjects) {
    inFreshProcess([] {
        setUsmMode(true);
        loadModelLibrary();
        auto const* parent = COSPackage::getPackage("Tindrel");
        auto const* first = COSPackage::getPackage("Tindrel.model");
        auto const model = construct("qz.zero.Model");
        auto const side = construct(named("BlockSide"), {model});
        auto const west = direction("West");

        loadModelLibrary();
        EXPECT_NE(COSPackage::getPackage("Tindrel.model"), first);
        EXPECT_EQ(COSPackage::getPackage("Tindrel"), parent);
        set(side, "Direction", "West");
        EXPECT_EQ(get(side, "Direction"), west);
        EXPECT_EQ(get(call(side, "createIntoConnectors"), "BlockSide"), side);
    });
}

/// Loads the same file from a folder of its own, which is gone again when this returns.
void loadACopyOfTheModelLibrary() {
    // `mkdtemp` writes the unique name over the X's in this string, so `folder` names the new
    // directory afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "tindrel-copy-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    auto const copy = std::filesystem::path(folder) / "libdiagram_tindrel_model.so";
    std::filesystem::copy_file(MODEL_LIBRARY, copy);
    try {
        // Another file at another path, so the loader maps it as a second library instead of
        // handing back the first.
        load(copy, entryPoint);
    } catch (...) {
        std::filesystem::remove_all(folder);
        throw;
    }
    // An open library stays mapped after its file is deleted, so the folder need not outlive this
    // call.
    std::filesystem::remove_all(folder);
}

// One process holds one copy of the library. The second copy's start-up replaces the metamodel
// before the host can refuse its package, and the README says what that leaves of the first.
TEST(Loading, RefusesASecondCopyOnlyOnceItHasReplacedTheMetamodel) {
    inFreshProcess([] {
        loadModelLibrary();
        auto const model = construct("qz.zero.Model");
        auto const side = construct(named("BlockSide"), {model});

        EXPECT_THAT(loadACopyOfTheModelLibrary, Raises("DuplicateName"));
        // The side can still be reached, but the enumeration that it looks up has lost its
        // literals, so even 'West' is unknown and the list in the message is empty.
        EXPECT_EQ(support::raisedBy([&] { set(side, "Direction", "West"); }).value().text(),
                  "The enumeration Tindrel.model.Direction has no literal 'West'. "
                  "Its literals are .");
    });
}

TEST(Loading, InUsmModeTakesASecondCopyAndLosesMembersOfTheElementsMadeBefore) {
    inFreshProcess([] {
        setUsmMode(true);
        loadModelLibrary();
        auto const model = construct("qz.zero.Model");
        auto const side = construct(named("BlockSide"), {model});
        auto const connector = call(side, "createIntoConnectors");

        loadACopyOfTheModelLibrary();
        // The second load itself raises nothing in this mode; the loss shows only when a member of
        // an older element is used.
        EXPECT_THAT([&] { get(connector, "GlobalPosition"); }, Raises("UnknownMember"));
    });
}

// As it is installed, the library lies beside the host in the build too.
TEST(Loading, FindsTheLibraryBesideTheHostByItsName) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under a sanitizer, dlopen searches the runpath of its runtime, not the host's";
#endif
    inFreshProcess([] {
        // Without a slash in the name, `dlopen` goes through its search path instead of opening a
        // file relative to the working directory.
        load("libdiagram_tindrel_model.so", entryPoint);
        EXPECT_NE(COSPackage::getPackage("Tindrel.model"), nullptr);
    });
}

TEST(Loading, LeavesTheClassesUsableAfterTerminateAndClose) {
    inFreshProcess([] {
        void* const library = dlopen(MODEL_LIBRARY, RTLD_NOW);
        functionIn(library, entryPoint)();
        functionIn(library, "TLTerminate_diagram_tindrel_model")();
        dlclose(library);

        // Static, so that both are destroyed during `std::exit`, the block before the model, when
        // the library has long been closed. A crash there would spoil the exit code of 0 that the
        // parent expects.
        static auto const model = construct("qz.zero.Model");
        static auto const block = construct(named("Block"), {model});
        EXPECT_EQ(get(block, "Rect"), Array::row({0, 0, 0, 0}));
    });
}

}  // namespace
}  // namespace hosted
