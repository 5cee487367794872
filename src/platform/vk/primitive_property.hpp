// A property that is read and written through reflection, in the host form that the marshaler of
// its type gives it.
#pragma once

#include <platform/pyxl/factory/property.hpp>
#include <platform/vk/marshaler.hpp>

namespace qz::zero::vk {

/// For a single-valued property whose host form is an array. Reading or writing it on an object
/// without a valid element raises "InvalidHandle".
class PrimitiveProperty final : public pyxl::factory::impl::PropertyImplBase {
public:
    /// Raises "CannotCastIncompatibleTypes" when the property's type has no marshaler, and
    /// "CannotMarshalProperty" when the host hands its values over by themselves, as a number or
    /// a truth value, which only a getter and a setter of their own can take.
    PrimitiveProperty(std::string_view name, pyxl::factory::PropertyAttributes attributes,
                      meta::Property property);

    pyxl::Name getDataType() const override;
    pyxl::Word get(pyxl::COSInterface* object) const override;
    void set(pyxl::COSInterface* object, pyxl::Word value) const override;
    void destroyValue(pyxl::COSClient const& client, pyxl::Word value) const noexcept override;
    bool hasSetter() const override { return true; }

private:
    meta::Property property_;
    std::shared_ptr<ValueMarshaler const> marshaler_;
};

}  // namespace qz::zero::vk
