/*
 * Keeps a table of named commands, runs them from a typed line or from ready-split words, and
 * writes the game's state to disk. A line is split at blanks, its first word picks the entry and
 * the rest go to the entry's function, which answers true or gives a reason. A scene's state
 * provider is wrapped as a contribution to StateRegistry, whose Build result WriteState hands to
 * the atomic file writer. The table and the provider are static and unlocked, so calls must not
 * overlap across threads.
 */
#include "platform/input/DebugCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/StateRegistry.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

struct Entry {
    std::string help;
    DebugCommands::Command command;
    bool builtIn = false;
};

// Takes the whole string or nothing: "2x" stops before the end and fails, and "inf" parses but is
// not finite. Refusing NaN here matters because it would slip through the caller's range checks.
bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Built on first use, so a registration made during static start-up already finds the built-ins.
// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table = [] {
        std::map<std::string, Entry, std::less<>> t;
        t["timescale"] = Entry{"timescale X: set the game's time scale (0 pauses scaled time)",
                               [](const std::vector<std::string>& args, std::string& error) {
                                   float v = 0;
                                   if (args.size() != 1 || !ParseFloat(args[0], v) || v < 0 || v > 100) {
                                       error = "timescale needs one number from 0 to 100";
                                       return false;
                                   }
                                   Time::timeScale = v;
                                   return true;
                               },
                               true};
        return t;
    }();
    return table;
}

DebugCommands::StateProvider& Provider() {
    static DebugCommands::StateProvider p;
    return p;
}

}  // namespace

// There is no quoting, so an argument cannot contain a blank. Runs of blanks, and blanks at either
// end, give no empty words.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') {
            ++j;
        }
        if (j > i) {
            out.emplace_back(line.substr(i, j - i));
        }
        i = j;
    }
    return out;
}

void DebugCommands::Register(std::string name, std::string help, Command command) {
    Table()[std::move(name)] = Entry{std::move(help), std::move(command), false};
}
void DebugCommands::Unregister(std::string_view name) {
    if (auto it = Table().find(name); it != Table().end() && !it->second.builtIn) {
        Table().erase(it);
    }
}
bool DebugCommands::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}
std::vector<std::string> DebugCommands::Names() {
    std::vector<std::string> out;
    for (const auto& [n, e] : Table()) {
        out.push_back(n);
    }
    return out;
}
std::string DebugCommands::Help(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? std::string() : it->second.help;
}

bool DebugCommands::Run(std::string_view line, std::string& error) {
    auto words = SplitWords(line);
    if (words.empty()) {
        error = "empty command";
        return false;
    }
    const std::string name = words.front();
    words.erase(words.begin());
    return Run(name, words, error);
}

bool DebugCommands::Run(std::string_view name, const std::vector<std::string>& args, std::string& error) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        error = "no debug command \"" + std::string(name) + "\" (the running scene has not registered it)";
        return false;
    }
    std::string why;
    if (!it->second.command(args, why)) {
        error = why.empty() ? std::string(name) + " failed" : why;
        return false;
    }
    return true;
}

void DebugCommands::SetStateProvider(StateProvider provider) {
    Provider() = std::move(provider);
    // Lives across calls so that a new provider replaces the last one's contribution instead of
    // standing beside it.
    static StateRegistry::Token token = 0;
    StateRegistry::Remove(token);
    token = 0;
    if (!Provider()) return;
    // A scene's whole-state provider is one more contribution: its keys join everyone else's.
    token = StateRegistry::Add("scene provider", [](nlohmann::json& state) {
        if (!Provider()) return;
        // With exceptions off, broken JSON gives a discarded value, which is_object turns down
        // just like an array or a number.
        nlohmann::json own = nlohmann::json::parse(Provider()(), nullptr, false);
        if (!own.is_object()) {
            Log::Warning("[State] the scene's state provider gave no JSON object; its keys are left out");
            return;
        }
        // update overwrites: where the state already has a key, the scene's value wins.
        state.update(own);
    });
}
bool DebugCommands::HasStateProvider() {
    return static_cast<bool>(Provider());
}

bool DebugCommands::WriteState(const std::string& path, std::string& error) {
    return WriteFileAtomically(path, StateRegistry::Build(), error);
}

void DebugCommands::Reset() {
    std::erase_if(Table(), [](const auto& kv) { return !kv.second.builtIn; });
    SetStateProvider(nullptr);
}

// A reader of the path finds the old file or the whole new one, not a half-written mix. The
// temporary file sits beside the target because a rename works only within one filesystem.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path tmp = target.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // write may take only part of the text, so each round goes on from done.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data has to reach the disk before the rename; otherwise a crash could leave the final
    // name on an empty or partial file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot sync " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename is a change to the directory, so that is synced too. This is a best effort: the
    // new file is already in place, and a failure here is not reported.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
