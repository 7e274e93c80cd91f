#pragma once
// The running player of a shooting level: runs right by itself on a character controller with its
// own gravity; at action triggers it drops into slow motion, looks, jumps or slides to one side
// with the matching camera and shoots through the crosshair; it dies when an enemy shoots back.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "shooter/player/ShootingActions.h"

namespace engine {
class Animator;
class CharacterController;
class GameObject;
}  // namespace engine

class ActionTrigger;
class PlayerGun;

class PlayerController : public engine::Component {
public:
    int playerID = 1;
    float slowMotion = 0.3f;
    engine::Ref<engine::GameObject> characterHolder;  // the visible model, mirrored and leant in actions
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> bloodFX;
    float moveSpeed = 5.0f;
    float gravity = -35.0f;
    float jumpHeightMax = 2.0f;
    int layerAsGround = ~0;

    engine::Vector2 velocity{0.0f};
    bool isGrounded = false;
    bool isPlaying = false;
    bool isDead = false;
    bool isSliding = false;
    bool prepareToDie = false;

    engine::Ref<engine::GameObject> vcam1;
    engine::Ref<engine::GameObject> vcam2LookRight;
    engine::Ref<engine::GameObject> vcam2LookLeft;
    engine::Ref<engine::GameObject> vcam2JumpLeft;
    engine::Ref<engine::GameObject> vcam2JumpRight;
    engine::Ref<engine::GameObject> vcam2SlideLeft;
    engine::Ref<engine::GameObject> vcam2SlideRight;
    engine::Ref<engine::GameObject> vcam3;
    engine::Ref<engine::GameObject> vcamFinish;

    engine::AudioClipPtr soundJump;
    std::vector<engine::AudioClipPtr> soundDie;

    float horizontalInput = 1.0f;
    float velocityXSmoothing = 0.0f;
    engine::Ref<PlayerGun> playerGun;
    engine::Ref<ActionTrigger> currentTrigger;
    int camNo = 1;
    struct GroundHit {
        engine::Vector3 point{0.0f};
        engine::Vector3 normal{0.0f, 1.0f, 0.0f};
    } groundHit;

    engine::CharacterController* characterController() const;

    void MotionAction(ActionTrigger* action);
    void SetVCam(int no);
    void SwitchCam();
    void AllowShooting();
    void Shoot();
    void Jump();
    void Slide();
    void Look();
    void PrepareToDie();
    void Die();
    void Gameover();
    void Play() { isPlaying = true; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    ENGINE_METHODS(PlayerController, {"SwitchCam", &PlayerController::SwitchCam},
                   {"AllowShooting", &PlayerController::AllowShooting})

private:
    void CheckGround();
    // Ends what an action segment left behind: the mirrored or leant model, the side cameras, the
    // pending camera switch and gun release.
    void LeaveActionSegment();
    void SetHolderMirrored(bool mirrored);
    engine::Routine LookRoutine(engine::Ref<ActionTrigger> trigger, bool sliding);
    engine::Routine JumpRoutine(ShootingActions action);
    engine::GameObject* ActionCamera(ShootingActions action) const;

    engine::Ref<engine::CharacterController> controller;
};
