// Describing an element, and its children, first and creating them later in one transaction.
#pragma once

#include <platform/qz0/transaction.hpp>

#include <boost/dynamic_bitset/dynamic_bitset.hpp>

namespace qz::zero {

/// A builder can create any number of elements, each from the values that it holds at the time.
class ModelElement::Builder {
public:
    class Orchestrator;

    Builder(Builder const&) = delete;
    Builder& operator=(Builder const&) = delete;
    virtual ~Builder();

    virtual meta::Class const& getMetaClass() const = 0;
    /// Gives a single-valued property its value, or a collection of references one more entry.
    /// Raises "UnknownMember" for a property that a builder of this class cannot be given.
    virtual void setOrAdd(meta::Property const& property, Value const& value);
    /// Takes over the builder of one more child. When it is refused, the caller keeps it.
    virtual void setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child);
    /// The work of `create`. A `bare` element is neither announced nor given its children.
    virtual ModelElement doCreate(bool bare, jxboost::uuids::uuid const& uuid) = 0;

    /// The nil uuid asks for a fresh one. Raises "CannotCreateWithoutModel" and "DuplicateUuid".
    ModelElement create(jxboost::uuids::uuid const& uuid);

    Model const& getModel() const noexcept { return model_; }
    void setModel(Model const& model) noexcept { model_ = model; }
    /// Bit i tells whether the property with index i has been given.
    jxboost::dynamic_bitset<> const& getSetProperties() const noexcept { return setProperties_; }
    /// Null unless the builder is taking part in a creation.
    Orchestrator* getOrchestrator() const noexcept { return orchestrator_; }

protected:
    Builder(Model model, std::size_t bits) : model_(std::move(model)), setProperties_(bits) {}
    explicit Builder(std::size_t bits) : setProperties_(bits) {}

    /// A new object with the builder's stored values, which no model has adopted yet.
    virtual ModelElement allocate(jxboost::uuids::uuid const& uuid) = 0;

    void markSet(std::size_t index) noexcept { setProperties_.set(index); }

private:
    friend class Model::Impl;

    [[noreturn]] void reportUnknownMember(meta::Property const& property) const;

    Model model_;
    jxboost::dynamic_bitset<> setProperties_;
    Orchestrator* orchestrator_ = nullptr;
    ModelElement created_;  // in the present creation
};

/// One creation: its transaction, and the builders that take part in it.
class ModelElement::Builder::Orchestrator {
public:
    /// Opens the transaction on the builder's model. Raises "CannotCreateWithoutModel".
    explicit Orchestrator(Builder& root);
    Orchestrator(Orchestrator const&) = delete;
    Orchestrator& operator=(Orchestrator const&) = delete;
    ~Orchestrator();

    /// Gives the builder this creation's model. One that takes part in another creation is refused
    /// with "InvalidValue".
    void addBuilder(Builder& builder);
    /// Empty until the builder has created its element in this creation.
    ModelElement getCreatedElement(Builder const& builder) const;
    void commit() { transaction_.commit(); }

private:
    friend class Builder;

    Model model_;
    Transaction transaction_;
    std::vector<Builder*> builders_;
};

}  // namespace qz::zero
