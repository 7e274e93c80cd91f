/*
 * Routes each resolution request one of two ways: straight into Screen's fields, or, after
 * SetWindowed(true), into a single pending slot that TakeRequest empties.
 */
#include "platform/render/Display.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
bool windowed = false;
std::optional<Display::Request> pending;
}  // namespace

void Display::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    if (width <= 0 || height <= 0) {
        Log::Warning("[Display] ignoring a resolution of " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    Request r{{width, height, refreshRate}, fullScreen};
    if (windowed) {
        // A newer request replaces one not yet taken, so only the last counts.
        pending = r;
        return;
    }
    Screen::width = width;
    Screen::height = height;
    Screen::fullScreen = fullScreen;
    // A rate of 0 or less keeps the current one.
    if (refreshRate > 0) Screen::refreshRate = refreshRate;
}

Resolution Display::currentResolution() { return {Screen::width, Screen::height, Screen::refreshRate}; }

void Display::SetWindowed(bool hasWindow) {
    windowed = hasWindow;
    if (!hasWindow) pending.reset();
}

std::optional<Display::Request> Display::TakeRequest() {
    auto r = pending;
    pending.reset();
    return r;
}

}  // namespace engine
