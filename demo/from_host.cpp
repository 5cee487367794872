/*
 * Builds a block with one side and two connectors through the host interface, then prints values
 * derived from them. Classes, properties and methods are all named by strings, so the library has
 * to be loaded before the first `construct`. The last step provokes a refusal and prints its
 * message.
 */
#include <platform/pyxl/host.hpp>

#include <iostream>

using pyxl::Array;
using namespace pyxl::host;

int main() {
    load("libdiagram_tindrel_model.so", "TLInitialize_diagram_tindrel_model");

    auto const model = construct("qz.zero.Model");
    auto const block = construct("Tindrel.model.Block", {model});
    set(block, "Rect", Array::row({10, 20, 100, 50}));
    auto const side = call(block, "createIntoBlockSides");
    set(side, "Direction", "East");
    // The larger position is created first, so creation order is not ascending order.
    for (double const position : {60, 30}) {
        call(side, "createIntoConnectors", {Array::structure({{"Position", position}})});
    }

    for (auto const* property : {"Start", "End", "Offset"}) {
        std::cout << property << ": " << get(side, property).toDouble() << '\n';
    }
    auto const point = get(call(side, "getSortedConnectors").at(0), "GlobalPosition");
    std::cout << "first connector: (" << point.at(0).toDouble() << ", " << point.at(1).toDouble()
              << ")\n";
    std::cout << "room for slots of 25: " << std::boolalpha
              << call(side, "hasEnoughSpace", {25.0}).toBool() << '\n';

    // Just this assignment is guarded; an exception from an earlier step would leave `main`.
    try {
        set(side, "Direction", "Up");
    } catch (std::exception const& refusal) {
        std::cout << refusal.what() << '\n';
    }
}
