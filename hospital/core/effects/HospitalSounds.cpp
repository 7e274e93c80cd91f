/*
 * Finds a sound by name, asking the running audio controller first and the generated set second,
 * and plays what it finds.
 */
#include "hospital/core/effects/HospitalSounds.h"

#include "platform/audio/AudioController.h"
#include "platform/audio/SoundBank.h"

namespace Tarvel {

const std::vector<std::pair<std::string, engine::AudioClipPtr>>& HospitalSounds::DefaultSet() {
    // Built once, on the first call, so later calls return the same list and the same clips.
    static const std::vector<std::pair<std::string, engine::AudioClipPtr>> set = [] {
        // A nullptr marks a name without a generated sound: it stays in the set with an empty
        // clip, so the name is still known.
        const std::pair<std::string_view, const char*> generated[] = {
            {kButton, "click"},      {kMoneyPickUp, "coin"},   {kAnimalPickUp, nullptr},
            {kAnimalCure, nullptr},  {kMoneyPlace, "coin"},    {kLocationOpen, "buy"},
            {kTableBought, "chime"}, {kTableOpen, "buy"},      {kAnimalPlace, "pop"},
        };
        std::vector<std::pair<std::string, engine::AudioClipPtr>> out;
        for (const auto& [name, sound] : generated) {
            out.emplace_back(std::string(name), sound ? engine::SoundBank::Get(sound) : nullptr);
        }
        return out;
    }();
    return set;
}

engine::AudioClipPtr HospitalSounds::Get(std::string_view name) {
    engine::AudioClipPtr clip;
    // Once FindSound reports the name, its clip is returned as it stands; the generated set serves
    // only when there is no controller or the name is not found.
    if (const engine::AudioController* controller = engine::AudioController::Instance();
        controller && controller->FindSound(name, clip)) {
        return clip;
    }
    for (const auto& [known, generated] : DefaultSet()) {
        if (known == name) {
            return generated;
        }
    }
    return nullptr;
}

void HospitalSounds::Play(std::string_view name) {
    engine::AudioController::PlaySound(Get(name), 1.0f, 1.0f);
}

}  // namespace Tarvel
