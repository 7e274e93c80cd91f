#include "city/onfoot/ThirdPersonCharacter.h"

#include <cmath>
#include <utility>

#include "city/core/CityPrefs.h"
#include "city/core/SaveSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
constexpr int kForwardHash = Animator::StringToHash(ThirdPersonCharacter::kForward);
constexpr int kTurnHash = Animator::StringToHash(ThirdPersonCharacter::kTurn);
constexpr int kCrouchHash = Animator::StringToHash(ThirdPersonCharacter::kCrouch);
constexpr int kOnGroundHash = Animator::StringToHash(ThirdPersonCharacter::kOnGround);
constexpr int kJumpHash = Animator::StringToHash(ThirdPersonCharacter::kJump);
constexpr int kJumpLegHash = Animator::StringToHash(ThirdPersonCharacter::kJumpLeg);
// Where the ground ray starts above the feet, so a step onto a kerb still finds the kerb.
constexpr float kRayLift = 0.1f;
// Below this horizontal speed (m/s) the body counts as standing.
constexpr float kMovingSpeed = 0.05f;
}  // namespace

Rigidbody* ThirdPersonCharacter::Body() const { return static_cast<Rigidbody*>(body.Get()); }
CapsuleCollider* ThirdPersonCharacter::Capsule() const { return static_cast<CapsuleCollider*>(capsule.Get()); }
Animator* ThirdPersonCharacter::GetAnimator() const { return static_cast<Animator*>(animator.Get()); }

void ThirdPersonCharacter::Awake() {
    if (auto* b = GetComponent<Rigidbody>()) {
        body = b;
        // The body turns only as the character turns it.
        b->constraints = RigidbodyConstraints::FreezeRotation;
    }
    if (auto* c = GetComponent<CapsuleCollider>()) {
        capsule = c;
        standingHeight = uncrouchedHeight = c->height;
        uncrouchedCenter = c->center;
    }
    Animator* a = GetComponent<Animator>();
    if (!a) a = GetComponentInChildren<Animator>();
    if (a) animator = a;
    if (!m_AudioSource)
        if (auto* s = GetComponent<AudioSource>()) m_AudioSource = s;
    groundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonCharacter::Start() {
    if (GameObject* h = GameObject::FindWithTag("Hospital")) HospitalTimeLine = h;
    PlaceAtReturnPoint();
}

void ThirdPersonCharacter::PlaceAtReturnPoint() {
    const std::string scene = SceneManager::ActiveSceneName();
    const SaveSystem* save = SaveSystem::instance.Get();
    if (save && save->saved && (scene == "City" || scene == "City Night")) {
        transform()->SetPosition(save->pos);
        if (Rigidbody* b = Body()) b->SetVelocity({0, 0, 0});
        Physics::SyncTransforms();
        placedAtReturnPoint = true;
    }
    const auto key = CityPrefs::ShowHospitalAnimation.name;
    if (PlayerPrefs::GetString(key, CityPrefs::ShowHospitalAnimation.absent) == "true") {
        if (GameObject* h = HospitalTimeLine.Get())
            if (auto* director = h->GetComponent<PlayableDirector>()) director->SetEnabled(true);
        PlayerPrefs::SetString(key, "false");
    }
}

void ThirdPersonCharacter::Move(Vector3 move, bool crouch, bool jump) {
    const float dt = Time::fixedDeltaTime;
    // Someone sitting or lying down (a boat's bench, the bath) stays put until the pose ends.
    if (const Animator* a = GetAnimator())
        if (const AnimatorState* s = a->CurrentState(0); s && (s->motion == RigMotion::Sit || s->motion == RigMotion::Lie)) {
            move = Vector3(0.0f);
            crouch = jump = false;
        }
    if (Vec3::SqrMagnitude(move) > 1.0f) move = Vec3::Normalize(move);
    Vector3 local = transform()->InverseTransformDirection(move);
    CheckGroundStatus();
    local = Vec3::ProjectOnPlane(local, groundNormal);
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    ApplyExtraTurnRotation(dt);
    if (grounded) HandleGroundedMovement(crouch, jump);
    else HandleAirborneMovement(dt);
    ScaleCapsuleForCrouching(crouch);
    UpdateAnimator();
}

void ThirdPersonCharacter::CheckGroundStatus() {
    // From just above the bottom of the capsule, wherever the capsule sits on the figure.
    const CapsuleCollider* c = Capsule();
    const float bottom = c ? c->center.y - c->height * 0.5f : 0.0f;
    const Vector3 from = transform()->Position() + Vector3(0, bottom + kRayLift, 0);
    RaycastHit hit;
    if (Physics::Raycast(from, Vector3(0, -1, 0), hit, kRayLift + groundCheckDistance)) {
        groundNormal = hit.normal;
        grounded = true;
    } else {
        grounded = false;
        groundNormal = Vector3(0, 1, 0);
    }
}

void ThirdPersonCharacter::ApplyExtraTurnRotation(float dt) {
    // Standing it turns on the spot more slowly than it swings round while running.
    const float turnSpeed = Mathf::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, std::fabs(forwardAmount));
    const float degrees = turnAmount * Mathf::Rad2Deg;
    const float step = Mathf::Clamp(degrees, -turnSpeed * dt, turnSpeed * dt);
    if (std::fabs(step) > 1e-4f) transform()->SetRotation(Quat::Euler(0, step, 0) * transform()->Rotation());
}

float ThirdPersonCharacter::SpeedMultiplier() const {
    if (crouching) return m_CrouchSpeedMultiplier;
    return m_Running ? m_RunSpeedMultiplier : 1.0f;
}

void ThirdPersonCharacter::HandleGroundedMovement(bool crouch, bool jump) {
    Rigidbody* b = Body();
    if (!b) return;
    Vector3 v = b->Velocity();
    // It goes where it faces: turning first, then running, as a person does.
    float speed = m_MoveSpeed * std::max(0.0f, forwardAmount) * SpeedMultiplier();
    if (const Animator* a = GetAnimator())
        if (const AnimatorState* s = a->CurrentState(0); s && s->motion == RigMotion::Swim) speed *= m_SwimSpeedMultiplier;
    const Vector3 ahead = Vec3::Normalize(Vec3::ProjectOnPlane(transform()->Forward(), groundNormal)) * speed;
    v.x = ahead.x;
    v.z = ahead.z;
    if (jump && !crouch && !crouching) {
        v.y = m_JumpPower;
        grounded = false;
        // Right after take-off the ground is still under the feet: look for it only a little way.
        groundCheckDistance = 0.1f;
    } else if (v.y > 0.0f && ahead.y <= 0.0f) {
        v.y = std::min(v.y, std::max(0.0f, ahead.y));  // no hop off the top of a slope
    }
    b->SetVelocity(v);
}

void ThirdPersonCharacter::HandleAirborneMovement(float dt) {
    Rigidbody* b = Body();
    if (!b) return;
    Vector3 v = b->Velocity();
    v += Physics::gravity * (m_GravityMultiplier - 1.0f) * dt;
    b->SetVelocity(v);
    groundCheckDistance = v.y < 0.0f ? m_GroundCheckDistance : 0.01f;
}

bool ThirdPersonCharacter::HeadroomBlocked() const {
    const CapsuleCollider* c = Capsule();
    if (!c) return false;
    const float r = c->radius * 0.5f;
    RaycastHit hit;
    const Vector3 from = transform()->Position() + Vector3(0, c->center.y - c->height * 0.5f + c->radius, 0);
    return Physics::SphereCast(from, r, Vector3(0, 1, 0), hit, uncrouchedHeight - c->radius - r);
}

void ThirdPersonCharacter::ScaleCapsuleForCrouching(bool crouch) {
    CapsuleCollider* c = Capsule();
    if (!c) {
        crouching = grounded && crouch;
        return;
    }
    if (grounded && crouch) {
        if (crouching) return;
        uncrouchedHeight = c->height;
        uncrouchedCenter = c->center;
        c->height = uncrouchedHeight * 0.5f;
        c->center = uncrouchedCenter * 0.5f;
        crouching = true;
    } else if (crouching && !HeadroomBlocked()) {
        // Up only where there is room to stand: under a low roof it stays down.
        c->height = uncrouchedHeight;
        c->center = uncrouchedCenter;
        crouching = false;
    }
}

void ThirdPersonCharacter::UpdateAnimator() {
    Animator* a = GetAnimator();
    if (!a) return;
    // The rig's stride quickens with the speed: a creep crouching, a sprint with the run key.
    a->SetFloat(kForwardHash, forwardAmount * (crouching ? m_CrouchSpeedMultiplier * 2.0f : SpeedMultiplier()));
    a->SetFloat(kTurnHash, turnAmount);
    a->SetBool(kCrouchHash, crouching);
    a->SetBool(kOnGroundHash, grounded);
    a->speed = grounded && forwardAmount > 0.0f ? m_AnimSpeedMultiplier : 1.0f;
    if (!grounded)
        if (const Rigidbody* b = Body()) a->SetFloat(kJumpHash, b->Velocity().y);
    // Which leg leads when leaving the ground, from where the stride is.
    const float cycle = std::fmod(m_StepCycle / std::max(0.01f, m_StepInterval), 1.0f);
    a->SetFloat(kJumpLegHash, (cycle < 0.5f ? 1.0f : -1.0f) * forwardAmount);
}

void ThirdPersonCharacter::FixedUpdate() {
    const Rigidbody* b = Body();
    const Vector3 v = b ? b->Velocity() : Vector3(0.0f);
    ProgressStepCycle(std::sqrt(v.x * v.x + v.z * v.z));
}

void ThirdPersonCharacter::ProgressStepCycle(float speed) {
    if (!crouching && speed > kMovingSpeed) m_StepCycle += speed * Time::fixedDeltaTime;
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    if (footsSoundActive && grounded) PlayFootStepAudio();
}

void ThirdPersonCharacter::PlayFootStepAudio() {
    AudioSource* source = m_AudioSource.Get();
    const int n = static_cast<int>(m_FootstepSounds.size());
    if (!source || n == 0) return;
    if (n == 1) {
        // One clip: that clip every time, there is nothing to vary.
        source->clip = m_FootstepSounds[0];
        source->PlayOneShot(source->clip);
        return;
    }
    const int i = Random::Range(1, n);
    source->clip = m_FootstepSounds[static_cast<std::size_t>(i)];
    source->PlayOneShot(source->clip);
    // The clip just played goes to the front, out of the next draw.
    std::swap(m_FootstepSounds[static_cast<std::size_t>(i)], m_FootstepSounds[0]);
}
