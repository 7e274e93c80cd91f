#pragma once
// The boundary to the machine: a window with a GPU, or nothing at all when headless.
// The frame loop sees only this interface; backends/ holds the implementations.
#include <string>

#include "platform/scene/System.h"

namespace engine {

struct BackendConfig {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Sorvik";
};

class Backend : public System {
public:
    // False, with a log line, when the window or device cannot be had.
    virtual bool Open(const BackendConfig& config) = 0;
    virtual void Close() {}
    virtual bool IsHeadless() const = 0;
    // The user closed the window.
    virtual bool QuitRequested() const { return false; }
    // Writes the last drawn frame as a PNG; false if this backend draws nothing.
    virtual bool WriteScreenshot(const std::string& path) { return false; }
    virtual int Width() const { return 0; }
    virtual int Height() const { return 0; }
    // Wall seconds the last frame's drawing took (collecting, drawing, presenting); 0 when nothing draws.
    virtual double LastRenderSeconds() const { return 0.0; }
};

}  // namespace engine
