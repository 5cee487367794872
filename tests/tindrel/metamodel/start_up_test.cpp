// A process starts the metamodel up only once, so each scenario runs in a child process.

#include <platform/plexary/metapackage.hpp>
#include <support/raises.hpp>
#include <support/scarce_memory.hpp>
#include <support/watcher.hpp>
#include <tindrel/model.hpp>

#include <cstdlib>
#include <future>
#include <iostream>

namespace {

using namespace qz::zero;
using namespace support::memory;
using support::Watcher;
using Tindrel::Meta;

constexpr std::u16string_view rootUri =
    u"https://tindrel.invalid/qz0/diagram_tindrel_model/19700101";

// Catches just the expected kind of failure. Any other exception passes through, so an unrelated
// fault is not mistaken for the one the test provoked.
template <class Failure>
bool survives(void (*start)()) {
    try {
        start();
        return true;
    } catch (Failure const&) {
        return false;
    }
}

[[noreturn]] void exitWithFailures() {
    // Checks that fail in the child are recorded in the child's memory, which the parent does not
    // see. They are therefore printed to the error stream and summed up in the exit code.
    auto const& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    std::exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

template <class Scenario>
void inChildProcess(Scenario const& scenario) {
    // The comma runs the scenario first and then the exit. A fatal assertion merely returns from
    // the scenario, so its failure is still reported by the exit that follows.
    EXPECT_EXIT((scenario(), exitWithFailures()), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

class StartUp : public testing::Test {
protected:
    /// The metamodel is whole, and the registry is closed, frozen and unlocked.
    void expectWorking() const {
        // Starts the metamodel up if that has not happened yet, so a scenario may call this method
        // to trigger the start as well as to check it.
        auto const& meta = Tindrel::metamodel();
        EXPECT_EQ(registry.getRootPackage(rootUri), meta.rootPackage);
        EXPECT_EQ(model->findElement(rootUuid), meta.rootPackage);
        EXPECT_EQ(registry.getType(u"model.Block"), meta.block);
        EXPECT_TRUE(meta.obstructionRect->getType());
        EXPECT_EQ(meta.block->instantiateBuilder(Model::create())->create({})->getMetaClass(),
                  meta.block);

        EXPECT_FALSE(model->getCoordinator().isOpen());
        EXPECT_THAT([&] { model->checkChangeable(); }, support::Raises("CannotModifyFrozenModel"));
        // The attempt to lock runs on another thread because a thread that already holds a
        // standard mutex must not try to lock it again. The temporary lock is released as soon as
        // its state has been read.
        auto const isFree = [&] { return !!std::unique_lock(registry.mutex, std::try_to_lock); };
        EXPECT_TRUE(std::async(std::launch::async, isFree).get());
    }

    /// Tries both packages with a fault that comes ever later, until each has started up.
    void expectFailuresToLeaveNothing(std::function<bool(void (*)(), int)> const& attempt) const {
        struct Stage {
            void (*start)();
            std::u16string_view uri;
            std::size_t metaobjects;
        };
        // The order matters: with the first package already up, the faults and the count of new
        // elements in the second stage belong to the second package alone.
        Stage const stages[] = {
            {[] { MetaPackagePlexary::getInstance(); }, MetaPackagePlexary::uri, 5},
            {[] { Meta::getInstance(); }, rootUri, Tindrel::metaobjectCount},
        };
        auto const& real = meta::StandardTypes::realMeta;
        for (auto const& [start, uri, metaobjects] : stages) {
            // Taken anew for each stage, since the one before has added its elements for good.
            auto const count = model->getElementCount();
            auto const usesOfReal = real->getRefCount();
            int steps = 0;
            // The number of steps is also the point of the fault: 0 fails at the first chance, and
            // each round gets one step further. A failed check ends the loop too, so a broken
            // rollback is not retried over and over.
            for (; !attempt(start, steps) && !HasFailure(); ++steps) {
                SCOPED_TRACE(steps);
                EXPECT_EQ(model->getElementCount(), count);
                // A count that has grown would reveal a leftover reference to this shared type,
                // even if the element holding it were no longer in the model.
                EXPECT_EQ(real->getRefCount(), usesOfReal);
                EXPECT_TRUE(registry.getRootPackage(uri).isEmpty());
            }
            // A start that succeeds at the first try would mean that no fault was met and nothing
            // was tested.
            EXPECT_GT(steps, 0);
            EXPECT_EQ(model->getElementCount(), count + metaobjects);
        }
        expectWorking();
    }

    /// A root package of the same identity under another URI, with a class of the same identity.
    std::pair<meta::Package, meta::Class> addOlderRoot() const {
        // Makes the inherited functions callable from here by redeclaring them as public; the
        // struct is not instantiated.
        struct Older : meta::AbstractMetaPackage {
            using AbstractMetaPackage::createClass;
            using AbstractMetaPackage::registerRootPackage;
        };
        // Stays open until the function returns, so that creating, linking and registering the old
        // elements fall within one edit.
        meta::MetaRegistry::Edit const edit(registry);
        auto const root = meta::Package::create(model, rootUuid);
        auto const type = Older::createClass(u"Old", "Old", false, blockUuid);
        root->setUri(u"urn:older");
        type->setOwningPackage(root);
        registry.registerType(type, nullptr, nullptr);
        Older::registerRootPackage(root);
        return {root, type};
    }

    meta::MetaRegistry& registry = meta::MetaRegistry::getInstance();
    Model const& model = registry.model;
    jxboost::uuids::uuid const rootUuid = parseUuid("bbd6e7ef-f097-3dfd-b966-be6b37f4a480");
    char const* const blockUuid = "189e49f0-b139-30ca-a639-8a11b75fe84e";
};

TEST_F(StartUp, HappensOnFirstUseAndOnlyOnce) {
    inChildProcess([&] {
        ASSERT_FALSE(registry.getRootPackage(rootUri));
        // Forces a real second thread, so that two first uses may overlap; both have to end up
        // with the same instance.
        auto other = std::async(std::launch::async, Meta::getInstance);
        auto const* const first = Meta::getInstance();
        EXPECT_EQ(other.get(), first);

        // From here on the first change to the model would be refused, so another start-up could
        // not pass unnoticed.
        model->setObserver(Watcher::refusing(0));
        EXPECT_EQ(Meta::getInstance(), first);
        expectWorking();
    });
}

TEST_F(StartUp, ReplacesAnOlderRootPackageWithAllThatItOwns) {
    inChildProcess([&] {
        auto const [root, type] = addOlderRoot();
        // Has to come first, because this call starts the metamodel and thereby removes the older
        // root. The handles do not keep their elements alive: they turn empty once these are gone.
        expectWorking();
        EXPECT_FALSE(root);
        EXPECT_FALSE(type);
        EXPECT_TRUE(registry.getRootPackage(u"urn:older").isEmpty());
        EXPECT_TRUE(registry.getType(u"Old").isEmpty());
    });
}

TEST_F(StartUp, AnOlderRootPackageGoesWhollyOrNotAtAll) {
    inChildProcess([&] {
        // Brought up beforehand so that the refusals below strike the start of the model's own
        // package and not that of this one.
        MetaPackagePlexary::getInstance();
        auto const [root, type] = addOlderRoot();
        // Each round lets one more change through. While the older root exists, it must still be
        // registered and own its class. The round that finally removes it has to throw as well, so
        // removal alone does not complete the start.
        for (int accepted = 0; root; ++accepted) {
            SCOPED_TRACE(accepted);
            ASSERT_EQ(registry.getRootPackage(u"urn:older"), root);
            ASSERT_EQ(type->getOwningPackage(), root);
            model->setObserver(Watcher::refusing(accepted));
            ASSERT_THROW(Meta::getInstance(), support::Refusal);
        }
        EXPECT_FALSE(type);
        expectWorking();
    });
}

TEST_F(StartUp, ARefusalLeavesNothingBehindAndALaterAttemptSucceeds) {
    inChildProcess([&] {
        expectFailuresToLeaveNothing([&](auto start, int accepted) {
            model->setObserver(Watcher::refusing(accepted));
            bool const started = survives<support::Refusal>(start);
            // Taken away before the checks, so that the observer of one attempt does not affect
            // what follows it.
            model->setObserver(nullptr);
            return started;
        });
    });
}

TEST_F(StartUp, RunningOutOfMemoryLeavesNothingBehindAndALaterAttemptSucceeds) {
    inChildProcess([&] {
        expectFailuresToLeaveNothing([](auto start, int granted) {
            // Grants this many allocations before memory runs out. The limit is lifted right after
            // the attempt, because the test's own checks and traces allocate too.
            allocationsLeft = granted;
            bool const started = survives<std::bad_alloc>(start);
            allocationsLeft = unlimited;
            return started;
        });
    });
}

}  // namespace
