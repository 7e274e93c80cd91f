#pragma once
// Soak figures of a long run (--soak-log FILE), one JSON line per sample of game time:
//   {"time", "wallSeconds" (since the monitor began), "heapBytes" (live heap; 0 without the sanitizers' allocator), "rssKb", "objects",
//    "largestGroup" (name and count of the commonest object name: a growing pool shows there),
//    "groups" (names with more than 20 live objects), "saves" (files checked), "badSaves",
//    "savesStarted" (times a pending save was taken up by a write)}
// and after every "Game is saved!" the save file is read back and decoded; a file that does not
// decode is logged as an error and counted.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/scene/System.h"

namespace app {

class SoakMonitor final : public engine::System {
public:
    SoakMonitor(std::FILE* file, double interval);
    ~SoakMonitor() override;

    void OnEndOfFrame() override;
    // After the last frame: waits for the last write, checks it and takes a closing sample.
    void Finish();

    long Saves() const { return saves; }
    long BadSaves() const { return badSaves; }
    long SavesStarted() const { return savesStarted; }

    // Live heap bytes where the allocator can tell (the sanitizer builds), else 0.
    static std::uint64_t HeapBytes();
    static long ResidentKb();

    void Sample();

private:
    void CheckSave();

    std::FILE* file;
    double interval;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    double nextSample = 0.0;
    std::uint64_t logToken = 0;
    bool savePending = false;
    long saves = 0;
    long badSaves = 0;
    bool wasRequired = false;
    long savesStarted = 0;
};

}  // namespace app
