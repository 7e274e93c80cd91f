#pragma once
// The game's start-up object: frame rate, audio (with the game's music), tween, the scene loader
// that opens the first scene, and ads, run once in that order before anything else.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace content {

// A calm looping tune: a pentatonic arpeggio over the bass notes `roots` (semitones from middle
// C, one a bar), the same on every run for a given seed.
engine::AudioClipPtr Tune(const char* name, float bpm, const std::vector<int>& roots, int seed);

engine::GameObject* CreateStartUp(const std::string& firstScene);

}  // namespace content
