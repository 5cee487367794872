// What the host can say of an element before it exists: its values, as a structure, and its uuid,
// as text.
//
// A field names a property and holds what the property's setter would take. For a collection of
// references it holds objects, and for a containment the structures of the children; several come
// as a row or in a cell array. No field gives an element its container: a builder has no such
// value.
#pragma once

#include <platform/pyxl/array.hpp>
#include <platform/qz0/builder.hpp>

namespace qz::zero::vk::detail {

/// A builder with the values of the structure at `index`; null when the array has no such
/// structure. Raises "UnknownMember" and "WrongInputType" for a field that does not fit,
/// "InvalidHandle" for an element that is missing or not valid, and whatever the builder refuses.
std::unique_ptr<ModelElement::Builder> createBuilderFromStructFirst(qvArray const* structures,
                                                                    std::size_t index,
                                                                    Model const& model,
                                                                    meta::Class const& metaClass);

/// The same, but null also for a structure without fields, which leaves the choice to the caller.
std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(qvArray const* structures,
                                                               std::size_t index,
                                                               Model const& model,
                                                               meta::Class const& metaClass);

/// None unless the array is one text in the 8-4-4-4-12 form.
jxboost::optional<jxboost::uuids::uuid> extractUuid(qvArray const* array);

inline bool isStructure(qvArray const* array) noexcept {
    return array->classId() == qvClassID::structure;
}

}  // namespace qz::zero::vk::detail
