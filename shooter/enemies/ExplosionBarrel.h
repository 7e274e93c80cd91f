#pragma once
// An explosive barrel: the first hit sets it off, once. The blast hurts everything that can take
// damage within its radius, so barrels close together go up in a chain; the player is not hurt.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "shooter/enemies/ICanTakeDamage.h"

class ExplosionBarrel : public engine::Component, public ICanTakeDamage {
public:
    float radius = 5.0f;
    engine::Template explosionFX;
    engine::AudioClipPtr sound;
    bool isWorked = false;

    void TakeDamage(int damage, engine::Vector2 force, engine::GameObject* instigator,
                    engine::Vector3 hitPoint) override;
};
