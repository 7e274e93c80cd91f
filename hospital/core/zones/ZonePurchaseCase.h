#pragma once
// A zone that another zone leads to, and where the purchase area offering it stands.
#include "platform/core/Handle.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class Zone;

struct ZonePurchaseCase {
    engine::Transform* zonePurchaseTransform = nullptr;
    engine::Ref<Zone> linkedZone;

    engine::Transform* ZonePurchaseTransform() const { return zonePurchaseTransform; }
    Zone* LinkedZone() const { return linkedZone.Get(); }
};

}  // namespace Tarvel
