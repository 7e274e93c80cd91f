#pragma once
// Named debug commands ("give Money 500", "timescale 2") and the provider of the game's state as
// JSON, shared by scenario scripts and the in-game debug console. The game registers what it
// offers; "timescale" is built in. A command that is missing or fails says why.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugCommands {
public:
    // Returns false and fills `error` when the arguments are not acceptable.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // The state as one JSON object.
    using StateProvider = std::function<std::string()>;

    static void Register(std::string name, std::string help, Command command);
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static std::string Help(std::string_view name);

    // Runs "name arg arg..."; false with the reason in `error`.
    static bool Run(std::string_view line, std::string& error);
    static bool Run(std::string_view name, const std::vector<std::string>& args, std::string& error);

    // A whole-scene provider: its JSON object's keys are merged into the state that
    // StateRegistry builds. New code adds a StateContribution per system instead.
    static void SetStateProvider(StateProvider provider);
    static bool HasStateProvider();
    // Writes StateRegistry's state to `path` crash-safely (a temporary file, synced, renamed over).
    static bool WriteState(const std::string& path, std::string& error);

    // Forgets everything the game registered (tests, a fresh run); the built-ins stay.
    static void Reset();
};

// Splits a line at blanks.
std::vector<std::string> SplitWords(std::string_view line);
// Writes `text` to `path` through a synced temporary file and a rename.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error);

}  // namespace engine
