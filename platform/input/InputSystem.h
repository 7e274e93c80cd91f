#pragma once
// Advances the input states once a frame, after the backend has polled its events (the
// backend's OnFrameBegin runs earlier: give it an order below InputSystem::kOrder).
#include "platform/scene/System.h"

namespace engine {

class InputSystem final : public System {
public:
    static constexpr int kOrder = -100;
    InputSystem();
    ~InputSystem() override;
    void OnFrameBegin() override;
    // Pausing (the window losing focus) releases every key, finger and stick.
    void OnApplicationPause(bool paused) override;
    // Makes sure the current world steps the input.
    static void Ensure();
};

}  // namespace engine
