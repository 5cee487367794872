// What the wrappers of the element classes are written in, and the ways from a host value to an
// element of the model.
#pragma once

#include <platform/vk/creation.hpp>
#include <platform/vk/members.hpp>
#include <platform/vk/wrapper_info.hpp>
#include <tindrel/model.hpp>

namespace Tindrel::model::vk {

using pyxl::COSClassDefinition;
using pyxl::COSClient;
using pyxl::COSPackage;
using qz::zero::ModelElement;
using qz::zero::vk::Constructor;
using qz::zero::vk::CreateInto;
using qz::zero::vk::Members;
using qz::zero::vk::Operation;
using qz::zero::vk::QZ0WrapperInfo;
using qz::zero::vk::registerClassInfo;

// Each answers the empty handle for a value that is not bound to an element of its class.

inline constexpr auto blockFromHostArray = qz::zero::vk::fromHostArray<Block>;
inline constexpr auto blockSideFromHostArray = qz::zero::vk::fromHostArray<BlockSide>;
inline constexpr auto lineFromHostArray = qz::zero::vk::fromHostArray<Line>;
inline constexpr auto blockSideFromInterface = qz::zero::vk::fromInterface<BlockSide>;
inline constexpr auto connectorFromInterface = qz::zero::vk::fromInterface<Connector>;

}  // namespace Tindrel::model::vk
