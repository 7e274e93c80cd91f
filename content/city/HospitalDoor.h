#pragma once
// The hospital's door in the city: walking into it, or pressing the "ENTER HOSPITAL" button shown
// while the player is near the hospital, enters through the loading facility (the hospital's
// main scene follows "City" in the build order).
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace content::city {

class HospitalDoor final : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;
    float showDistance = 110.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    static void Enter();

private:
    engine::Ref<engine::GameObject> player;
};

}  // namespace content::city
