#pragma once
// The backend a run benchmark steps its world with: a window on SDL's offscreen driver (drawing
// every frame) or the null backend. Null, with the benchmark skipped, when no window opens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/backends/NullBackend.h"
#include "platform/backends/SdlBackend.h"
#include "platform/scene/World.h"

namespace bench {

inline std::unique_ptr<engine::Backend> OpenBackend(benchmark::State& state, engine::World& world, bool windowed) {
    std::unique_ptr<engine::Backend> backend;
    if (windowed) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        backend = std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions{true, false});
    } else {
        backend = std::make_unique<engine::NullBackend>();
    }
    if (!backend->Open(engine::BackendConfig{1280, 720, false, "bench"})) {
        state.SkipWithError("no window could be opened");
        return nullptr;
    }
    world.AddSystem(backend.get());
    return backend;
}

}  // namespace bench
