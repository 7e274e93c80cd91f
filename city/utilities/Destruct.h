#pragma once
// A breakable object. Shot by the camera's `Destruct_Camera`, it breaks once: it goes, a copy of
// its pre-broken template (pieces with rigid bodies) takes its place and is knocked along the
// shot, and the pieces are removed after their time, so that a knocked-down city stays bounded.
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Destruct : public engine::Component {
public:
    engine::Template fracturedTemplate;
    engine::Template smokeParticle;  // optional
    engine::AudioClipPtr shatter;

    // Pieces kept when the shooter's delay is unusable (negative or not a number).
    static constexpr float kFallbackDebrisDelay = 10.0f;
    static constexpr float kSmokeLife = 2.0f;

    void Start() override;

    // Breaks the object: the shot came along `direction` and hit at `point`. Returns the copy of
    // the pieces ("FracturedClone"), or null when it was broken already (or has no pieces); the
    // smoke copy, if any, goes to `smokeOut`.
    engine::GameObject* Break(const engine::Vector3& point, const engine::Vector3& direction,
                              float impactForce, float removeDebrisDelay,
                              engine::GameObject** smokeOut = nullptr);
    bool IsBroken() const { return broken; }

private:
    bool broken = false;
};
