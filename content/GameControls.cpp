#include "content/GameControls.h"

#include <tuple>

#include "platform/input/InputBindings.h"
#include "platform/kits/flight/FlightControls.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/vehicles/GameControl.h"
#include "shooter/player/ShootBtn.h"

namespace content {

void DefineCityControls() {
    // Beside "Jump" and "EnterExit": used in the same place, so they never share a key with them.
    const char* group = "On foot and driving";
    for (const auto& [name, label, key] : {std::tuple{kRunAction, "Run", engine::KeyCode::LeftShift},
                                           std::tuple{kTurnLeftAction, "Turn the view left", engine::KeyCode::Q},
                                           std::tuple{kTurnRightAction, "Turn the view right", engine::KeyCode::E}}) {
        engine::InputAction a;
        a.name = name;
        a.label = label;
        a.group = group;
        a.keys = {key, engine::KeyCode::None};
        if (name != kRunAction) a.keyboardNote = "mouse drag";  // a drag turns the view as well
        engine::InputBindings::Define(a);
    }
}

void DefineGameControls() {
    // The page lists the groups in this order, after the engine's own walking and jumping.
    engine::OrbitCamera::DefineActions();
    engine::GameControl::DefineActions();
    DefineCityControls();
    engine::FlightControls::Define();
    ShootBtn::DefineActions();
}

}  // namespace content
