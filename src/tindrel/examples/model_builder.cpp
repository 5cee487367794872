/*
 * Turns descriptions of blocks and lines into model elements and keeps each in a map for lookup.
 * The constructor copies the descriptions and runs the whole build: first the blocks, with their
 * connectors and the sides that these need, then the lines, which find their connectors by key.
 * Blocks, lines and the connectors of one side are numbered from 1 in the order of their
 * descriptions, so reordering these changes the keys that lines and callers must use.
 */
#include <tindrel/examples/model_builder.hpp>

#include <platform/foundation/unicode.hpp>
#include <tindrel/metamodel/enum_text.hpp>

#include <stdexcept>
#include <string>

namespace Tindrel::model::test {
namespace {

std::string describe(std::uint64_t number) { return std::to_string(number); }

// A value that no literal has comes back from `writeEnum` as an empty text, and is then shown as
// its number: 7 reads "7".
std::string describe(Direction direction) {
    auto const value = static_cast<std::int32_t>(direction);
    auto const name = writeEnum(metamodel().direction, qz::zero::meta::EnumText::Name, value);
    return name.empty() ? std::to_string(value) : zq::i18n::ustring_to_utf8(name);
}

std::string describe(SideKey const& key) {
    return '(' + describe(key.first) + ", " + describe(key.second) + ')';
}

std::string describe(ConnectorKey const& key) {
    auto const& [blockId, direction, index] = key;
    return '(' + describe(blockId) + ", " + describe(direction) + ", " + describe(index) + ')';
}

template <class Map>
auto lookUp(Map const& elements, char const* kind, typename Map::key_type const& key) {
    auto const found = elements.find(key);
    if (found == elements.end()) {
        throw std::out_of_range(std::string("The diagram has no ") + kind + ' ' + describe(key));
    }
    return found->second;
}

}  // namespace

ModelBuilder::ModelBuilder(std::vector<BlockInfo> const& blockInfos,
                           std::vector<LineInfo> const& lineInfos)
    : blockInfos_(blockInfos), lineInfos_(lineInfos) {
    build();
}

ModelBuilder::~ModelBuilder() = default;

Block ModelBuilder::getBlock(BlockId id) const { return lookUp(blocksById_, "block", id); }

BlockSide ModelBuilder::getBlockSide(SideKey const& key) const {
    return lookUp(blockSidesByKey_, "block side", key);
}

Connector ModelBuilder::getConnector(ConnectorKey const& key) const {
    return lookUp(connectorsByKey_, "connector", key);
}

Line ModelBuilder::getLine(LineId id) const { return lookUp(linesById_, "line", id); }

qz::zero::ModelElement ModelBuilder::getElement(ElementSpecifier const& specifier) const {
    // A visitor could not tell a block's id from a line's.
    using jxboost::variant2::get_if;
    // The alternatives are told apart by position, so this chain has to follow the order in
    // `ElementSpecifier`. If none of the four matches, alternative 0 is left, which stands for the
    // diagram.
    if (auto const* id = get_if<1>(&specifier)) return getBlock(*id);
    if (auto const* key = get_if<2>(&specifier)) return getBlockSide(*key);
    if (auto const* key = get_if<3>(&specifier)) return getConnector(*key);
    if (auto const* id = get_if<4>(&specifier)) return getLine(*id);
    return getDiagram();
}

void ModelBuilder::build() {
    model_ = qz::zero::Model::create();
    diagram_ = Diagram::create(model_, {});
    for (auto const& info : blockInfos_) buildBlock(info);
    for (auto const& info : lineInfos_) buildLine(info);
}

void ModelBuilder::buildBlock(BlockInfo const& info) {
    auto const block = Block::create(model_, {});
    block->setRect(info.rect);
    diagram_->getBlocksMutable().add(block);
    // Counted after the block is added, so the first id is 1. The map entry must exist before the
    // loop below, because `buildBlockSide` looks the block up by this id.
    BlockId const id = diagram_->getBlocks().size();
    blocksById_.emplace(id, block);

    // A side is made for the first connector on it and found again for the next: East, West, East
    // on block 1 gives two sides and the keys (1, East, 1), (1, West, 1) and (1, East, 2).
    for (auto const& connector : info.connectorInfos) {
        buildConnector(connector, id, getOrBuildBlockSide({id, connector.side}, info.edgeBuffer));
    }
}

BlockSide ModelBuilder::getOrBuildBlockSide(SideKey const& key, double edgeBuffer) {
    auto const found = blockSidesByKey_.find(key);
    return found != blockSidesByKey_.end() ? found->second : buildBlockSide(key, edgeBuffer);
}

BlockSide ModelBuilder::buildBlockSide(SideKey const& key, double edgeBuffer) {
    auto const& [blockId, direction] = key;
    auto side = BlockSide::create(model_, {});
    side->setDirection(direction);
    side->setBlock(getBlock(blockId));
    side->setEdgeBuffer(edgeBuffer);
    blockSidesByKey_.emplace(key, side);
    return side;
}

void ModelBuilder::buildConnector(ConnectorInfo const& info, BlockId blockId,
                                  BlockSide const& side) {
    auto const connector = Connector::create(model_, {});
    // A relative position counts from the start of the side: with a start of 100, 20 becomes 120.
    connector->setPosition(info.isPositionRelative ? side->getStart() + info.position
                                                   : info.position);
    connector->setIsMoveable(info.isMoveable);
    connector->setBlockSide(side);
    // The side is set by now, so its count takes in this connector and the index starts at 1.
    ConnectorKey const key{blockId, info.side, side->getConnectors().size()};
    connectorsByKey_.emplace(key, connector);
}

void ModelBuilder::buildLine(LineInfo const& info) {
    auto const line = Line::create(model_, {});
    // An unknown key throws out of the constructor, so no builder with only some of its lines
    // comes about.
    for (auto const& key : info.connectorKeys) getConnector(key)->setLine(line);
    diagram_->getLinesMutable().add(line);
    linesById_.emplace(diagram_->getLines().size(), line);
}

}  // namespace Tindrel::model::test
