#pragma once
// The shooter's camera views (each a virtual camera following the player) and the sight line they
// give: the crosshair sits in the middle of the screen, so during an action segment it points along
// the action camera's forward from wherever the player has run (and jumped) to. Levels place their
// targets on that line, so the crosshair passes over every enemy, hostage and barrel of a segment.
#include <cmath>

#include "platform/core/Math.h"
#include "shooter/player/ShootingActions.h"

namespace content::shooter {

struct ShooterView {
    engine::Vector3 offset;  // from the player's feet, world axes
    float pitch;             // degrees, positive looks down
    float yaw;               // degrees: 0 looks into the scene (+z), 180 towards the near side
    float fieldOfView;
    engine::Quaternion Rotation() const { return engine::Quat::Euler(pitch, yaw, 0.0f); }
    engine::Vector3 Forward() const { return Rotation() * engine::Vec3::forward; }
};

inline constexpr ShooterView kRunView{{2.6f, 2.7f, -11.0f}, 7.0f, 0.0f, 45.0f};
inline constexpr ShooterView kLookLeftView{{1.1f, 2.3f, -2.6f}, 9.0f, 0.0f, 55.0f};
inline constexpr ShooterView kLookRightView{{1.1f, 2.4f, 2.6f}, 12.0f, 180.0f, 55.0f};
inline constexpr ShooterView kJumpLeftView{{1.0f, 1.8f, -3.2f}, 10.0f, 0.0f, 55.0f};
inline constexpr ShooterView kJumpRightView{{1.0f, 1.8f, 3.2f}, 10.0f, 180.0f, 55.0f};
inline constexpr ShooterView kSlideLeftView{{1.3f, 0.9f, -2.2f}, -5.0f, 0.0f, 55.0f};
inline constexpr ShooterView kSlideRightView{{1.3f, 0.9f, 2.2f}, -5.0f, 180.0f, 55.0f};

inline const ShooterView& ViewOf(ShootingActions a) {
    switch (a) {
        case ShootingActions::LookRight: return kLookRightView;
        case ShootingActions::LookLeft: return kLookLeftView;
        case ShootingActions::JumpRight: return kJumpRightView;
        case ShootingActions::JumpLeft: return kJumpLeftView;
        case ShootingActions::SlidingRight: return kSlideRightView;
        case ShootingActions::SlidingLeft: return kSlideLeftView;
    }
    return kLookLeftView;
}

// The player's run through a segment, in scaled seconds since it entered the trigger.
struct SegmentRun {
    static constexpr float kSpeed = 5.0f;          // the player's running speed
    static constexpr float kJumpSpeed = 11.832f;   // sqrt(2 * 35 * 2): the jump's initial speed
    static constexpr float kGravity = 35.0f;
    static constexpr float kEntryBeforeCentre = 0.85f;  // half the trigger's width plus the player's radius

    static float X(float triggerX, float t) { return triggerX - kEntryBeforeCentre + kSpeed * t; }
    static float Y(ShootingActions a, float t) {
        if (!IsJump(a)) {
            return 0.0f;
        }
        const float y = kJumpSpeed * t - 0.5f * kGravity * t * t;
        return y > 0.0f ? y : 0.0f;
    }
};

// Where the crosshair's line of a segment's camera meets the height `aimHeight`, t scaled seconds
// after the player entered the trigger at triggerX: the spot to stand a target on (its x and z).
inline engine::Vector3 SightSpot(ShootingActions a, float triggerX, float t, float aimHeight) {
    const ShooterView& v = ViewOf(a);
    const engine::Vector3 eye =
        engine::Vector3(SegmentRun::X(triggerX, t), SegmentRun::Y(a, t), 0.0f) + v.offset;
    const engine::Vector3 d = v.Forward();
    const float s = (aimHeight - eye.y) / d.y;
    const engine::Vector3 p = eye + d * s;
    return {p.x, 0.0f, p.z};
}

}  // namespace content::shooter
