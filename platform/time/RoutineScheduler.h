#pragma once
// Runs timed routines. Owners are opaque: components hand themselves in, and must stop their
// routines before they die (Component does this on deactivation and destruction).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    enum class Phase { Frame, FixedStep, EndOfFrame };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; returns an empty handle if it finished there.
    RoutineHandle Start(const void* owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void StopByName(const void* owner, std::string_view name);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return live; }
    std::size_t CountOwnedBy(const void* owner) const;

    // frame and fixedStep are the loop's counters; a routine never resumes twice in one pass.
    void Run(Phase phase, std::int64_t frame, std::int64_t fixedStep);

private:
    struct Entry {
        Routine::Handle handle;
        const void* owner = nullptr;
        std::string name;
        std::uint32_t generation = 1;
        std::int64_t readyFrame = 0;
        std::int64_t readyFixed = 0;
        std::uint32_t waiterIndex = 0;  // parent waiting for this routine to finish
        std::uint32_t waiterGeneration = 0;
        bool alive = false;
        bool running = false;
        bool stopRequested = false;
    };
    std::uint32_t Allocate();
    void Resume(std::uint32_t index);
    void AfterResume(std::uint32_t index);
    void Finish(std::uint32_t index);
    void Release(std::uint32_t index);
    void StopIndex(std::uint32_t index);

    std::vector<Entry> entries = std::vector<Entry>(1);  // slot 0 stays empty
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
    std::int64_t currentFrame = 0;
    std::int64_t currentFixed = 0;
};

}  // namespace engine
