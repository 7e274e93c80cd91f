/*
 * Hides an item's icon at creation if its saved flag reads true. A missing key counts as false,
 * and so does a garbled value, which is logged as well.
 */
#include "city/garage/AracElementner.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

bool AracElementner::ParseFlag(const std::string& text, bool* valid) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of blanks alone needs its own case, since substr throws when started at npos. For "
    // TRUE\n", first is 1 and last is 4, so four characters are kept.
    std::string word = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // The unsigned char parameter matters: tolower is undefined for the negative values that bytes
    // above 127 have where char is signed.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (valid) *valid = word == "true" || word == "false";
    return word == "true";
}

void AracElementner::Awake() {
    if (apranqiAnun.empty()) return;
    const std::string saved = engine::PlayerPrefs::GetString(apranqiAnun, "false");
    bool valid = true;
    const bool bought = ParseFlag(saved, &valid);
    if (!valid)
        engine::Log::Warning("[Shop]: saved \"" + apranqiAnun + "\" = \"" + saved +
                             "\" is neither true nor false; the item counts as not bought");
    if (bought)
        if (engine::GameObject* icon = IconeFalse.Get()) icon->SetActive(false);
}
