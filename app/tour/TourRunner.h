#pragma once
// --tour: plays the stops of a tour one after the other through the scenario player (so every
// tap and key goes the way a person's does), with the hospital's bot where a stop names it, and
// keeps per stop the time to interactive, the frame times, memory and the log's warnings and
// errors. After every stop the saves are read back from their files (TourReadBack) and a
// checkpoint is written, so that --tour-from can start a later stop after a restart and check
// that the saves came back. Driven by app::Run between frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/tour/TourStop.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace engine {
class Backend;
class ScenarioPlayer;
}  // namespace engine

namespace Tarvel::Autoplay {
class AutoplayBot;
class BalanceReport;
}  // namespace Tarvel::Autoplay

class LevelReport;
class ShooterBot;

namespace app {

class TourRunner {
public:
    struct StopRecord {
        std::string name, scene;
        bool reached = false;
        std::string why;  // what was missing when not reached
        double timeToInteractive = 0.0;     // wall seconds from the first scene change on the way to the scene playable
        double loadingScreenHeld = 0.0;     // wall seconds the loading screen stayed for its minimum
        double beforeChange = 0.0;          // wall seconds from the leaving input to the first scene change
        std::vector<double> frames;         // wall seconds of each frame played at the stop
        std::vector<double> renders;        // of which drawing
        double memoryMb = 0.0;
        int warnings = 0, errors = 0;
        std::string botReport;  // JSON, when a bot played
        std::string readBack;   // empty when every save read back
    };

    TourRunner(std::vector<TourStop> stops, const Options& options, engine::ScenarioPlayer& player,
               engine::Backend& backend);
    ~TourRunner();
    TourRunner(const TourRunner&) = delete;
    TourRunner& operator=(const TourRunner&) = delete;

    // Picks the first stop (--tour-from, --tour-to); false with a message when a name is unknown.
    bool Begin(std::string& error);
    // After the start-up object is made: with --tour-from, the saves the earlier stops left must
    // have come back.
    void AfterStartUp();
    void BeforeFrame();
    void AfterFrame(double frameSeconds, double renderSeconds);
    // Writes the report (--report); false when a stop was not reached, an error was logged, a save
    // did not read back or the report could not be written.
    bool End(bool savedAtQuit);

    const std::vector<StopRecord>& Records() const { return records; }
    static std::string ReportJson(const std::vector<StopRecord>& records, double peakMb);

private:
    enum class Phase { Resume, Enter, Arrive, Bot, Play, Done };
    void StartStop();
    void FinishStop();
    void Fail(const std::string& why);
    bool PlaySteps(const std::string& text);
    std::string BotSteps() const;

    std::vector<TourStop> stops;
    Options options;
    engine::ScenarioPlayer& player;
    engine::Backend& backend;
    std::size_t first = 0, last = 0, index = 0;
    Phase phase = Phase::Done;
    std::vector<StopRecord> records;
    StopRecord current;
    double leftAt = 0.0;     // wall clock of the leaving input's end
    double heldSince = -1.0; // wall clock at which the loading screen began holding for its minimum
    double phaseGameTime = 0.0;
    bool failed = false;
    bool arrived = false;
    bool resumeLoadAsked = false;
    // The hospital is playable once its level is in (mesh built, player placed), not when its main
    // scene is.
    bool hospitalLevelLoaded = false;
    std::uint64_t levelToken = 0, sceneToken = 0, unloadToken = 0;
    double changeAt = -1.0;    // wall clock of the first scene change since the stop began
    double playableAt = -1.0;  // wall clock of the first playable frame after it
    void WatchArrival();
    bool Playable(const std::string& scene) const;
    std::unique_ptr<Tarvel::Autoplay::AutoplayBot> hospitalBot;
    std::unique_ptr<Tarvel::Autoplay::BalanceReport> balance;
    std::unique_ptr<ShooterBot> shooterBot;
    std::unique_ptr<LevelReport> levelReport;  // attached from the stop's start: it hears the level load
    void EndBots();
    // A patient viewer: an ad page is watched to its end and then closed with a tap on "AdClose".
    void WatchAds();
    bool adTapHeld = false;
    float adTapX = 0, adTapY = 0;
    int adsClosed = 0;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token logToken = 0;
    int warnings = 0, errors = 0;
    int totalErrors = 0;  // over the whole run, between stops too
    bool shotTaken = false;  // the stop's steps took its screenshot
    std::string resumeReadBack;
};

}  // namespace app
