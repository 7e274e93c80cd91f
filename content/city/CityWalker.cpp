/*
 * Moves a character each frame by the input axes turned to the camera's heading, with a fall speed
 * that builds up off the ground, then turns the body and sets the animator to match. The scenario
 * player is lent the same heading function at the start and has it taken away on destruction.
 */
#include "content/city/CityWalker.h"

#include "content/GameControls.h"
#include "content/city/CityFollowCamera.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace content::city {
using namespace engine;
namespace {

// Degrees about the vertical axis, 0 along +z and 90 along +x. The follow camera's own yaw is
// preferred to the one worked out from the view direction, and without a main camera the axes act
// as world axes.
float CameraYaw() {
    if (Camera* cam = Camera::main()) {
        if (auto* follow = cam->GetComponent<CityFollowCamera>()) return follow->Yaw();
        const Vector3 f = cam->transform()->Forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
    return 0.0f;
}


}  // namespace

void CityWalker::Start() {
    DefineCityControls();
    // Scripts steer through the same axes; their "goto" needs the camera's heading.
    if (auto* scenario = World::Current().Find<ScenarioPlayer>()) scenario->movementYaw = CameraYaw;
}

void CityWalker::OnDestroy() {
    if (World* w = World::TryCurrent())
        if (auto* scenario = w->Find<ScenarioPlayer>()) scenario->movementYaw = nullptr;
}

void CityWalker::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0.0f) return;
    Vector3 input(Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical"));
    // Diagonal input (1, 1) has length 1.41 and is cut to 1, so diagonals are no faster; shorter
    // input keeps its length and gives a slower walk.
    if (Vec3::Magnitude(input) > 1.0f) input = Vec3::Normalize(input);
    const Vector3 move = Quat::Euler(0, CameraYaw(), 0) * input;
    const bool running = InputBindings::Held(kRunAction);
    const float speed = running ? runSpeed : walkSpeed;
    auto* body = GetComponent<CharacterController>();
    // On the ground the fall speed is held at 1 instead of 0, so each move still presses the body
    // down onto the floor.
    fall = body && body->isGrounded() ? 1.0f : fall + gravity * dt;
    const Vector3 motion = move * (speed * dt) + Vector3(0, -fall * dt, 0);
    if (body) body->Move(motion);
    else transform()->SetPosition(transform()->Position() + motion);
    const bool walking = Vec3::SqrMagnitude(move) > 0.01f;
    if (walking) {
        const float heading = std::atan2(move.x, move.z) * Mathf::Rad2Deg;
        const float now = transform()->EulerAngles().y;
        transform()->SetEulerAngles({0, ApproachAngle(now, heading, dt * 12.0f), 0});
    }
    if (auto* animator = GetComponentInChildren<Animator>()) {
        animator->SetBool("Walking", walking);
        // With the default speeds running gives 9 / 4.5 = 2.
        animator->SetFloat("Movement Multiplier", walking ? speed / walkSpeed : 1.0f);
    }
}

}  // namespace content::city
