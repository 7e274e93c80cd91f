#include "content/GameControls.h"

#include "platform/kits/flight/FlightControls.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/vehicles/GameControl.h"
#include "shooter/player/ShootBtn.h"

namespace content {

void DefineGameControls() {
    // The page lists the groups in this order, after the engine's own walking and jumping.
    engine::OrbitCamera::DefineActions();
    engine::GameControl::DefineActions();
    engine::FlightControls::Define();
    ShootBtn::DefineActions();
}

}  // namespace content
