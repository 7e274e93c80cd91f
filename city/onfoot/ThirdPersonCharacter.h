#pragma once
// The on-foot player's body: a rigid body with a capsule that turns towards where it is asked to
// go, runs, jumps, crouches (the capsule halves, and stays low under a ceiling) and checks the
// ground below it. It tells its animator (a procedural person rig walks, runs, jumps, crouches,
// swims and sits from it), plays footsteps that never repeat a clip twice in a row, and when it
// starts in a city scene it puts the player back where they left the city.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

class ThirdPersonCharacter : public engine::Component {
public:
    // Animator parameters the rig and the content read.
    static constexpr const char* kForward = "Forward";
    static constexpr const char* kTurn = "Turn";
    static constexpr const char* kCrouch = "Crouch";
    static constexpr const char* kOnGround = "OnGround";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kJumpLeg = "JumpLeg";

    // Editor: tuning.
    float m_MovingTurnSpeed = 360.0f;      // degrees per second at full speed
    float m_StationaryTurnSpeed = 180.0f;  // degrees per second standing
    float m_JumpPower = 6.0f;              // metres per second upwards
    float m_GravityMultiplier = 2.0f;      // in the air: a snappier fall than a thrown stone's
    float m_MoveSpeed = 5.0f;              // metres per second at full input
    float m_CrouchSpeedMultiplier = 0.45f;
    float m_SwimSpeedMultiplier = 0.5f;  // in a swimming state
    float m_RunSpeedMultiplier = 1.6f;   // with the run key held, upright on the ground
    bool m_Running = false;              // set by the input each physics step
    float m_GroundCheckDistance = 0.3f;
    float m_AnimSpeedMultiplier = 1.0f;  // how fast the legs go on the ground (a heavy load slows the stride)

    // The hospital's timeline, played once after coming back from the hospital.
    engine::Ref<engine::GameObject> HospitalTimeLine;
    float m_StepInterval = 1.6f;   // metres of walking between footsteps
    bool footsSoundActive = true;  // off while swimming
    std::vector<engine::AudioClipPtr> m_FootstepSounds;
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    engine::Ref<engine::AudioSource> m_AudioSource;

    // One physics step of movement: `move` in world space (length up to 1), and the two buttons.
    void Move(engine::Vector3 move, bool crouch, bool jump);
    // A footstep clip now: one drawn from the list but the first, then swapped to the front.
    void PlayFootStepAudio();
    // The step cycle, advanced by `speed` over one physics step (footsteps as it passes a step).
    void ProgressStepCycle(float speed);

    bool IsGrounded() const { return grounded; }
    bool IsCrouching() const { return crouching; }
    float ForwardAmount() const { return forwardAmount; }
    float TurnAmount() const { return turnAmount; }
    bool PlacedAtReturnPoint() const { return placedAtReturnPoint; }
    // The capsule's height when the character was made (others shorten it to swim).
    float StandingHeight() const { return standingHeight; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    float SpeedMultiplier() const;
    void PlaceAtReturnPoint();
    void CheckGroundStatus();
    void ApplyExtraTurnRotation(float dt);
    void HandleGroundedMovement(bool crouch, bool jump);
    void HandleAirborneMovement(float dt);
    void ScaleCapsuleForCrouching(bool crouch);
    bool HeadroomBlocked() const;
    void UpdateAnimator();
    engine::Rigidbody* Body() const;
    engine::CapsuleCollider* Capsule() const;
    engine::Animator* GetAnimator() const;

    bool grounded = true;
    bool crouching = false;
    bool placedAtReturnPoint = false;
    float forwardAmount = 0.0f;
    float turnAmount = 0.0f;
    float groundCheckDistance = 0.3f;  // the tuned distance, shortened right after a jump
    engine::Vector3 groundNormal{0.0f, 1.0f, 0.0f};
    float standingHeight = 1.8f;
    // The capsule as it was before crouching halved it.
    float uncrouchedHeight = 1.8f;
    engine::Vector3 uncrouchedCenter{0.0f, 0.9f, 0.0f};
    engine::Ref<engine::Component> body, capsule, animator;
};
