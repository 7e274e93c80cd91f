#pragma once
// The story's short synthesized sounds: the phone's ring, the train's rumble and chime, the
// owl's hoot, the cat's meow and the splash of the water.
#include "platform/audio/AudioClip.h"

namespace content::story {
engine::AudioClipPtr PhoneRing();
engine::AudioClipPtr TrainRumble();  // a loop
engine::AudioClipPtr TrainChime();
engine::AudioClipPtr OwlHoot();
engine::AudioClipPtr Meow();
engine::AudioClipPtr WaterSplash();
engine::AudioClipPtr Reached();  // a waypoint reached
}  // namespace content::story
