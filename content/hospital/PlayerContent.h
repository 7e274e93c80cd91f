#pragma once
// The hospital's player and its screen: the player and its rigged model, the HUD page (money
// counter, drop button, joystick) under the page controller, the floating texts, the camera that
// follows the player, and the money a new player starts with (currencies.json).
namespace Tarvel {
class GameController;
}

namespace content {

inline constexpr const char* kHospitalPlayerTemplate = "Hospital Player";
inline constexpr const char* kHospitalPlayerModelTemplate = "Hospital Player Model";

// The player's templates; once, with the other hospital templates.
void RegisterPlayerTemplates();
// Into the hospital main scene: the HUD, floating texts, camera rig and starting money, wired to
// the game controller. After the main camera exists.
void BuildPlayerContent(Tarvel::GameController& controller);

}  // namespace content
