/*
 * Decides which folder holds the shipped files and remembers the answer for the rest of the run.
 * The first Get feeds the executable's path and the environment variable to Resolve, which works
 * from its arguments and the file system without touching the cache. Path builds on Get, while Set
 * replaces or clears the cached folder. The cache has no lock, so Set must not overlap with other
 * threads using Get or the reference it returned.
 */
#include "platform/app/AssetFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Assets]: ";
namespace fs = std::filesystem;

// The error_code overload makes a missing or unreadable folder count as "no" instead of throwing.
bool Holds(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / AssetFolder::kMarker, ec);
}

std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> chosen;
    return chosen;
}

}  // namespace

AssetFolder::Resolved AssetFolder::Resolve(const fs::path& executable, const std::string& variable) {
    if (!variable.empty()) {
        if (Holds(variable)) {
            return {fs::path(variable), kVariable, true};
        }
        Log::Warning(std::string(kTag) + kVariable + " names " + variable + ", which has no " + kMarker +
                     " folder: looking beside the executable instead");
    }
    // bin/sorvik -> share/sorvik, and build/<preset>/app/sorvik -> build/<preset>/share/sorvik.
    fs::path beside = executable.parent_path().parent_path() / "share" / "sorvik";
    std::error_code ec;
    if (fs::path normal = fs::weakly_canonical(beside, ec); !ec) beside = normal;
    // With an empty executable path, `beside` comes from the relative "share/sorvik" and would
    // match against the working directory; the emptiness test rules that out.
    if (!executable.empty() && Holds(beside)) {
        return {beside, "beside the executable", true};
    }
    return {beside, "nowhere", false};
}

fs::path AssetFolder::Executable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Log::Error(std::string(kTag) +
                   "cannot tell where the game's executable is (/proc/self/exe: " + ec.message() + ")");
        return {};
    }
    return self;
}

const fs::path& AssetFolder::Get() {
    auto& chosen = Chosen();
    if (!chosen) {
        const char* variable = std::getenv(kVariable);
        const Resolved r = Resolve(Executable(), variable ? variable : "");
        if (r.found) {
            Log::Debug(std::string(kTag) + "game files in " + r.folder.string() + " (" + r.how + ")");
        } else {
            Log::Error(std::string(kTag) + "no game files found (looked in " + r.folder.string() + "): set " +
                       kVariable + " to the folder that holds " + kMarker + "/");
        }
        // Stored even when nothing was found, so the search and its error happen once, until Set
        // clears the cache.
        chosen = r.folder;
    }
    return *chosen;
}

fs::path AssetFolder::Path(const std::string& relative) {
    return Get() / relative;
}

void AssetFolder::Set(fs::path folder) {
    if (folder.empty()) {
        Chosen().reset();
    } else {
        Chosen() = std::move(folder);
    }
}

}  // namespace engine
