#pragma once
// The shooter's sounds, synthesized once on first use and the same on every run: gunfire and its
// shell, hits on bodies and on things, the empty click, the slow-motion swell of an action segment,
// jumps, falls, blasts, the start, win and loss stingers, and a driving music loop.
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace content::shooter {

// Names: "Shot", "Shell", "Hit Flesh", "Hit Object", "Empty", "Segment", "Jump", "Player Down",
// "Enemy Down 1", "Enemy Down 2", "Hostage Down", "Enemy Shot", "Blast", "Begin", "Finish",
// "Game Over", "Click", "Step", "Music". Empty, with a log line, for any other name.
engine::AudioClipPtr Sound(std::string_view name);

}  // namespace content::shooter
