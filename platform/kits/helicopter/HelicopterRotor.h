#pragma once
// Spins a helicopter's rotors while it is switched on: the main rotor about its own vertical,
// the tail rotor about its own sideways axis, spinning up over `spinUpTime`. Switched off, the
// blades stand still.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {


class HelicopterRotor : public Component {
public:
    Ref<GameObject> mainRotor;
    Ref<GameObject> tailRotor;
    float mainRotorSpeed = 1080.0f;  // degrees per second at full speed
    float tailRotorSpeed = 2160.0f;
    float spinUpTime = 1.5f;

    // 0 .. 1 of full speed.
    float Spin() const { return spin; }

    void OnDisable() override { spin = 0.0f; }
    void Update() override;

private:
    float spin = 0.0f;
};

}  // namespace engine
