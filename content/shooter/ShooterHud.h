#pragma once
// The level's screen: the HUD (title, progress to the finish, sound switches, the crosshair, the
// bullet counter and the shoot button), the tap-to-start prompt, the game-over and level-complete
// panels and the loading overlay, wired to the level's MenuManager.
namespace content::shooter {

void BuildLevelHud();

}  // namespace content::shooter
