#pragma once
// The game clock. The frame loop writes it; everything else reads it, except the time scale,
// which is a game-wide control (0 freezes scaled time, as ads do).
#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real (or headless fixed) seconds of this frame
    static inline float time = 0.0f;               // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = kDefaultFixedDeltaTime;  // physics step
    static inline float fixedTime = 0.0f;        // scaled time at the current physics step
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline std::int64_t frameCount = 0;
    static inline std::int64_t fixedStepCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
        timeScale = 1.0f;
        fixedDeltaTime = kDefaultFixedDeltaTime;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = fixedStepCount = 0;
        inFixedTimeStep = false;
    }

    // At a whole scene's load: a time scale below 1 (slow motion, a freeze) belonged to the scene
    // left, so the next one starts at 1 with the usual physics step; a game speed of 1 or more
    // carries over. True when something was put back.
    static bool SettleForNewScene() {
        if (timeScale >= 1.0f) return false;
        timeScale = 1.0f;
        fixedDeltaTime = kDefaultFixedDeltaTime;
        return true;
    }
};

}  // namespace engine
