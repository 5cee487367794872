// Threads that share nothing but the metamodel. ThreadSanitizer is the judge of this test.

#include <tindrel/examples.hpp>

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace {

using namespace Tindrel::model;

TEST(Threads, StartTheMetamodelTogetherAndThenWorkOnModelsOfTheirOwn) {
    constexpr std::size_t count = 8;
    std::array<Tindrel::Meta const*, count> seen{};
    std::array<Diagram, count> leftOver;
    std::latch start(count);

    auto const work = [&](std::size_t i) {
        // The latch holds each thread until all eight have arrived, so the calls to getInstance
        // start together. Its count must equal the number of threads: with fewer, they would wait
        // forever.
        start.arrive_and_wait();
        auto const& meta = *(seen[i] = Tindrel::Meta::getInstance());
        for (int round = 0; round < 5; ++round) {
            test::M_zefk31_Vehicle const example;
            auto const diagram = leftOver[i] = example.getDiagram();
            {
                // The transaction leaves its scope with no commit call, and the walk below expects
                // the destroyed diagram to have its blocks again.
                auto const transaction = example.getModel()->beginTransaction(false);
                diagram->destroy();
            }
            std::size_t connectors = 0;
            for (auto const& block : diagram->getBlocks()) {
                for (auto const& side : block->getBlockSides()) {
                    side->setPropertyValue(
                        meta.blockSideDirection,
                        qz::zero::Value::create(meta.direction, Direction::South));
                    connectors +=
                        side->invoke(meta.blockSideGetSortedConnectors, {})->extract().size();
                }
            }
            EXPECT_EQ(connectors, 84U);
        }
    };
    {
        // The threads join when this array goes out of scope, so the checks below read seen and
        // leftOver with no thread still writing. By then the example behind each handle in
        // leftOver is gone too.
        std::array<std::jthread, count> threads;
        for (std::size_t i = 0; i < count; ++i) threads[i] = std::jthread(work, i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(seen[i], Tindrel::Meta::getInstance());
        EXPECT_FALSE(leftOver[i]);
    }
}

}  // namespace
