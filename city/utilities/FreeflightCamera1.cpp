/*
 * Turns and moves its own object each frame from pointer and axis input. The angles are kept in
 * yaw and rotY, which Start takes from the object's current pose, so the first drag goes on from
 * that view.
 */
#include "city/utilities/FreeflightCamera1.h"

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

using namespace engine;

void FreeflightCamera1::Start() {
    // Keeps physics from turning the camera against the angles set here.
    if (auto* body = GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezeRotation;
    const Vector3 e = transform()->LocalEulerAngles();
    yaw = e.y;
    // Euler x runs from 0 to 360 and grows downwards, while rotY grows upwards: 350 becomes -10,
    // so rotY is 10.
    rotY = -(e.x > 180.0f ? e.x - 360.0f : e.x);
}

void FreeflightCamera1::Update() {
    if (Input::GetMouseButton(1)) {
        yaw += Input::GetAxis("Mouse X") * mouseSensitivityX;
        // Stopping short of 90 degrees keeps the view from tipping over the vertical.
        rotY = Mathf::Clamp(rotY + Input::GetAxis("Mouse Y") * mouseSensitivityY, -89.5f, 89.5f);
        transform()->SetLocalEulerAngles({-rotY, yaw, 0.0f});
    }
    const float speed = (Input::GetKey(KeyCode::LeftShift) ? speedFast : speedNormal) * Time::deltaTime;
    Transform* t = transform();
    t->SetPosition(t->Position() + t->Forward() * (Input::GetAxis("Vertical") * speed) +
                   t->Right() * (Input::GetAxis("Horizontal") * speed));
}
