/*
 * Scales the turn by the frame time, so the rate does not depend on the frame rate.
 */
#include "city/ambience/RotateBehaviour1.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

void RotateBehaviour1::Update() { transform()->Rotate(RotationAmount * engine::Time::deltaTime); }
