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

private:
    using Element = qz::zero::ModelElement;

    static std::string nameOf(qz::zero::meta::NamedElement const& named) {
        return zq::i18n::ustring_to_utf8(named->getName());
    }
    void note(std::string const& what, Element const& element, std::string const& detail = {}) {
        events_.push_back(what + ' ' + nameOf(element->getMetaClass()) + detail);
    }

    void transactionBeginning(bool) override { events_.emplace_back("begin"); }
    void transactionCommitting(jxboost::optional<qz::zero::Value> const&) override {
        events_.emplace_back("commit");
    }
    void transactionAbandoned() noexcept override { events_.emplace_back("abandon"); }
    void created(Element const& element) override { note("created", element); }
    void destroying(Element const& element) override { note("destroying", element); }
    void modifying(Element const& element, std::size_t index) override {
        note("modifying", element, ' ' + std::to_string(index));
    }
    void modifyingCollection(qz::zero::AbstractOwnedCollection const& collection) override {
        events_.push_back("changing " + nameOf(collection.getCollectionProperty()));
    }

    Events events_;
};

}  // namespace support
