#pragma once
// What the command line asks of a run.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string scene;             // empty: the first scene of the build order
    std::optional<long> frames;    // stop after this many frames
    std::optional<double> seconds; // stop after this many simulated seconds
    std::uint64_t seed = 1;
    std::string dataDir;           // empty: the per-user default
    double timeStep = 1.0 / 60.0;  // the fixed frame time of headless runs
    std::string logLevel = "info";
    bool printStateHash = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string screenshot;  // write this PNG of frame screenshotFrame, then stop
    long screenshotFrame = 3;
    std::string script;            // a scenario to play through the input path
    std::string trace;             // empty: no trace file
    bool autoplay = false;         // the bot plays the hospital player, or the shooting level --scene names
    std::string report;            // the balance report of the run (JSON), or a shooting level's record
    std::string reportChart;       // the same as a PNG chart
    std::string soakLog;           // one JSON line per sampled minute: memory, objects, save checks
    double soakInterval = 60.0;    // seconds of game time between two soak samples
    int deviceMemory = 0;          // MB standing in for the machine's memory (device tiers); 0: the real one
    bool quitWhenInteractive = false;  // print "interactive ..." after the hospital's first playable frame, then stop
    std::string settingsDir;       // empty: the settings shipped with the game
    bool watchSettings = false;    // reload a settings file when it changes
    bool tour = false;             // play the game's whole path through the input layer, stop by stop
    std::string tourShots;         // a folder for a screenshot of every stop
    std::string tourFrom;          // start the tour at this stop, from the saves the stops before it left
    std::string tourTo;            // end the tour after this stop
    double tourBotSeconds = 180.0; // game seconds a bot plays at its stop
};

// Parses argv; returns the exit code to leave with, or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
