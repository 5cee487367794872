#include <tindrel/model/frame/builder.hpp>

#include <platform/qz0/meta/registry.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/model/frame/impl.hpp>

namespace Tindrel::model::frame {

ModelElement Builder::doCreate(bool bare, Uuid const& uuid) {
    if (auto const* orchestrator = getOrchestrator()) {
        auto created = orchestrator->getCreatedElement(*this);
        return created ? created : make(bare, uuid);
    }
    Orchestrator orchestrator(*this);
    auto element = make(bare, uuid);
    orchestrator.commit();
    return element;
}

ModelElement Builder::make(bool bare, Uuid const& uuid) {
    auto transaction = getModel()->beginQuietTransaction();
    auto element = allocate(uuid);
    getModel()->adopt(element);

    // Not in the constructor: far ends may refer only to an object that is whole and held.
    for (auto const* row : table_.rows()) {
        if (isGiven(*row)) row->link(*element, given_[row->index()]);
    }
    if (!bare) {
        element->notifyCreated();
        static_cast<Impl&>(*element).cascadeCreation(*this);
    }
    transaction.commit();
    return element;
}

void Builder::initialise(Impl& element) const {
    // The element's rows, not the builder's: it may be of a superclass, and lack the other fields.
    for (auto const* row : element.getTable().rows()) {
        if (isGiven(*row)) row->initialise(element, given_[row->index()]);
    }
}

void Builder::createChildren(Object& element) {
    if (element.getMetaClass() != getMetaClass()) {
        qz::zero::reportException(qz0::messages::InvalidValue());
    }
    std::optional<Orchestrator> ownCreation;
    if (!getOrchestrator()) ownCreation.emplace(*this);

    for (auto const* row : table_.rows()) {
        for (auto const& child : given_[row->index()].children) {
            getOrchestrator()->addBuilder(*child);
            row->collection(element)->genericAdd(child->create({}));
        }
    }
    if (ownCreation) ownCreation->commit();
}

}  // namespace Tindrel::model::frame
