#pragma once
// The hospital's named sound set and the one call that plays a sound on the screen's listener.
// Unset sounds come from the engine's synthesized bank: a click for buttons, a coin for money.
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"

namespace Tarvel {

struct AudioSounds {
    engine::AudioClipPtr buttonSound;
    engine::AudioClipPtr moneyPickUpSound;
    engine::AudioClipPtr animalPickUpSound;
    engine::AudioClipPtr animalCureSound;
    engine::AudioClipPtr moneyPlaceSound;   // a payment into a purchase area, at most every 0.3 s
    engine::AudioClipPtr locationOpenSound;  // a zone bought
};

class AudioController {
public:
    static AudioSounds& Sounds();
    // Plays a clip once at full pan; a null clip does nothing.
    static void PlaySound(const engine::AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    // Raised for every sound played (tests and the trace listen).
    static engine::Event<const engine::AudioClipPtr&>& OnSoundPlayed();
};

}  // namespace Tarvel
