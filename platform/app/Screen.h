#pragma once
// The drawable area. The backend writes it when the window opens or changes; headless runs
// keep the configured size so that layouts and screen-space maths behave as in a window.
namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 96.0f;
    static inline bool fullScreen = false;
    static inline int refreshRate = 60;
    static inline int sleepTimeout = -2;  // -1 never sleep, -2 system setting
};

}  // namespace engine
