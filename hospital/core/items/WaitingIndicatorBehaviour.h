#pragma once
// The circular fill timer shown above an animal or a dispenser while a carrier waits beside it: it
// empties over its duration, then calls its completion and fades away.
#include "hospital/core/records/SimpleCallback.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace Tarvel {

class WaitingIndicatorBehaviour : public engine::Component {
public:
    // Editor data: the group faded in and out and the radial fill; either may be left empty.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> fillbarImage;

    // Opacity and fill as they stand, copied to the group and the image whenever they change.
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
    void SetAlpha(float value);
    void SetFill(float value);

    bool isActive = false;
    float state = 0.0f;
    float duration = 0.0f;
    SimpleCallback completeCallback;
    engine::TweenCase fadeTweenCase;
};

}  // namespace Tarvel
