#pragma once
// A cross-promotion prompt in the city: shown while the player stands in its trigger volume;
// its button opens the promoted app's store page.
#include "platform/scene/Component.h"

class Cat_AD : public engine::Component {
public:
    engine::Ref<engine::GameObject> ad;  // the prompt object

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void CatHospital();
};
