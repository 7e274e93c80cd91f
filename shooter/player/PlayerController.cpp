/*
 * Runs the player along x and takes it through action segments. Update moves it from velocity and
 * the ground found by CheckGround. A trigger calls MotionAction, which slows time, loads the gun
 * and lets SetVCam(2) start a look, slide or jump routine; that routine ends the segment with
 * SetVCam(1), which locks the gun again. camNo holds the wanted view and SwitchCam, called at once
 * or a moment later, shows it. Die and Gameover stop the routines, so that none of them can bring
 * back the running view.
 */
#include "shooter/player/PlayerController.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/RealTime.h"
#include "shooter/flow/Show.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/ActionTrigger.h"
#include "shooter/player/PlayerGun.h"
#include "shooter/player/UIBulletHolder.h"

namespace {
constexpr float kNormalPhysicsStep = 0.02f;

struct Hashes {
    int speed = engine::Animator::StringToHash("speed");
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int heightSpeed = engine::Animator::StringToHash("height speed");
    int isSliding = engine::Animator::StringToHash("isSliding");
    int isDead = engine::Animator::StringToHash("isDead");
    int looking = engine::Animator::StringToHash("looking");
    int shoot = engine::Animator::StringToHash("shoot");
    int die = engine::Animator::StringToHash("die");
};
// Hashed once, on first use, so the animator calls in Update do not hash strings every frame.
const Hashes& H() {
    static const Hashes h;
    return h;
}

bool Playing() {
    const GameManager* game = GameManager::Instance.Get();
    return game && game->gameState == GameManager::GameState::Playing;
}

void NormalSpeed() {
    engine::Time::timeScale = 1.0f;
    engine::Time::fixedDeltaTime = kNormalPhysicsStep;
}
}  // namespace

engine::CharacterController* PlayerController::characterController() const {
    return controller.Get();
}

void PlayerController::Awake() {
    transform()->SetForward(engine::Vec3::forward);
    Show(bloodFX, false);
    playerGun = GetComponent<PlayerGun>();
    controller = GetComponent<engine::CharacterController>();
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>();
    }
    Show(vcam1, true);
    for (const auto* cam : {&vcam2LookRight, &vcam2LookLeft, &vcam2JumpLeft, &vcam2JumpRight, &vcam2SlideLeft,
                            &vcam2SlideRight, &vcam3, &vcamFinish}) {
        Show(*cam, false);
    }
}

void PlayerController::Update() {
    const float dt = engine::Time::deltaTime;
    transform()->SetForward(engine::Vec3::right);
    velocity.x = engine::Mathf::SmoothDamp(velocity.x, moveSpeed * horizontalInput, velocityXSmoothing, 0.1f,
                                           engine::Mathf::Infinity, dt);
    CheckGround();
    if (isGrounded && velocity.y < 0.0f) {
        velocity.y = 0.0f;
    } else {
        velocity.y += gravity * dt;
    }
    // Only x is cleared, after the damping has set it, so a dead or waiting player in the air
    // still falls.
    if (!isPlaying || isDead) {
        velocity.x = 0.0f;
    }
    engine::Vector3 move(velocity.x, velocity.y, 0.0f);
    // The cross product turns the ground normal into the direction along the slope. With forward
    // along +z, a 30 degree rise has the normal (-0.5, 0.87, 0) and gives (0.87, 0.5, 0), so at
    // speed 5 the move is about (4.3, 2.5): the same speed, tilted. Up to half a degree the ground
    // counts as flat.
    if (isGrounded && engine::Vec3::Angle(groundHit.normal, engine::Vec3::up) > 0.5f) {
        // Along the slope, so running up or down it keeps the feet on it.
        move = engine::Vec3::Cross(groundHit.normal, engine::Vec3::forward) * velocity.x;
    }
    if (engine::CharacterController* cc = controller.Get()) {
        cc->Move(move * dt);
    }
    if (engine::Animator* a = anim.Get()) {
        a->SetFloat(H().speed, std::fabs(velocity.x));
        a->SetBool(H().isGrounded, isGrounded);
        a->SetFloat(H().heightSpeed, velocity.y);
        a->SetBool(H().isSliding, isSliding);
        a->SetBool(H().isDead, isDead);
    }
}

void PlayerController::CheckGround() {
    if (prepareToDie) {
        return;  // the death shot freezes what the feet knew
    }
    isGrounded = false;
    // A rising player does not count as grounded; without this the ground just below would end a
    // jump as it begins.
    if (velocity.y > 0.1f) {
        return;
    }
    engine::CharacterController* cc = controller.Get();
    if (!cc) {
        return;
    }
    const engine::Vector3 at = transform()->Position();
    engine::RaycastHit hit;
    // The sphere starts one unit above the player's position and is a little narrower than the
    // controller. It can also find ground somewhat below the feet, so the height test decides:
    // with a skin width of 0.08, a hit up to 0.18 below counts as standing. On a miss groundHit
    // keeps its old values.
    if (engine::Physics::SphereCast(at + engine::Vec3::up, 0.9f * cc->radius, engine::Vec3::down, hit, 1.0f,
                                    layerAsGround, engine::QueryTriggerInteraction::Ignore)) {
        groundHit.point = hit.point;
        groundHit.normal = hit.normal;
        isGrounded = at.y - hit.point.y <= cc->skinWidth + 0.1f;
    }
}

void PlayerController::MotionAction(ActionTrigger* action) {
    // A player being shot or already down starts no new segment: its time scale is the death shot's.
    if (!action || isDead || prepareToDie) {
        return;
    }
    currentTrigger = action;
    engine::Time::timeScale = slowMotion;
    // The physics step shrinks with time: 0.02 at scale 0.3 becomes 0.006 game seconds, still 0.02
    // of real time, so physics runs as often as before.
    engine::Time::fixedDeltaTime = kNormalPhysicsStep * engine::Time::timeScale;
    SetVCam(2);
    if (UIBulletHolder* bullets = UIBulletHolder::Instance.Get()) {
        bullets->Setup();
    }
    if (PlayerGun* gun = playerGun.Get()) {
        gun->Init(action->Bullets());
    }
    // The gun is loaded first and released a quarter of a second later, under the name listed in
    // ENGINE_METHODS.
    Invoke("AllowShooting", 0.25f);
}

// View 1 ends a segment, 2 starts the motion of currentTrigger, which must be set by then, and 3
// is the death view. Views 1 and 2 leave the camera change to a delayed SwitchCam; 3 changes it at
// once.
void PlayerController::SetVCam(int no) {
    camNo = no;
    if (no == 1) {
        currentTrigger.Reset();
        if (PlayerGun* gun = playerGun.Get()) {
            gun->allowShooting = false;
        }
        if (engine::GameObject* holder = characterHolder.Get()) {
            holder->transform()->SetLocalRotation(engine::Quat::identity);
        }
    } else if (no == 2) {
        if (const ActionTrigger* trigger = currentTrigger.Get()) {
            const ShootingActions a = trigger->motionAction;
            if (IsLook(a)) {
                Look();
            } else if (IsJump(a)) {
                Jump();
            } else {
                Slide();
            }
        }
    } else if (no == 3) {
        currentTrigger.Reset();
        SwitchCam();
    }
    if (no == 1 || no == 2) {
        Invoke("SwitchCam", no == 2 ? 0.1f : 0.05f);
    }
}

engine::GameObject* PlayerController::ActionCamera(ShootingActions action) const {
    switch (action) {
        case ShootingActions::LookRight: return vcam2LookRight.Get();
        case ShootingActions::LookLeft: return vcam2LookLeft.Get();
        case ShootingActions::JumpRight: return vcam2JumpRight.Get();
        case ShootingActions::JumpLeft: return vcam2JumpLeft.Get();
        case ShootingActions::SlidingRight: return vcam2SlideRight.Get();
        case ShootingActions::SlidingLeft: return vcam2SlideLeft.Get();
    }
    return nullptr;
}

// Reads camNo when it runs, not when it was scheduled, so a late call shows the latest view: one
// still pending when Die asks for view 3 shows view 3.
void PlayerController::SwitchCam() {
    Show(vcam1, camNo == 1);
    Show(vcam3, camNo == 3);
    if (camNo == 2) {
        if (const ActionTrigger* trigger = currentTrigger.Get()) {
            if (engine::GameObject* cam = ActionCamera(trigger->motionAction)) {
                cam->SetActive(true);
            }
        }
        return;
    }
    for (const auto* cam :
         {&vcam2LookRight, &vcam2LookLeft, &vcam2JumpLeft, &vcam2JumpRight, &vcam2SlideLeft, &vcam2SlideRight}) {
        Show(*cam, false);
    }
}

void PlayerController::AllowShooting() {
    if (PlayerGun* gun = playerGun.Get()) {
        gun->allowShooting = true;
    }
}

void PlayerController::Shoot() {
    PlayerGun* gun = playerGun.Get();
    if (gun && gun->Shot()) {
        if (engine::Animator* a = anim.Get()) {
            a->SetTrigger(H().shoot);
        }
    }
}

void PlayerController::Jump() {
    const ActionTrigger* trigger = currentTrigger.Get();
    if (!Playing() || !isGrounded || !trigger) {
        return;
    }
    StartCoroutine("Jump", JumpRoutine(trigger->motionAction));
}

void PlayerController::Slide() {
    StartCoroutine("Slide", LookRoutine(currentTrigger, true));
}

void PlayerController::Look() {
    StartCoroutine("Look", LookRoutine(currentTrigger, false));
}

void PlayerController::SetHolderMirrored(bool mirrored) {
    if (engine::GameObject* holder = characterHolder.Get()) {
        holder->transform()->SetLocalScale(mirrored ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
    }
}

// Serves both looks and slides: holds the pose until the player is activeDistance away from the
// trigger, then returns to normal speed and view 1.
engine::Routine PlayerController::LookRoutine(engine::Ref<ActionTrigger> trigger, bool sliding) {
    const ActionTrigger* t = trigger.Get();
    if (!t) {
        co_return;
    }
    // Copied before the first wait, so the routine does not need the trigger or currentTrigger
    // later.
    const ShootingActions action = t->motionAction;
    const engine::Vector3 centre = t->transform()->Position();
    const float distance = t->activeDistance;
    const bool mirrored = action == ShootingActions::LookRight || action == ShootingActions::SlidingRight;
    // isSliding reaches the animator through Update; looking has no field of its own, so it is set
    // directly.
    if (sliding) {
        isSliding = true;
    } else if (engine::Animator* a = anim.Get()) {
        a->SetBool(H().looking, true);
    }
    if (mirrored) {
        SetHolderMirrored(true);
    }
    // From the centre, 15 units at the run speed of 5 take 3 game seconds, which is 10 real
    // seconds at scale 0.3.
    while (engine::Vec3::Distance(centre, transform()->Position()) < distance) {
        co_await engine::NextFrame();
    }
    // The death shot keeps the pose, the time scale and the camera as they are.
    if (prepareToDie) {
        co_return;
    }
    if (sliding) {
        isSliding = false;
    } else if (engine::Animator* a = anim.Get()) {
        a->SetBool(H().looking, false);
    }
    if (mirrored) {
        SetHolderMirrored(false);
    }
    if (isDead) {
        co_return;
    }
    NormalSpeed();
    SetVCam(1);
}

engine::Routine PlayerController::JumpRoutine(ShootingActions action) {
    SoundManager::PlaySfx(soundJump);
    isGrounded = false;
    // The launch speed that just reaches jumpHeightMax: with gravity -35 and height 2 it is the
    // root of 140, about 11.8. For a positive height gravity must be negative, or the root gives
    // NaN.
    velocity.y = std::sqrt(-2.0f * gravity * jumpHeightMax);
    engine::CharacterController* cc = controller.Get();
    velocity.x = cc ? cc->velocity().x : velocity.x;
    if (cc) {
        // Started from a trigger, that is within a physics step: its delta is the step's.
        const float dt = engine::Time::inFixedTimeStep ? engine::Time::fixedDeltaTime : engine::Time::deltaTime;
        cc->Move(engine::Vector3(velocity.x, velocity.y, 0.0f) * dt);
    }
    const engine::Vector3 lean =
        action == ShootingActions::JumpRight ? engine::Vector3(0, 75, 30) : engine::Vector3(0, -75, -30);
    // The lean takes half a second of real time, whatever the slow motion.
    float amount = 0.0f;
    for (;;) {
        amount = engine::Mathf::Clamp01(amount + RealFrameTime() * 2.0f);
        // Applied before the test below, so the last pass sets the full lean.
        if (engine::GameObject* holder = characterHolder.Get()) {
            holder->transform()->SetLocalRotation(engine::Quat::Euler(lean * amount));
        }
        if (amount >= 1.0f) {
            break;
        }
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(1.0f);
    // Landing counts only after the wait above, even if the feet touch down earlier.
    while (!isGrounded) {
        co_await engine::NextFrame();
    }
    engine::Time::timeScale = 1.0f;
    SetVCam(1);
}

void PlayerController::PrepareToDie() {
    // From here MotionAction starts nothing, CheckGround holds its last answer and LookRoutine
    // leaves without restoring anything.
    prepareToDie = true;
    velocity = {0.0f, 0.0f};
}

void PlayerController::Die() {
    // A second hit must not play the death or report GameOver again.
    if (isDead) {
        return;
    }
    Show(bloodFX, true);
    // Stopped before the death view is set: a look or jump still waiting could later put time
    // scale 1 and view 1 over it.
    StopAllCoroutines();
    SetVCam(3);
    SoundManager::PlayRandomSfx(soundDie);
    isDead = true;
    if (engine::Animator* a = anim.Get()) {
        a->SetTrigger(H().die);
    }
    if (GameManager* game = GameManager::Instance.Get()) {
        game->GameOver();
    }
}

void PlayerController::LeaveActionSegment() {
    CancelInvoke("SwitchCam");
    // A release still pending would unlock the gun after Gameover has locked it.
    CancelInvoke("AllowShooting");
    currentTrigger.Reset();
    SetHolderMirrored(false);
    if (engine::GameObject* holder = characterHolder.Get()) {
        holder->transform()->SetLocalRotation(engine::Quat::identity);
    }
    // vcam1 and vcam3 are left alone, so a death view stays up.
    for (const auto* cam :
         {&vcam2LookRight, &vcam2LookLeft, &vcam2JumpLeft, &vcam2JumpRight, &vcam2SlideLeft, &vcam2SlideRight}) {
        Show(*cam, false);
    }
}

void PlayerController::Gameover() {
    StopAllCoroutines();
    if (PlayerGun* gun = playerGun.Get()) {
        gun->allowShooting = false;
    }
    if (engine::Animator* a = anim.Get()) {
        a->SetBool(H().looking, false);
        a->applyRootMotion = true;
    }
    isSliding = false;
    velocity.x = 0.0f;
    isPlaying = false;
    // A segment cut short by the end of the level leaves no side camera or lean behind.
    LeaveActionSegment();
}

void PlayerController::OnTriggerEnter(engine::Collider* other) {
    if (!other || isDead || !other->gameObject()->CompareTag("Finish")) {
        return;
    }
    if (GameManager* game = GameManager::Instance.Get()) {
        game->FinishGame();
    }
    // Shown outside the camNo views; SwitchCam does not hide it.
    Show(vcamFinish, true);
    isPlaying = false;
}
