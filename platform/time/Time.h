#pragma once
// The game clock. The frame loop writes it; everything else reads it, except the time scale,
// which is a game-wide control (0 freezes scaled time, as ads do).
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real (or headless fixed) seconds of this frame
    static inline float time = 0.0f;               // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;  // physics step
    static inline float fixedTime = 0.0f;        // scaled time at the current physics step
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline std::int64_t frameCount = 0;
    static inline std::int64_t fixedStepCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = fixedStepCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
