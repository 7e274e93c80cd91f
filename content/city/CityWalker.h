#pragma once
// Someone to walk the city with until the on-foot character arrives: a person on a character
// controller, steered by the movement axes relative to the camera, with the "Run" action (Left Shift by default) for speed,
// kept on the ground by its own gravity. Tagged "dambul", as the city's player is.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace content::city {

class CityWalker final : public engine::Component {
public:
    float walkSpeed = 4.5f;
    float runSpeed = 9.0f;
    float gravity = 20.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float fall = 0.0f;
};

}  // namespace content::city
