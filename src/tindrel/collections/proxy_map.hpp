// The proxies of one element set, which it keeps apart from its elements.
#pragma once

#include <platform/qz0/collection.hpp>

#include <functional>
#include <optional>
#include <unordered_map>

namespace qz::zero {

/// Allocates nothing until the first proxy comes. Each change is logged for the set that is given.
class ProxyMap {
public:
    bool empty() const noexcept { return !map_ || map_->empty(); }
    /// Whether a proxy has ever been recorded.
    bool exists() const noexcept { return map_ != nullptr; }
    bool contains(ProxyId const& id) const { return map_ && map_->contains(id); }
    /// Null when absent.
    ModelElement const* find(ProxyId const& id) const;
    void appendTo(std::vector<ModelElement>& values) const;

    /// Raises "CannotCreateCrossModelAssociation" for a proxy that the set's property forbids.
    static void checkAdmits(ReferenceCollection const& set, ModelElement const& proxy);
    /// Raises as `checkAdmits` and `ReferenceCollection::checkEntersModel` for any of the proxies.
    void checkAdmittedBy(ReferenceCollection const& set) const;
    /// Raises "InvalidValue" for an element that is not a proxy.
    static ProxyId idOf(ModelElement const& proxy);

    /// Of proxies with equal ids, the first stays; it is the one answered.
    ModelElement const& insert(ReferenceCollection const& set, ModelElement const& proxy);
    void erase(ReferenceCollection const& set, ProxyId const& id);
    void clear(ReferenceCollection const& set);
    void assign(ReferenceCollection const& set, ProxyMap const& other);
    /// The key of a proxy that stands for the element by `road` at `set`, if there is one.
    std::optional<ProxyId> keyFor(ReferenceCollection const& set, ModelElement const& element,
                                  ProxyResolution::Road road) const;
    /// Where `set` is an owner's end with a far end, it waits by one of its proxies for the element
    /// to be linked there.
    static void awaitReturn(ReferenceCollection const& set, ModelElement const& proxy);

    /// Erases each proxy for which `isReplaced` answers true.
    void eraseIf(ReferenceCollection const& set,
                 std::function<bool(ModelElement const& proxy)> const& isReplaced);

private:
    using Map = std::unordered_map<ProxyId, ModelElement>;

    std::unique_ptr<Map> map_;
};

}  // namespace qz::zero
