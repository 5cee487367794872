// The sets of the diagram, its blocks and its obstructions. Each group of classes has
// a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side.

#include <tindrel/collections/element_set_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class UnorderedElementSet<Block>;
template class UnorderedElementSet<Diagram>;
template class UnorderedElementSet<Element>;
template class UnorderedElementSet<Obstruction>;

}  // namespace qz::zero
