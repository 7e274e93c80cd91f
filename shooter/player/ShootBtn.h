#pragma once
// The on-screen shoot button (and the "Shoot" action, Space or the gamepad's A by default, for
// players at a keyboard or a pad): one bullet per press.
#include "platform/scene/Component.h"

class ShootBtn : public engine::Component {
public:
    static constexpr const char* kShootAction = "Shoot";
    // The shooter's action in the binding table.
    static void DefineActions();

    void Shoot();
    void Awake() override;
    void Update() override;
};
