#pragma once
// The scene's button hub: game speed (1.4 times real time wherever a hub is, slow motion at 0.5),
// the pause menu's way back and on (menu, city, reload, quit), the helicopter's touch sticks
// during slow motion, the camera rig's buttons and, at home, the bath.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class But : public engine::Component {
public:
    static constexpr float kGameSpeed = 1.4f;
    static constexpr float kSlowMotion = 0.5f;
    static constexpr float kMenuDelay = 0.4f;
    static constexpr const char* kBathState = "ParkacVanna";
    static constexpr const char* kStandState = "Grounded";

    engine::Ref<engine::GameObject> menuCanvas;  // the pause menu; at home, the player figure
    engine::Ref<engine::GameObject> Canvas;      // the game's HUD
    engine::Ref<engine::GameObject> Drone;       // the helicopter, tagged "Player"
    bool state = true;                           // the bath: true while out of it
    std::vector<engine::Ref<engine::GameObject>> Cloths;

    void Start() override;

    void rlod1();
    void pilot();
    void startGame();
    void exitGame();
    void Continue();
    void SlowMotion();
    void SlowMotionOff();
    void CamButtonUp();
    void CamButtonUp2();
    void CamBrake();
    void CamBrake2();
    void MENU();
    void func1();
    void Depi_City();
    void BuSlowMotion();
    void BuSlowMotionOff();
    void LoxanalFunc();
    void CanvasFalse() {}
    void CanvasTrue() {}

    ENGINE_METHODS(But, {"func1", &But::func1})

private:
    void SetOwnBool(const char* name, bool value);
    void SetDroneTouch(bool on);
};
