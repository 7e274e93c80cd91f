#pragma once
// The two rides of the fairground that can be boarded: a seat (KaruselScript) on the wheel's
// loading deck and one at the drop tower, each with its RIDE button, its ride camera and the
// ride's music that starts and stops with it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class GameObject;
}

namespace content::story {

// Wires the seats into a built fairground (its root "Fairground", rides under "Rides").
void AddRideSeats(engine::GameObject& fairground);

// A ride's camera: it keeps `offset` from the seat in the ride's own axes (so it swings round
// with the wheel but not with the gondola) and looks at the seat.
class RideView : public engine::Component {
public:
    engine::TransformRef seat, ride;
    engine::Vector3 offset{0, 2, -14};
    void LateUpdate() override;
};

}  // namespace content::story
