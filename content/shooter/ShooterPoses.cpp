/*
 * Lays a character's poses over the pose the rig has just made. Awake stores the rig and the
 * animator and hangs Apply on the rig's onPosed callback; Apply works out the recoil and then runs
 * the method for the role. That method eases the weights kept in the component towards what the
 * animator says and bends the joints by them. Turns of the same joint build on one another, so the
 * order of the calls decides which pose wins.
 */
#include "content/shooter/ShooterPoses.h"

#include <cstring>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/scene/GameObject.h"

namespace content::shooter {
namespace {

using J = engine::ProceduralRig::Joint;
using engine::Vector3;

struct Hashes {
    int looking = engine::Animator::StringToHash("looking");
    int isSliding = engine::Animator::StringToHash("isSliding");
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int isDead = engine::Animator::StringToHash("isDead");
    int prone = engine::Animator::StringToHash("prone");
    int isCrouching = engine::Animator::StringToHash("isCrouching");
    int deadType = engine::Animator::StringToHash("deadType");
    int stand = engine::Animator::StringToHash("stand");
    int dead = engine::Animator::StringToHash("Dead");
    int recoil = engine::Animator::StringToHash("Recoil");
};
// Built on the first call, so the names are hashed once and not every frame. Dead and Recoil are
// compared with state names; the others are read as parameters.
const Hashes& H() {
    static const Hashes h;
    return h;
}

// Eases a weight towards its goal at `rate` per second of game time.
void Ease(float& w, bool on, float dt, float rate = 9.0f) {
    // Each step closes a share of the gap: at dt 0.05 and rate 9 a weight goes from 0 to 0.45,
    // then to about 0.70. The cap at 1 stops a long frame from overshooting the goal.
    const float goal = on ? 1.0f : 0.0f;
    w += (goal - w) * std::min(1.0f, dt * rate);
}

// Turns a part from the rig's pose of this frame towards `euler` by w.
void Turn(engine::ProceduralRig& rig, J joint, const Vector3& euler, float w) {
    // Eased weights creep towards zero, so a tiny rest is dropped here.
    if (w <= 0.001f) {
        return;
    }
    if (engine::Transform* t = rig.Part(joint)) {
        // Starts from the joint's current rotation, so a second turn covers what the first left:
        // two turns at 0.5 keep a quarter of the rig's pose, and one at 1 replaces everything
        // before it.
        t->SetLocalRotation(engine::Quat::Slerp(t->LocalRotation(), engine::Quat::Euler(euler), w));
    }
}

// Subtracts from the current position, so several calls in a frame add up. It counts on the rig
// setting the hips afresh before each round; otherwise the body would sink further every frame.
void LowerHips(engine::ProceduralRig& rig, float metres, float w) {
    if (engine::Transform* hips = rig.Part(J::Hips); hips && w > 0.001f) {
        hips->SetLocalPosition(hips->LocalPosition() - Vector3(0, metres * rig.size * w, 0));
    }
}

bool InState(const engine::Animator& a, int hash, int layer) {
    const engine::AnimatorState* s = a.CurrentState(layer);
    return s && s->nameHash == hash;
}

}  // namespace

void ShooterPoses::Awake() {
    auto* rig = GetComponent<engine::ProceduralRig>();
    animRef = GetComponent<engine::Animator>();
    rigRef = rig;
    if (rig) {
        // The callback holds a bare pointer to this component, which is why OnDestroy has to take
        // it off the rig. Without a rig nothing is hooked and no pose is applied.
        rig->onPosed = [this](float dt) { Apply(dt); };
    }
}

void ShooterPoses::OnDestroy() {
    // The rig may already be gone, so it is looked up again through the reference.
    if (engine::ProceduralRig* rig = rigRef.Get()) {
        rig->onPosed = nullptr;
    }
}

float ShooterPoses::Weight(const char* pose) const {
    const std::pair<const char*, float> all[] = {{"look", look},   {"slide", slide}, {"air", air},
                                                 {"crouch", crouch}, {"prone", prone}, {"stand", stand},
                                                 {"dead", dead},   {"recoil", recoil}};
    // Compares the text, not the pointers. An unknown name gives 0, the same as a pose that is
    // fully out.
    for (const auto& [name, w] : all) {
        if (std::strcmp(name, pose) == 0) {
            return w;
        }
    }
    return 0.0f;
}

void ShooterPoses::Apply(float dt) {
    engine::ProceduralRig* rig = rigRef.Get();
    engine::Animator* a = animRef.Get();
    if (!rig || !a) {
        return;
    }
    // The gun kicks for a moment after each shot.
    const int shootLayer = a->GetLayerIndex("Shoot");
    const bool kicking = shootLayer >= 0 && InState(*a, H().recoil, shootLayer);
    // Jumps to 1 while the state lasts, then falls in a straight line by 12 a second, gone in
    // about 0.08 s. It is set before the role methods because they pass it on to Aim.
    recoil = kicking ? 1.0f : std::max(0.0f, recoil - dt * 12.0f);
    switch (role) {
        case Role::Player:
            Player(*rig, *a, dt);
            break;
        case Role::Enemy:
            Enemy(*rig, *a, dt);
            break;
        case Role::Hostage:
            Hostage(*rig, *a, dt);
            break;
    }
}

// A full kick takes the right upper arm from -86 to -100 degrees and the left from -80 to -94, so
// both arms rise together.
void ShooterPoses::Aim(engine::ProceduralRig& rig, float w, float kick) {
    // Both hands on the gun, held out at shoulder height; the gun hand is the right.
    const float up = -86.0f - 14.0f * kick;
    Turn(rig, J::RightUpperArm, {up, -14.0f, 0}, w);
    Turn(rig, J::RightLowerArm, {0, 0, 0}, w);
    Turn(rig, J::LeftUpperArm, {up + 6.0f, 30.0f, 0}, w);
    Turn(rig, J::LeftLowerArm, {-25.0f, 0, 0}, w);
}

// Kinds 2 and 3 have their own falls; any other number, the default 1 included, lands on the back.
void ShooterPoses::Fall(engine::ProceduralRig& rig, int kind, float w) {
    if (kind == 2) {  // forwards, face down
        Turn(rig, J::Hips, {84, 0, 0}, w);
        Turn(rig, J::Head, {-40, 0, 0}, w);
        Turn(rig, J::LeftUpperArm, {-150, 0, -20}, w);
        Turn(rig, J::RightUpperArm, {-150, 0, 20}, w);
    } else if (kind == 3) {  // to the side, curled
        Turn(rig, J::Hips, {0, 0, 82}, w);
        Turn(rig, J::LeftUpperLeg, {-50, 0, 0}, w);
        Turn(rig, J::RightUpperLeg, {-40, 0, 0}, w);
        Turn(rig, J::LeftLowerLeg, {70, 0, 0}, w);
        Turn(rig, J::RightLowerLeg, {60, 0, 0}, w);
    } else {  // backwards, arms flung out
        Turn(rig, J::Hips, {-84, 0, 0}, w);
        Turn(rig, J::LeftUpperArm, {-20, 0, -75}, w);
        Turn(rig, J::RightUpperArm, {-20, 0, 75}, w);
        Turn(rig, J::Head, {20, 0, 0}, w);
    }
    // Straightens the trunk, so a twist left by aiming or sliding fades as the fall comes in.
    for (J j : {J::Spine, J::Chest}) {
        Turn(rig, j, {0, 0, 0}, w);
    }
    LowerHips(rig, 0.78f, w);
}

void ShooterPoses::Player(engine::ProceduralRig& rig, engine::Animator& a, float dt) {
    Ease(look, a.GetBool(H().looking), dt);
    Ease(slide, a.GetBool(H().isSliding), dt);
    // A slide rules out the tuck, so the two never head for full weight together.
    Ease(air, !a.GetBool(H().isGrounded) && !a.GetBool(H().isSliding), dt, 12.0f);
    Ease(dead, a.GetBool(H().isDead), dt, 6.0f);
    // The largest weight, not the sum, keeps this within 0..1: look 0.3 and slide 0.6 give 0.6,
    // leaving 0.4 for the running hold.
    const float action = std::max({look, slide, air});
    // Running: the gun held ready in the right hand, across the body.
    Turn(rig, J::RightUpperArm, {-40, -10, 0}, 1.0f - action);
    Turn(rig, J::RightLowerArm, {-60, 0, 0}, 1.0f - action);
    // Looking: the chest turns to the left (mirrored for the right) and the gun comes up.
    Turn(rig, J::Spine, {0, -40, 0}, look);
    Turn(rig, J::Chest, {0, -48, 0}, look);
    Turn(rig, J::Head, {0, -8, 0}, look);
    // In the air: knees tucked under the body.
    Turn(rig, J::LeftUpperLeg, {-75, 0, 0}, air);
    Turn(rig, J::RightUpperLeg, {-55, 0, 0}, air);
    Turn(rig, J::LeftLowerLeg, {95, 0, 0}, air);
    Turn(rig, J::RightLowerLeg, {80, 0, 0}, air);
    // Sliding: lying back on the hips, feet first, the chest turned to the side to aim.
    Turn(rig, J::Hips, {-62, 0, 0}, slide);
    Turn(rig, J::LeftUpperLeg, {-28, 0, 0}, slide);
    Turn(rig, J::RightUpperLeg, {-20, 0, 0}, slide);
    Turn(rig, J::LeftLowerLeg, {10, 0, 0}, slide);
    Turn(rig, J::RightLowerLeg, {25, 0, 0}, slide);
    // Comes after the look turns on the same joints, so a full slide overrides a full look.
    Turn(rig, J::Spine, {28, -30, 0}, slide);
    Turn(rig, J::Chest, {8, -45, 0}, slide);
    Turn(rig, J::Head, {18, -10, 0}, slide);
    LowerHips(rig, 0.72f, slide);
    // Follows the running hold, since both set the right arm, and fades with death so that Fall,
    // coming last, has the final word.
    Aim(rig, action * (1.0f - dead), recoil);
    Fall(rig, 1, dead);
}

void ShooterPoses::Enemy(engine::ProceduralRig& rig, engine::Animator& a, float dt) {
    const int deadType = a.GetInteger(H().deadType);
    // Keeps the last kind of fall, so the pose doesn't switch to another while the weight eases
    // out after deadType returns to 0.
    if (deadType > 0) {
        fallKind = deadType;
    }
    Ease(dead, deadType > 0, dt, 6.0f);
    Ease(prone, a.GetBool(H().prone) && deadType == 0, dt, 5.0f);
    // Prone wins when both flags are set.
    Ease(crouch, a.GetBool(H().isCrouching) && !a.GetBool(H().prone) && deadType == 0, dt, 6.0f);
    // Scales the living poses down as the fall comes in: at dead 0.25 a full crouch counts 0.75.
    const float alive = 1.0f - dead;
    // Crouching: down on the haunches, thighs level.
    Turn(rig, J::LeftUpperLeg, {-88, 0, -6}, crouch * alive);
    Turn(rig, J::RightUpperLeg, {-70, 0, 8}, crouch * alive);
    Turn(rig, J::LeftLowerLeg, {104, 0, 0}, crouch * alive);
    Turn(rig, J::RightLowerLeg, {95, 0, 0}, crouch * alive);
    Turn(rig, J::Spine, {14, 0, 0}, crouch * alive);
    LowerHips(rig, 0.44f, crouch * alive);
    // Prone: flat on the belly, head up, the gun reaching forwards along the ground.
    const float p = prone * alive;
    Turn(rig, J::Hips, {86, 0, 0}, p);
    Turn(rig, J::Spine, {0, 0, 0}, p);
    Turn(rig, J::Chest, {-6, 0, 0}, p);
    Turn(rig, J::LeftUpperLeg, {-4, 0, -8}, p);
    Turn(rig, J::RightUpperLeg, {-4, 0, 8}, p);
    Turn(rig, J::LeftLowerLeg, {0, 0, 0}, p);
    Turn(rig, J::RightLowerLeg, {0, 0, 0}, p);
    Turn(rig, J::Head, {-62, 0, 0}, p);
    LowerHips(rig, 0.8f, p);
    // Aims only as far as the enemy isn't prone. The prone arm turns come after it because they
    // share its joints.
    Aim(rig, (1.0f - p) * alive, recoil);
    Turn(rig, J::RightUpperArm, {-168, -6, 0}, p);
    Turn(rig, J::LeftUpperArm, {-160, 14, 0}, p);
    Turn(rig, J::LeftLowerArm, {-20, 0, 0}, p);
    Fall(rig, fallKind, dead);
}

void ShooterPoses::Hostage(engine::ProceduralRig& rig, engine::Animator& a, float dt) {
    Ease(stand, a.GetBool(H().stand), dt, 4.0f);
    // Death is read from the state playing on layer 0, not from a parameter as for the other
    // roles.
    Ease(dead, InState(a, H().dead, 0), dt, 6.0f);
    const float alive = 1.0f - dead;
    // With stand starting at 0, a hostage kneels fully from the first frame. Stand 0.25 and dead
    // 0.2 give 0.75 * 0.8 = 0.6.
    const float kneel = (1.0f - stand) * alive;
    // Hands up, both, whether kneeling or standing.
    Turn(rig, J::LeftUpperArm, {-160, 0, -22}, alive);
    Turn(rig, J::RightUpperArm, {-160, 0, 22}, alive);
    Turn(rig, J::LeftLowerArm, {-35, 0, 0}, alive);
    Turn(rig, J::RightLowerArm, {-35, 0, 0}, alive);
    Turn(rig, J::Head, {12, 0, 0}, alive);
    // Kneeling upright: thighs straight down, shins flat on the ground behind.
    Turn(rig, J::LeftUpperLeg, {0, 0, 0}, kneel);
    Turn(rig, J::RightUpperLeg, {0, 0, 0}, kneel);
    Turn(rig, J::LeftLowerLeg, {90, 0, 0}, kneel);
    Turn(rig, J::RightLowerLeg, {90, 0, 0}, kneel);
    Turn(rig, J::Hips, {0, 0, 0}, kneel);
    LowerHips(rig, 0.44f, kneel);
    Fall(rig, 3, dead);
}

}  // namespace content::shooter
