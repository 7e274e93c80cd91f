#pragma once
// Marks the object that a script's `goto` steers. A game puts it on the character its scripts walk
// (the hospital's player, the city's walker), whatever that character's tag; in a scene with none,
// `goto` steers the first active object tagged "Player".
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

class ScriptSteered : public Component {
public:
    // The object of the earliest enabled marker that is still active and enabled; null when none is.
    static GameObject* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
