/*
 * Turns the component callbacks into ride steps: Awake resolves the parts, Start may pose them
 * with a zero-length step, and Update passes the frame time to the derived Step. The helpers keep
 * angles bounded and tolerate absent parts.
 */
#include "city/rides/RideAnimator.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"

using namespace engine;

void RideAnimator::Awake() {
    FindParts();
}

void RideAnimator::Start() {
    if (poseAtStart) Step(0.0f);
}

void RideAnimator::Update() {
    Step(Time::deltaTime);
}

double RideAnimator::Wrap360(double degrees) {
    // fmod keeps the sign of its input: 365 becomes 5 and -365 becomes -5, so rides that turn
    // backwards hold angles in (-360, 0].
    return std::fmod(degrees, 360.0);
}

double RideAnimator::WrapTwoPi(double radians) {
    return std::fmod(radians, 2.0 * 3.14159265358979323846);
}

Ref<GameObject> RideAnimator::FindPart(std::string_view path) {
    if (Transform* t = transform()->Find(path)) return t->gameObject();
    Log::Warning(std::string("[Rides]: ") + RideName() + " on \"" + gameObject()->Name() +
                 "\" has no part \"" + std::string(path) + "\"; it runs without it");
    return {};
}

namespace rides {

Vector3 EulerOf(const Part& part) {
    const GameObject* go = part.Get();
    return go ? go->transform()->LocalEulerAngles() : Vec3::zero;
}

float RandomBelow(float min, float max) {
    const float v = Random::Range(min, max);
    return v >= max ? min : v;
}

}  // namespace rides
