// What an element whose model is going away leaves behind at the far end of a two-way reference.
#pragma once

#include <tindrel/model/frame/vocabulary.hpp>

namespace Tindrel::model::frame {

/// If `target`, held in the element's `property`, lives in another model, it is given a proxy in
/// the element's place. `id` is filled on first need.
inline void leaveProxyAt(ModelElement const& target, Object& element, Property const& property,
                         jxboost::optional<qz::zero::ProxyId>& id) {
    if (!target || target->isProxy() || target->hasSameOwner(element)) return;
    if (!id) id = element._getPersistentProxyId();
    element._convertToProxy(target.get(), property->getOpposite(), *id);
}

}  // namespace Tindrel::model::frame
