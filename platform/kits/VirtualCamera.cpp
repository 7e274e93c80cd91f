/*
 * Computes a view on request from the follow and look-at targets, and keeps the per-world list
 * from which the live camera is picked. Enabling a camera appends it to the list and disabling
 * takes it out, so list order is enabling order, and the choice between equal priorities rests on
 * that. Nothing is cached: both the view and the live camera are worked out anew on each call.
 */
#include "platform/kits/VirtualCamera.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace engine {

Transform* VirtualCamera::Follow() const {
    GameObject* go = follow.Get();
    return go ? go->transform() : nullptr;
}
void VirtualCamera::SetFollow(Transform* target) {
    follow = target ? target->gameObject() : nullptr;
}
Transform* VirtualCamera::LookAt() const {
    GameObject* go = lookAt.Get();
    return go ? go->transform() : nullptr;
}
void VirtualCamera::SetLookAt(Transform* target) {
    lookAt = target ? target->gameObject() : nullptr;
}

CameraState VirtualCamera::State() const {
    CameraState s;
    s.fieldOfView = fieldOfView;
    const Transform* followTarget = Follow();
    s.position = followTarget ? followTarget->Position() + followOffset : transform()->Position();
    s.rotation = transform()->Rotation();
    if (const Transform* lookTarget = LookAt()) {
        // Measured from the position with the offset applied, so the camera faces the target from
        // where it really stands.
        const Vector3 toTarget = lookTarget->Position() - s.position;
        // Closer than about 0.0001 units there is no usable direction, so the camera's own
        // rotation stays.
        if (Vec3::SqrMagnitude(toTarget) > 1e-8f) {
            s.rotation = Quat::LookRotation(toTarget);
        }
    }
    return s;
}

void VirtualCamera::OnEnable() {
    VirtualCameraRegistry::Current().Add(this);
}
void VirtualCamera::OnDisable() {
    VirtualCameraRegistry::Current().Remove(this);
}

void VirtualCameraRegistry::Add(VirtualCamera* camera) {
    // Taking out an earlier entry first prevents duplicates and moves a camera that is added again
    // to the end.
    Remove(camera);
    cameras.emplace_back(camera);
}

void VirtualCameraRegistry::Remove(VirtualCamera* camera) {
    std::erase_if(cameras, [camera](const Ref<VirtualCamera>& r) { return !r || r.Get() == camera; });
}

VirtualCamera* VirtualCameraRegistry::Live() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& r : cameras) {
        VirtualCamera* c = r.Get();
        // With >= a later equal wins: priorities 10, 20, 20 give the third camera.
        if (c && c->IsActiveAndEnabled() && (!best || c->priority >= best->priority)) {
            best = c;
        }
    }
    return best;
}

VirtualCameraRegistry& VirtualCameraRegistry::Current() {
    return World::Current().Get<VirtualCameraRegistry>();
}

}  // namespace engine
