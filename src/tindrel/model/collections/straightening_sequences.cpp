// The sequences of the bundles, channels and problems. Each group of classes has
// a unit for its sets and one for its sequences, so that the build compiles these long
// instantiations side by side.

#include <tindrel/collections/element_sequence_impl.hpp>
#include <tindrel/model/handles.hpp>

namespace qz::zero {

using namespace Tindrel::model;

template class ElementSequence<Bundle>;
template class ElementSequence<Channel>;
template class ElementSequence<Problem>;

}  // namespace qz::zero
