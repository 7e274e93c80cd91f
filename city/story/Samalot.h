#pragma once
// The aeroplane at the airport. Standing by it shows its door; boarding (func3) opens it and
// 0.4 s later the player is in the cockpit: the plane's controls, gear, surfaces and engine come
// on, its camera and flight buttons show and the walker is put away. Leaving (func6) bails out:
// the plane flies on alone in slow motion, the player is back on the ground at the get-out point,
// and a second later the plane is gone for good. It can be left once.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

class Samalot : public engine::Component {
public:
    static constexpr const char* kBoardState = "mutqbacacum";
    static constexpr float kBoardDelay = 0.4f;
    static constexpr float kBailOutTimeScale = 0.3f;
    static constexpr float kGameTimeScale = 1.4f;

    engine::Ref<engine::GameObject> Door, Helic, Heliccam, Mard, Mardbuttons, Mardcamera, helnel, HelicButton;
    engine::TransformRef kardinatfiqsich;
    engine::Ref<engine::GameObject> Particl, Gmpun;
    int trgNumber = 0;

    ENGINE_METHODS(Samalot, {"func5", &Samalot::func5}, {"func7", &Samalot::func7})

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void func3();
    void func5();
    void func6();
    void func7();

    bool Flying() const { return flying; }
    bool Left() const { return left; }

private:
    void SwitchPlane(bool on);
    bool boarding = false;
    bool flying = false;
    bool left = false;
    bool toldNoAnimator = false;
};
