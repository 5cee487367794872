// An observer that writes down what a model announces.
#pragma once

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>

#include <string>
#include <vector>

namespace support {

/// Events read "begin", "commit", "abandon", "created Block", "destroying Block",
/// "modifying Block 1" and, for a collection, "changing BlockSides".
class Recorder : public qz::zero::ModelObserver {
public:
    using Events = std::vector<std::string>;

    /// What the model announces while `change` runs.
    template <class Change>
    static Events during(qz::zero::Model const& model, Change const& change) {
        auto const recorder = std::make_shared<Recorder>();
        model->setObserver(recorder);
        change();
        model->setObserver(nullptr);
        return recorder->events_;
    }

    /// What follows "modifying " when the property at `index` of `element` changes.
    static std::string classIndex(qz::zero::ModelElement const& element, std::size_t index) {
        return nameOf(element->getMetaClass()) + ' ' + std::to_string(index);
    }

private:
    using Element = qz::zero::ModelElement;

    static std::string nameOf(qz::zero::meta::NamedElement const& named) {
        return zq::i18n::ustring_to_utf8(named->getName());
    }
    void note(std::string const& what, Element const& element) {
        events_.push_back(what + ' ' + nameOf(element->getMetaClass()));
    }

    void transactionBeginning(bool) override { events_.emplace_back("begin"); }
    void transactionCommitting(jxboost::optional<qz::zero::Value> const&) override {
        events_.emplace_back("commit");
    }
    void transactionAbandoned() noexcept override { events_.emplace_back("abandon"); }
    void created(Element const& element) override { note("created", element); }
    void destroying(Element const& element) override { note("destroying", element); }
    void modifying(Element const& element, std::size_t index) override {
        events_.push_back("modifying " + classIndex(element, index));
    }
    void modifyingCollection(qz::zero::AbstractOwnedCollection const& collection) override {
        events_.push_back("changing " + nameOf(collection.getCollectionProperty()));
    }

    Events events_;
};

}  // namespace support
