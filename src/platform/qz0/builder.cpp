#include <platform/qz0/builder.hpp>

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero {
namespace {

namespace messages = qz0::messages;

Model const& requireModel(Model const& model) {
    if (!model) reportException(messages::CannotCreateWithoutModel());
    return model;
}

}  // namespace

using Builder = ModelElement::Builder;

Builder::~Builder() {
    if (orchestrator_) std::erase(orchestrator_->builders_, this);
}

void Builder::setOrAdd(meta::Property const& property, Value const&) {
    if (property->isReadOnly() && getMetaClass()->conformsTo(property->getOwningType())) {
        reportException(messages::CannotSetReadOnlyProperty(property->getQualifiedName()));
    }
    reportUnknownMember(property);
}

void Builder::setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) {
    if (!property->isContainment() || !getMetaClass()->conformsTo(property->getOwningType())) {
        reportUnknownMember(property);
    }
    if (!child) reportException(messages::InvalidValue());
    reportException(messages::CannotAddIncompatibleTypes(child->getMetaClass()->getQualifiedName(),
                                                         property->getType()->getQualifiedName()));
}

void Builder::reportUnknownMember(meta::Property const& property) const {
    reportException(
        messages::UnknownMember(getMetaClass()->getQualifiedName(), property->getQualifiedName()));
}

ModelElement Builder::create(jxboost::uuids::uuid const& uuid) {
    auto element = doCreate(false, uuid);
    if (orchestrator_) created_ = element;
    return element;
}

Builder::Orchestrator::Orchestrator(Builder& root)
    : model_(requireModel(root.model_)), transaction_(model_->beginTransaction(false)) {
    addBuilder(root);
}

Builder::Orchestrator::~Orchestrator() {
    for (auto* builder : builders_) {
        builder->orchestrator_ = nullptr;
        builder->created_ = {};
    }
}

void Builder::Orchestrator::addBuilder(Builder& builder) {
    if (builder.orchestrator_ == this) return;
    if (builder.orchestrator_) reportException(messages::InvalidValue());
    builders_.push_back(&builder);
    builder.orchestrator_ = this;
    builder.setModel(model_);
}

ModelElement Builder::Orchestrator::getCreatedElement(Builder const& builder) const {
    return builder.orchestrator_ == this ? builder.created_ : ModelElement();
}

}  // namespace qz::zero
