/*
 * Turns argv into an Options struct and decides whether the process goes on. Each option is bound
 * to a field, so a field the command line does not name keeps the default from its declaration.
 * The validators look at the raw text before CLI11 converts it. They return an empty string to
 * accept a value or a message to refuse it, and CLI11 throws on a message, which ParseOptions
 * turns into an exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/ExitCodes.h"
#include "platform/core/Excerpt.h"

namespace app {
namespace {

// Numbers are read here rather than by CLI11's own conversions, which let NaN through every range
// check, take "-1" as the largest unsigned number, saturate what does not fit and print bounds of
// hundreds of digits. Each check names what it wants, with readable bounds.

// A value that is another option means the value itself was left out ("--frames --headless").
std::string Missing(const std::string& v) {
    // "--headless" and "-x" count as options, while "-5" and a lone "-" go on to the next check.
    // The cast is needed because isalpha is undefined for negative char values.
    if (v.size() > 1 && v[0] == '-' && (v[1] == '-' || std::isalpha(static_cast<unsigned char>(v[1]))))
        return "needs a value (\"" + engine::Excerpt(v, 40) + "\" is an option)";
    return {};
}

// Both bounds are inclusive and should fit the type of the bound field. The lambda copies its
// captures because the validator outlives this call.
CLI::Validator Whole(unsigned long long min, unsigned long long max) {
    const std::string want = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            if (std::string missing = Missing(v); !missing.empty()) return missing;
            unsigned long long n = 0;
            const char* end = v.data() + v.size();
            const auto [p, ec] = std::from_chars(v.data(), end, n);
            // from_chars takes no sign or leading space for an unsigned type and reports overflow
            // through ec. It stops at the first character it cannot use, so "64px" reads as 64 but
            // leaves p before end and is refused.
            if (v.empty() || ec != std::errc() || p != end || n < min || n > max)
                return "expected " + want + ", not \"" + engine::Excerpt(v, 40) + "\"";
            return {};
        },
        "N", "whole number");
}

CLI::Validator Real(double min, double max) {
    auto text = [](double x) {
        // The shortest form of a double needs at most 24 characters, so 32 are enough and r.ec is
        // not examined. It also keeps the bounds short: 1e9 prints as "1e+09" and 3600 as "3600".
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, x);
        return std::string(buf, r.ptr);
    };
    const std::string want = "a number from " + text(min) + " to " + text(max);
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            if (std::string missing = Missing(v); !missing.empty()) return missing;
            double x = 0;
            const char* end = v.data() + v.size();
            const auto [p, ec] = std::from_chars(v.data(), end, x);
            // from_chars accepts "nan" and "inf" as numbers. NaN compares false with both bounds,
            // so without isfinite it would pass the range test.
            if (v.empty() || ec != std::errc() || p != end || !std::isfinite(x) || x < min || x > max)
                return "expected " + want + ", not \"" + engine::Excerpt(v, 40) + "\"";
            return {};
        },
        "S", "finite number");
}

// For free text such as paths and scene names, where a left-out value is the one mistake to be
// caught. A file whose name starts with a dash and a letter can still be given as "./-name".
CLI::Validator Value() {
    return CLI::Validator([](std::string& v) { return Missing(v); }, "", "value");
}

// Built from kExitCodes, so a code added to that table appears in the help without a change here.
std::string ExitCodesText() {
    std::string text = "Exit codes:\n";
    for (const auto& e : kExitCodes) text += "  " + std::to_string(e.code) + "  " + e.meaning + "\n";
    return text;
}

}  // namespace

// When a code is returned, o may be partly filled and should not be used for a run.
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    constexpr unsigned long long kMaxFrames = 1'000'000'000'000ull;  // years of frames
    constexpr double kMaxSeconds = 1e9;
    CLI::App cli{"Sorvik: an open city with a cat hospital and a side-scrolling shooter"};
    cli.footer(ExitCodesText());
    cli.add_flag("--headless", o.headless, "Run without a window, GPU or audio device");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one")->check(Value());
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(Whole(1, kMaxFrames));
    // The lower bound equals the tolerance Run subtracts from this value. The smallest input
    // therefore gives a limit of 0 and the run stops after its first frame.
    cli.add_option("--seconds", o.seconds, "Stop after S simulated seconds")->check(Real(1e-6, kMaxSeconds));
    // The whole 64-bit range is valid, so the check refuses only malformed or overflowing text:
    // 18446744073709551615 passes and one more does not.
    cli.add_option("--seed", o.seed, "Seed of the game's random source")
        ->check(Whole(0, std::numeric_limits<std::uint64_t>::max()));
    cli.add_option("--data-dir", o.dataDir, "Folder of saves and preferences (default: $XDG_DATA_HOME/sorvik)")
        ->check(Value());
    // The lower bound is above zero so that game time advances on each fixed step.
    cli.add_option("--time-step", o.timeStep, "Fixed frame time of headless runs, in seconds")->check(Real(1e-4, 1.0));
    // Run starts from Info and ignores what ParseLevel returns, so a misspelt level has to be
    // caught here.
    cli.add_option("--log-level", o.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_option("--script", o.script, "Play a scenario (one step per line) through the input path")->check(Value());
    cli.add_option("--trace", o.trace, "Write one JSON line per notable event to FILE")->check(Value());
    cli.add_flag("--autoplay", o.autoplay, "A bot plays the hospital (the main scene \"Hospital\" unless --scene names another), or the shooting level --scene names");
    cli.add_option("--report", o.report, "Write the run's balance report (JSON) to FILE; with a shooting level, its record")
        ->check(Value());
    cli.add_option("--report-chart", o.reportChart, "Write a PNG chart of money and cures over time to FILE")->check(Value());
    cli.add_option("--soak-log", o.soakLog, "Write memory, object counts and save checks to FILE, a line per sample")
        ->check(Value());
    cli.add_option("--soak-interval", o.soakInterval, "Seconds of game time between soak samples (default 60)")
        ->check(Real(1.0, 3600.0));
    cli.add_flag("--quit-when-interactive", o.quitWhenInteractive,
                 "Print the time to the hospital's first playable frame, then stop (start-up measurements)");
    // The range starts at 1 because 0 in the field means that the real memory is used.
    cli.add_option("--device-memory", o.deviceMemory,
                   "Megabytes of memory to take the device for (picks its quality tier); default: the real memory")
        ->check(Whole(1, 1 << 20));
    cli.add_flag("--print-state-hash", o.printStateHash, "Print a hash of every transform when the run ends");
    cli.add_option("--width", o.width, "Window width in pixels")->check(Whole(64, 16384));
    cli.add_option("--height", o.height, "Window height in pixels")->check(Whole(64, 16384));
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    cli.add_option("--screenshot", o.screenshot, "Write frame N (see --screenshot-frame) as a PNG, then stop")
        ->check(Value());
    // Run increments its counter before comparing it with this value, so the first frame is 1 and
    // 0 could never match.
    cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame --screenshot writes (default 3)")
        ->check(Whole(1, kMaxFrames));
    // Two checks apply: one for a left-out value and one for a folder that does not exist, so a
    // mistyped path ends the run during parsing.
    cli.add_option(
           "--settings-dir", o.settingsDir,
           "Read the hospital's settings (prices, rewards, timings) from DIR instead of the shipped ones")
        ->check(Value())
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--tour", o.tour, "Play the whole game from a fresh data folder, stop by stop, through the input path");
    cli.add_option("--tour-shots", o.tourShots, "With --tour: write a screenshot of every stop into DIR")->check(Value());
    cli.add_option("--tour-from", o.tourFrom, "With --tour: start at the stop NAME, from the saves the earlier stops left")
        ->check(Value());
    cli.add_option("--tour-to", o.tourTo, "With --tour: end after the stop NAME")->check(Value());
    cli.add_option("--tour-bot-seconds", o.tourBotSeconds, "With --tour: game seconds a bot plays (default 180)")
        ->check(Real(1.0, 3600.0));
    cli.add_flag("--watch-settings", o.watchSettings,
                 "Reload a settings file a moment after it is saved; a broken edit is refused and logged");
    // CLI11 also reports --help by throwing, so one handler serves both cases. Its exit call
    // prints the help or the error and returns the library's own code.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version leave with 0; every other parse error with the one "bad command line" code.
        const int code = cli.exit(e);
        return code == 0 ? kExitDone : kExitBadCommandLine;
    }
    return std::nullopt;
}

}  // namespace app
