// The sets of the bundles, their connector groups, the channels and the problems. Each group of
// classes has a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side; a new class goes into both units of its group.

#include <tindrel/collections/element_set_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class UnorderedElementSet<Bundle>;
template class UnorderedElementSet<Channel>;
template class UnorderedElementSet<ConnectorGroup>;
template class UnorderedElementSet<Problem>;

}  // namespace qz::zero
