// Temporary weak stand-ins for the input and audio rooms' entry points, so that the window
// backend links before their implementations land. Their strong definitions replace these;
// this file goes away once they are in the tree.
#include "platform/audio/AudioOutput.h"
#include "platform/input/InputFeed.h"

#include <algorithm>
#include <atomic>

namespace engine {

#define WEAK __attribute__((weak))
WEAK void InputFeed::KeyDown(KeyCode) {}
WEAK void InputFeed::KeyUp(KeyCode) {}
WEAK void InputFeed::MouseMove(float, float) {}
WEAK void InputFeed::MouseButton(int, bool, float, float) {}
WEAK void InputFeed::MouseWheel(float) {}
WEAK void InputFeed::Touch(int, TouchPhase, float, float) {}
WEAK void InputFeed::Gamepad(GamepadAxis, float) {}
WEAK void InputFeed::GamepadConnected(bool) {}
WEAK void InputFeed::Text(const char*) {}
WEAK void InputFeed::Acceleration(float, float, float) {}

namespace {
std::atomic<bool> deviceOpen{false};
}
WEAK void AudioOutput::Mix(float* out, int frames) { std::fill(out, out + frames * kChannels, 0.0f); }
WEAK void AudioOutput::SetDeviceOpen(bool open) { deviceOpen = open; }
WEAK bool AudioOutput::DeviceOpen() { return deviceOpen; }
#undef WEAK

}  // namespace engine
