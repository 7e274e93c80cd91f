// The hospital's frame budget and run figures:
//   BM_BusiestHospitalFrame   one frame without rendering (logic, physics, navigation, tweens) of the
//                             hospital with every zone, table area and table bought, every nurse hired,
//                             the spawners left to fill up and a patient on every table; mean and 99th
//                             percentile, and heap allocations per steady frame
//   BM_AutoplayHeadlessSpeed  simulated seconds per wall-clock second of the game binary's autoplay
//                             from a new game, over a whole simulated hour at the fixed 1/60 s frame,
//                             and of its first and its slowest ten minutes
//   BM_StartupToInteractive   process start to the hospital's first playable frame, headless and
//                             windowed (a window on SDL's offscreen driver, rendered by llvmpipe)
//   BM_WindowedPeakMemory     peak resident memory of a windowed hospital run under autoplay
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/FrameMeter.h"
#include "bench/hospital/Orderly.h"
#include "bench/GameRun.h"
#include "content/Content.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/backends/NullBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

using bench_run::ChildRun;
using bench_run::RunGame;
using bench_run::TempDir;

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;


// The hospital at its busiest that the merged classes allow, in this process, without rendering.
class BusyHospital {
public:
    // Brings the level up in a fixed order: a data folder and preferences of its own first, then a
    // fixed random seed and a reset clock so that runs start alike, then the content and the
    // backend, and the scene last. The constructor can end early with ready false, so callers must
    // test ready before they use the level.
    explicit BusyHospital(engine::World& world) {
        dataDir = TempDir("frame");
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::AppSettings::Reload();
        engine::PlayerPrefs::Open(dataDir);
        engine::Random::InitState(1);
        engine::Time::Reset();
        // Content is registered before LoadScene asks for the hospital by name.
        content::RegisterAll();
        backend.Open({});
        world.AddSystem(&backend);
        // The hospital after its first visit: the tutorial locks nothing and every spawner runs.
        Tarvel::TutorialController::OverrideNextStart(Tarvel::TutorialStage::Done);
        engine::SceneManager::LoadScene("Hospital");
        // Steps the world until the level can be played, for at most 600 frames, which is ten
        // simulated seconds at 1/60 s. The loop ends on the first frame that finds Ready() true.
        for (int i = 0; i < 600 && !Ready(); ++i) world.Frame(kFrame);
        ready = Ready();
        // Without a level nothing is bought and purchases stays 0. The destructor still runs,
        // since the constructor returns normally.
        if (!ready) return;
        purchases = bench::MakeBusiest(world, orderly, kFrame);
    }
    bench::Orderly orderly;
    // Undoes the setup while the world still exists: the world holds a pointer to the backend
    // member, so the backend is taken out before it is closed and destroyed. The preferences are
    // closed before their folder is deleted, and the error_code form of remove_all reports a
    // failed deletion without throwing from a destructor.
    ~BusyHospital() {
        engine::World::Current().Quit();
        engine::World::Current().RemoveSystem(&backend);
        backend.Close();
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // The level's zones are read only after the level pointer has been tested. A level with no
    // player or with an empty zone list counts as not ready.
    static bool Ready() {
        auto* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
        return level && Tarvel::LevelSystem::LevelController::PlayerObject() && !level->Zones().empty();
    }
    // Writes a snapshot of the hospital at the moment of the call, not an average over frames.
    // Patients, nurses and free tables are summed from the level's zones, while tables and table
    // areas are counted over the scene's components. It needs a current level, so it may only be
    // called once ready is true.
    void Describe(benchmark::State& state) const {
        int zones = 0, opened = 0, tables = 0, freeTables = 0, waiting = 0, onTables = 0, nurses = 0;
        for (const auto& ref : Tarvel::LevelSystem::LevelController::CurrentLevel()->Zones()) {
            Tarvel::Zone* zone = ref.Get();
            // A reference that no longer gives a zone is left out of every total, the zone count
            // included.
            if (!zone) continue;
            ++zones;
            opened += zone->IsOpened() ? 1 : 0;
            freeTables += zone->GetFreeTablesAmount();
            waiting += zone->WaitingAnimalsAmount();
            onTables += zone->TableAnimalsAmount();
            nurses += zone->ActiveNursesAmount();
        }
        int tablesAll = 0;
        for (engine::Component* c : engine::FindObjectsOfType<engine::Component>(true)) {
            auto* table = dynamic_cast<Tarvel::IZoneTable*>(c);
            tablesAll += table ? 1 : 0;
            // An opened table under an inactive object counts in "tables" but not in
            // "tables_open".
            tables += table && table->IsOpened() && c->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        state.counters["tables"] = tablesAll;
        int areas = 0, areasOpen = 0;
        for (engine::Component* c : engine::FindObjectsOfType<engine::Component>(true)) {
            if (!dynamic_cast<Tarvel::IZoneTableArea*>(c)) continue;
            ++areas;
            // The area is cast across to its purchase interface to ask whether it is open; an area
            // without that interface counts as closed.
            auto* object = dynamic_cast<Tarvel::IPurchaseObject*>(c);
            areasOpen += object && object->IsOpened() ? 1 : 0;
        }
        state.counters["table_areas"] = areas;
        state.counters["table_areas_open"] = areasOpen;
        state.counters["zones_open"] = opened;
        state.counters["zones"] = zones;
        state.counters["tables_open"] = tables;
        state.counters["tables_free"] = freeTables;
        state.counters["animals_on_tables"] = onTables;
        state.counters["animals_waiting"] = waiting;
        state.counters["nurses"] = nurses;
        state.counters["purchases"] = purchases;
        state.counters["objects"] = static_cast<double>(engine::World::Current().Objects().size());
    }
    // Adds the open tables and those with a patient on them.
    static void CountTables(long& occupied, long& open) {
        // Adds to the caller's totals and never clears them, so calling it once a frame weights
        // every frame by its open tables. With 10 open tables, 8 of them occupied in one frame and
        // 9 in the next, the totals reach 17 of 20, or 85 percent.
        for (const auto& ref : Tarvel::LevelSystem::LevelController::CurrentLevel()->Zones()) {
            const Tarvel::Zone* zone = ref.Get();
            if (!zone) continue;
            for (const auto& area : zone->tableZones) {
                const auto* tables = dynamic_cast<const Tarvel::IZoneTableArea*>(area.Get());
                // The null test sits in the loop condition, so an area that is not a table area is
                // passed over.
                for (int i = 0; tables && i < tables->TablesAmount(); ++i) {
                    const Tarvel::IZoneTable* table = tables->TableAt(i);
                    if (!table || !table->IsOpened()) continue;
                    ++open;
                    occupied += table->IsAnimalPlaced() ? 1 : 0;
                }
            }
        }
    }
    bool ready = false;
    int purchases = 0;

private:
    engine::NullBackend backend;
    std::string dataDir;
};

// The world is declared before the hospital and therefore destroyed after it, which the hospital's
// destructor relies on when it calls World::Current().
void BM_BusiestHospitalFrame(benchmark::State& state) {
    engine::World world;
    BusyHospital hospital(world);
    if (!hospital.ready) {
        state.SkipWithError("the hospital level did not load");
        return;
    }
    bench::FrameMeter meter;
    // With HOSPITAL_BENCH_ALLOC_TRACE set, the allocations of the steady frames print their call stacks.
    meter.traceAllocations = std::getenv("HOSPITAL_BENCH_ALLOC_TRACE") != nullptr;
    long occupied = 0, open = 0;
    for (auto _ : state) {
        // Only the world's frame is inside the meter. Refilling and counting the tables come after
        // it, so they stay out of the meter's figures although they run in every iteration.
        meter.Measure([&] { world.Frame(kFrame); });
        hospital.orderly.FillTables();
        hospital.CountTables(occupied, open);
    }
    meter.Report(state);
    hospital.Describe(state);
    // The share of the open tables that held a patient, over every measured frame.
    state.counters["tables_occupied_pct"] = open ? 100.0 * static_cast<double>(occupied) / static_cast<double>(open) : 0.0;
}
// 20000 frames are about 333 simulated seconds.
BENCHMARK(BM_BusiestHospitalFrame)->Iterations(20000)->Unit(benchmark::kMillisecond);

void BM_AutoplayHeadlessSpeed(benchmark::State& state) {
    const std::string dir = TempDir("autoplay");
    constexpr double kSimulated = 3600.0;
    constexpr double kSegment = 600.0;
    // slowest starts at a huge value so that the first rate replaces it; if it is still there at
    // the end, no segment was measured and 0 is reported.
    double wall = 0, slowest = 1e30, first = 0;
    for (auto _ : state) {
        // Removing the saved data makes each run begin as a new game.
        std::filesystem::remove_all(dir + "/data");
        const ChildRun run = RunGame({"--headless", "--autoplay", "--scene", "Hospital", "--seconds", "3600",
                                      "--data-dir", dir + "/data", "--report", dir + "/report.json", "--soak-log",
                                      dir + "/soak.jsonl", "--soak-interval", "600"});
        if (run.exitCode != 0) {
            state.SkipWithError(("the game exited with " + std::to_string(run.exitCode)).c_str());
            return;
        }
        wall += run.seconds;
        // Each ten minutes' rate, from the wall clock of the soak samples.
        std::ifstream soak(dir + "/soak.jsonl");
        // The wall time and the simulated time at the end of the last counted segment; a rate is
        // taken between those and the current sample.
        double previous = 0, before = 0;
        int segment = 0;
        for (std::string line; std::getline(soak, line);) {
            const auto at = line.find("\"wallSeconds\":");
            const auto time = line.find("\"time\":");
            if (at == std::string::npos || time == std::string::npos) continue;
            // The offsets 7 and 14 are the lengths of the two quoted keys with their colons, and
            // stod stops at the first character that is not part of the number.
            const double simulated = std::stod(line.substr(time + 7));
            const double seconds = std::stod(line.substr(at + 14));
            // The second of slack accepts a sample that falls just short of ten minutes, such as
            // 599.98. A sample that comes too early leaves both marks alone, so the next one
            // covers the longer stretch. The wall clock must have advanced, or the division would
            // be by zero. For example, 600 simulated seconds in 5 wall seconds give a rate of 120.
            if (simulated - before >= kSegment - 1.0 && seconds > previous) {
                const double rate = (simulated - before) / (seconds - previous);
                slowest = std::min(slowest, rate);
                if (segment++ == 0) first = rate;
                before = simulated;
                previous = seconds;
            }
        }
    }
    state.counters["simulated_s_per_wall_s"] = kSimulated * static_cast<double>(state.iterations()) / wall;
    state.counters["first_10_min"] = first;
    state.counters["slowest_10_min"] = slowest < 1e29 ? slowest : 0.0;
    std::filesystem::remove_all(dir);
}
// Real time is used because the work happens in a child process, which this process's own CPU time
// does not show.
BENCHMARK(BM_AutoplayHeadlessSpeed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument picks the mode: 1 is windowed, 0 adds the headless switch. The data folder is not
// cleared between iterations, so later starts find whatever the earlier ones left there.
void BM_StartupToInteractive(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    const std::string dir = TempDir("startup");
    std::vector<double> times;
    for (auto _ : state) {
        std::vector<std::string> args = {"--scene", "Hospital", "--quit-when-interactive", "--data-dir", dir + "/data"};
        if (!windowed) args.insert(args.begin(), "--headless");
        const ChildRun run = RunGame(args, "interactive");
        // A negative time means the interactive frame was not reached, so it must not enter the
        // mean.
        if (run.seconds < 0) {
            state.SkipWithError("the game never reached an interactive frame");
            return;
        }
        times.push_back(run.seconds);
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    state.counters["mean_s"] = sum / static_cast<double>(times.size());
    // The times are sorted, so the last is the longest.
    state.counters["max_s"] = times.back();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartupToInteractive)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowedPeakMemory(benchmark::State& state) {
    const std::string dir = TempDir("memory");
    // No headless switch is passed, which makes this a windowed run. The benchmark state is handed
    // to the helper, as there is no loop over it here.
    bench_run::ReportPeakMemory(state, {"--scene", "Hospital", "--autoplay", "--seconds", "60", "--data-dir", dir + "/data"});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WindowedPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
