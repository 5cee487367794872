/*
 * Makes a marshaler for each of the two enumerations and files it under its metamodel type, which
 * is also the key for taking it out again.
 */
#include <tindrel/binding/enum_marshalers.hpp>

#include <platform/vk/enum_marshaler.hpp>
#include <platform/vk/package.hpp>
#include <tindrel/metamodel/enumerations.hpp>
#include <tindrel/metamodel/metapackage.hpp>

namespace Tindrel::vk {
namespace {

using Registrar = qz::zero::vk::EmptyParentPackage::Registrar;

// The compiler cannot tell whether `type` describes `E`, so each caller has to pair them
// correctly.
template <class E>
void registerMarshaler(Meta::Enum const& type) {
    Registrar::registerTypeMarshaler(
        type, std::make_unique<qz::zero::vk::PolicyBasedEnumValueMarshaler<E>>(type));
}

}  // namespace

void registerEnumMarshalers() {
    registerMarshaler<model::BundleMoveability>(metamodel().bundleMoveability);
    registerMarshaler<model::Direction>(metamodel().direction);
}

// An enumeration added to the function above needs its line here too, or its marshaler stays
// registered.
void unregisterEnumMarshalers() noexcept {
    Registrar::unregisterTypeMarshaler(metamodel().bundleMoveability);
    Registrar::unregisterTypeMarshaler(metamodel().direction);
}

}  // namespace Tindrel::vk
