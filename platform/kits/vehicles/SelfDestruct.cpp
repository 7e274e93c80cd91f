/*
 * Adds up frame time while Counting() allows it and removes the object once the sum reaches the
 * lifetime; frames that do not count pause the clock without resetting it.
 */
#include "platform/kits/vehicles/SelfDestruct.h"

#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

void SelfDestruct::OnEnable() { elapsed = 0.0f; }

bool SelfDestruct::Counting() const {
    if (const auto* car = GetComponent<AIVehicle>()) {
        if (car->Driver() || car->vehicleStatus == VehicleStatus::Player || car->vehicleStatus == VehicleStatus::AI)
            return false;
    }
    if (!onlyWhenUnseen) return true;
    const Camera* cam = Camera::main();
    if (!cam) return true;
    const Vector3 p = transform()->Position();
    if (Vec3::Distance(p, cam->transform()->Position()) > unseenDistance) return true;
    const Vector3 v = cam->WorldToViewportPoint(p);
    // Behind the camera, or outside the view by more than a tenth of its size: a centre at x =
    // 1.05 still counts as seen.
    return v.z <= 0.0f || v.x < -0.1f || v.x > 1.1f || v.y < -0.1f || v.y > 1.1f;
}

void SelfDestruct::Update() {
    if (!Counting()) return;
    elapsed += Time::deltaTime;
    if (elapsed < lifetime) return;
    elapsed = 0.0f;
    // Switched off first, so a vehicle that outlasts its destruction is not destroyed again next
    // frame.
    SetEnabled(false);
    if (auto* car = GetComponent<AIVehicle>()) car->DestroyVehicle();
    else Destroy(gameObject());
}

}  // namespace engine
