// The description of a handle class whose objects stand for the elements of one metaclass.
#pragma once

#include <platform/pyxl/factory/class_info.hpp>
#include <platform/pyxl/package.hpp>
#include <platform/vk/elements.hpp>

namespace qz::zero::vk {

/// The names, and whether the class is abstract, come from the metaclass. A wrapper adds only
/// `defineMembers`.
template <IsHandle T>
class QZ0WrapperInfo : public pyxl::factory::HandleClassInfo<T, false> {
public:
    using Impl = typename T::Impl;

    QZ0WrapperInfo()
        : QZ0WrapperInfo::HandleClassInfo(pyxl::DottedName(hostNameOf(T::metaClass())).own,
                                          hostNameOf(T::metaClass())) {}

    void releaseNative(void* native) const noexcept override { releaseElement(native); }
    bool isAbstract() const override { return T::metaClass()->isAbstract(); }
};

template <class Info>
void registerClassInfo(pyxl::COSPackage* package) {
    package->addClass(std::make_unique<Info>(), pyxl::Definition::onFirstUse);
}

}  // namespace qz::zero::vk
