#include "app/Run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <chrono>
#include <memory>
#include <thread>

#include "app/AutoplaySession.h"
#include "app/ExitCodes.h"
#include "app/StopSignals.h"
#include "app/TraceSession.h"
#include "app/tour/TourRunner.h"
#include "content/Content.h"
#include "content/HospitalSettings.h"
#include "content/SettingsWatcher.h"
#include "content/StartUp.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/app/AppSettings.h"
#include "platform/app/DataFolderLock.h"
#include "platform/app/Trace.h"
#include "platform/app/Application.h"
#include "platform/backends/NullBackend.h"
#include "platform/ui/UISystem.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/audio/AudioVolumes.h"
#include "platform/input/InputBindings.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/save/SaveController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/time/Time.h"

namespace app {
namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sorvik";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sorvik";
    return "./sorvik-data";
}

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
    return h;
}

}  // namespace

std::uint64_t StateHash() {
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& go : engine::World::Current().Objects()) {
        const auto* t = go->transform();
        const engine::Vector3 p = t->Position();
        const engine::Quaternion q = t->Rotation();
        const engine::Vector3 s = t->LocalScale();
        h = Mix(h, go->Name().data(), go->Name().size());
        h = Mix(h, &p, sizeof p);
        h = Mix(h, &q, sizeof q);
        h = Mix(h, &s, sizeof s);
    }
    return h;
}

int Run(const Options& o) {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(o.logLevel, level);
    engine::Log::SetLevel(level);

    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        engine::Log::Error("Cannot create the data folder " + dataDir + ": " + ec.message());
        return kExitStartFailure;
    }
    // Before anything in the folder is read: two copies on one folder would tear each other's saves.
    engine::DataFolderLock folderLock;
    long holder = 0;
    std::string lockWhy;
    switch (folderLock.Acquire(dataDir, holder, lockWhy)) {
        case engine::DataFolderLock::Result::Held: break;
        case engine::DataFolderLock::Result::Busy:
            engine::Log::Error("The data folder " + dataDir + " is in use by another copy of the game (" +
                               (holder > 0 ? "process " + std::to_string(holder) : std::string("process unknown")) +
                               "). Close that one, or start this one with --data-dir and another folder.");
            return kExitStartFailure;
        case engine::DataFolderLock::Result::Unavailable:
            engine::Log::Warning("The data folder " + dataDir + " cannot be locked (" + lockWhy +
                                 "); another copy of the game could use it at the same time");
            break;
    }
    engine::Application::SetPersistentDataPath(dataDir);
    // The trace opens first so that problems with the settings or preferences are in it.
    TraceSession trace;
    if (!o.trace.empty() && !trace.Open(o.trace)) {
        return kExitStartFailure;
    }
    engine::AppSettings::Reload();
    engine::PlayerPrefs::Open(dataDir);
    engine::Random::InitState(o.seed);
    if (o.deviceMemory > 0) engine::SystemInfo::systemMemorySizeOverride = o.deviceMemory;

    engine::World world;
    if (!o.settingsDir.empty()) content::HospitalSettings::SetSharedFolder(o.settingsDir);
    content::RegisterAll();
    // The player's controls and volumes, once every action the game reads is defined.
    engine::InputBindings::LoadSaved();
    engine::AudioVolumes::LoadSaved();
    if (o.watchSettings) world.Get<content::SettingsWatcher>().Watch();

    // Windowed by default. Headless runs have no window, GPU or sound, except that a headless
    // screenshot draws through SDL's offscreen driver (EGL, no display needed).
    std::unique_ptr<engine::Backend> backend;
    const bool offscreen = o.headless && (!o.screenshot.empty() || (o.tour && !o.tourShots.empty()));
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (o.headless && !offscreen) backend = std::make_unique<engine::NullBackend>();
    else backend = std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions{offscreen, !offscreen});
    engine::Application::isHeadless = o.headless;
    // Headless runs step a fixed frame and must replay exactly: rebuilds of the walkable mesh may
    // not finish on a frame that depends on how busy the machine is.
    if (o.headless) engine::NavMeshWorld::tilesPerFrame = 4;
    engine::BackendConfig config;
    config.width = o.width;
    config.height = o.height;
    config.fullscreen = o.fullscreen;
    engine::Screen::width = o.width;
    engine::Screen::height = o.height;
    if (!backend->Open(config)) {
        const auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get());
        std::fprintf(stderr,
                     "No display could be opened (%s): run with --headless, or --autoplay to watch a scripted "
                     "playthrough without a window.\n",
                     sdl ? sdl->LastError().c_str() : "no window");
        return kExitNoDisplay;
    }
    world.AddSystem(backend.get());
    // Nothing draws the UI headless: layouts are made only for hit tests and screen positions.
    if (o.headless && !offscreen) world.Get<engine::ui::UISystem>().SetDrawing(false);

    engine::ScenarioPlayer* scenario = nullptr;
    // The tour plays its stops through the scenario player, as a script would.
    std::unique_ptr<TourRunner> tour;
    if (o.tour) {
        if (!o.script.empty() || !o.scene.empty() || o.autoplay) {
            std::fprintf(stderr, "--tour plays its own path: it takes no --script, --scene or --autoplay\n");
            return kExitBadCommandLine;
        }
        scenario = &world.Get<engine::ScenarioPlayer>();
        scenario->SetBackend(backend.get());
        tour = std::make_unique<TourRunner>(DefaultTour(), o, *scenario, *backend);
        std::string error;
        if (!tour->Begin(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitBadCommandLine;
        }
    }
    if (!o.script.empty()) {
        scenario = &world.Get<engine::ScenarioPlayer>();
        std::string error;
        if (!scenario->Load(o.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitBadCommandLine;
        }
        scenario->SetBackend(backend.get());
    }

    AutoplaySession autoplay;
    Options sessionOptions = o;
    if (tour) sessionOptions.report.clear();  // the tour's report, not a balance report of the whole run
    if (!autoplay.Begin(sessionOptions)) return kExitBadCommandLine;

    // The bot plays the hospital: without --scene it starts in the hospital's main scene.
    const std::string first = !o.scene.empty() ? o.scene : o.autoplay ? "Hospital" : engine::SceneRegistry::NameOf(0);
    if (!engine::SceneRegistry::Exists(first)) {
        std::fprintf(stderr, "No scene named '%s'. Scenes:", first.c_str());
        for (const auto& n : engine::SceneRegistry::BuildOrder()) std::fprintf(stderr, " \"%s\"", n.c_str());
        std::fprintf(stderr, "\n");
        return kExitBadCommandLine;
    }
    // The start-up object runs its modules (frame rate, audio, tween, scene loader, ads); its scene
    // loader opens the first scene.
    content::CreateStartUp(first);
    if (tour) tour->AfterStartUp();

    // Headless and offscreen runs step a fixed time as fast as they can; a window steps the
    // time that passed, held to the target frame rate when one is set.
    const bool realTime = !backend->IsHeadless();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const float fixedDt = static_cast<float>(o.timeStep);
    long frame = 0;
    int exitCode = kExitDone;
    StopSignals::Install();
    while (!engine::Application::QuitRequested() && !backend->QuitRequested()) {
        if (const int sig = StopSignals::Received()) {
            engine::Log::Info(std::string("Stopping on SIG") + sigabbrev_np(sig) + " as on a quit: the game saves first");
            break;
        }
        float dt = fixedDt;
        if (realTime) {
            if (engine::Application::targetFrameRate > 0) {
                const auto due = last + std::chrono::duration<double>(1.0 / engine::Application::targetFrameRate);
                std::this_thread::sleep_until(due);
            }
            const auto now = Clock::now();
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        if (tour) tour->BeforeFrame();
        const auto frameStart = Clock::now();
        world.Frame(dt);
        if (tour) {
            // The tour times whole frames, the drawing finished included.
            double render = backend->LastRenderSeconds();
            if (auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get())) {
                const auto finishStart = Clock::now();
                sdl->Finish();
                render += std::chrono::duration<double>(Clock::now() - finishStart).count();
            }
            tour->AfterFrame(std::chrono::duration<double>(Clock::now() - frameStart).count(), render);
        }
        engine::Trace::DispatchQueued();
        ++frame;
        autoplay.AfterFrame(frame);
        if (!o.screenshot.empty() && frame == o.screenshotFrame) {
            if (!backend->WriteScreenshot(o.screenshot)) exitCode = kExitScreenshot;
            if (!o.frames && !o.seconds) break;
        }
        if (o.frames && frame >= *o.frames) break;
        if (o.seconds && engine::Time::unscaledTime >= *o.seconds - 1e-6) break;
    }
    world.Quit();  // writes a pending save and waits for it
    if (!autoplay.End() && exitCode == kExitDone) exitCode = kExitOutputFile;
    bool saved = true;
    if (engine::SaveController::HasUnsavedChanges()) {
        engine::Log::Error("[Save Controller]: The game's last changes could not be saved (see above); the file " +
                           engine::SaveController::FilePath() + " holds the last save that was written.");
        saved = false;
    }
    if (o.printStateHash) std::printf("state-hash %016llx\n", static_cast<unsigned long long>(StateHash()));
    world.RemoveSystem(backend.get());
    backend->Close();
    saved = engine::PlayerPrefs::Close() && saved;
    engine::Log::DispatchQueued();
    if (tour && !tour->End(saved) && exitCode == kExitDone) exitCode = kExitTourFailed;
    if (scenario && scenario->Failed()) {
        std::fprintf(stderr, "%s\n", scenario->Error().c_str());
        return kExitStepFailed;
    }
    if (!saved && exitCode == kExitDone) exitCode = kExitNotSaved;
    return exitCode;
}

}  // namespace app
