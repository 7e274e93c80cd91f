/*
 * Adds one fixed turn to the local rotation each frame, so the speed follows the frame rate.
 */
#include "city/ambience/RotatingScript.h"

#include "platform/scene/Transform.h"

void RotatingScript::Update() {
    const engine::Vector3 axis(xRotation, yRotation, zRotation);
    // An axis of length zero cannot be normalised.
    if (engine::Vec3::SqrMagnitude(axis) < 1e-12f) return;
    const engine::Quaternion turn = glm::angleAxis(SpeedRotation * engine::Mathf::Deg2Rad, engine::Vec3::Normalize(axis));
    transform()->SetLocalRotation(transform()->LocalRotation() * turn);
}
