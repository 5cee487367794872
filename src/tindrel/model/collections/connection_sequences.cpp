// The sequences of the sides, their connectors and the lines. Each group of classes has
// a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side.

#include <tindrel/collections/element_sequence_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class ElementSequence<BlockSide>;
template class ElementSequence<Connector>;
template class ElementSequence<ConnectorGroup>;
template class ElementSequence<Line>;

}  // namespace qz::zero
