#pragma once
// The floating arrow over the tutorial's next goal: it grows in when placed and shrinks away,
// back into its pool, when the goal is reached. While shown it bobs over its spot.
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

class TutorialArrowBehaviour : public engine::Component {
public:
    static constexpr float kGrowTime = 0.4f;
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kBobHeight = 0.35f;
    static constexpr float kBobPeriod = 1.2f;

    engine::Transform* graphics = nullptr;  // editor: the model that bobs (none: it stands still)

    void Activate();
    void Disable();
    bool IsShown() const { return shown; }

    void Update() override;
    void OnDisable() override;

private:
    engine::TweenCase scaleCase;
    float phase = 0.0f;
    bool shown = false;
};

}  // namespace Tarvel
