/*
 * Polls the settings files from the frame loop and swaps in an edited one once it has passed every
 * check. Watch records a stamp for each file, OnFrameBegin limits how often Poll runs, and Poll
 * passes a file whose stamp has changed to Reload. Reload works on a copy of the shared settings
 * and replaces them only at the end.
 */
#include "content/SettingsWatcher.h"

#include <system_error>
#include <utility>
#include <vector>

#include "content/HospitalSettings.h"
#include "content/LiveSettings.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"

namespace content {

SettingsWatcher::Stamp SettingsWatcher::StampOf(const std::filesystem::path& path) {
    // The error_code overloads report a missing file without throwing.
    std::error_code timeError, sizeError;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(path, timeError);
    stamp.size = std::filesystem::file_size(path, sizeError);
    stamp.readable = !timeError && !sizeError;
    // Every unreadable state becomes the same empty stamp, so a file that stays missing compares
    // equal and is not warned about again.
    if (!stamp.readable) {
        return Stamp{};
    }
    return stamp;
}

void SettingsWatcher::Watch() {
    const std::filesystem::path& folder = HospitalSettings::Shared().Folder();
    stamps.clear();
    for (std::string_view file : HospitalSettings::kFiles) {
        stamps[std::string(file)] = StampOf(folder / file);
    }
    watching = true;
    nextPoll = std::chrono::steady_clock::now() + kPollInterval;
    engine::Log::Info("[Settings]: watching " + folder.string() + " for edits");
}

void SettingsWatcher::OnFrameBegin() {
    if (!watching) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextPoll) {
        return;
    }
    // Counted from now, not from the missed time: a frame 900 ms late brings one poll, not
    // several.
    nextPoll = now + kPollInterval;
    Poll();
}

void SettingsWatcher::Poll() {
    if (!watching) {
        return;
    }
    const std::filesystem::path& folder = HospitalSettings::Shared().Folder();
    for (auto& [file, seen] : stamps) {
        const Stamp now = StampOf(folder / file);
        if (now == seen) {
            continue;
        }
        // Stored before the reload, so a refused edit is reported once and tried again only after
        // the file changes.
        seen = now;
        if (!now.readable) {
            // Often an editor between deleting and writing: said once, read again when it is back.
            engine::Log::Warning("[Settings]: " + file + ": cannot be read from " + (folder / file).string() +
                                 "; the values in use stay");
            continue;
        }
        Reload(file);
    }
}

void SettingsWatcher::Reload(std::string_view file) {
    // A copy, so a failed reload or check leaves the shared settings untouched.
    HospitalSettings next = HospitalSettings::Shared();
    std::optional<SettingsError> error = next.Reload(file);
    if (!error) {
        error = LiveSettings::Check(next, file);
    }
    if (error) {
        engine::Log::Warning(error->Message() + " (the edit is refused; the values in use stay)");
        engine::Trace::Event("settingsRefused",
                             {{"file", file}, {"field", error->field}, {"reason", error->reason}});
        return;
    }
    // Compared before the move below, while both old and new texts still exist.
    const std::vector<std::string> changes =
        HospitalSettings::Changes(HospitalSettings::Shared().Text(file), next.Text(file));
    if (changes.empty()) {
        return;  // saved again as it was
    }
    HospitalSettings::ReplaceShared(std::move(next));
    // Reads the shared settings because `next` has been moved from.
    const bool live = LiveSettings::Apply(HospitalSettings::Shared(), file);
    std::string line;
    for (const std::string& change : changes) {
        line += (line.empty() ? "" : "; ") + change;
    }
    engine::Log::Info("[Settings]: reloaded " + std::string(file) +
                      (live ? " (in use now): " : " (used from the next hospital visit): ") + line);
    engine::Trace::Event("settingsReloaded", {{"file", file}, {"live", live}, {"changes", line}});
}

}  // namespace content
