#pragma once
// A street prop that a vehicle knocks over (a lamp post, a bin, a sign): the first vehicle that
// runs into it swaps the standing model for the fallen one, sets its body free with a push, maybe
// leaves an effect (sparks, glass), and the prop is gone ten seconds later. At night a lamp post
// carries its light.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AutoUdar : public engine::Component {
public:
    static constexpr const char* kLightResource = "LightEffectGroup";

    // Editor.
    engine::GameObject* anjatvox = nullptr;  // the standing model
    engine::GameObject* Miacox = nullptr;    // the knocked-over model
    int trgNumber = 0;                       // 0-3: how it falls and what it leaves
    bool activeLight = false;
    engine::Template myTemplate;

    // Code.
    bool active = true;
    engine::Ref<engine::GameObject> Light;

    bool KnockedOver() const { return !active; }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void KnockOver(float strength, const engine::Vector3& by);
};
