#pragma once
// The codes the game leaves with; `sorvik --help` lists them and README's table shows each.
#include <array>

namespace app {

enum ExitCode : int {
    kExitDone = 0,
    kExitStartFailure = 1,   // the data folder or the trace cannot be had, or another copy uses the folder
    kExitBadCommandLine = 2, // the command line, the scene or the script
    kExitStepFailed = 3,     // a script step that could not be done
    kExitScreenshot = 4,     // a screenshot that could not be written
    kExitNoDisplay = 5,      // no display: run with --headless
    kExitOutputFile = 6,     // a report, chart or soak file that could not be written
    kExitNotSaved = 7,       // the game's progress could not be saved at the end
    kExitTourFailed = 8,     // a tour stop not reached, an error logged, or a save that did not read back
};

struct ExitCodeText {
    int code;
    const char* meaning;
};

inline constexpr std::array<ExitCodeText, 9> kExitCodes{{
    {kExitDone, "done"},
    {kExitStartFailure, "start-up failure (the data folder, the trace file, or another copy of the game using the data folder)"},
    {kExitBadCommandLine, "bad command line, scene or script"},
    {kExitStepFailed, "a script step that could not be done"},
    {kExitScreenshot, "a screenshot that could not be written"},
    {kExitNoDisplay, "no display (run with --headless)"},
    {kExitOutputFile, "a report, chart or soak file that could not be written"},
    {kExitNotSaved, "the game's progress could not be saved when the run ended (the log says why)"},
    {kExitTourFailed, "the tour failed: a stop not reached, an error logged, or a save that did not read back (the report says which)"},
}};

}  // namespace app
