/*
 * Each frame turns the controller's altitude and the body's climb into one down flag, which moves
 * a retraction share that poses the legs together.
 */
#include "platform/kits/aircraft/AircraftLandingGear.h"

#include "platform/kits/aircraft/AircraftController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace engine {

void AircraftLandingGear::Update() {
    const auto* plane = GetComponent<AircraftController>();
    if (!plane) return;
    const auto* body = GetComponent<Rigidbody>();
    const float climb = body ? body->Velocity().y : 0.0f;
    // Between the two altitudes the last choice stands, so with 8 and 12 a plane bobbing around 10
    // m does not toggle its wheels.
    if (plane->IsGrounded() || plane->Altitude() < lowerAltitude) {
        down = true;
    } else if (down && plane->Altitude() > raiseAltitude && climb > 0.0f) {
        down = false;
    }
    const float step = transitionTime > 0.0f ? Time::deltaTime / transitionTime : 1.0f;
    retraction = Mathf::MoveTowards(retraction, down ? 0.0f : 1.0f, step);
    if (rest.size() < legs.size()) {
        // Stored before this leg is first turned, so the tuck is not added onto itself frame after
        // frame.
        for (std::size_t i = rest.size(); i < legs.size(); ++i)
            rest.push_back(legs[i] ? legs[i]->transform()->LocalRotation() : Quat::identity);
    }
    const Quaternion tucked = Quat::Euler(retractedEuler);
    for (std::size_t i = 0; i < legs.size(); ++i)
        if (GameObject* leg = legs[i].Get())
            leg->transform()->SetLocalRotation(rest[i] * Quat::Slerp(Quat::identity, tucked, retraction));
}

}  // namespace engine
