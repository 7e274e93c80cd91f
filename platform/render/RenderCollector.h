#pragma once
// Turns the world into a RenderFrame: culls renderers against the camera's frustum and its
// per-layer cull distances, groups what is left into instance batches by mesh, texture and
// blend mode, and gathers sky, fog, lights, billboards and colour effects. No GPU involved.
#include <cstdint>
#include <unordered_map>

#include "platform/render/RenderFrame.h"

namespace engine {

class Camera;

class RenderCollector {
public:
    // Fills the frame as seen by the camera (the main camera when null). False, with the
    // frame cleared to the sky colour, when there is no camera to see from.
    bool Collect(RenderFrame& frame, const Camera* camera = nullptr);

private:
    std::unordered_map<std::uint64_t, std::size_t> batchIndex;
};

}  // namespace engine
