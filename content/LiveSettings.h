#pragma once
// What an edited settings file changes in the hospital that is running (--watch-settings): the
// price of every purchase not yet complete, the reward of every cat not yet cured, the upgrade
// stages (the next pick-up's duration, the nurses' speed at once), the nurses for hire. What has
// already happened stays: a paid part stays paid, a running fill keeps its duration, a hired nurse
// stays hired. The rest of a file (models, looks, level names) is read by the next hospital scene.
#include <optional>
#include <string_view>

#include "content/SettingsError.h"

namespace content {

class HospitalSettings;

class LiveSettings {
public:
    // Why the running hospital cannot take the file's values (the file lost a zone, a table or an
    // upgrade that the hospital has), or nothing; nothing as well when no hospital runs.
    static std::optional<SettingsError> Check(const HospitalSettings& settings, std::string_view file);
    // Hands the file's values to the running hospital. False when nothing running reads them now:
    // the next hospital scene takes them from the shared settings.
    static bool Apply(const HospitalSettings& settings, std::string_view file);
};

}  // namespace content
