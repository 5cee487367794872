// The model classes: diagrams with their blocks, sides, connectors and lines, and straightening
// problems with their bundles, connector groups and channels.
#pragma once

#include <tindrel/model/block.hpp>
#include <tindrel/model/block_side.hpp>
#include <tindrel/model/bundle.hpp>
#include <tindrel/model/channel.hpp>
#include <tindrel/model/connector.hpp>
#include <tindrel/model/connector_group.hpp>
#include <tindrel/model/diagram.hpp>
#include <tindrel/model/element.hpp>
#include <tindrel/model/line.hpp>
#include <tindrel/model/obstruction.hpp>
#include <tindrel/model/problem.hpp>
