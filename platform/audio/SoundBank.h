#pragma once
// Short sounds synthesized in code, by name: "click", "coin", "pop", "chime", "footstep1" to
// "footstep4" (and "footstep"), "siren" (loops cleanly), "whoosh", "hit", "shot", "buy", "error",
// the loops "engine" (a propeller engine), "rotor" (helicopter blades), "wind" and "waves" (surf),
// "seagull", and three short tunes for a radio, "music1" to "music3".
// Each clip is made once, on first use, and is the same on every run.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class SoundBank {
public:
    // Empty, with an error logged, for a name the bank does not have.
    static AudioClipPtr Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
