#pragma once
// A handle to one running tween. Handles are generation-checked: once the tween has finished or
// been killed (and its slot perhaps reused), every call on an old handle does nothing.
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/tween/TweenCallback.h"
#include "platform/tween/Ease.h"

namespace engine {

class AnimationCurve;

// The list a tween is stepped in: per frame, per physics step, or after the frame's late updates.
enum class TweenType : std::int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

class TweenCase {
public:
    TweenCase() = default;

    TweenCase& SetEasing(Ease::Type type);
    TweenCase& SetEasing(const AnimationCurve& curve);  // the curve maps progress 0..1 to eased progress
    // Runs once when the tween reaches its end; never after Kill. Replaces an earlier callback.
    TweenCase& OnComplete(TweenCallback callback);
    TweenCase& SetDelay(float seconds);
    // Unscaled tweens go on while the time scale is 0.
    TweenCase& SetUnscaledMode(bool unscaled = true);
    TweenCase& SetTweenType(TweenType type);

    // Stops the tween where it is, without its completion. Does nothing once it has finished.
    void Kill();
    // True once the tween has finished or been killed, and for an empty case.
    bool isCompleted() const;
    // Still waiting out its delay or running.
    bool IsActive() const { return !isCompleted(); }
    // The case was made by the facility (it may have finished since).
    explicit operator bool() const { return index != 0; }

private:
    friend class Tween;
    TweenCase(std::uint32_t system, std::uint32_t index, std::uint32_t generation)
        : system(system), index(index), generation(generation) {}
    std::uint32_t system = 0;
    std::uint32_t index = 0;  // slot + 1; 0 is an empty case
    std::uint32_t generation = 0;
};

}  // namespace engine
