#pragma once
// On the player's car: a flash where it strikes a prop ("udar") or another vehicle, and damage
// to the bar when a fast vehicle hits the car the player is driving.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CarKyanq;

class UdarParticl : public engine::Component {
public:
    ENGINE_METHODS(UdarParticl, {"HideFlare", &UdarParticl::HideFlare})

    static constexpr float kHit = 0.025f;
    static constexpr float kHitSpeed = 6.0f;  // m/s of the other body that counts as a hit

    // Editor.
    engine::GameObject* flare = nullptr;

    // Code.
    engine::Ref<CarKyanq> carKyanq;

    // Whether the player (tag "dambul") rides in this car.
    bool PlayerDriving() const;
    void HideFlare();

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};
