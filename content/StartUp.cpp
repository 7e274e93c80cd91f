/*
 * Creates the objects the game starts from and synthesises its music. CreateStartUp first sets up
 * the persistent components and loads the save, then prepares an Initialiser whose modules cover
 * frame rate, audio, tweens and the first scene. Both objects are filled while inactive and
 * switched on when complete.
 */
#include "content/StartUp.h"

#include <cmath>
#include <memory>
#include <vector>

#include "city/core/SaveSystem.h"
#include "city/flow/FirstTime.h"
#include "city/flow/Instance.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Math.h"
#include "platform/loading/Initialiser.h"
#include "platform/scene/GameObject.h"

namespace content {

// A calm looping tune: a pentatonic arpeggio over a slow bass, soft sine voices that fade per note.
// Each bar's pattern is seeded by its number, so the tune is the same on every run.
engine::AudioClipPtr Tune(const char* name, float bpm, const std::vector<int>& roots, int seed) {
    constexpr float kRate = static_cast<float>(engine::AudioOutput::kSampleRate);
    constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const float beat = 60.0f / bpm, eighth = beat * 0.5f;
    const int notesPerBar = 8;
    // Four roots at 96 beats a minute: an eighth lasts 0.3125 s, a bar 2.5 s and the clip 10 s.
    const float length = static_cast<float>(roots.size()) * notesPerBar * eighth;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->frequency = engine::AudioOutput::kSampleRate;
    clip->samples.assign(static_cast<std::size_t>(length * kRate), 0.0f);
    // One generator runs on through all the bars, so the same seed and roots give the same notes.
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 1u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The upper half is used because the low bits of such a generator repeat after short
        // cycles.
        return state >> 16;
    };
    // Semitone 0 is 261.63 Hz, and 12 more doubles it.
    auto hz = [](int semitone) { return 261.63f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f); };
    // Adds to what is already there, so notes can overlap; whatever runs past the clip's end is
    // cut off.
    auto add = [&](float start, float duration, float frequency, float gain, float decay) {
        const auto from = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(duration * kRate);
        for (std::size_t i = 0; i < count && from + i < clip->samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Ramps of 10 ms in and 30 ms out keep a note from starting or ending with a click.
            const float attack = std::min(1.0f, t / 0.01f);
            const float release = std::min(1.0f, (duration - t) / 0.03f);
            const float env = attack * release * std::exp(-t / decay);
            const float tone =
                std::sin(kTwoPi * frequency * t) + 0.25f * std::sin(kTwoPi * 2.0f * frequency * t);
            clip->samples[from + i] += gain * env * tone;
        }
    };
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const float barStart = static_cast<float>(bar) * notesPerBar * eighth;
        add(barStart, notesPerBar * eighth, hz(roots[bar] - 12), 0.16f, 1.6f);
        for (int n = 0; n < notesPerBar; ++n) {
            // The 8 must match the number of entries in the scale.
            const int step = scale[next() % 8];
            // A note lasts 1.6 eighths, so it rings on into the next one.
            add(barStart + static_cast<float>(n) * eighth, eighth * 1.6f, hz(roots[bar] + step), 0.09f,
                0.25f);
        }
    }
    return clip;
}

engine::GameObject* CreateStartUp(const std::string& firstScene) {
    // The version gate first of all, before the consent screen reads its answer, so that what a
    // fresh install writes afterwards is kept. Then the return point, read from its file.
    engine::GameObject* persistent = engine::GameObject::Create("Persistent");
    // Kept inactive until all three components are attached.
    persistent->SetActive(false);
    persistent->AddComponent<FirstTime>();
    persistent->AddComponent<Instance>();
    persistent->AddComponent<SaveSystem>();
    persistent->SetActive(true);
    if (SaveSystem* save = SaveSystem::instance.Get()) save->Load();

    engine::GameObject* go = engine::GameObject::Create("Initialiser");
    go->SetActive(false);
    auto* initialiser = go->AddComponent<engine::Initialiser>();

    auto audio = std::make_shared<engine::AudioModule>();
    audio->audioSettings.musicAudioClips = {Tune("Morning Round", 96.0f, {0, 5, 7, 5}, 1),
                                            Tune("Quiet Ward", 84.0f, {-3, 0, 5, 2}, 2)};
    audio->audioSettings.sounds = Tarvel::HospitalSounds::DefaultSet();
    auto loader = std::make_shared<engine::SceneLoaderModule>();
    loader->loadSceneOnStart = true;
    loader->firstScene = firstScene;
    // The loader stands last, after the audio and tween modules, because it brings in the first
    // scene.
    initialiser->initModules = {std::make_shared<engine::FrameRateModule>(), audio,
                                std::make_shared<engine::TweenModule>(), loader};
    // Switched on only now, when the module list is complete.
    go->SetActive(true);
    return go;
}

}  // namespace content
