// The framework's own classes in the host.
//
//   qz.zero.Model          Model(), ElementCount
//   qz.zero.ModelElement   UUID, destroy(); the superclass of every element class
//   qz.zero.meta.Class     QualifiedName
//   qz.zero.Set            size(), entries(), add(element), remove(element)
//   qz.zero.Sequence       a Set whose entries keep their order and may repeat
//
// As in C++, elements do not keep their model alive. An object whose element is no longer valid,
// or whose collection's owner is not, raises "InvalidHandle".
#pragma once

namespace qz::zero::vk {

/// Registers the packages "qz.zero" and "qz.zero.meta", unless the host has them. Every library
/// that shows elements to the host calls this first.
void registerFrameworkClasses();

}  // namespace qz::zero::vk
