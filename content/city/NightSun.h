#pragma once
// On the night lights: while they are shown the sun is turned down to moonlight, and back up
// when they go, so things that are not merged into the palette (cars, people) darken with the town.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Light;
}

namespace content::city {

class NightSun final : public engine::Component {
public:
    engine::Ref<engine::Light> sun;
    float dayIntensity = 1.0f;
    float nightIntensity = 0.18f;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content::city
