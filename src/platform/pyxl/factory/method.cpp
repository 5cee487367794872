/*
 * Fills in the ready-made methods: the constructor stores name and attributes, and `setSignature`
 * must follow before `getMethodSignature` has anything to refer to.
 */
#include <platform/pyxl/factory/method.hpp>

namespace pyxl::factory {

PyxlMethod::PyxlMethod(std::string_view name, MethodAttributes attributes,
                       std::string_view description)
    : name_(name), description_(description), attributes_(attributes) {}

void PyxlMethod::setSignature(COSMethodSignaturePtr signature,
                              std::size_t optionalInputs) noexcept {
    // The signature must not be null, as the number of optional inputs is set on it at once.
    signature_ = std::move(signature);
    signature_->setOptionalInputs(optionalInputs);
}

COSMethodSignaturePtr impl::Invoker::createSignature(
    std::string_view argumentNames, std::string_view output,
    std::initializer_list<std::string_view> inputs) {
    auto signature = COSMethodSignature::createMethodSignature(argumentNames);
    // Added even when empty, which `run` reads as a count of 0 outputs.
    signature->addOutput(internal::makeInterned(output));
    for (auto const input : inputs) signature->addInput(internal::makeInterned(input));
    return signature;
}

}  // namespace pyxl::factory
