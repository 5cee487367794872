/*
 * Keeps the unresolved proxies of an element set in a hash map by id, and finds from a resolved
 * element the proxy that stands for it. The map is null until first needed, which the members
 * allow for. `insert` and `assign` do not check whether the set admits a proxy: callers run
 * `checkAdmits` or `checkAdmittedBy` first, and `awaitReturn` once the proxy is stored.
 */
#include <tindrel/collections/proxy_map.hpp>

#include <platform/qz0/meta/type.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/proxy_resolution.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/collections/logged.hpp>

namespace qz::zero {

void ProxyMap::appendTo(std::vector<ModelElement>& values) const {
    if (!map_) return;
    values.reserve(values.size() + map_->size());
    for (auto const& [id, proxy] : *map_) values.push_back(proxy);
}

// The pointer leads into the map, and holds only until that entry is erased or the map replaced.
ModelElement const* ProxyMap::find(ProxyId const& id) const {
    if (!map_) return nullptr;
    auto const entry = map_->find(id);
    return entry == map_->end() ? nullptr : &entry->second;
}

void ProxyMap::checkAdmits(ReferenceCollection const& set, ModelElement const& proxy) {
    auto const& property = set.getCollectionProperty();
    // The id is read first, so an element that is no proxy raises even where the set has no
    // property.
    if (!idOf(proxy).isLocal() && property && property->forbidsCrossModel()) {
        reportException(qz0::messages::CannotCreateCrossModelAssociation());
    }
}

void ProxyMap::checkAdmittedBy(ReferenceCollection const& set) const {
    if (!map_) return;
    auto const& property = set.getCollectionProperty();
    bool const forbidsCrossModel = property && property->forbidsCrossModel();
    for (auto const& [id, proxy] : *map_) {
        if (forbidsCrossModel) checkAdmits(set, proxy);
        set.checkEntersModel(proxy);
    }
}

ProxyId ProxyMap::idOf(ModelElement const& proxy) {
    auto id = proxy->getProxyId();
    if (!id) reportException(qz0::messages::InvalidValue());
    return std::move(*id);
}

ModelElement const& ProxyMap::insert(ReferenceCollection const& set, ModelElement const& proxy) {
    // The map stays once made, even when its last proxy goes, so `exists` can be true while
    // `empty` is too.
    if (!map_) map_ = std::make_unique<Map>();
    return logged::insert(set, *map_, {idOf(proxy), proxy}).first->second;
}

void ProxyMap::erase(ReferenceCollection const& set, ProxyId const& id) {
    if (contains(id)) logged::erase(set, *map_, map_->find(id));
}

void ProxyMap::clear(ReferenceCollection const& set) {
    if (!empty()) logged::assign(set, *map_, {});
}

void ProxyMap::assign(ReferenceCollection const& set, ProxyMap const& other) {
    if (&other == this) return;
    // The map is copied whole, so the two sets share none; a source without one leaves this set
    // without one.
    logged::assign(set, map_, other.map_ ? std::make_unique<Map>(*other.map_) : nullptr);
}

// Tries two keys for each class, with the constellation and then without. For an element of class
// C in a set of its superclass B, that is C, C local, B, B local.
std::optional<ProxyId> ProxyMap::keyFor(ReferenceCollection const& set, ModelElement const& element,
                                        ProxyResolution::Road road) const {
    if (empty()) return {};
    // A proxy is keyed by its own class, which is the element's or one of its superclasses up to
    // the set's, the uuid as the element writes it, and the constellation's name unless it is
    // local.
    auto key = element->getPersistentProxyId(true);
    auto const constellation = std::move(key.constellation);
    auto const& last = set.getCollectionType();
    for (auto type = element->getMetaClass(); type; type = type->getSuperclass()) {
        if (type != element->getMetaClass()) key.element.className = type->getQualifiedName();
        for (bool const local : {false, true}) {
            key.constellation = local ? jxboost::none : constellation;
            auto const* proxy = find(key);
            // A matching key is not enough: `standsFor` must also agree for this road, or the
            // search goes on.
            if (proxy && ProxyResolution::standsFor(ProxyPlace(set), *proxy, element, road)) {
                return key;
            }
        }
        // The set's own class is still tried before the search stops.
        if (type == last) break;
    }
    return {};
}

void ProxyMap::awaitReturn(ReferenceCollection const& set, ModelElement const& proxy) {
    auto const* owner = set.getOwner();
    auto* const model = owner ? owner->peekModel() : nullptr;
    if (model && set.getOpposite()) {
        model->awaitReturn(owner->This(), set.getCollectionProperty(), proxy);
    }
}

// `isReplaced` may change the set's elements but must not add to or erase from this map, which
// could invalidate `entry`. The step onwards is taken after it answers.
void ProxyMap::eraseIf(ReferenceCollection const& set,
                       std::function<bool(ModelElement const&)> const& isReplaced) {
    if (!map_) return;
    for (auto entry = map_->cbegin(); entry != map_->cend();) {
        entry = isReplaced(entry->second) ? logged::erase(set, *map_, entry) : std::next(entry);
    }
}

}  // namespace qz::zero
