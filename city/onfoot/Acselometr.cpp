/*
 * Takes the first accelerometer reading as zero and adds each frame's difference from it to the
 * position, so a held tilt keeps the object moving.
 */
#include "city/onfoot/Acselometr.h"

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

void Acselometr::Start() {
    const Vector3 a = Input::acceleration();
    dirInit = {a.x, a.y};
}

void Acselometr::Update() {
    const Vector3 a = Input::acceleration();
    // The cap makes Speed the top speed: an offset of (3, 4) becomes (0.6, 0.8).
    const Vector2 offset = Vec2::ClampMagnitude(Vector2(a.x, a.y) - dirInit, 1.0f);
    const Vector3 local = Vector3(offset.x, offset.y, 0.0f) * Time::deltaTime * Speed;
    transform()->SetPosition(transform()->Position() + transform()->Rotation() * local);
}
