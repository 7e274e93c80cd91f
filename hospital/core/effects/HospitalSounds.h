#pragma once
// The hospital's sounds, by their names in the audio controller's sound set (the start-up gives the
// controller this set; content may give a name another clip). A name the running set lacks, as in a
// level built without the start-up, plays the generated sound listed here.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Tarvel {

struct HospitalSounds {
    static constexpr std::string_view kButton = "buttonSound";
    static constexpr std::string_view kMoneyPickUp = "moneyPickUpSound";
    static constexpr std::string_view kAnimalPickUp = "animalPickUpSound";  // no clip yet
    static constexpr std::string_view kAnimalCure = "animalCureSound";      // no clip yet
    static constexpr std::string_view kMoneyPlace = "moneyPlaceSound";      // a payment, at most every 0.3 s
    static constexpr std::string_view kLocationOpen = "locationOpenSound";  // a zone bought
    static constexpr std::string_view kTableBought = "cureSound";           // a table or area bought: the chime
    static constexpr std::string_view kTableOpen = "tableOpenSound";        // a table appears
    static constexpr std::string_view kAnimalPlace = "animalPlaceSound";    // an animal lands on a table

    // The clip of that name: the running audio controller's, else the generated one (may be empty).
    static engine::AudioClipPtr Get(std::string_view name);
    // Every name with its generated clip: the set the start-up hands the audio controller.
    static const std::vector<std::pair<std::string, engine::AudioClipPtr>>& DefaultSet();
    // Plays the named sound through the audio controller at volume 1, pitch 1.
    static void Play(std::string_view name);
};

}  // namespace Tarvel
