/*
 * Samples the process over a long run and checks that its saves can be read back. A log listener
 * raises savePending, and OnEndOfFrame answers by re-reading the file, then writes a sample when
 * the interval has passed. Finish does both a last time. The save counters are never reset, so
 * each JSON line carries totals so far.
 */
#include "app/SoakMonitor.h"

#include <algorithm>
#include <map>
#include <vector>

#include <unistd.h>

#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveFileReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace app {

// The listener only sets a flag, which keeps the file check, and the error it may log, out of the
// log callback. It matches the message text, so rewording that message would stop the checks.
SoakMonitor::SoakMonitor(std::FILE* f, double seconds) : file(f), interval(seconds) {
    logToken = engine::Log::MessageReceived().Add([this](const std::string& text, const std::string&, engine::LogType) {
        if (text.find("Game is saved!") != std::string::npos) savePending = true;
    });
}

SoakMonitor::~SoakMonitor() {
    engine::Log::MessageReceived().Remove(logToken);
    if (file) std::fclose(file);
}

// Measured only in builds with the address sanitizer; elsewhere 0 means not measured.
std::uint64_t SoakMonitor::HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

// The second field of statm is resident memory in pages. With 4096-byte pages, 2560 pages give
// 2560 * 4 = 10240 KB. A failed read gives 0.
long SoakMonitor::ResidentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "re");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void SoakMonitor::CheckSave() {
    savePending = false;
    ++saves;
    engine::GlobalSave store;
    std::string error;
    const std::string path = engine::SaveController::FilePath();
    // A file that parses but holds no save object is bad too. Check leaves no message for that
    // case, hence the fallback text.
    if (!engine::SaveFileReport::Check(path, store, error, engine::SaveController::Settings().format) ||
        store.saveObjects.empty()) {
        ++badSaves;
        engine::Log::Error("[Soak]: the save file " + path + " does not read back: " +
                           (error.empty() ? std::string("it holds no save object") : error));
    }
}

void SoakMonitor::OnEndOfFrame() {
    // A pending save that is no longer pending was encoded and handed to the writer: each such
    // start must end in a written file that reads back.
    const bool required = engine::SaveController::IsSaveRequired();
    if (wasRequired && !required) ++savesStarted;
    wasRequired = required;
    if (savePending) CheckSave();
    // The tolerance absorbs rounding in summed frame times. The next mark counts from the current
    // time, so a sample at 60.01 with interval 60 sets 120.01, and one long frame gives one
    // sample.
    if (engine::Time::time + 1e-6 >= nextSample) {
        nextSample = engine::Time::time + interval;
        Sample();
    }
}

// The order matters: the writer finishes first, then queued messages are delivered, which may set
// savePending for the last save.
void SoakMonitor::Finish() {
    engine::SaveController::WaitForWrites();
    engine::Log::DispatchQueued();
    if (savePending) CheckSave();
    Sample();
}

void SoakMonitor::Sample() {
    if (!file) return;
    std::map<std::string, int> byName;
    long objects = 0;
    for (const auto& go : engine::World::Current().Objects()) {
        ++objects;
        ++byName[go->Name()];
    }
    std::vector<std::pair<std::string, int>> groups(byName.begin(), byName.end());
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // Wall-clock seconds since the monitor began: how fast the game runs over a long run.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string line = "{\"time\":" + std::to_string(engine::Time::time) + ",\"wallSeconds\":" + std::to_string(wall) +
                       ",\"heapBytes\":" + std::to_string(HeapBytes()) + ",\"rssKb\":" + std::to_string(ResidentKb()) +
                       ",\"objects\":" + std::to_string(objects) + ",\"largestGroup\":";
    if (groups.empty()) {
        line += "null";
    } else {
        line += "{\"name\":";
        engine::Trace::AppendJsonString(line, groups.front().first);
        line += ",\"count\":" + std::to_string(groups.front().second) + "}";
    }
    line += ",\"groups\":{";
    bool first = true;
    for (const auto& [name, count] : groups) {
        // Groups are sorted by falling count, so the first small one ends the list: counts of 50,
        // 21 and 20 write two groups.
        if (count <= 20) break;
        if (!first) line += ",";
        first = false;
        engine::Trace::AppendJsonString(line, name);
        line += ":" + std::to_string(count);
    }
    line += "},\"saves\":" + std::to_string(saves) + ",\"badSaves\":" + std::to_string(badSaves) +
            ",\"savesStarted\":" + std::to_string(savesStarted) + "}\n";
    std::fputs(line.c_str(), file);
    // Flushed per sample so that the lines written so far survive a crash.
    std::fflush(file);
}

}  // namespace app
