/*
 * Sets one entry of the camera's 32 cull distances, one per layer; the zeros in the others stand
 * for the far plane.
 */
#include "city/utilities/ExampleClass.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

void ExampleClass::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("[ExampleClass]: \"" + gameObject()->Name() + "\" has no camera");
        return;
    }
    std::array<float, 32> distances{};
    distances[kLayer] = kDistance;
    camera->layerCullDistances = distances;
}
