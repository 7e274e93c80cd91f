#pragma once
// The story's places in the city, built into "City" and "City Night" as a part of the city: the
// phone HUD with Diana's and the doctor's calls, the owl's park with the pond and the red bridge,
// the dunes south of the beach, the desert, where Diana's sister waits by the crashed saucer (the way into
// the shooting level), the hospital's door as the doctor's goal, the metro stations' ticket
// barriers and ways down, the aeroplane on the runway, the pizza kiosk
// and its delivery, the swimming spot on the beach with the
// lifeguards' helicopter on its pad.
#include "platform/core/Math.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace content::story {

// Registers the city part and the story's templates ("Kater", "BigSplash").
void RegisterCityStory();

// Where the story's places stand (world positions on the city's ground).
inline const engine::Vector3 kRedBridge{1240.0f, 20.0f, 1332.0f};
inline const engine::Vector3 kOwlBranch{1271.2f, 25.45f, 1312.3f};
inline const engine::Vector3 kPizzaKiosk{1040.0f, 20.0f, 905.0f};
inline const engine::Vector3 kPizzaCustomer{1205.0f, 20.15f, 905.0f};
inline const engine::Vector3 kSwimmingSpot{585.0f, 18.2f, 1600.0f};
inline const engine::Vector3 kRescuePad{628.0f, 0.0f, 1578.0f};  // on the sand; its height is the ground's
inline constexpr float kRescuePadYaw = 0.0f;
inline const engine::Vector3 kDesert{650.0f, 20.0f, 790.0f};

// Hands the streaming probe (tagged "Instance") to the camera it is on while that camera is on,
// and back to the street camera when it goes off, so that the town streams round the aeroplane.
class CarriesProbe : public engine::Component {
public:
    engine::Ref<engine::GameObject> streetCamera;
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps a carried pizza box in the player's arms while its animator plays "Pizza", and on the
// kiosk's counter otherwise.
class PizzaCarry : public engine::Component {
public:
    engine::Ref<engine::GameObject> carrier;
    engine::Vector3 counter{0.0f};
    void LateUpdate() override;
};

}  // namespace content::story
