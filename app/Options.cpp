#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Sorvik: an open city with a cat hospital and a side-scrolling shooter"};
    cli.add_flag("--headless", o.headless, "Run without a window, GPU or audio device");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", o.seconds, "Stop after S simulated seconds")->check(CLI::PositiveNumber);
    cli.add_option("--seed", o.seed, "Seed of the game's random source");
    cli.add_option("--data-dir", o.dataDir, "Folder of saves and preferences (default: $XDG_DATA_HOME/sorvik)");
    cli.add_option("--time-step", o.timeStep, "Fixed frame time of headless runs, in seconds")
        ->check(CLI::Range(1e-4, 1.0));
    cli.add_option("--log-level", o.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_option("--script", o.script, "Play a scenario (one step per line) through the input path");
    cli.add_option("--trace", o.trace, "Write one JSON line per notable event to FILE");
    cli.add_flag("--autoplay", o.autoplay, "A bot plays the hospital (the main scene \"Hospital\" unless --scene names another), or the shooting level --scene names");
    cli.add_option("--report", o.report, "Write the run's balance report (JSON) to FILE; with a shooting level, its record");
    cli.add_option("--report-chart", o.reportChart, "Write a PNG chart of money and cures over time to FILE");
    cli.add_option("--soak-log", o.soakLog, "Write memory, object counts and save checks to FILE, a line per sample");
    cli.add_option("--soak-interval", o.soakInterval, "Seconds of game time between soak samples (default 60)")
        ->check(CLI::Range(1.0, 3600.0));
    cli.add_flag("--quit-when-interactive", o.quitWhenInteractive,
                 "Print the time to the hospital's first playable frame, then stop (start-up measurements)");
    cli.add_option("--device-memory", o.deviceMemory,
                   "Megabytes of memory to take the device for (picks its quality tier); default: the real memory")
        ->check(CLI::Range(1, 1 << 20));
    cli.add_flag("--print-state-hash", o.printStateHash, "Print a hash of every transform when the run ends");
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    cli.add_option("--screenshot", o.screenshot, "Write frame N (see --screenshot-frame) as a PNG, then stop");
    cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame --screenshot writes (default 3)")
        ->check(CLI::PositiveNumber);
    cli.add_option(
           "--settings-dir", o.settingsDir,
           "Read the hospital's settings (prices, rewards, timings) from DIR instead of the shipped ones")
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--watch-settings", o.watchSettings,
                 "Reload a settings file a moment after it is saved; a broken edit is refused and logged");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version leave with 0; every other parse error with the one "bad command line" code.
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace app
