#include <platform/qz0/meta/typed_element.hpp>

namespace qz::zero::meta {

StructuredType Property::Impl::getOwningType() const noexcept {
    return StructuredType::narrow(container());
}

void Property::Impl::basicDisassociateAll() {
    store(opposite_, {});  // it refers back to this property
    TypedElement::Impl::basicDisassociateAll();
}

StructuredType Operation::Impl::getOwningType() const noexcept {
    return StructuredType::narrow(container());
}

std::vector<Argument> Operation::Impl::getArguments() const { return getMembers<Argument>(); }

void Operation::Impl::basicDisassociateAll() {
    store(invoker_, nullptr);  // it refers back to this operation
    TypedElement::Impl::basicDisassociateAll();
}

}  // namespace qz::zero::meta
