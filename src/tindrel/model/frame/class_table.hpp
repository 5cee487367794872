// The list of a class's properties, from which everything reflective about the class follows.
//
// Each row is of one kind, and each kind's behaviour is written once: in stored_value.hpp,
// container_end.hpp, single_reference.hpp and collection_rows.hpp.
#pragma once

#include <platform/qz0/report.hpp>
#include <tindrel/model/frame/vocabulary.hpp>

#include <any>
#include <span>
#include <tuple>

namespace Tindrel::model::frame {

class Storage;

/// What a builder has been given for one property. Each kind of row uses one of the fields.
struct Given {
    std::any value;
    std::vector<ModelElement> references;
    std::vector<ChildBuilder> children;
};

/// One property of a class. The element passed to a row is always of that class.
class Row {
public:
    Property const& property() const noexcept { return *property_; }
    std::size_t index() const noexcept { return index_; }

    // Reflection
    virtual bool has(Object&) const { return true; }
    virtual Value get(Object& element, Tag tag) const = 0;
    virtual void set(Object& element, Value const& value, Tag tag) const;

    // Relations
    virtual void inverseAdd(Object& element, ModelElement const& other) const;
    virtual void inverseRemove(Object&, ModelElement const&) const {}
    virtual bool inverseContainsProxyTo(Object&, ModelElement const&) const { return false; }
    virtual void disassociate(Object&) const {}
    virtual void convertToProxies(Object&, bool, jxboost::optional<qz::zero::ProxyId>&) const {}
    virtual void basicDisassociate(Object&) const {}
    /// Null for a single-valued property.
    virtual ReferenceCollection* collection(Object&) const noexcept { return nullptr; }

    // Old values
    virtual bool isKeptInStorage() const noexcept { return false; }
    virtual void keep(Object&, Storage&) const {}
    virtual void restore(Object&, Storage&) const {}
    virtual Value oldValue(Storage const& storage) const;
    virtual bool isUnchanged(Object&, Storage const&) const { return false; }

    // Builders. `take` answers whether the row accepts what is offered.
    virtual bool take(Given&, Value const&) const { return false; }
    virtual bool take(Given&, ChildBuilder&) const { return false; }
    /// While the element is being constructed.
    virtual void initialise(Object&, Given const&) const {}
    /// Once its model holds it.
    virtual void link(Object&, Given const&) const {}

protected:
    explicit Row(PropertyId id) : property_(&propertyOf(id)), index_(indexOf(id)) {}
    ~Row() = default;

    /// The element in a value, which must be of the property's type.
    ModelElement elementIn(Value const& value) const;

private:
    Property const* property_;
    std::size_t index_;
};

/// Has nothing to destroy, so it can be used by a model that is dropped at exit.
class ClassTable {
public:
    using Rows = std::span<Row const* const>;

    /// The most rows that a table holds, inherited ones included: one for each property of the
    /// class. The metamodel refuses to compile a class with more.
    static constexpr std::size_t capacity = 16;

    /// Inherited rows first.
    Rows rows() const noexcept { return {rows_.data(), size_}; }
    Rows ownRows() const noexcept { return rows().subspan(inherited_); }
    /// The number of stored properties, which is also the highest index.
    std::size_t propertyCount() const noexcept { return propertyCount_; }

    /// Null when there is no such row.
    static Row const* find(Rows rows, Property const& property) noexcept;
    Row const* find(Property const& property) const noexcept { return find(rows(), property); }
    Row const* find(std::size_t index) const noexcept {
        return index <= propertyCount_ ? byIndex_[index] : nullptr;
    }

protected:
    void beginOwnRows() noexcept { inherited_ = size_; }
    void add(Row const& row);

private:
    std::array<Row const*, capacity> rows_{};
    std::array<Row const*, capacity + 1> byIndex_{};
    std::size_t size_ = 0;
    std::size_t inherited_ = 0;
    std::size_t propertyCount_ = 0;
};

/// The superclass's table, extended by a class's own rows in the order of their indices.
template <class... OwnRows>
class Table : public ClassTable {
public:
    explicit Table(ClassTable const& inherited, OwnRows... rows)
        : ClassTable(inherited), own_(rows...) {
        beginOwnRows();
        std::apply([this](auto const&... row) { (this->add(row), ...); }, own_);
    }
    Table(Table const&) = delete;
    Table& operator=(Table const&) = delete;

private:
    std::tuple<OwnRows...> own_;
};

/// Raises "CannotModifyProxy" for a proxy.
inline void refuseProxy(Object const& element) {
    if (element.isProxy()) qz::zero::reportException(qz0::messages::CannotModifyProxy());
}

}  // namespace Tindrel::model::frame
