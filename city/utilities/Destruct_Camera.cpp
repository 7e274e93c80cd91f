/*
 * Casts a ray through the pointer each frame and fires when it hits something, the button or touch
 * is held and the last shot's wait is over. The shot itself only plays a sound and starts the
 * wait; the breaking is left to the Destruct found on the target.
 */
#include "city/utilities/Destruct_Camera.h"

#include "city/utilities/Destruct.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

using namespace engine;

void Destruct_Camera::Update() {
    // Counted here rather than in a routine, so that a camera switched off mid-cycle does not
    // come back unable to shoot.
    if (inCycle) {
        // Counted before the shot is tried, so a shot can go in the frame the wait ends: with 0.3
        // s and frames of 0.125 s the rest is 0.175, 0.05, then -0.075, and the third frame may
        // fire.
        cycleLeft -= Time::deltaTime;
        if (cycleLeft <= 0.0f) inCycle = false;
    }
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    Vector3 pointer = Input::mousePosition();
    bool held = Input::GetMouseButton(0);
    // The first touch replaces the mouse position, and counts as held until it ends or is
    // canceled.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        pointer = Vector3(t.position, 0.0f);
        held = held || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
    }
    const Ray ray = camera->ScreenPointToRay(pointer);
    RaycastHit hit;
    // Aiming at nothing neither plays a sound nor starts the wait.
    if (!Physics::Raycast(ray.origin, ray.direction, hit) || !held || inCycle) return;
    inCycle = true;
    cycleLeft = gunShotFrequency;
    if (!shotSound.empty()) {
        const auto i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(shotSound.size())));
        if (shotSound[i]) AudioSource::PlayClipAtPoint(shotSound[i], transform()->Position());
    }
    if (!hit.collider) return;
    // The collider hit may belong to a child, so the breakable is looked for upwards from it.
    if (auto* target = hit.collider->GetComponentInParent<Destruct>()) {
        GameObject* smokeCopy = nullptr;
        target->Break(hit.point, ray.direction, impactForce, removeDebrisDelay, &smokeCopy);
        if (smokeCopy) smoke = smokeCopy;
    }
}
