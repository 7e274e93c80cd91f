/*
 * Runs the optional observers of a whole run and folds their results into one success flag. Begin
 * subscribes to the level-loaded event and creates just the observers the options ask for.
 * AfterFrame polls the flag that event sets, and End finishes the observers and writes their
 * files. Begin has to come before the first level loads, because a load that happens earlier goes
 * unseen.
 */
#include "app/AutoplaySession.h"

#include <chrono>

#include "app/SoakMonitor.h"
#include "hospital/autoplay/AutoplayBot.h"
#include "hospital/autoplay/BalanceChart.h"
#include "hospital/autoplay/BalanceReport.h"
#include "hospital/start/LevelController.h"
#include "platform/app/Application.h"
#include "platform/backends/PngFile.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/autoplay/LevelReport.h"
#include "shooter/autoplay/ShooterBot.h"
#include "shooter/flow/ShooterScenes.h"

namespace app {
namespace {
// Set while the program's statics start, before main: the nearest this process gets to its start.
const std::chrono::steady_clock::time_point gProcessStart = std::chrono::steady_clock::now();
}  // namespace

AutoplaySession::AutoplaySession() = default;

// The callback captures this and the world was handed a raw pointer to soak, so both are
// unregistered before the members go away.
AutoplaySession::~AutoplaySession() {
    Tarvel::LevelSystem::LevelController::OnLevelLoaded().Remove(levelToken);
    if (soak) engine::World::Current().RemoveSystem(soak.get());
}

bool AutoplaySession::Begin(const Options& o) {
    options = o;
    levelToken = Tarvel::LevelSystem::LevelController::OnLevelLoaded().Add(
        [this](Tarvel::LevelSystem::Level*) { levelLoaded = true; });
    const bool shooter = ShooterScenes::LevelOf(o.scene).has_value();
    if (o.autoplay && shooter) {
        engine::World::Current().Get<ShooterBot>();
    } else if (o.autoplay) {
        engine::World::Current().Get<Tarvel::Autoplay::AutoplayBot>();
    }
    // A shooting level with a report file gets the level record. Otherwise one balance report
    // serves the JSON file, the chart or both.
    if (shooter && !o.report.empty()) {
        levelReport = std::make_unique<LevelReport>();
        levelReport->Attach();
    } else if (!o.report.empty() || !o.reportChart.empty()) {
        report = std::make_unique<Tarvel::Autoplay::BalanceReport>();
        report->Attach();
    }
    if (!o.soakLog.empty()) {
        std::FILE* f = std::fopen(o.soakLog.c_str(), "we");
        if (!f) {
            std::fprintf(stderr, "Cannot create the soak log %s\n", o.soakLog.c_str());
            return false;
        }
        // The monitor owns f from here and closes it in its destructor.
        soak = std::make_unique<SoakMonitor>(f, o.soakInterval);
        engine::World::Current().AddSystem(soak.get());
    }
    return true;
}

void AutoplaySession::AfterFrame(long frame) {
    if (!options.quitWhenInteractive || !levelLoaded || interactiveReported) return;
    interactiveReported = true;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - gProcessStart).count();
    std::printf("interactive frame %ld after %.3f s\n", frame, seconds);
    std::fflush(stdout);
    engine::Application::Quit();
}

bool AutoplaySession::End() {
    bool ok = true;
    if (soak) {
        soak->Finish();
        // Read after Finish, which may check one last save and count it as bad.
        ok = soak->BadSaves() == 0;
    }
    if (levelReport) {
        levelReport->Finish();
        levelReport->Detach();
        // Write stands to the left of && so that it still runs when ok is already false.
        ok = levelReport->Write(options.report) && ok;
    }
    if (report) {
        report->Detach();
        report->Finish(engine::Time::time);
        if (!options.report.empty()) ok = report->Write(options.report) && ok;
        if (!options.reportChart.empty()) {
            std::string error;
            if (!engine::WritePng(options.reportChart, Tarvel::Autoplay::BalanceChart::Draw(*report), error)) {
                engine::Log::Error("[Autoplay]: cannot write the chart: " + error);
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace app
