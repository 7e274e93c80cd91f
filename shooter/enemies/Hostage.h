#pragma once
// A hostage among the enemies: kneels (or stands) with its hands up and stands when the player
// comes near. Hitting one, by a bullet or a blast, loses the level.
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

class Hostage : public engine::Component, public ICanTakeDamage {
public:
    enum class START_STATE { Stand = 0, Crouch = 1 };

    START_STATE startState = START_STATE::Crouch;
    float activeWhenPlayerNear = 2.0f;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::AudioClipPtr> soundDie;
    float soundDieVolume = 0.5f;
    engine::Template bloodFX;
    bool isDead = false;
    engine::Ref<engine::GameObject> vcamFront;

    void TakeDamage(int damage, engine::Vector2 force, engine::GameObject* instigator,
                    engine::Vector3 hitPoint) override;

    void Awake() override;
    void Start() override;

private:
    engine::Routine Waiting();
};
