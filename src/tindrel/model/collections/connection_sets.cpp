// The sets of the sides, their connectors and the lines. Each group of classes has
// a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side.

#include <tindrel/collections/element_set_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class UnorderedElementSet<BlockSide>;
template class UnorderedElementSet<Connector>;
template class UnorderedElementSet<ConnectorGroup>;
template class UnorderedElementSet<Line>;

}  // namespace qz::zero
