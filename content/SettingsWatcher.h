#pragma once
// --watch-settings: looks at the settings files' modification times a few times a second (real
// time, from the frame loop) and reloads a file that changed: into the shared settings, for the
// scenes built from now on, and into the hospital that is running (LiveSettings). The reload is
// logged with what changed; a broken edit is refused naming the file, the field and the reason,
// and the values in use stay.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/System.h"

namespace content {

class SettingsWatcher : public engine::System {
public:
    static constexpr std::chrono::milliseconds kPollInterval{250};

    SettingsWatcher() { order = -50; }

    // Starts watching the shared settings' folder: the files as they are now count as read.
    void Watch();
    bool IsWatching() const { return watching; }
    // Looks at every file now and reloads those that changed since they were last seen.
    void Poll();

    void OnFrameBegin() override;

private:
    struct Stamp {
        bool readable = false;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& path);
    void Reload(std::string_view file);

    std::map<std::string, Stamp, std::less<>> stamps;
    std::chrono::steady_clock::time_point nextPoll{};
    bool watching = false;
};

}  // namespace content
