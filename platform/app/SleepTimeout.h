#pragma once
// Values of Screen::sleepTimeout besides a number of seconds. The window backend keeps the
// screen awake (no screen saver, no dimming) while it is NeverSleep.
namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace engine
