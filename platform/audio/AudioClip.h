#pragma once
// A sound held in memory: mono float samples in -1..1. Voices share ownership of the clip, so a
// clip that the game drops stays alive while the audio thread still reads it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int frequency = 48000;
    int channels = 1;
    std::vector<float> samples;

    int samplesCount() const { return static_cast<int>(samples.size()); }
    float length() const {
        return frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
