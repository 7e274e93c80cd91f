#pragma once
// Draws a RenderFrame with OpenGL 3.3 core, keeping to what OpenGL ES 3 also has: the sky,
// batched meshes with sun, point lights and fog, planar shadows, billboards and the colour
// effects, straight into the window (or into a target of its own copied to the window, where
// the window has no depth and stencil buffers or another size).
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/StaticMesh.h"

namespace engine {

class UIPainter;

class GLRenderer {
public:
    GLRenderer() = default;
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    bool Init();  // needs a current context; false with a log line
    void Shutdown();
    // Draws the frame and the UI into the window's back buffer when `toWindow` and the window
    // has depth and stencil buffers, else into a target of its own, then copied to the window.
    void Draw(const RenderFrame& frame, int width, int height, UIPainter* ui, bool toWindow);
    // The last drawn frame as RGBA rows, top to bottom. A frame drawn into the window is read
    // from its back buffer, so only until the buffers are swapped.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // Whether the window's own buffers have the depth and stencil the frame needs.
    bool WindowHasDepthAndStencil() const { return windowDepthStencil; }
    // A GL texture for an image, uploaded again when its version changed.
    unsigned TextureFor(const Image& image);
    // Milliseconds the last frame spent baking its batches into the vertex stream.
    double LastMergeMs() const { return mergeMs; }
    // Triangles of shapes and of shadows the last frame handed to the GPU.
    std::size_t LastTriangleCount() const { return mergedIndices.size() / 3 + shadowVertices.size() / 3 + staticTriangles; }
    // Bytes of static geometry kept on the GPU.
    std::size_t StaticBytes() const { return staticBytes; }
    // Waits until the GPU has finished every command given so far.
    void Finish() const;

private:
    // At most one frame in flight: a software rasteriser bins frames as fast as they come and
    // keeps each one's memory until its threads have shaded it, so whenever they fall behind
    // the queue of frames grows to hundreds of megabytes.
    void WaitForLastFrame();

    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        std::uint32_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    // The frame and its targets (GLRenderer.cpp).
    void EnsureTarget(Target& t, int w, int h, bool withDepth);
    void DestroyTarget(Target& t);
    // The camera's view: opaque batches, sky, shadows, see-through batches, billboards.
    void DrawWorld(const RenderFrame& f);

    // Programs and their feature sets (GLRendererPrograms.cpp).
    bool BuildPrograms();  // false with a log line when one does not compile or link
    void DeletePrograms();
    // Binds the mesh program for these features (built on first use) with the frame's uniforms.
    // `lights` picks the frame's point lights (a bit each) the draw's instances are within reach of.
    bool UseMeshProgram(const RenderFrame& f, bool lit, bool textured, std::uint32_t lights);

    // Baking the batches (GLRendererBake.cpp).
    void InitBakeBuffers();
    // Every batch's instances baked into one vertex stream for this frame: software
    // rasterisers pay per instance, so small meshes are cheaper pre-transformed.
    void MergeBatches(const RenderFrame& f);
    // True when the frame's batches, eye and sun are those the buffers were baked from.
    bool SameAsLastMerge(const RenderFrame& f) const;
    // Keeps what SameAsLastMerge compares the next frame with.
    void RememberMergeInputs(const RenderFrame& f);
    // Batches with the same state into groups (groupOf, groupLeaders), in drawing order (groupOrder).
    void GroupBatches(const RenderFrame& f);
    // The instances of one group as refs, each with the point lights that reach it.
    void CollectInstanceRefs(const RenderFrame& f, std::size_t group);
    // Cuts a quad lit by point lights into a grid whose pieces each list the lights that reach
    // them, as refs; false when it is not worth it and the quad is drawn whole.
    bool SplitQuad(const RenderFrame& f, const Mesh& quad, const Matrix4x4& model, std::uint32_t lights, bool perspective,
                   const Vector3& eye, std::size_t batch, std::size_t instance);
    // Bakes a group's refs, sorted into runs of the same lights, one range per run.
    void AppendRanges(const RenderFrame& f, const DrawBatch& lead);
    // Fills the buffer set the GPU is not reading with this bake.
    void UploadBake();
    void DrawBatches(const RenderFrame& f, bool transparent);

    // Baking one instance's vertices (GLRendererInstances.cpp).
    // Appends one instance's vertices, and its triangles that face the eye when culling; with
    // `prelit`, the sun and ambient light is worked into the vertex colours.
    void AppendInstance(const Mesh& mesh, const InstanceData& inst, bool cull, const Vector3& eye, bool prelit);
    // Appends one piece of a quad cut into a grid (`cell` as in InstanceRef), unculled.
    void AppendCell(const Mesh& quad, const InstanceData& inst, std::uint32_t cell, const Vector3& eye, bool prelit);
    // True when every triangle's corners share one normal, so its light is the same all over it.
    bool Faceted(const Mesh& mesh);
    const std::vector<Vector4>& FacePlanes(const Mesh& mesh);  // (face normal, offset) per triangle

    // Planar shadows (GLRendererShadows.cpp).
    // The shadows of every casting batch, into shadowVertices.
    void BakeShadows(const RenderFrame& f);
    // Appends each instance's shadow as its convex outline flattened onto the ground plane.
    void AppendShadows(const RenderFrame& f, const Mesh& mesh, const std::vector<InstanceData>& instances);
    const std::vector<Vector3>& UniquePositions(const Mesh& mesh);
    void DrawShadows(const RenderFrame& f);

    // Static geometry (GLRendererStatic.cpp): buffers kept per merged mesh, drawn near to far.
    struct StaticGpu {
        unsigned vao = 0, vbo = 0, ebo = 0, shadowVao = 0, shadowVbo = 0;
        std::uint64_t lastUsed = 0, shadowKey = 0;
        std::size_t bytes = 0;
    };
    StaticGpu& StaticBuffers(const StaticMesh& mesh);
    void FreeStatic(StaticGpu& gpu);
    void FreeAllStatic();
    void CollectStaticGarbage();
    struct MeshProgram;
    MeshProgram* UseStaticProgram(const RenderFrame& f, bool palette);
    void DrawStatic(const RenderFrame& f);
    // Inside the shadow pass: the static meshes' shadows, uploaded again when the sun turned.
    void DrawStaticShadows(const RenderFrame& f);

    // The sky (GLRendererSky.cpp), the colour effects (GLRendererEffects.cpp), billboards
    // (GLRendererSprites.cpp) and textures of images (GLRendererTextures.cpp).
    void DrawSky(const RenderFrame& f);
    void DrawPost(const RenderFrame& f, const Target& src);
    void InitSprites();
    void DrawSprites(const RenderFrame& f);
    void CreateWhiteTexture();
    void CollectGarbage();

    struct MeshProgram {
        unsigned id = 0;
        std::uint64_t uniformsFrame = 0;  // the frame whose uniforms it holds
        std::uint64_t lightsFrame = 0;
        std::uint32_t lights = 0;  // the point lights it holds, as bits of the frame's list
    };
    std::unordered_map<std::uint32_t, MeshProgram> meshPrograms;
    std::unordered_map<std::uint32_t, MeshProgram> staticPrograms;  // by palette and fog
    std::unordered_map<std::uint32_t, StaticGpu> staticMeshes;      // by mesh id
    std::size_t staticBytes = 0, staticTriangles = 0;
    std::vector<int> multiCounts;            // one multi-draw's index counts and offsets
    std::vector<const void*> multiOffsets;
    unsigned shadowProgram = 0, skyProgram = 0, spriteProgram = 0, postProgram = 0;
    struct MergedVertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
    };
    // One draw: the instances of every batch with the same state, in drawing order.
    struct Range {
        std::size_t firstIndex = 0, count = 0;
        bool lit = true, transparent = false;
        bool prelit = false;  // lit, with the light already in the vertex colours
        const Image* texture = nullptr;
        std::uint32_t lights = 0;  // the frame's point lights that reach its instances
    };
    struct InstanceRef {
        float key;
        std::uint32_t lights, batch, instance;
        std::uint32_t cell = 0;  // a piece of a split quad: column, row, columns, rows (a byte each); 0 for all of it
    };
    std::vector<int> groupOf;  // per batch
    std::vector<std::size_t> groupLeaders;  // each group's first batch
    std::vector<std::size_t> groupOrder;    // the groups in drawing order
    std::vector<InstanceRef> refs;
    std::vector<DrawBatch> mergedFrom;  // what the buffers hold
    Vector3 mergedEye{0.0f};
    Vector3 sunDirection{0.0f}, sunLight{0.0f}, ambientLight{0.0f};  // the light the buffers were baked in
    float mergedPlane = 0.0f;
    std::vector<Vector4> mergedLights;  // positions and ranges
    bool mergedValid = false, mergedPerspective = false, mergedShadows = false;
    std::vector<std::uint32_t> kept, remap;  // one instance's triangles and corners
    Mesh cellMesh;                           // the piece of a quad being appended
    std::vector<MergedVertex> mergedVertices;
    std::vector<std::uint32_t> mergedIndices;
    std::vector<Range> ranges;
    struct BufferSet {
        unsigned mergedVao = 0, mergedVbo = 0, mergedEbo = 0, shadowVao = 0, shadowVbo = 0;
        std::size_t vertexBytes = 0, indexBytes = 0, shadowBytes = 0;  // what each buffer can hold
    };
    BufferSet sets[2];
    int current = 0;  // the set the last bake filled
    std::vector<Vector3> shadowVertices;  // triangles on the ground plane
    std::vector<Vector2> hullPoints, hull;
    // The convex hull of the points into `hull` (its first point repeated at the end); its size.
    std::size_t HullOf(std::vector<Vector2>& points);
    // Shadow outlines by mesh and rotation-and-scale, for the sun and ground they were made for.
    // Keeps at most `corners` of the first k - 1 points of an outline (whose point k - 1
    // repeats the first), dropping those that add least; the new k.
    static std::size_t PlainHull(std::vector<Vector2>& h, std::size_t k, std::size_t corners);
    struct HullKey {
        std::uint32_t mesh = 0;
        bool plain = false;  // cut down to its main corners
        float basis[9] = {};
        bool operator==(const HullKey& o) const {
            return mesh == o.mesh && plain == o.plain && std::memcmp(basis, o.basis, sizeof basis) == 0;
        }
    };
    struct HullKeyHash {
        std::size_t operator()(const HullKey& k) const {
            std::uint64_t h = 1469598103934665603ull ^ k.mesh ^ (k.plain ? 1ull << 40 : 0ull);
            const auto* b = reinterpret_cast<const unsigned char*>(k.basis);
            for (std::size_t i = 0; i < sizeof k.basis; ++i) h = (h ^ b[i]) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };
    std::unordered_map<HullKey, std::vector<Vector2>, HullKeyHash> hulls;
    Vector3 hullSun{0.0f};
    float hullPlane = 0.0f;
    std::unordered_map<std::uint32_t, std::vector<Vector3>> uniquePositions;  // by mesh id
    std::unordered_map<std::uint32_t, std::vector<Vector4>> facePlanes;      // by mesh id
    std::unordered_map<std::uint32_t, bool> faceted;                         // by mesh id
    unsigned emptyVao = 0, spriteVao = 0, spriteVbo = 0, whiteTexture = 0;
    Target scene, final;
    bool lastUsedPost = false, lastToWindow = false, windowDepthStencil = false;
    int lastWidth = 0, lastHeight = 0;
    std::unordered_map<std::uint32_t, GpuTexture> textures;
    std::uint64_t frameNumber = 0;
    // The fence after the last frame's commands (a GLsync): the next frame waits for it.
    void* frameFence = nullptr;
    bool ready = false;
    double mergeMs = 0;
};

}  // namespace engine
