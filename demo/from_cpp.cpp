/*
 * Prints one line's ends and its east-side exit point at four moments: as built, after a move,
 * after a block is destroyed, and after the transaction is abandoned. The same `line` handle
 * serves throughout, so each report shows the model's state at that moment.
 */
#include <tindrel/examples.hpp>

#include <iostream>

using namespace Tindrel::model;

void show(char const* when, Line const& line) {
    std::cout << when << ": " << line->getConnectors().size() << " end(s)";
    for (BlockSide const& side : line->getBlockSides()) {
        if (side->getDirection() != Direction::East) continue;
        auto const [x, y] = side->getSortedConnectors().front()->getGlobalPosition();
        std::cout << ", leaving at (" << x << ", " << y << ')';
    }
    std::cout << '\n';
}

int main() {
    test::MBasicModelTwoBlocksHorizontal const example;
    Line const line = example.getLine(1);
    show("built", line);
    {
        // Leaving this scope without a commit takes back both the move and the destruction.
        auto const transaction = example.getModel()->beginTransaction(false);
        example.getConnector({1, Direction::East, 1})->setPosition(65);
        show("moved", line);
        example.getBlock(2)->destroy();  // and with it its side and its connector
        show("block destroyed", line);
    }  // no transaction.commit({})
    show("abandoned", line);
}
