/*
 * Keeps both volumes in one shared static, with a dirty flag for each. Set changes memory only and
 * raises the flag, Commit writes the flagged values to the preferences, and LoadSaved replaces
 * both values from there, dropping changes not yet committed.
 */
#include "platform/audio/AudioVolumes.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace engine {
namespace {

struct Volumes {
    std::array<float, 2> value{1.0f, 1.0f};
    std::array<bool, 2> dirty{false, false};
    bool listening = false;
};

Volumes& V() {
    static Volumes v;
    return v;
}

std::size_t Index(AudioBus bus) {
    return bus == AudioBus::Music ? 1 : 0;
}

std::string_view Key(std::size_t i) {
    return i == 1 ? AudioVolumes::kMusicKey : AudioVolumes::kEffectsKey;
}

}  // namespace

float AudioVolumes::Get(AudioBus bus) {
    return V().value[Index(bus)];
}

void AudioVolumes::Set(AudioBus bus, float volume) {
    // NaN and infinities become 1; finite values are clamped, so 1.7 gives 1 and -0.2 gives 0.
    const float v = std::isfinite(volume) ? std::fmin(1.0f, std::fmax(0.0f, volume)) : 1.0f;
    auto& s = V();
    if (s.value[Index(bus)] == v) return;
    s.value[Index(bus)] = v;
    s.dirty[Index(bus)] = true;
}

void AudioVolumes::Commit() {
    auto& s = V();
    for (std::size_t i = 0; i < 2; ++i) {
        if (!s.dirty[i]) continue;
        PlayerPrefs::SetFloat(Key(i), s.value[i]);
        s.dirty[i] = false;
    }
}

bool AudioVolumes::Uncommitted() {
    return V().dirty[0] || V().dirty[1];
}

void AudioVolumes::LoadSaved() {
    auto& s = V();
    // Loading may happen more than once, but the handler must be added only once.
    if (!s.listening) {
        s.listening = true;
        PlayerPrefs::OnDeletedAll().Add([] { Reset(); });
    }
    for (std::size_t i = 0; i < 2; ++i) {
        s.value[i] = 1.0f;
        s.dirty[i] = false;
        if (!PlayerPrefs::HasKey(Key(i))) continue;
        // A key of another type reads as the default, so try the float with two defaults.
        const float a = PlayerPrefs::GetFloat(Key(i), -1.0f);
        const float b = PlayerPrefs::GetFloat(Key(i), -2.0f);
        // A stored 0.3 reads the same twice, while a key of another type gives -1 and then -2. A
        // stored NaN also lands here, since it never equals itself.
        if (a != b) {
            Log::Warning("[Audio]: the saved " + std::string(Key(i)) + " is not a number; 1 is used");
        } else if (!(a >= 0.0f && a <= 1.0f)) {
            Log::Warning("[Audio]: the saved " + std::string(Key(i)) + " (" + std::to_string(a) +
                         ") lies outside 0..1; 1 is used");
        } else {
            s.value[i] = a;
        }
    }
}

void AudioVolumes::Reset() {
    auto& s = V();
    s.value = {1.0f, 1.0f};
    s.dirty = {false, false};
}

}  // namespace engine
