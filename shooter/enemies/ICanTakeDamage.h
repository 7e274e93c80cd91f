#pragma once
// Anything a bullet or a blast can hurt: enemies, hostages, barrels. One hit is enough for each,
// whatever the damage.
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

class ICanTakeDamage {
public:
    virtual ~ICanTakeDamage() = default;
    virtual void TakeDamage(int damage, engine::Vector2 force, engine::GameObject* instigator,
                            engine::Vector3 hitPoint) = 0;
};
