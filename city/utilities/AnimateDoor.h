#pragma once
// A door that opens for the city player: its trigger volume sets the animator's open trigger when
// a body tagged "dambul" comes in and the close trigger when the last of it has left.
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class AnimateDoor : public engine::Component {
public:
    std::string openTrigger = "open";
    std::string closeTrigger = "close";
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // Colliders of the player inside: a body of several colliders is in from its first to its last.
    int inside = 0;
};
