#pragma once
// A person who turns to face the player coming near, and staggers aside when bumped (by the
// player or a car): a hit reaction, a small step away, and two seconds without a body to bump.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class LookAtBehaviour1 : public engine::Component {
public:
    ENGINE_METHODS(LookAtBehaviour1, {"CollidTrue", &LookAtBehaviour1::CollidTrue})

    float EnemyDistanceRun = 4.0f;
    engine::Transform* target = nullptr;  // the player: found by the tag "dambul" when empty

    int Hits() const { return hits; }
    void CollidTrue();

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::GameObject> player;
    int hits = 0;
};
