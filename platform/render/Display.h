#pragma once
// Asking for a screen resolution and refresh rate (the device-tier set-up does). Headless runs
// apply it at once to Screen; a window applies it at the start of the next frame.
#include <optional>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Display {
public:
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    // What Screen reports now, with its refresh rate.
    static Resolution currentResolution();

    struct Request {
        Resolution resolution;
        bool fullScreen = false;
    };
    // The backend that owns a window takes the pending request; without one, requests apply
    // to Screen directly.
    static void SetWindowed(bool hasWindow);
    static std::optional<Request> TakeRequest();
};

}  // namespace engine
