#pragma once
// The shooter's poses, laid over the procedural rig's walk and idle from the animator's parameters:
// the player's gun hand, its turn to the side when looking, its tuck in the air, its slide on the
// back; enemies aiming while standing, crouching or lying prone; hostages kneeling or standing with
// their hands up; and the fall of anyone hit. Weights ease in and out on game time, so slow motion
// slows them as it slows everything.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class ProceduralRig;
}  // namespace engine

namespace content::shooter {

class ShooterPoses : public engine::Component {
public:
    enum class Role { Player, Enemy, Hostage };
    Role role = Role::Player;

    // Hooks into the rig and the animator on the same object.
    void Awake() override;
    void OnDestroy() override;

    // How far each pose has come in, 0..1 (for tests and the look book).
    float Weight(const char* pose) const;

private:
    void Apply(float dt);
    void Player(engine::ProceduralRig& rig, engine::Animator& a, float dt);
    void Enemy(engine::ProceduralRig& rig, engine::Animator& a, float dt);
    void Hostage(engine::ProceduralRig& rig, engine::Animator& a, float dt);
    void Fall(engine::ProceduralRig& rig, int kind, float w);
    void Aim(engine::ProceduralRig& rig, float w, float recoil);

    engine::Ref<engine::ProceduralRig> rigRef;
    engine::Ref<engine::Animator> animRef;
    float look = 0, slide = 0, air = 0, crouch = 0, prone = 0, stand = 0, dead = 0, recoil = 0;
    int fallKind = 1;
};

}  // namespace content::shooter
