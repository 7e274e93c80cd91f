#pragma once
// The player's two volumes, music and effects, each 0..1 (1 unless changed), kept in the
// preferences as "MusicVolume" and "EffectsVolume". Every AudioSource scales its own volume by its
// bus's, so a game's own sound switches work on top of these and need not be saved with them.
#include <cstdint>
#include <string_view>

namespace engine {

enum class AudioBus : std::uint8_t { Effects = 0, Music = 1 };

class AudioVolumes {
public:
    static constexpr std::string_view kMusicKey = "MusicVolume";
    static constexpr std::string_view kEffectsKey = "EffectsVolume";

    static float Get(AudioBus bus);
    // Heard within the frame; written by Commit, as a slider sets a value every frame it is dragged.
    static void Set(AudioBus bus, float volume);
    // Writes the volumes changed since the last write.
    static void Commit();
    static bool Uncommitted();
    // Reads both from the preferences: a value that is no number or lies outside 0..1 is logged
    // and the default is used. Wiping every preference afterwards brings back the defaults.
    static void LoadSaved();
    // Both back to 1, nothing written (tests).
    static void Reset();
};

}  // namespace engine
