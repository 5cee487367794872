// What filling a unique sequence costs. The argument is the number of elements added.

#include <tindrel/model.hpp>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Tindrel::model;
using benchmark::State;

// Run with and without a Bloom filter on otherwise equal work, so the two captures can be compared
// size by size.
void fillUnique(State& state, bool filtered) {
    auto const& meta = Tindrel::metamodel();
    auto const model = qz::zero::Model::create();
    auto const group = ConnectorGroup::create(model, {});
    std::vector<Connector> connectors;
    // The connectors are made before the timed loop, so their creation is not counted.
    for (auto i = state.range(0); i > 0; --i) connectors.push_back(Connector::create(model, {}));
    for (auto _ : state) {
        // A new sequence in each iteration, since a filled one would already hold every connector.
        // Its construction and destruction are timed too.
        qz::zero::ElementSequence<Connector> unique(group.get(), true,
                                                    meta.connectorGroupConnectors, {});
        // Attached while the sequence is still empty, ahead of the first add.
        if (filtered) unique.attachBloomFilter();
        for (auto const& connector : connectors) unique.add(connector);
        // Each element once more: every add finds it held.
        for (auto const& connector : connectors) unique.add(connector);
        benchmark::DoNotOptimize(unique.size());
    }
    // N is the number of distinct connectors, though each iteration calls `add` 2N times.
    state.SetComplexityN(state.range(0));
}

// Doubling from 500 gives the sizes 500, 1,000, 2,000 and 4,000, to which the growth is fitted.
void sizes(benchmark::internal::Benchmark* benchmark) {
    for (int elements = 500; elements <= 4'000; elements *= 2) benchmark->Arg(elements);
    benchmark->Complexity()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(fillUnique, plain, false)->Apply(sizes);
BENCHMARK_CAPTURE(fillUnique, filtered, true)->Apply(sizes);

}  // namespace
