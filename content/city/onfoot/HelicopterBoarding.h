#pragma once
// Into the helicopter and out again: near it the FLY button seats the player (the walker rests,
// the helicopter's controls and its follow camera come on, the orbit camera and with it the
// streaming probe follow the helicopter); low over the ground the LAND button puts the player
// back on foot beside it and switches it off.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class OrbitCamera;
}

namespace content::onfoot {

class HelicopterBoarding : public engine::Component {
public:
    engine::Ref<engine::GameObject> player, helicopter, followCamera, flyButton, landButton;
    engine::Ref<engine::OrbitCamera> orbit;
    float boardDistance = 7.0f;   // metres from the helicopter that FLY shows
    float landAltitude = 3.0f;    // metres over the ground below which LAND shows

    bool Flying() const { return flying; }
    bool CanBoard() const;
    bool CanLand() const;
    void Board();
    void Land();

    void Start() override;
    void Update() override;

private:
    float Altitude() const;
    void Fly(bool on);

    bool flying = false;
    float walkDistance = 4.5f;
};

}  // namespace content::onfoot
