#pragma once
// The game's audio controller, made by the start-up object's audio module: a named sound set, one
// source for sounds and one looping source for the music, which plays one of the settings' tracks.
// Every sound the game plays goes through PlaySound. Without a sound device everything plays
// silently with its timing intact. The sound names are the game's; the engine knows none.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSource;

struct AudioSettings {
    std::vector<AudioClipPtr> musicAudioClips;
    std::vector<std::pair<std::string, AudioClipPtr>> sounds;  // the named sound set; a name may have no clip
    float musicVolume = 0.4f;
    float soundsVolume = 1.0f;
};

class AudioController : public Component {
public:
    // The controller of the running game; null before the audio module has run (or a sound made one).
    static AudioController* Instance();

    void Initialise(const AudioSettings& settings);
    const AudioSettings& Settings() const { return settings; }

    // The sound of that name; empty, with a warning, for a name the set does not have.
    AudioClipPtr GetSound(std::string_view name) const;
    // Whether the set has the name, and its clip (which may be empty), without a warning.
    bool FindSound(std::string_view name, AudioClipPtr& clip) const;

    // Plays a clip once on the running controller's sound source; a null clip does nothing. A scene
    // run without the start-up gets a plain controller, on an object "Audio Controller", at its first sound.
    static void PlaySound(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    // Raised for every sound played (tests and the trace listen).
    static Event<const AudioClipPtr&>& OnSoundPlayed();

    // Starts one of the music tracks, chosen uniformly; false (with a warning) when there is none.
    bool PlayRandomMusic();
    void PlayMusic(const AudioClipPtr& clip);
    void StopMusic();
    bool IsMusicPlaying() const;
    const AudioClipPtr& CurrentMusic() const { return currentMusic; }

    void OnDestroy() override;

private:
    void EnsureSources();
    AudioSettings settings;
    AudioClipPtr currentMusic;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;
};

}  // namespace engine
