/*
 * Hashes a proxy id from class name and uuid alone; ids that differ only in constellation collide,
 * and equality separates them.
 */
#include <platform/qz0/proxy_id.hpp>

#include <boost/container_hash/hash.hpp>

std::size_t std::hash<qz::zero::ProxyId>::operator()(qz::zero::ProxyId const& id) const {
    auto const& [className, uuid] = id.element;
    auto seed = std::hash<std::u16string>()(className);
    jxboost::hash_combine(seed, jxboost::hash_range(uuid.begin(), uuid.end()));
    return seed;
}
