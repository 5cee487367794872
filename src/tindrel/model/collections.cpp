// The sets and sequences of every model class are compiled here, once.

#include <tindrel/collections/element_sequence_impl.hpp>
#include <tindrel/collections/element_set_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class UnorderedElementSet<Block>;
template class UnorderedElementSet<BlockSide>;
template class UnorderedElementSet<Bundle>;
template class UnorderedElementSet<Channel>;
template class UnorderedElementSet<Connector>;
template class UnorderedElementSet<ConnectorGroup>;
template class UnorderedElementSet<Diagram>;
template class UnorderedElementSet<Element>;
template class UnorderedElementSet<Line>;
template class UnorderedElementSet<Obstruction>;
template class UnorderedElementSet<Problem>;

template class ElementSequence<Block>;
template class ElementSequence<BlockSide>;
template class ElementSequence<Bundle>;
template class ElementSequence<Channel>;
template class ElementSequence<Connector>;
template class ElementSequence<ConnectorGroup>;
template class ElementSequence<Diagram>;
template class ElementSequence<Element>;
template class ElementSequence<Line>;
template class ElementSequence<Obstruction>;
template class ElementSequence<Problem>;

}  // namespace qz::zero
