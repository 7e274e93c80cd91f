#include "hospital/core/items/WaitingIndicatorBehaviour.h"

#include <algorithm>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void WaitingIndicatorBehaviour::Initialise(float newDuration, SimpleCallback callback) {
    duration = newDuration;
    completeCallback = std::move(callback);
    state = 0.0f;
    fadeTweenCase.Kill();
    // An indicator that faded out is inactive and would never count down.
    if (!gameObject()->ActiveSelf()) {
        gameObject()->SetActive(true);
    }
    SetFill(1.0f);
    SetAlpha(0.0f);
    fadeTweenCase = engine::Tween::DoFloat(
        0.0f, 1.0f, 0.4f, [this](float v) { SetAlpha(v); }, this);
    isActive = true;
}

void WaitingIndicatorBehaviour::Disable() {
    isActive = false;
    completeCallback = nullptr;
    fadeTweenCase.Kill();
    fadeTweenCase = engine::Tween::DoFloat(
                        alpha, 0.0f, 0.4f, [this](float v) { SetAlpha(v); }, this)
                        .OnComplete([this] { gameObject()->SetActive(false); });
}

void WaitingIndicatorBehaviour::Update() {
    if (!isActive) {
        return;
    }
    // A zero duration completes on the first frame instead of dividing by zero.
    state = duration > 0.0f ? state + engine::Time::deltaTime / duration : 1.0f;
    SetFill(std::clamp(1.0f - state, 0.0f, 1.0f));
    // The allowance keeps a fill of a whole number of frames from ending a frame late (the
    // per-frame shares summed in float fall just short of 1).
    if (state >= 1.0f - 1e-5f) {
        state = 1.0f;
        SetFill(0.0f);
        // The callback may start a new timer on this indicator (state back to 0): that one stays.
        SimpleCallback callback = std::move(completeCallback);
        completeCallback = nullptr;
        if (callback) {
            callback();
        }
        if (isActive && state >= 1.0f) {
            Disable();
        }
    }
}

void WaitingIndicatorBehaviour::SetAlpha(float value) {
    alpha = value;
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = value;
    }
}

void WaitingIndicatorBehaviour::SetFill(float value) {
    fillAmount = value;
    if (engine::ui::Image* image = fillbarImage.Get()) {
        image->fillAmount = value;
    }
}

}  // namespace Tarvel
