#pragma once
// One frame as the GPU backend needs it: matrices, sky, fog, lights, instance batches,
// billboards, colour effects and the UI. Built by RenderCollector in plain C++, no GL.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Image;
class Mesh;
class StaticMesh;
struct UIDrawData;

struct InstanceData {
    Matrix4x4 model;
    Color color;
};

// Every instance of one mesh with one texture and blend mode: one instanced draw call.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Image* texture = nullptr;
    std::uint32_t meshId = 0, textureId = 0;  // the batch's identity across frames
    bool transparent = false;
    bool lit = true;
    bool castsShadows = true;
    std::vector<InstanceData> instances;
};

// One detail level of a static chunk drawn with one material slot: its buffers stay on the GPU.
struct StaticDraw {
    const StaticMesh* mesh = nullptr;
    std::uint32_t first = 0, count = 0;  // the slot's indices
    Matrix4x4 model{1.0f};
    Color color{1.0f};               // the slot's colour, times the palette's cell
    const Image* palette = nullptr;  // cells are its texels, row by row; alpha 0 glows, 1 is lit
    bool lit = true;
    float distance = 0.0f;  // from the camera to the chunk
};

struct SpriteDraw {
    Vector3 position;
    Vector2 size;  // world units
    Color color;
    const Image* image = nullptr;  // null: a soft round dot
    float rotation = 0.0f;         // degrees in the screen plane
    float depth = 0.0f;            // distance along the view, for sorting
};

struct PointLightData {
    Vector3 position;
    float range;
    Color color;  // premultiplied by intensity
};

struct PostEffects {
    bool vignette = false;
    float vignetteIntensity = 0, vignetteSmoothness = 0.5f;
    bool colorFilter = false;
    Color filterColor{1.0f};
    float filterAmount = 0;
    bool bcg = false;
    float brightness = 0, contrast = 1, gamma = 1;
    bool depthOfField = false;
    float focusDistance = 10, focusRange = 8, maxBlur = 1;
    bool Any() const { return vignette || colorFilter || bcg || depthOfField; }
};

struct RenderFrame {
    static constexpr int kMaxPointLights = 8;

    bool hasCamera = false;
    int width = 0, height = 0;
    Matrix4x4 view{1.0f}, projection{1.0f};
    Vector3 cameraPosition{0.0f};
    float nearClip = 0.3f, farClip = 1000.0f;

    bool drawSky = true;  // else clear with clearColor
    Color clearColor{0, 0, 0, 1};
    Color skyTop{0.55f, 0.75f, 0.95f, 1}, skyHorizon{0.85f, 0.92f, 1.0f, 1}, skyBottom{0.7f, 0.72f, 0.75f, 1};

    bool fog = false;
    int fogMode = 3;
    Color fogColor{1.0f};
    float fogDensity = 0, fogStart = 0, fogEnd = 0;

    Color ambient{0.4f, 0.4f, 0.4f, 1};
    bool sun = false;
    Vector3 sunDirection{0, -1, 0};  // the way the light travels
    Color sunColor{0.0f};            // premultiplied by intensity
    std::vector<PointLightData> pointLights;
    bool shadows = false;
    float shadowPlaneY = 0.0f;

    std::vector<StaticDraw> staticDraws;         // opaque, near to far
    std::vector<const StaticMesh*> staticShadows;  // meshes (at the origin) whose casters cast this frame
    std::vector<DrawBatch> batches;  // opaque first, then transparent
    std::vector<SpriteDraw> sprites;  // far to near
    PostEffects effects;
    const UIDrawData* ui = nullptr;

    // What the collection did, for tests and the benchmark.
    struct Stats {
        int renderersSeen = 0, renderersCulled = 0, instances = 0, batches = 0, sprites = 0;
        int staticChunks = 0, staticChunksCulled = 0, staticRangesHidden = 0;
        std::size_t staticTriangles = 0;
    } stats;
};

}  // namespace engine
