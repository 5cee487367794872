/*
 * Builds the ready-made properties and passes a written word on to the setter, if there is one.
 */
#include <platform/pyxl/factory/property.hpp>

#include <platform/pyxl/object.hpp>

namespace pyxl::factory::impl {

PropertyImplBase::PropertyImplBase(std::string_view name, PropertyAttributes attributes,
                                   std::string_view description)
    : name_(name), description_(description), attributes_(attributes) {}

PropertyImpl::PropertyImpl(std::string_view name, PropertyAttributes attributes,
                           std::string_view description, std::unique_ptr<Getter> getter,
                           std::unique_ptr<Setter> setter)
    : PropertyImplBase(name, attributes, description),
      getter_(std::move(getter)),
      setter_(std::move(setter)) {}

void PropertyImpl::set(COSInterface* object, Word value) const {
    // `writeProperty` asks `isWritable` beforehand, so this guards direct calls of `set`. The
    // error names the class of the object, which may be a subclass of the declaring one.
    if (!setter_) qvErrMsgId(errors::key_ReadOnlyProperty(object->className().text(), getName()));
    setter_->set(object, value);
}

}  // namespace pyxl::factory::impl
