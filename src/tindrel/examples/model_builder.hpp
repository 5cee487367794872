// Builds a diagram from descriptions of its blocks and lines, and finds its elements again by
// small numbers.
#pragma once

#include <tindrel/examples/descriptions.hpp>
#include <tindrel/model.hpp>

#include <map>
#include <unordered_map>
#include <vector>

namespace Tindrel::model::test {

/// Each builder has a model of its own. The elements stay valid as long as the builder, or a
/// handle from `getModel`, is alive.
class ModelBuilder {
public:
    /// Raises `std::out_of_range` when a line names a connector that no block describes.
    ModelBuilder(std::vector<BlockInfo> const& blockInfos, std::vector<LineInfo> const& lineInfos);
    ModelBuilder(ModelBuilder const&) = delete;
    ModelBuilder& operator=(ModelBuilder const&) = delete;
    virtual ~ModelBuilder();

    qz::zero::Model getModel() const { return model_; }
    Diagram getDiagram() const { return diagram_; }

    /// Each raises `std::out_of_range`, naming the id or key, when no such element was built.
    Block getBlock(BlockId id) const;
    BlockSide getBlockSide(SideKey const& key) const;
    Connector getConnector(ConnectorKey const& key) const;
    Line getLine(LineId id) const;
    qz::zero::ModelElement getElement(ElementSpecifier const& specifier) const;

private:
    void build();
    void buildBlock(BlockInfo const& info);
    BlockSide getOrBuildBlockSide(SideKey const& key, double edgeBuffer);
    BlockSide buildBlockSide(SideKey const& key, double edgeBuffer);
    void buildConnector(ConnectorInfo const& info, BlockId blockId, BlockSide const& side);
    void buildLine(LineInfo const& info);

    std::vector<BlockInfo> blockInfos_;
    std::vector<LineInfo> lineInfos_;
    qz::zero::Model model_;
    Diagram diagram_;
    std::unordered_map<BlockId, Block> blocksById_;
    std::map<SideKey, BlockSide> blockSidesByKey_;
    std::map<ConnectorKey, Connector> connectorsByKey_;
    std::unordered_map<LineId, Line> linesById_;
};

}  // namespace Tindrel::model::test
