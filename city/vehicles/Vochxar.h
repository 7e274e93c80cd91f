#pragma once
// A sheep's body trigger: a vehicle running into the sheep stops its walking and animation and
// knocks it away.
#include "platform/scene/Component.h"

class Vochxar : public engine::Component {
public:
    // Editor: the sheep's model, with its legacy animation and box collider.
    engine::GameObject* Vochxaar = nullptr;

    bool Hit() const { return hit; }

    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool hit = false;
};
