#pragma once
// The circular fill timer shown above an animal or a dispenser while a carrier waits beside it: it
// empties over its duration, then calls its completion and fades away.
#include "hospital/core/SimpleCallback.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

class WaitingIndicatorBehaviour : public engine::Component {
public:
    // Opacity of the indicator's group and the radial fill; the drawing binds to them.
    float alpha = 0.0f;
    float fillAmount = 1.0f;

    // Starts a fresh timer (progress from zero). A hidden indicator is shown again.
    void Initialise(float duration, SimpleCallback completeCallback);
    // Stops the timer without its completion and fades the indicator out; it deactivates at the end.
    void Disable();

    bool IsActive() const { return isActive; }
    float State() const { return state; }

    void Update() override;

private:
    bool isActive = false;
    float state = 0.0f;
    float duration = 0.0f;
    SimpleCallback completeCallback;
    engine::TweenCase fadeTweenCase;
};

}  // namespace Tarvel
