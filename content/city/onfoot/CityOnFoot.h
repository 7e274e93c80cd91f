#pragma once
// The city's player on foot, as one piece for the city scenes: the walker at the start point, its
// orbit camera (the main camera), the on-screen controls with a TOUCH switch, the helicopter on
// its pad with the FLY and LAND buttons and its follow camera, and the button hub with the pause
// menu (continue, slow motion, the menu, the city's hub, a reload).
#include "platform/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content::onfoot {

struct CityOnFootSetup {
    engine::Vector3 spawn{0.0f};
    float spawnYaw = 0.0f;
    engine::Vector3 helipad{0.0f};  // the pad's centre on the ground
    float helipadYaw = 0.0f;
};

struct CityOnFoot {
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;  // the main camera
    engine::GameObject* helicopter = nullptr;
    engine::GameObject* hud = nullptr;
};

CityOnFoot BuildCityOnFoot(const CityOnFootSetup& setup);

}  // namespace content::onfoot
