/*
 * Plays a range of stops through the running game, then measures and checks each one. Begin picks
 * the range; BeforeFrame drives the phases: Resume after a restart, Enter, Arrive, Bot for stops
 * that have one, and Play, while AfterFrame collects frame times. FinishStop checks the state and
 * the saves, stores the record and starts the next stop, and Fail ends the tour early. `current`
 * is the record being filled and `records` holds the closed ones, from which End draws the verdict
 * and the report.
 */
#include "app/tour/TourRunner.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/tour/TourReadBack.h"
#include "hospital/autoplay/AutoplayBot.h"
#include "hospital/autoplay/BalanceReport.h"
#include "content/HospitalScenes.h"
#include "hospital/start/LevelController.h"
#include "shooter/autoplay/LevelReport.h"
#include "shooter/autoplay/ShooterBot.h"
#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/app/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/input/StateRegistry.h"
#include "platform/loading/GameLoading.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace app {
namespace {

using Json = nlohmann::json;
constexpr const char* kTag = "[Tour]: ";
// Game seconds a stop may take to come up before it counts as not reached.
constexpr double kArriveTimeout = 60.0;
// Game seconds the shooter's bot may take over a level.
constexpr double kShooterTimeout = 600.0;

// Monotonic wall-clock seconds, for the reported durations. The timeouts use the game's unscaled
// time instead, so the two kinds of value must not be mixed.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ActiveScene() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->Name() : std::string();
}

double ResidentMb() {
    std::FILE* f = std::fopen("/proc/self/statm", "re");
    if (!f) return 0.0;
    long pages = 0, resident = 0;
    // The second number is the resident size in pages: 25600 pages of 4096 bytes give 100 MB. An
    // unreadable file gives 0, which ReportJson takes as no figure to compute growth from.
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

// The high-water mark of resident memory over the whole process.
double PeakResidentMb() {
    std::ifstream in("/proc/self/status");
    // The kernel gives this value in kB; stod skips the blanks before the number and stops at the
    // unit.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double Mean(const std::vector<double>& v) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// Takes its own copy because it sorts. The index is 0.99 times the count, rounded down: 250 values
// give index 247, the third largest, and 50 values give index 49, the largest.
double P99(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(v.size())))];
}

std::string FileName(std::size_t n, const std::string& name) {
    // Letters and digits kept, every run of anything else one '-': "story: the owl" is story-the-owl.
    std::string s;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) s += c;
        else if (!s.empty() && s.back() != '-') s += '-';
    }
    // The number keeps the pictures in tour order and keeps apart stops whose names reduce to the
    // same text: stop 3, "story: the owl", becomes 03-story-the-owl.png.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02zu-", n);
    return prefix + s + ".png";
}

}  // namespace

// The listeners and holdWhile capture `this`, so the destructor has to take back each one set
// here. It also writes to the player, which must therefore outlive the runner.
TourRunner::TourRunner(std::vector<TourStop> s, const Options& o, engine::ScenarioPlayer& p, engine::Backend& b)
    : stops(std::move(s)), options(o), player(p), backend(b) {
    // The tour's longest walks (the story's way to the desert) cross the town: give them time.
    player.gotoTimeout = 300.0f;
    // An ad that comes up mid-stop is dealt with first; the stop's steps then go on where they were.
    player.holdWhile = [this] {
        // The held tap counts too: the page may be gone while the button is still down, and the
        // steps must not go on before WatchAds has lifted it.
        const auto* sdk = engine::World::Current().Find<engine::AdSdk>();
        return adTapHeld || (sdk && sdk->CurrentPage());
    };
    // Asserts and exceptions count as errors. StartStop resets `warnings` and `errors` for each
    // stop, while `totalErrors` runs on, so an error logged before the first stop still fails the
    // tour in End.
    logToken = engine::Log::MessageReceived().Add([this](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) ++warnings;
        else if (type != engine::LogType::Log) ++errors, ++totalErrors;
    });
    levelToken = Tarvel::LevelSystem::LevelController::OnLevelLoaded().Add(
        [this](Tarvel::LevelSystem::Level*) { hospitalLevelLoaded = true; });
    sceneToken = engine::SceneManager::SceneLoaded().Add([this](engine::Scene*, engine::LoadSceneMode mode) {
        // A single load replaces the scene, so the hospital level seen before no longer counts. An
        // additive load leaves it in place and keeps the flag.
        if (mode == engine::LoadSceneMode::Single) hospitalLevelLoaded = false;
    });
    unloadToken = engine::SceneManager::SceneUnloading().Add([this](engine::Scene*) {
        // Only the first unload on the way to a stop sets the time; later ones, and those while a
        // stop is being played, leave it alone.
        if ((phase == Phase::Enter || phase == Phase::Arrive) && changeAt < 0) changeAt = Now();
    });
}

bool TourRunner::Playable(const std::string& scene) const {
    // The right scene being active is not enough, since the loading screen may still cover it. The
    // hospital must also have reported its level since the last single load.
    if (ActiveScene() != scene || engine::GameLoading::IsScreenShown() || engine::GameLoading::IsLoading()) return false;
    return scene != content::kHospitalScene || hospitalLevelLoaded;
}

TourRunner::~TourRunner() {
    player.holdWhile = nullptr;
    engine::Log::MessageReceived().Remove(logToken);
    Tarvel::LevelSystem::LevelController::OnLevelLoaded().Remove(levelToken);
    engine::SceneManager::SceneLoaded().Remove(sceneToken);
    engine::SceneManager::SceneUnloading().Remove(unloadToken);
    EndBots();
}

// Runs when a bot is done, on a failure and in the destructor; each part is tested first, so a
// repeated call does nothing. Bots leave the World before they are destroyed, because the World
// was given plain pointers to them. The reports end up in `current`, so this has to run before
// that record is stored or checked.
void TourRunner::EndBots() {
    if (hospitalBot) {
        hospitalBot->OnApplicationQuit();  // lifts the bot's finger
        engine::World::Current().RemoveSystem(hospitalBot.get());
        hospitalBot.reset();
    }
    if (shooterBot) {
        engine::World::Current().RemoveSystem(shooterBot.get());
        shooterBot.reset();
    }
    if (balance) {
        balance->Detach();
        balance->Finish(engine::Time::time);
        current.botReport = balance->ToJson();
        balance.reset();
    }
    if (levelReport) {
        levelReport->Finish();
        levelReport->Detach();
        current.botReport = levelReport->ToJson();
        levelReport.reset();
    }
}

bool TourRunner::Begin(std::string& error) {
    auto find = [this](const std::string& name, std::size_t& at) {
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i].name == name) return at = i, true;
        return false;
    };
    auto names = [this] {
        std::string all;
        for (const TourStop& s : stops) all += (all.empty() ? "\"" : ", \"") + s.name + "\"";
        return all;
    };
    last = stops.empty() ? 0 : stops.size() - 1;
    if (stops.empty()) {
        error = "the tour has no stops";
        return false;
    }
    if (!options.tourFrom.empty() && !find(options.tourFrom, first)) {
        error = "no tour stop named \"" + options.tourFrom + "\"; the stops: " + names();
        return false;
    }
    if (!options.tourTo.empty() && !find(options.tourTo, last)) {
        error = "no tour stop named \"" + options.tourTo + "\"; the stops: " + names();
        return false;
    }
    // Both ends belong to the range, so naming the same stop twice plays just that one.
    if (last < first) {
        error = "the tour's last stop \"" + stops[last].name + "\" comes before its first \"" + stops[first].name + "\"";
        return false;
    }
    // Made before any stop is played, so that a folder that cannot be created ends the tour at
    // once and not after minutes of play.
    if (!options.tourShots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.tourShots, ec);
        if (ec) {
            error = "cannot make the screenshot folder " + options.tourShots + ": " + ec.message();
            return false;
        }
    }
    index = first;
    // A tour that begins past the first stop continues an earlier run: Resume first brings the
    // game to the scene where the stop before ended, because the entering steps start from there.
    phase = first > 0 ? Phase::Resume : Phase::Enter;
    current.name = stops[first].name;
    phaseGameTime = 0.0;
    if (phase == Phase::Enter) StartStop();
    return true;
}

// Compares the saves with the checkpoint of the stop just before the first one; a checkpoint left
// by another stop is refused. The game must have read its saves by now. A mismatch does not stop
// the tour, but it stays in resumeReadBack, and End then reports a failure.
void TourRunner::AfterStartUp() {
    if (first == 0) return;
    std::string stop, error;
    Json held;
    if (!TourReadBack::ReadCheckpoint(stop, held, error)) {
        resumeReadBack = error;
    } else if (stop != stops[first - 1].name) {
        resumeReadBack = "the checkpoint was left by the stop \"" + stop + "\", not by \"" + stops[first - 1].name + "\"";
    } else {
        // After the restart the game holds what it read at start-up; the hospital's store is read
        // only by the hospital, so its file stands in for it.
        Json now = TourReadBack::Held();
        now["save"] = TourReadBack::Files(error)["save"];
        // `error` covers the reading of all the files, so one that cannot be read counts as a
        // mismatch even if its part was compared from memory.
        resumeReadBack = TourReadBack::Differences(held, now) + (error.empty() ? "" : "; " + error);
    }
    if (!resumeReadBack.empty()) {
        engine::Log::Error(std::string(kTag) + "the saves did not come back after the restart: " + resumeReadBack);
    } else {
        engine::Log::Info(std::string(kTag) + "the saves the stop \"" + stop + "\" left came back after the restart");
    }
}

bool TourRunner::PlaySteps(const std::string& steps) {
    // "screenshot {shot}" takes the stop's picture at that step, or nothing without --tour-shots.
    std::string text = steps;
    constexpr std::string_view kShot = "screenshot {shot}";
    if (const auto at = text.find(kShot); at != std::string::npos) {
        const std::string path = (std::filesystem::path(options.tourShots) / FileName(index, stops[index].name)).string();
        // A step's file is one word: a folder with blanks gets the picture at the stop's end instead.
        shotTaken = !options.tourShots.empty() && path.find(' ') == std::string::npos;
        text.replace(at, kShot.size(), shotTaken ? "screenshot " + path : std::string("wait 0"));
    }
    std::string error;
    // Steps that do not parse fail the stop at once. Fail has then already stored the record and
    // moved the phase to Done, so callers set their phase before they call this, not after.
    if (!player.Parse(text, error, "tour stop \"" + stops[index].name + "\"")) {
        Fail(error);
        return false;
    }
    return true;
}

void TourRunner::StartStop() {
    const TourStop& stop = stops[index];
    current = StopRecord{};
    current.name = stop.name;
    current.scene = stop.scene;
    warnings = errors = 0;
    shotTaken = false;
    // For these three times -1 means not seen yet. WatchArrival and the unload listener fill each
    // of them once per stop.
    heldSince = -1.0;
    changeAt = -1.0;
    playableAt = -1.0;
    arrived = false;
    phaseGameTime = engine::Time::unscaledTime;
    engine::Log::Info(std::string(kTag) + "stop \"" + stop.name + "\" (" + stop.scene + ")");
    if (stop.bot == TourBot::Shooter) {
        // Attached before the entering steps run, so that a level that starts on the way in is
        // already under watch; the bot itself joins only on arrival.
        levelReport = std::make_unique<LevelReport>();
        levelReport->Attach();
    }
    // A stop without entering steps is timed from this moment, since there is no leaving input to
    // wait for.
    if (stop.enter.empty()) {
        leftAt = Now();
        phase = Phase::Arrive;
    } else {
        phase = Phase::Enter;
        PlaySteps(stop.enter);
    }
}

// The hospital's bot gets its playing time from a wait step: 90 seconds give "wait 90.000", and
// the Bot phase is over when the player has finished it.
std::string TourRunner::BotSteps() const {
    char text[64];
    std::snprintf(text, sizeof text, "wait %.3f", options.tourBotSeconds);
    return text;
}

void TourRunner::Fail(const std::string& why) {
    // Only the first failure counts; a later one would store a second record for the same stop.
    if (failed) return;
    failed = true;
    // Has to come before the record is stored, so that what a bot did up to the failure is in the
    // report.
    EndBots();
    current.why = why;
    engine::Log::Error(std::string(kTag) + "stop \"" + current.name + "\": " + why);
    current.warnings = warnings;
    current.errors = errors;
    current.memoryMb = ResidentMb();
    records.push_back(current);
    phase = Phase::Done;
    engine::Application::Quit();
}

void TourRunner::WatchAds() {
    // The tap is spread over two calls: one frame presses, the next releases at the same
    // remembered point, as the button may be gone by then.
    if (adTapHeld) {
        engine::InputFeed::MouseButton(0, false, adTapX, adTapY);
        adTapHeld = false;
        return;
    }
    const auto* sdk = engine::World::Current().Find<engine::AdSdk>();
    const engine::AdSdk::Page* page = sdk ? sdk->CurrentPage() : nullptr;
    // The ad is left to run its full time; the tap waits until nothing remains and the close
    // button shows.
    if (!page || page->Remaining() > 0.0f || !sdk->CloseButtonVisible()) return;
    for (engine::ui::RectTransform* rt : engine::FindObjectsOfType<engine::ui::RectTransform>()) {
        engine::ui::Rect r;
        if (rt->gameObject()->Name() != "AdClose" || !rt->ScreenRect(r)) continue;
        adTapX = r.center().x;
        // Screen rectangles count y from the bottom, the input feed from the top: y 100 in a
        // window 720 high becomes 620.
        adTapY = static_cast<float>(engine::Screen::height) - r.center().y;  // window pixels from the top
        engine::InputFeed::MouseMove(adTapX, adTapY);
        engine::InputFeed::MouseButton(0, true, adTapX, adTapY);
        adTapHeld = true;
        ++adsClosed;
        engine::Log::Info(std::string(kTag) + "the ad on screen is watched to its end and closed");
        return;
    }
}

void TourRunner::BeforeFrame() {
    // Comes before the check for Done, so that a tap still held when the tour ends is lifted if
    // frames go on.
    WatchAds();
    if (phase == Phase::Done) return;
    if (player.Failed()) {
        Fail("a step failed: " + player.Error());
        return;
    }
    const double gameTime = engine::Time::unscaledTime;
    switch (phase) {
        case Phase::Resume: {
            // A restart goes the way a person's does (consent, hub, menu); from the menu the stop
            // before is put back in place by the loading facility.
            const std::string& from = stops[first - 1].scene;
            const bool settled = !engine::GameLoading::IsScreenShown() && !engine::GameLoading::IsLoading();
            const std::string scene = ActiveScene();
            // Begin set phaseGameTime to 0 and asking for the load does not renew it, so one limit
            // covers the whole way: start-up, consent, hub, menu and loading.
            if (Playable(from)) {
                StartStop();
            } else if (settled && scene == "Menu" && !resumeLoadAsked) {
                // A scene the loading screen does not name (the hospital) is loaded as --scene would.
                resumeLoadAsked = true;
                // The request is made once, as resumeLoadAsked is already set; without that each
                // further frame in the menu would start the load again.
                if (engine::GameLoading::IsDestination(from)) {
                    engine::GameLoading::LoadScene(from);
                } else {
                    engine::SceneManager::LoadScene(from, engine::LoadSceneMode::Single);
                }
            } else if (gameTime - phaseGameTime > kArriveTimeout) {
                Fail("the restart did not come to \"" + from + "\" (it is in \"" + scene + "\")");
            }
            break;
        }
        case Phase::Enter:
            // Watched during the steps as well, since the scene can change and become playable
            // before the last step is over.
            WatchArrival();
            if (player.Finished()) {
                leftAt = Now();
                phase = Phase::Arrive;
                phaseGameTime = gameTime;
            }
            break;
        case Phase::Arrive: {
            const std::string scene = ActiveScene();
            WatchArrival();
            if (Playable(stops[index].scene)) {
                // Timed from the first scene change on the way (fades, ads and walks before it are
                // the game's pacing, reported as beforeChange), or from the leaving input.
                const double playable = playableAt >= 0 ? playableAt : Now();
                // With leftAt 10.0, changeAt 12.0, heldSince 15.0 and playable at 15.5, the held
                // time is 0.5, beforeChange 2.0 and timeToInteractive 15.5 - 12.0 - 0.5 = 3.0. A
                // change that began before the leaving steps ended would make beforeChange
                // negative, hence the floor at 0.
                const double held = heldSince >= 0 ? playable - heldSince : 0.0;
                const double from = changeAt >= 0 ? changeAt : leftAt;
                current.loadingScreenHeld = held;
                current.beforeChange = changeAt >= 0 ? std::max(0.0, changeAt - leftAt) : 0.0;
                current.timeToInteractive = std::max(0.0, playable - from - held);
                arrived = true;
                if (stops[index].bot == TourBot::Hospital) {
                    hospitalBot = std::make_unique<Tarvel::Autoplay::AutoplayBot>();
                    engine::World::Current().AddSystem(hospitalBot.get());
                    balance = std::make_unique<Tarvel::Autoplay::BalanceReport>();
                    balance->Attach();
                    // The phase is set before PlaySteps because a failure in there moves it to
                    // Done, which must not be overwritten.
                    phase = Phase::Bot;
                    PlaySteps(BotSteps());
                } else if (stops[index].bot == TourBot::Shooter) {
                    // The bot plays the level once and lets its result show; the stop's steps follow.
                    shooterBot = std::make_unique<ShooterBot>();
                    // The tour still has steps and stops to play, so the bot must not end the run
                    // when its level is over.
                    shooterBot->quitWhenDone = false;
                    engine::World::Current().AddSystem(shooterBot.get());
                    phase = Phase::Bot;
                    // Restarts the clock for the shooter's own limit. The hospital's bot needs
                    // none here, as its wait step bounds it.
                    phaseGameTime = gameTime;
                } else {
                    phase = Phase::Play;
                    PlaySteps(stops[index].play.empty() ? "wait 0" : stops[index].play);
                }
            } else if (gameTime - phaseGameTime > kArriveTimeout) {
                Fail("not reached: the game is in \"" + scene + "\" after " + std::to_string(kArriveTimeout) + " s");
            }
            break;
        }
        case Phase::Bot: {
            // The shooter's bot says itself when it is done; for the hospital's bot the end of the
            // wait step decides.
            const bool over = shooterBot ? shooterBot->Done() : player.Finished();
            if (shooterBot && !over && gameTime - phaseGameTime > kShooterTimeout) {
                Fail("the shooter's bot did not end the level in " + std::to_string(kShooterTimeout) + " s");
                break;
            }
            if (over) {
                // The bot goes before the stop's steps begin, so that the two do not both give
                // input, and its report is ready for FinishStop.
                EndBots();
                phase = Phase::Play;
                // "wait 0" gives a stop without steps something to finish, so it passes through
                // Play like the others.
                PlaySteps(stops[index].play.empty() ? "wait 0" : stops[index].play);
            }
            break;
        }
        case Phase::Play:
            if (player.Finished()) FinishStop();
            break;
        case Phase::Done: break;
    }
}

void TourRunner::WatchArrival() {
    const std::string& scene = stops[index].scene;
    const bool here = ActiveScene() == scene;
    // Marks when the destination was ready but still covered by the loading screen; the Arrive
    // phase subtracts the time from here on from the loading time.
    if (here && playableAt < 0 && engine::GameLoading::IsScreenShown() && engine::GameLoading::IsReadyToHide()) {
        if (heldSince < 0) heldSince = Now();
    }
    // A change that began under the leaving steps (a walk into a door) may be over before they end.
    if (changeAt >= 0 && playableAt < 0 && Playable(scene)) playableAt = Now();
}

void TourRunner::AfterFrame(double frameSeconds, double renderSeconds) {
    // Loading frames are left out. Both lists grow together, and ReportJson relies on that when it
    // pairs them by index.
    if (phase == Phase::Bot || phase == Phase::Play) {
        current.frames.push_back(frameSeconds);
        current.renders.push_back(renderSeconds);
    }
}

// The first reason found in `why` wins, but the stop fails only at the end: the picture, the
// read-back and the checkpoint are still made for a failed stop. A save that does not read back
// leaves the tour running and makes End fail it.
void TourRunner::FinishStop() {
    const TourStop& stop = stops[index];
    const Json state = Json::parse(engine::StateRegistry::Build(), nullptr, false);
    std::string why = state.is_object() ? (stop.check ? stop.check(state) : std::string()) : "the state cannot be read";
    if (why.empty() && stop.bot == TourBot::Hospital) {
        const Json bot = Json::parse(current.botReport, nullptr, false);
        if (!bot.is_object() || !bot.contains("purchases") || bot["purchases"].empty()) why = "the hospital's bot bought nothing";
    }
    if (why.empty() && stop.bot == TourBot::Shooter) {
        const Json bot = Json::parse(current.botReport, nullptr, false);
        const Json* level = bot.is_object() && bot.contains("levels") && !bot["levels"].empty() ? &bot["levels"][0] : nullptr;
        // A report without a level, or a level without a "won" entry, counts as not won.
        if (!level || !level->value("won", false)) why = "the shooter's bot did not win the level: " + current.botReport;
    }
    if (!options.tourShots.empty() && !shotTaken) {
        const std::string path = (std::filesystem::path(options.tourShots) / FileName(index, stop.name)).string();
        if (!backend.WriteScreenshot(path)) engine::Log::Error(std::string(kTag) + "cannot write the screenshot " + path);
    }
    // What this stop left in the files must be what the game holds.
    std::string error;
    const Json held = TourReadBack::Held();
    const Json files = TourReadBack::Files(error);
    current.readBack = TourReadBack::Differences(held, files) + (error.empty() ? "" : "; " + error);
    if (!current.readBack.empty()) {
        engine::Log::Error(std::string(kTag) + "stop \"" + stop.name + "\": a save did not read back: " + current.readBack);
    }
    // Stores what the game held, not what the files gave, so a restarted tour is measured against
    // the game's own values.
    if (!TourReadBack::WriteCheckpoint(stop.name, held, error)) engine::Log::Error(std::string(kTag) + error);
    current.memoryMb = ResidentMb();
    current.warnings = warnings;
    current.errors = errors;
    if (!why.empty()) {
        Fail(why);
        return;
    }
    current.reached = true;
    records.push_back(current);
    engine::Log::Info(std::string(kTag) + "stop \"" + stop.name + "\" done");
    // `last` is inclusive: with stops 2 to 4, finishing 4 makes the index 5 and ends the tour.
    if (++index > last) {
        phase = Phase::Done;
        engine::Application::Quit();
        return;
    }
    StartStop();
}

std::string TourRunner::ReportJson(const std::vector<StopRecord>& records, double peakMb) {
    Json stops = Json::array();
    std::map<std::string, double> firstVisit;
    std::map<std::string, std::pair<std::string, double>> lastVisit;  // the stop and its memory
    Json revisits = Json::array();
    for (const StopRecord& r : records) {
        std::vector<double> logic(r.frames.size());
        // Logic time is the frame less its rendering: 16 ms with 10 ms of rendering leaves 6. The
        // floor at 0 catches a render time measured longer than its frame.
        for (std::size_t i = 0; i < r.frames.size(); ++i) logic[i] = std::max(0.0, r.frames[i] - r.renders[i]);
        const double frameMean = Mean(r.frames);
        Json j = {{"name", r.name},
                  {"scene", r.scene},
                  {"reached", r.reached},
                  {"timeToInteractive", r.timeToInteractive},
                  {"loadingScreenHeld", r.loadingScreenHeld},
                  {"beforeChange", r.beforeChange},
                  {"frames", r.frames.size()},
                  {"frameMean", frameMean},
                  {"frameP99", P99(r.frames)},
                  {"logicMean", Mean(logic)},
                  {"logicP99", P99(logic)},
                  {"renderMean", Mean(r.renders)},
                  {"fps", frameMean > 0 ? 1.0 / frameMean : 0.0},
                  {"memoryMb", r.memoryMb},
                  {"warnings", r.warnings},
                  {"errors", r.errors}};
        if (!r.why.empty()) j["why"] = r.why;
        if (!r.readBack.empty()) j["readBack"] = r.readBack;
        if (!r.botReport.empty()) j["bot"] = Json::parse(r.botReport, nullptr, false);
        stops.push_back(std::move(j));
        if (!r.reached || r.frames.empty()) continue;  // the quit plays no frames
        auto it = firstVisit.find(r.scene);
        if (it == firstVisit.end()) {
            firstVisit[r.scene] = r.memoryMb;
        } else if (it->second > 0) {
            // The entry exists, because both maps are filled in the same pass of the loop. These
            // names refer into the map, so the values are copied into `v` before the assignment at
            // the loop's end replaces them.
            const auto& [previousStop, previousMb] = lastVisit[r.scene];
            Json v = {{"scene", r.scene},
                      {"stop", r.name},
                      {"firstMb", it->second},
                      {"laterMb", r.memoryMb},
                      {"growthPercent", 100.0 * (r.memoryMb - it->second) / it->second},
                      {"previousStop", previousStop},
                      {"previousMb", previousMb}};
            // Growth that builds up visit by visit shows here even when the first visit was larger.
            if (previousMb > 0) v["growthFromPreviousPercent"] = 100.0 * (r.memoryMb - previousMb) / previousMb;
            revisits.push_back(std::move(v));
        }
        lastVisit[r.scene] = {r.name, r.memoryMb};
    }
    return Json{{"stops", stops}, {"peakMemoryMb", peakMb}, {"revisits", revisits}}.dump(2);
}

// The tour passes only if it ran to its last stop without a failure or a logged error, each record
// was reached and read back, the restart check was empty and the quit saved the last changes.
bool TourRunner::End(bool savedAtQuit) {
    bool ok = !failed && phase == Phase::Done && resumeReadBack.empty() && totalErrors == 0;
    StopRecord quit;
    quit.name = "quit";
    quit.scene = ActiveScene();
    quit.reached = ok && savedAtQuit;
    quit.warnings = warnings;
    quit.errors = errors;
    quit.memoryMb = ResidentMb();
    if (!savedAtQuit) quit.why = "the last changes were not saved at the quit";
    // After a failure the stop's own record is the last one and no quit is added.
    if (!failed) records.push_back(quit);
    ok = ok && savedAtQuit;
    for (const StopRecord& r : records) ok = ok && r.reached && r.errors == 0 && r.readBack.empty();
    if (phase != Phase::Done && !failed) {
        engine::Log::Error(std::string(kTag) + "the run ended at the stop \"" + stops[index].name + "\" before the tour did");
    }
    if (!options.report.empty()) {
        std::ofstream out(options.report, std::ios::trunc);
        out << ReportJson(records, PeakResidentMb()) << '\n';
        if (!out.flush()) {
            std::fprintf(stderr, "Cannot write the tour report %s\n", options.report.c_str());
            // A report that cannot be written fails the tour too, so a caller that needs the
            // figures notices.
            ok = false;
        }
    }
    std::printf("tour %s: %zu stops\n", ok ? "passed" : "failed", records.size());
    return ok;
}

}  // namespace app
