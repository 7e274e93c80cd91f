/*
 * Turns its object by speed times frame time, so the rate does not depend on the frame rate.
 */
#include "city/onfoot/RotateCam.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

void RotateCam::Update() {
    transform()->SetRotation(transform()->Rotation() * Quat::Euler(0, speed * Time::deltaTime, 0));
}
