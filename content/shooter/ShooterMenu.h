#pragma once
// The shooter's level-select menu, "Shooter Menu": the two playable characters on a small stage to
// choose from, the level grid with its locked levels, the settings (sound, music, reset), and the
// ways to the city, the city's start menu and the feature test.
namespace content::shooter {

void RegisterShooterMenu();

}  // namespace content::shooter
