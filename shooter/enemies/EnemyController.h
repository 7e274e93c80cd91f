#pragma once
// An enemy: stands, crouches or lies prone; may change its stance or step aside when the player
// comes near; dies from one hit. One the crosshair passed over and left alive shoots the player in
// a short slow-motion shot from behind its shoulder.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/time/Routine.h"
#include "shooter/enemies/ICanTakeDamage.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class EnemyController : public engine::Component, public ICanTakeDamage {
public:
    enum class START_STATE { Stand = 0, Crouch = 1, Prone = 2 };
    enum class MOVING { None = 0, toProne = 1, toCrouch = 2, toStand = 3, toRightSide = 4, toLeftSide = 5 };

    START_STATE startState = START_STATE::Stand;
    MOVING action = MOVING::None;
    float activeWhenPlayerNear = 1.5f;
    float moveDistance = 2.0f;
    float moveSpeed = 2.0f;  // units per real-time second
    engine::Ref<engine::Animator> anim;
    bool isDead = false;
    engine::Ref<engine::GameObject> muzzleFX;
    engine::Ref<engine::GameObject> vcamBack;
    engine::AudioClipPtr soundFire;
    float soundFireVolume = 0.6f;
    std::vector<engine::AudioClipPtr> soundDie;
    float soundDieVolume = 0.5f;
    engine::Template bloodFX;

    void TakeDamage(int damage, engine::Vector2 force, engine::GameObject* instigator,
                    engine::Vector3 hitPoint) override;
    void Shoot();
    bool IsShooting() const { return shooting; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine Waiting();
    engine::Routine ShootBack();
    engine::Routine LookAtPlayer();
    bool shooting = false;
};
