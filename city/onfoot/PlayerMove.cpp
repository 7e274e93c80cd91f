/*
 * Moves an object by two input axes each frame: the input is turned from the world's frame into a
 * chosen heading, then scaled by speed and frame time.
 */
#include "city/onfoot/PlayerMove.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

void PlayerMove::Update() {
    const Vector3 input(Input::GetAxis("Horizontal"), 0.0f, Input::GetAxis("Vertical"));
    if (Vec3::SqrMagnitude(input) == 0.0f) return;
    Vector3 reference(0, 0, 1);
    if (!worldDirection) {
        // Away from the camera, flat: "up" on the stick walks into the picture.
        if (const Camera* cam = Camera::main()) {
            Vector3 d = transform()->Position() - cam->transform()->Position();
            d.y = 0.0f;
            // A camera straight overhead leaves no flat direction to normalise, so the world's +z
            // stays the heading.
            if (Vec3::SqrMagnitude(d) > 1e-8f) reference = Vec3::Normalize(d);
        }
    }
    // The rotation carries +z onto the heading: with heading (1,0,0), input (0,0,1) becomes
    // (1,0,0).
    const Vector3 move = Quat::LookRotation(reference) * input;
    if (Vec3::Magnitude(move) <= 0.001f) return;
    transform()->SetPosition(transform()->Position() + move * speed * Time::deltaTime);
    if (rotatePlayer) transform()->SetRotation(Quat::LookRotation(move));
}
