// The diagram that the benchmarks work on.
#pragma once

#include <tindrel/model.hpp>

#include <vector>

namespace bench {

using namespace Tindrel::model;

/// Blocks in a ring. Each has an East and a West side of two connectors, and two lines to the next
/// block: nine elements a block. Every step is a transaction of its own.
struct Ring {
    explicit Ring(std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            auto const block = add(blocks);
            block->setRect({200.0 * static_cast<double>(i), 0, 100, 100});
            diagram->getBlocksMutable().add(block);
            for (auto const direction : {Direction::East, Direction::West})
                addSide(block, direction);
        }
        for (std::size_t i = 0; i < size; ++i) {
            for (std::size_t k = 0; k < 2; ++k) {
                auto const line = add(lines);
                connectors[4 * i + k]->setLine(line);
                connectors[4 * ((i + 1) % size) + 2 + k]->setLine(line);
                diagram->getLinesMutable().add(line);
            }
        }
    }

    qz::zero::Model model = qz::zero::Model::create();
    Diagram diagram = Diagram::create(model, {});
    std::vector<Block> blocks;
    std::vector<BlockSide> sides;
    std::vector<Connector> connectors;
    std::vector<Line> lines;

private:
    template <class X>
    X add(std::vector<X>& elements) {
        return elements.emplace_back(X::create(model, {}));
    }

    void addSide(Block const& block, Direction direction) {
        auto const side = add(sides);
        side->setDirection(direction);
        side->setBlock(block);
        for (double const position : {10, 30}) {
            auto const connector = add(connectors);
            connector->setPosition(position);
            connector->setBlockSide(side);
        }
    }
};

}  // namespace bench
