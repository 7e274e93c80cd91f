#pragma once
// Receives the player model's animation events: the left and right step events of the run cycle
// become the player's step effects.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Tarvel {

class PlayerGraphics;

class PlayerAnimationHandler : public engine::Component {
public:
    static constexpr const char* kLeftStepEvent = "LeftFootParticle";
    static constexpr const char* kRightStepEvent = "RightFootParticle";

    // Listens to the model's animator; a second call moves the listening to the new animator.
    void Initialise(PlayerGraphics* graphics);
    void OnDestroy() override;

    void LeftFootParticle();
    void RightFootParticle();

private:
    void Stop();

    engine::Ref<PlayerGraphics> graphics;
    engine::Ref<engine::Animator> listened;
    engine::Event<const std::string&>::Token token = 0;
};

}  // namespace Tarvel
