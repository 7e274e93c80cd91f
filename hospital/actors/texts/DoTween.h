#pragma once
// Tween-on-enable: each time the component is enabled it animates a value of a component on its
// object (position, alpha, rotation, scale) from or to an editor-set target, in one or more passes
// that repeat, go back and forth, or keep stepping on. Only the first pass waits `delay`; a loop
// amount of 0 or less loops until the component is disabled, which stops it.
#include <type_traits>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

enum class LoopType : int { Repeat = 0, Yoyo = 1, Increment = 2 };
enum class TweenTargetType : int { From = 0, To = 1 };

template <class TComponent, class TValue>
class DoTween : public engine::Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    engine::Ease::Type easing = engine::Ease::Type::Linear;
    bool hasCustomCurve = false;
    engine::AnimationCurve customCurve;
    int loopAmount = 1;
    Tarvel::LoopType loopType = Tarvel::LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    TValue target{};
    TComponent* targetComponent = nullptr;  // looked up on this object at first use when unset

    virtual TValue TargetValue() = 0;
    virtual void SetTargetValue(const TValue& value) = 0;

    void Awake() override { initialValue = TargetValue(); }

    void OnEnable() override {
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }

    virtual void StartLoop(float d) {
        SetTargetValue(startValue);
        tweenCase = StartTween(endValue);
        ++loopId;
        tweenCase.SetDelay(d);
        if (hasCustomCurve) {
            tweenCase.SetEasing(customCurve);
        } else {
            tweenCase.SetEasing(easing);
        }
        if (loopAmount <= 0 || loopId != loopAmount) {
            tweenCase.OnComplete([this] { OnComplete(); });
        }
    }

    virtual void OnComplete() {
        if (loopType == Tarvel::LoopType::Increment) {
            IncrementLoopChangeValues();
        } else if (loopType == Tarvel::LoopType::Yoyo) {
            std::swap(startValue, endValue);
        }
        StartLoop(0.0f);
    }

    virtual void IncrementLoopChangeValues() {
        const TValue step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    void OnDisable() override {
        if (!tweenCase.isCompleted()) {
            tweenCase.Kill();
        }
    }

    // Passes started since the last enabling.
    int LoopId() const { return loopId; }
    const engine::TweenCase& Case() const { return tweenCase; }

protected:
    // The concrete form's tween of the target component to `end` over `duration`.
    virtual engine::TweenCase StartTween(const TValue& end) = 0;

    TComponent* Target() {
        if constexpr (std::is_same_v<TComponent, engine::Transform>) {
            if (!targetComponent) targetComponent = gameObject()->transform();
        } else {
            if (!targetComponent) targetComponent = GetComponent<TComponent>();
        }
        return targetComponent;
    }

    int loopId = 0;
    engine::TweenCase tweenCase;
    TValue initialValue{};
    TValue startValue{};
    TValue endValue{};
};

}  // namespace Tarvel
