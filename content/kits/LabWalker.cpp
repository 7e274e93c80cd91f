/*
 * Each frame turns the movement axes into a camera-relative direction, moves the character
 * controller, or the bare transform if there is none, then turns the body and updates the
 * animator. Only `fall`, the vertical speed, carries over between frames.
 */
#include "content/kits/LabWalker.h"

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace content::kitslab {

using namespace engine;

namespace {
const int kWalking = Animator::StringToHash("Walking");
const int kRun = Animator::StringToHash("Run");
const int kSpeed = Animator::StringToHash("Movement Multiplier");
}  // namespace

void LabWalker::OnDisable() {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool(kWalking, false);
}

void LabWalker::Update() {
    const float dt = Time::deltaTime;
    Vector2 stick{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // Without the clamp both axes at 1 give a length of 1.41, and diagonals would be faster.
    stick = Vec2::ClampMagnitude(stick, 1.0f);
    const Camera* cam = Camera::main();
    const float heading = cam ? cam->transform()->EulerAngles().y : 0.0f;
    const Vector3 direction = Quat::Euler(0.0f, heading, 0.0f) * Vector3(stick.x, 0.0f, stick.y);
    const bool running = Input::GetKey(KeyCode::LeftShift);
    const float speed = (running ? runSpeed : walkSpeed) * Vec2::Magnitude(stick);

    auto* body = GetComponent<CharacterController>();
    // On the ground a steady -1 keeps pressing the controller down; in the air gravity adds up.
    fall = body && body->isGrounded() ? -1.0f : fall + Physics::gravity.y * dt;
    const Vector3 motion = direction * (running ? runSpeed : walkSpeed) * dt + Vector3(0.0f, fall * dt, 0.0f);
    if (body) {
        body->Move(motion);
    } else {
        transform()->SetPosition(transform()->Position() + Vector3(motion.x, 0.0f, motion.z));
    }
    // A near-zero direction has no heading to face, so the last rotation stays.
    if (Vec3::Magnitude(direction) > 0.05f) {
        const Quaternion facing = Quat::LookRotation(direction);
        transform()->SetRotation(Quat::RotateTowards(transform()->Rotation(), facing, turnDegreesPerSecond * dt));
    }
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetBool(kWalking, speed > 0.1f);
        animator->SetBool(kRun, running);
        // Full running gives 6.5 / 3.5 = 1.86; a slight push stops at 0.5.
        animator->SetFloat(kSpeed, Mathf::Clamp(speed / walkSpeed, 0.5f, 2.0f));
    }
}

}  // namespace content::kitslab
