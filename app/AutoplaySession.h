#pragma once
// The run-level parts of --autoplay, --report, --report-chart and --soak-log: starts the bot (the
// shooter's when --scene names a shooting level, else the hospital's), keeps the report (the level
// record, or the balance report attached to the hospital's events) for the whole run, and samples the soak
// figures (heap in use, resident memory, live objects by name, every save file re-read after it is
// written). Written out when the run ends.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Options.h"

namespace Tarvel::Autoplay {
class BalanceReport;
}

class LevelReport;

namespace app {

class SoakMonitor;

class AutoplaySession {
public:
    AutoplaySession();
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // Before the first scene loads. False, with a message on stderr, when an output cannot be opened.
    bool Begin(const Options& options);
    // After every frame: with --quit-when-interactive, reports the hospital's first playable frame (its
    // level loaded, the player placed) on stdout as "interactive frame N after S s" (S from the
    // process start) and asks the run to stop.
    void AfterFrame(long frame);
    // After the last frame; returns false when an output could not be written.
    bool End();

private:
    Options options;
    std::unique_ptr<Tarvel::Autoplay::BalanceReport> report;
    std::unique_ptr<LevelReport> levelReport;  // a shooting level's record instead
    std::unique_ptr<SoakMonitor> soak;
    std::uint64_t levelToken = 0;
    bool levelLoaded = false;
    bool interactiveReported = false;
};

}  // namespace app
