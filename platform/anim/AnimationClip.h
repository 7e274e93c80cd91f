#pragma once
// A clip of the legacy animation player: curves on the local pose of the object or of named
// descendants ("Body/Head"), a length, a wrap mode and named events.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

enum class WrapMode : std::uint8_t { Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ
};

struct CurveBinding {
    std::string path;  // "" is the animated object itself
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEventSetup> events;
};

}  // namespace engine
