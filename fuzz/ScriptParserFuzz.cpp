// Feeds arbitrary text to the scenario parser: it never crashes or hangs; what it accepts is
// sound (finite, in-range numbers, names that are there, the line numbers of the text), and what
// it refuses is told in one short line that names the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/ScenarioPlayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    // A command the game would register, so that its steps parse as they do in a scene.
    engine::DebugCommands::Register("rides", "rides on|off", [](const std::vector<std::string>&, std::string&) { return true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ScenarioPlayer player;
    std::string error;
    const bool ok = player.Parse(text, error, "fuzz.txt");
    if (!ok) {
        if (error.rfind("fuzz.txt:", 0) != 0 || error.size() > 400 || error.find('\n') != std::string::npos) std::abort();
        if (!player.Steps().empty()) std::abort();
        return 0;
    }
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    int previous = 0;
    using V = engine::ScenarioStep::Verb;
    for (const engine::ScenarioStep& s : player.Steps()) {
        if (s.line <= previous || s.line > lines || s.text.size() > engine::ScenarioPlayer::kMaxLineLength) std::abort();
        previous = s.line;
        if (!std::isfinite(s.seconds) || s.seconds < 0 || !std::isfinite(s.within) || s.within <= 0) std::abort();
        for (const float n : s.numbers)
            if (!std::isfinite(n)) std::abort();
        if ((s.verb == V::Goto || s.verb == V::Tap || s.verb == V::Screenshot || s.verb == V::State) && s.name.empty()) std::abort();
        if (s.verb == V::Move && (s.numbers.size() != 2 || std::fabs(s.numbers[0]) > 1 || std::fabs(s.numbers[1]) > 1)) std::abort();
        if (s.verb == V::Drag)
            for (const float n : s.numbers)
                if (n < 0 || n > 1) std::abort();
        if ((s.verb == V::Give || s.verb == V::TimeScale) && s.words.empty()) std::abort();
    }
    return 0;
}
