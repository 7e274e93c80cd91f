#pragma once
// Every action of the binding table that the game and its kits read, defined at start-up so that
// the controls page lists them all and their saved changes are read before any scene needs them.
namespace content {

void DefineGameControls();

// The city's own actions, on foot: the run key and turning the camera behind the walker.
constexpr const char* kRunAction = "Run";
constexpr const char* kTurnLeftAction = "TurnLeft";
constexpr const char* kTurnRightAction = "TurnRight";
// Defines the three; the on-foot player calls it as it is built, so its walker and camera read
// defined actions in any scene that has them.
void DefineCityControls();

}  // namespace content
