// The sequences of the sides of blocks, their connectors and the lines between them. Each group of
// classes has a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side; a new class goes into both units of its group.

#include <tindrel/collections/element_sequence_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class ElementSequence<BlockSide>;
template class ElementSequence<Connector>;
template class ElementSequence<Line>;

}  // namespace qz::zero
