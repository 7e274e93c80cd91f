#pragma once
// A helicopter's boarding point. Its volumes, told apart by trgNumber, pose the figure standing
// by, start the place's sounds and show the boarding button (Door). Boarding (func3, func4 or
// func2, each 0.4 s later) seats the player in the cabin, switches the helicopter's controls,
// rotor, camera and sound on and puts the walking buttons and camera away; leaving (func6, or
// func8 0.4 s later) puts the player back on the ground at the get-out point.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
}

class Helicopter : public engine::Component {
public:
    static constexpr float kStepDelay = 0.4f;
    static constexpr const char* kSeatedState = "HumanoidCrouchIdle";
    static constexpr const char* kStandState = "Grounded";
    static constexpr const char* kPlayerName = "ThirdPersonController (Player)";

    engine::Ref<engine::GameObject> MyPivot, Door, Helic, Heliccam, Helicsound, Mard;
    engine::TransformRef DroniMech;
    engine::Ref<engine::GameObject> Mardbuttons, Mardcamera, helnel, jump;
    engine::TransformRef kardinatfiqsich, DroneTransform;
    int trgNumber = 0;
    // The rig's default follow camera (beside CameraScript1 and CameraScript2); when empty, the
    // orbit camera on Heliccam.
    engine::Ref<engine::Component> defaultCamera;

    engine::Ref<engine::Animator> animPivot;
    bool state = true;

    ENGINE_METHODS(Helicopter, {"func5", &Helicopter::func5}, {"func7", &Helicopter::func7},
                   {"func9", &Helicopter::func9}, {"func10", &Helicopter::func10})

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void func2();
    void func3();
    void func4();
    void func8();
    void func5();
    void func6();
    void func7();
    void func9();
    void func10();

    bool Flown() const { return flown; }

private:
    enum class Seat { Upright, AsSeat };
    enum class Cameras { Unchanged, First, Second };
    void Board(Seat seat, Cameras cameras);
    void Leave(bool resetCamera);
    void SwitchFlight(bool on);
    void PlayPivot(const char* state);
    void SetCameras(bool defaultOn, bool firstOn, bool secondOn);
    bool flown = false;
};
