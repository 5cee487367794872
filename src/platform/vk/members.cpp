#include <platform/vk/members.hpp>

namespace qz::zero::vk {

using namespace pyxl::factory;

void invokeStaticMetaClass(impl::InvokerRecord<MetaClassGetter> const& record, pyxl::Call& call) {
    call.answer(HostType<meta::Class>::toHost(record.target()));
}

void detail::declareSuperclass(pyxl::COSClassDefinition& definition, std::string_view hostName) {
    definition.setSuperclass(internName(hostName), pyxl::handleInheritance);
    pyxl::factory::detail::initStringDataTypes();
}

void detail::addStaticMetaClass(pyxl::COSClassDefinition& definition, MetaClassGetter* target) {
    definition.addMethod(std::make_unique<impl::MethodImpl<MetaClassGetter>>(
        "StaticMetaClass", MethodAttributes::isStatic | MethodAttributes::overridesAllSignatures,
        impl::Invoker::createSignature("", HostType<meta::Class>::name(), {}),
        invokeStaticMetaClass, target));
}

}  // namespace qz::zero::vk
