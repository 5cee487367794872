#include <platform/vk/creation.hpp>

#include <platform/pyxl/factory/self.hpp>
#include <platform/qz0/report.hpp>
#include <platform/vk/elements.hpp>
#include <platform/vk/structures.hpp>

namespace qz::zero::vk {
namespace {

namespace messages = qz0::messages;
namespace types = pyxl::types;
using pyxl::factory::impl::Invoker;

constexpr std::size_t optionalInputs = 2;

/// What the optional inputs say of the new element; null where they say nothing.
struct Description {
    /// The nil uuid when none was given.
    jxboost::uuids::uuid parseUuid() const {
        if (!uuid) return {};
        if (auto const parsed = detail::extractUuid(uuid)) return *parsed;
        reportException(messages::InvalidValue());
    }

    qvArray const* structure;
    qvArray const* uuid;
};

qvArray const* optionalInput(pyxl::Call const& call, std::size_t index) noexcept {
    return index < call.inputs.size() ? call.inputs[index].toArray() : nullptr;
}

bool isOneStructure(qvArray const* input) noexcept {
    return input && detail::isStructure(input) && numberOfElements(input) == 1;
}

Description describedForConstructor(pyxl::Call const& call) {
    auto const* second = optionalInput(call, 1);
    auto const* third = optionalInput(call, 2);
    if (isOneStructure(second)) return {second, third};
    if (third && !isOneStructure(third)) reportException(messages::InvalidValue());
    return {third, second};
}

Description describedForChild(pyxl::Call const& call) {
    auto const* second = optionalInput(call, 1);
    auto const* third = optionalInput(call, 2);
    if (second && detail::isStructure(second)) return {second, third};
    if (third) reportException(messages::InvalidValue());
    return {nullptr, second};
}

}  // namespace

ElementConstructor::ElementConstructor(std::string_view name, meta::Class metaClass)
    : PyxlMethod(name, {}, ""), metaClass_(std::move(metaClass)) {
    setSignature(Invoker::createSignature("model opt_init opt_uuid", hostNameOf(metaClass_),
                                          {hostNameOf(Model::metaClass()), types::any, types::any}),
                 optionalInputs);
}

void ElementConstructor::invoke(pyxl::Call& call) const {
    auto const model = fromHostArray<Model>(call.inputs[0].toArray());
    if (!model) reportException(messages::CannotCreateWithoutModel());

    auto const described = describedForConstructor(call);
    auto const uuid = described.parseUuid();
    auto builder = described.structure
                       ? detail::createBuilderFromStruct(described.structure, 0, model, metaClass_)
                       : nullptr;
    if (!builder) builder = metaClass_->instantiateBuilder(model);

    auto transaction = model->beginTransaction(false);
    announceConstructed(builder->create(uuid).get(), metaClass_, call.outputs[0].toArray());
    transaction.commit();
}

ChildCreator::ChildCreator(std::string_view name, meta::Class ownerClass, meta::Class childClass)
    : PyxlMethod(name, {}, ""),
      ownerClass_(std::move(ownerClass)),
      childClass_(std::move(childClass)) {
    setSignature(Invoker::createSignature("", hostNameOf(childClass_),
                                          {hostNameOf(ownerClass_), types::any, types::text}),
                 optionalInputs);
}

void ChildCreator::invoke(pyxl::Call& call) const {
    ModelElement const owner(static_cast<ModelElement::Impl*>(
        nativeElement(firstObject(call.inputs[0].toArray()), ownerClass_)));
    pyxl::factory::impl::validateSelfPointer(&owner);
    auto const model = owner->getModel();

    auto const described = describedForChild(call);
    auto const builder = described.structure ? detail::createBuilderFromStructFirst(
                                                   described.structure, 0, model, childClass_)
                                             : childClass_->instantiateBuilder(model);
    if (!builder) reportException(messages::InvalidValue());
    auto const uuid = described.uuid ? described.parseUuid() : ElementImpl::generateNewUuid();

    auto transaction = model->beginTransaction(false);
    auto const child = builder->create(uuid);
    add(owner, child);
    auto result = announceElement(child.get(), childClass_);
    transaction.commit();

    call.outputCount = 1;
    call.answer(std::move(result));
}

}  // namespace qz::zero::vk
