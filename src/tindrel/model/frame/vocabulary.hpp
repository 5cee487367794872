// The framework's names that the model classes use on every line.
#pragma once

#include <platform/qz0/builder.hpp>
#include <platform/qz0/collection.hpp>
#include <tindrel/metamodel/metapackage.hpp>

namespace Tindrel::model::frame {

using qz::zero::Model;
using qz::zero::ModelElement;
using qz::zero::ReferenceCollection;
using qz::zero::Value;
using qz::zero::meta::Property;

using Object = ModelElement::Impl;
using Tag = Object::ReflectionPrivateTag;
using Uuid = jxboost::uuids::uuid;
using ChildBuilder = std::unique_ptr<ModelElement::Builder>;

/// Names a metaobject at compile time, as in `&Meta::blockSideDirection`.
using PropertyId = Property Meta::*;
using ClassId = qz::zero::meta::Class Meta::*;

inline Property const& propertyOf(PropertyId id) { return metamodel().*id; }
inline std::size_t indexOf(PropertyId id) { return propertyOf(id).get()->getPropertyIndex(); }

}  // namespace Tindrel::model::frame
