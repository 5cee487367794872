// What it costs to reach an element through the host, by name.

#include <platform/pyxl/host.hpp>

#include <benchmark/benchmark.h>

namespace {

using namespace pyxl::host;

// Loading the library and making the model, block and side come before the loop, so an iteration
// times just `use` on one side that all iterations share.
template <class Use>
void host(benchmark::State& state, Use const& use) {
    load("libdiagram_tindrel_model.so", "TLInitialize_diagram_tindrel_model");
    auto const model = construct("qz.zero.Model");
    auto const side = call(construct("Tindrel.model.Block", {model}), "createIntoBlockSides");
    // `DoNotOptimize` keeps the compiler from discarding a result that nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(use(side));
}
BENCHMARK_CAPTURE(host, readProperty, [](pyxl::Array const& side) { return get(side, "Start"); });
BENCHMARK_CAPTURE(host, callMethod,
                  [](pyxl::Array const& side) { return call(side, "hasEnoughSpace", {5.0}); });

}  // namespace
