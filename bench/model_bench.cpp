// What the model classes cost. The argument of a benchmark is the number of blocks in the diagram.

#include "ring.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using namespace bench;
using benchmark::DoNotOptimize;
using benchmark::State;
using benchmark::internal::Benchmark;

std::size_t blocksOf(State const& state) { return static_cast<std::size_t>(state.range(0)); }

// Whole diagrams, with the growth fitted to the times

void growing(Benchmark* benchmark) {
    for (int blocks = 1'000; blocks <= 64'000; blocks *= 2) benchmark->Arg(blocks);
    benchmark->Complexity()->Unit(benchmark::kMillisecond)->Iterations(5);
}

void build(State& state) {
    for (auto _ : state) {
        std::optional<Ring> ring(blocksOf(state));
        state.PauseTiming();
        ring.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(build)->Apply(growing);

void destroyElementByElement(State& state) {
    std::optional<Ring> ring;
    auto const destroy = [](auto& elements) {
        for (; !elements.empty(); elements.pop_back()) elements.back()->destroy();
    };
    for (auto _ : state) {
        state.PauseTiming();
        ring.emplace(blocksOf(state));
        state.ResumeTiming();
        destroy(ring->lines);
        destroy(ring->connectors);
        destroy(ring->sides);
        destroy(ring->blocks);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(destroyElementByElement)->Apply(growing);

// Single changes, in a small model and in a large one

void smallAndLarge(Benchmark* benchmark) { benchmark->Arg(10)->Arg(64'000); }

void setter(State& state) {
    Ring const ring(blocksOf(state));
    double position = 0;
    for (auto _ : state) ring.connectors[0]->setPosition(++position);
}
BENCHMARK(setter)->Apply(smallAndLarge);

/// A value, a move, and a block entering the diagram's set, all taken back.
void abandonedTransaction(State& state) {
    Ring const ring(blocksOf(state));
    auto const block = Block::create(ring.model, {});
    for (auto _ : state) {
        auto const transaction = ring.model->beginTransaction(false);
        ring.connectors[0]->setPosition(-1);
        ring.sides[0]->setBlock(block);
        ring.diagram->getBlocksMutable().add(block);
    }
}
BENCHMARK(abandonedTransaction)->Apply(smallAndLarge);

/// A line whose model went away comes back, in another model of the constellation, to the 1,000
/// connectors that it had, which then read it. The counter is the time for each connector.
void lineReturns(State& state) {
    constexpr int connectors = 1'000;
    auto const constellation = qz::zero::ModelConstellation::create();
    auto const model = qz::zero::Model::create({}, constellation);
    std::vector<Connector> ends;
    for (int i = 0; i < connectors; ++i) ends.push_back(Connector::create(model, {}));
    for (auto _ : state) {
        state.PauseTiming();
        auto far = qz::zero::Model::create({}, constellation);
        auto lost = Line::create(far, {});
        for (auto const& end : ends) end->setLine(lost);
        auto const uuid = lost->getUuid();
        lost = {};
        far = {};
        auto const sibling = qz::zero::Model::create({}, constellation);
        state.ResumeTiming();
        auto const line = Line::create(sibling, uuid);
        for (auto const& end : ends) DoNotOptimize(end->getLine());
        state.PauseTiming();
        for (auto const& end : ends) end->setLine({});
        state.ResumeTiming();
    }
    state.counters["connector"] = benchmark::Counter(
        connectors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(lineReturns);

/// A constellation with a past: a model that stays and holds a line, and generations of siblings
/// that came and went. In each, a connector of a new sibling took the line and went with its model,
/// then came back in the next sibling and let go of the line, and that sibling went too.
struct History {
    explicit History(std::int64_t generations) {
        for (std::int64_t i = 0; i < generations; ++i) {
            auto first = sibling();
            auto lost = Connector::create(first, {});
            lost->setLine(line);
            auto const uuid = lost->getUuid();
            lost = {};
            first = {};
            auto const second = sibling();
            Connector::create(second, uuid)->setLine({});
        }
    }

    qz::zero::Model sibling() const { return qz::zero::Model::create({}, constellation); }

    qz::zero::ModelConstellation constellation = qz::zero::ModelConstellation::create();
    qz::zero::Model model = qz::zero::Model::create({}, constellation);
    Line line = Line::create(model, {});
};

/// A sibling whose connectors all name the line of the model that stays goes away, and its drop
/// gives the line a proxy for each of them, to wait for its return. The second argument is the
/// number of generations behind it: a drop ought to cost what it severs, whatever came before. The
/// counter is the time for each connector.
void dropSibling(State& state) {
    auto const referrers = state.range(0);
    std::unique_ptr<History> history;
    qz::zero::Model sibling;
    for (auto _ : state) {
        state.PauseTiming();
        history.reset();
        history = std::make_unique<History>(state.range(1));
        sibling = history->sibling();
        for (std::int64_t i = 0; i < referrers; ++i) {
            Connector::create(sibling, {})->setLine(history->line);
        }
        state.ResumeTiming();
        sibling = {};
    }
    state.counters["connector"] = benchmark::Counter(
        static_cast<double>(referrers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(dropSibling)
    ->ArgNames({"referrers", "generations"})
    ->ArgsProduct({{1, 100, 10'000}, {0, 1'000}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

/// The connectors of a model that stays all wait on one line: the line's model goes (`drop`), and
/// the line comes back in a sibling (`return`). The counter is the time for each connector, which
/// ought not to grow with their number.
void waitingEnds(State& state) {
    auto const connectors = state.range(0);
    bool const timesTheReturn = state.range(1) != 0;
    auto const constellation = qz::zero::ModelConstellation::create();
    auto const model = qz::zero::Model::create({}, constellation);
    std::vector<Connector> ends;
    for (std::int64_t i = 0; i < connectors; ++i) ends.push_back(Connector::create(model, {}));
    for (auto _ : state) {
        state.PauseTiming();
        auto far = qz::zero::Model::create({}, constellation);
        auto const uuid = Line::create(far, {})->getUuid();
        for (auto const& end : ends) end->setLine(Line::narrow(far->findElement(uuid)));
        if (timesTheReturn) {
            far = {};
        } else {
            state.ResumeTiming();
            far = {};
            state.PauseTiming();
        }
        auto const sibling = qz::zero::Model::create({}, constellation);
        if (timesTheReturn) state.ResumeTiming();
        auto const line = Line::create(sibling, uuid);
        if (timesTheReturn) state.PauseTiming();
        for (auto const& end : ends) end->setLine({});
        state.ResumeTiming();
    }
    state.counters["connector"] = benchmark::Counter(
        static_cast<double>(connectors),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(waitingEnds)
    ->ArgNames({"connectors", "return"})
    ->ArgsProduct({{1'000, 4'000, 16'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

/// Lines of a model that goes, each named by a connector of a model that stays, have twins in a
/// frozen model, which refuses to take them over: the drop (`change` 0), or a later change
/// elsewhere while they stay refused (`change` 1). The drop ought not to cost more for each refused
/// line as they grow, nor the change at all.
void refusedTakeovers(State& state) {
    auto const lines = state.range(0);
    bool const timesTheChange = state.range(1) != 0;
    auto const constellation = qz::zero::ModelConstellation::create();
    auto const home = qz::zero::Model::create({}, constellation);
    auto const timed = [&](bool timesThis, auto const& work) {
        if (timesThis) state.ResumeTiming();
        work();
        if (timesThis) state.PauseTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto far = qz::zero::Model::create({}, constellation);
            auto const twins = qz::zero::Model::create({}, constellation);
            std::vector<Connector> ends;
            for (std::int64_t i = 0; i < lines; ++i) {
                auto const line = Line::create(far, {});
                Line::create(twins, line->getUuid());
                ends.push_back(Connector::create(home, {}));
                ends.back()->setLine(line);
            }
            qz::zero::Model::Freezer const frozen(twins);
            timed(!timesTheChange, [&] { far = {}; });
            Line::create(home, {});  // which lets go of what the last round left
            timed(timesTheChange, [&] { DoNotOptimize(Line::create(home, {})); });
            for (auto const& end : ends) end->destroy();
        }
        state.ResumeTiming();
    }
    state.counters["line"] = benchmark::Counter(
        static_cast<double>(lines),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(refusedTakeovers)
    ->ArgNames({"lines", "change"})
    ->ArgsProduct({{1'000, 4'000, 16'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

/// Walks over 64,000 entries: a diagram's set of blocks and a group's sequence of connectors. The
/// walk reads each entry, and with `readElement` each entry's element too, as most loops do.
template <class Collection>
void walk(State& state, Collection const& collection, bool readElement) {
    for (auto _ : state) {
        for (auto const& entry : collection) {
            DoNotOptimize(entry.get());
            if (readElement) DoNotOptimize(entry->getUuid());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(collection.size()));
}

void walkSet(State& state) {
    auto const model = qz::zero::Model::create();
    auto const diagram = Diagram::create(model, {});
    auto& blocks = diagram->getBlocksMutable();
    for (int i = 0; i < 64'000; ++i) blocks.add(Block::create(model, {}));
    walk(state, blocks, state.range(0) != 0);
}
BENCHMARK(walkSet)->ArgName("readElement")->Arg(0)->Arg(1);

void walkSequence(State& state) {
    auto const model = qz::zero::Model::create();
    auto const group = ConnectorGroup::create(model, {});
    auto& connectors = group->getConnectorsMutable();
    for (int i = 0; i < 64'000; ++i) connectors.add(Connector::create(model, {}));
    walk(state, connectors, state.range(0) != 0);
}
BENCHMARK(walkSequence)->ArgName("readElement")->Arg(0)->Arg(1);

// Derived values and reflection

template <class Read>
void read(State& state, Read const& read) {
    Ring const ring(10);
    for (auto _ : state) DoNotOptimize(read(ring));
}
BENCHMARK_CAPTURE(read, getGlobalPosition,
                  [](Ring const& r) { return r.connectors[0]->getGlobalPosition(); });
BENCHMARK_CAPTURE(read, hasEnoughSpace,
                  [](Ring const& r) { return r.sides[0]->hasEnoughSpace(5); });
BENCHMARK_CAPTURE(read, getSortedConnectors,
                  [](Ring const& r) { return r.sides[0]->getSortedConnectors(); });
BENCHMARK_CAPTURE(read, getBlockSides, [](Ring const& r) { return r.lines[0]->getBlockSides(); });
BENCHMARK_CAPTURE(read, byReflection, [](Ring const& r) {
    return r.connectors[0]
        ->getPropertyValue(Tindrel::metamodel().connectorPosition)
        .getValue<double>();
});

/// Every element of one kind in a large diagram, read as a straightening reads them: over and over.
/// The counter is the time for each block.
template <class X, class Read>
void readEvery(State& state, std::vector<X> Ring::*elements, Read const& read) {
    Ring const ring(blocksOf(state));
    for (auto _ : state) {
        for (auto const& element : ring.*elements) DoNotOptimize(read(element));
    }
    state.counters["block"] = benchmark::Counter(
        static_cast<double>(blocksOf(state)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(readEvery, globalPosition, &Ring::connectors, [](Connector const& c) {
    return c->getGlobalPosition();
})->Arg(64'000);
BENCHMARK_CAPTURE(readEvery, sortedConnectors, &Ring::sides, [](BlockSide const& s) {
    return s->getSortedConnectors();
})->Arg(64'000);

void writeByReflection(State& state) {
    Ring const ring(10);
    auto const& property = Tindrel::metamodel().connectorPosition;
    double position = 0;
    for (auto _ : state) {
        auto const value = qz::zero::Value::create(property->getType(), ++position);
        ring.connectors[0]->setPropertyValue(property, value);
    }
}
BENCHMARK(writeByReflection);

}  // namespace
