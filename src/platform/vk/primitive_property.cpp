#include <platform/vk/primitive_property.hpp>

#include <platform/pyxl/types.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>
#include <platform/vk/elements.hpp>
#include <platform/vk/marshaler_registry.hpp>

namespace qz::zero::vk {

using pyxl::factory::impl::resolveSelf;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

PrimitiveProperty::PrimitiveProperty(std::string_view name,
                                     pyxl::factory::PropertyAttributes attributes,
                                     meta::Property property)
    : PropertyImplBase(name, attributes, ""),
      property_(std::move(property)),
      marshaler_(MetaMarshalerRegistry::getInstance().getPropertyMarshaler(property_->getType())) {
    if (auto const form = marshaler_->getClassName(); pyxl::types::holdsItself(form))
        reportException(qz0::messages::CannotMarshalProperty(property_->getQualifiedName(), form));
    marshaler_->initializeDependencies();
}

pyxl::Name PrimitiveProperty::getDataType() const { return internName(marshaler_->getClassName()); }

pyxl::Word PrimitiveProperty::get(pyxl::COSInterface* object) const {
    auto const element = resolveSelf<ModelElement>(object);
    return pyxl::Word(
        marshaler_->valueToQvArray(element->getPropertyValue(property_, Tag::PUBLIC_ACCESS)));
}

void PrimitiveProperty::set(pyxl::COSInterface* object, pyxl::Word value) const {
    auto const element = resolveSelf<ModelElement>(object);
    std::optional<Transaction> transaction;
    if (!property_->isDerived()) transaction.emplace(element->beginChange());
    element->setPropertyValue(property_, marshaler_->qvArrayToValue(value.toArray()),
                              Tag::PUBLIC_ACCESS);
    if (transaction) transaction->commit();
}

void PrimitiveProperty::destroyValue(pyxl::COSClient const& client,
                                     pyxl::Word value) const noexcept {
    marshaler_->destroyQvArray(client, value.toArray());
}

}  // namespace qz::zero::vk
