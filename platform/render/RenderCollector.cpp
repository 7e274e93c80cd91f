/*
 * Fills a RenderFrame in one pass. Camera, sky, fog and lights go in first, because culling, light
 * ranking and sorting read the camera's values back from the frame. Each renderer then takes one
 * of three paths: static batches are culled and levelled chunk by chunk, sprites become billboard
 * draws, and mesh parts join instance batches. Batch entries stay in the frame between calls with
 * their instances emptied; batchIndex, rebuilt on each call, finds them by key, and those still
 * empty at the end are dropped. The frame holds raw pointers to meshes and textures, so these must
 * outlive its use.
 */
#include "platform/render/RenderCollector.h"

#include <algorithm>
#include <array>

#include "platform/app/Screen.h"
#include "platform/core/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

using Planes = std::array<Vector4, 6>;

// Below these radii of its bounds on screen, in pixels, a primitive is drawn with its medium
// mesh, its low-detail one, its tiny one and its coarse one (a sphere's own radius is that of its
// bounds over 1.7).
constexpr float kMediumDetailPixels = 48.0f;
constexpr float kLowDetailPixels = 28.0f;
constexpr float kTinyDetailPixels = 20.0f;
constexpr float kCoarseDetailPixels = 14.0f;

// The six planes of the view volume from the combined matrix, pointing inwards.
Planes FrustumPlanes(const Matrix4x4& m) {
    // glm indexes a matrix by column first, so m[0..3][k] gathers row k. A point is in view when
    // -w <= x, y, z <= w in clip space, and each of those six inequalities is one sum or
    // difference with row 3. The planes are not normalised.
    const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

// Tests the box corner that lies furthest along each inward normal; if even that one is behind the
// plane, the whole box is. With normal (1,0,0), w 0, centre x -3 and extent 2, the sum is -1, so
// the box is out. Only the sign counts, so planes of any length will do. A box near a corner of
// the view may pass although it is not visible, which costs a draw but loses nothing.
bool BoxOutside(const Planes& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        const float r = Vec3::Dot(glm::abs(n), b.extents);
        if (Vec3::Dot(n, b.center) + p.w + r < 0.0f) return true;
    }
    return false;
}

std::uint64_t BatchKey(std::uint32_t meshId, std::uint32_t texId, bool transparent, bool lit, bool shadows) {
    // Three flag bits at the bottom, the texture id from bit 3 to bit 34, the mesh id from bit 40.
    // Mesh 2 with texture 5, opaque, lit and casting gives 2 << 40 plus 40 plus 6. Keys stay
    // distinct while mesh ids fit in the upper 24 bits. Colour is left out because each instance
    // carries its own.
    const std::uint64_t t = texId;
    return (static_cast<std::uint64_t>(meshId) << 40) ^ (t << 3) ^ (transparent ? 1u : 0u) ^ (lit ? 2u : 0u) ^
           (shadows ? 4u : 0u);
}

// Works without a camera too, falling back to a fixed blue. Sky colours missing from a gradient
// material are filled downwards: the horizon takes the top colour, and the ground takes whatever
// the horizon ended up with.
void FillSky(RenderFrame& f, const Camera* cam) {
    const Color bg = cam ? cam->backgroundColor : Color(0.19f, 0.3f, 0.47f, 1.0f);
    f.clearColor = bg;
    f.drawSky = !cam || cam->clearFlags == CameraClearFlags::Skybox;
    const Material* sky = RenderSettings::skybox.get();
    if (!sky) {
        f.skyTop = f.skyHorizon = f.skyBottom = bg;
    } else if (sky->HasProperty("_SkyTint")) {
        f.skyTop = sky->GetColor("_SkyTint");
        f.skyHorizon = sky->HasProperty("_HorizonColor") ? sky->GetColor("_HorizonColor") : f.skyTop;
        f.skyBottom = sky->HasProperty("_GroundColor") ? sky->GetColor("_GroundColor") : f.skyHorizon;
    } else {
        f.skyTop = f.skyHorizon = f.skyBottom = sky->color();
    }
}

// Every chunk of a static batch in view, at the detail level its distance calls for, one draw
// per material slot it uses.
void CollectStatic(RenderFrame& f, const StaticBatch& batch, const Matrix4x4& model, const Planes& planes, float layerLimit) {
    const StaticGeometry* g = batch.Geometry();
    if (!g) return;
    // An exact comparison: a batch at the origin skips transforming every chunk's bounds, and only
    // such a batch can add to staticShadows, whose entries carry no matrix.
    const bool identity = model == Matrix4x4(1.0f);
    // The eye in the batch's own space, for leaving out faces that look away from it.
    const Vector3 eye = identity ? f.cameraPosition : Vector3(glm::inverse(model) * Vector4(f.cameraPosition, 1.0f));
    // With shadows disabled the reach is -1, which no distance of zero or more can meet, so no
    // chunk is added as a caster.
    const float shadowReach = QualitySettings::shadows == ShadowQuality::Disable ? -1.0f : QualitySettings::shadowDistance;
    const float bias = batch.lodBias > 0.0f ? batch.lodBias : 1.0f;
    for (const StaticChunk& chunk : g->chunks) {
        if (chunk.levels.empty()) continue;
        ++f.stats.staticChunks;
        const Bounds wb = identity ? chunk.bounds : TransformBounds(chunk.bounds, model);
        const float distance = DistanceToBounds(wb, f.cameraPosition);
        // A layer limit of zero or less means no limit.
        if ((layerLimit > 0.0f && distance > layerLimit) || BoxOutside(planes, wb)) {
            ++f.stats.staticChunksCulled;
            continue;
        }
        // An override beyond the chunk's last level is clamped to it: 3 on a chunk with two levels
        // gives 1. Otherwise the bias divides the distance, so with a bias of 0.5 a chunk 40 away
        // is levelled as if it were 80 away.
        const int level = batch.levelOverride >= 0
                              ? std::min(batch.levelOverride, static_cast<int>(chunk.levels.size()) - 1)
                              : chunk.LevelFor(distance / bias);
        // A negative level means there is nothing to draw at this distance, so the chunk counts as
        // culled.
        if (level < 0) {
            ++f.stats.staticChunksCulled;
            continue;
        }
        const StaticMesh& mesh = chunk.levels[static_cast<std::size_t>(level)].mesh;
        for (const StaticMesh::Range& range : mesh.ranges) {
            if (range.count == 0) continue;
            if (!range.SeenFrom(eye)) {
                ++f.stats.staticRangesHidden;
                continue;
            }
            const Material& m = *batch.EffectiveSlotMaterial(range.slot);
            // The draw points at the mesh inside the batch's geometry, so that geometry has to
            // stay alive until the frame has been drawn.
            f.staticDraws.push_back({&mesh, range.first, range.count, model, m.color(), m.mainTexture(), m.lit, distance});
            f.stats.staticTriangles += range.count / 3;
        }
        if (identity && batch.shadowCastingMode != ShadowCastingMode::Off && !mesh.casters.empty() && distance <= shadowReach)
            f.staticShadows.push_back(&mesh);
    }
}

}  // namespace

bool RenderCollector::Collect(RenderFrame& f, const Camera* cam) {
    auto& reg = World::Current().Get<RenderRegistry>();
    if (!cam) {
        // The deepest camera draws (a cut-scene camera over the main one); the main one among equals.
        cam = Camera::main();
        for (Camera* c : reg.Cameras())
            if (c->IsActiveAndEnabled() && (!cam || c->depth > cam->depth)) cam = c;
    }

    f.width = Screen::width;
    f.height = Screen::height;
    f.stats = {};
    f.sprites.clear();
    f.pointLights.clear();
    f.staticDraws.clear();
    f.staticShadows.clear();
    // Only the instances are emptied. The batch entries and their vectors' capacity are kept for
    // reuse by the loop over the renderers.
    for (auto& b : f.batches) b.instances.clear();
    f.ui = UIRenderSource::Current();
    FillSky(f, cam);
    f.hasCamera = cam != nullptr;
    // The matrices, fog and lighting values are left as they were on this path, so a caller must
    // check the result or hasCamera before using them.
    if (!cam) {
        f.batches.clear();
        f.effects = {};
        return false;
    }

    f.view = cam->worldToCameraMatrix();
    f.projection = cam->projectionMatrix();
    f.cameraPosition = cam->transform()->Position();
    f.nearClip = cam->nearClipPlane;
    f.farClip = cam->farClipPlane;
    const Vector3 camForward = cam->transform()->Forward();

    f.fog = RenderSettings::fog;
    f.fogMode = static_cast<int>(RenderSettings::fogMode);
    f.fogColor = RenderSettings::fogColor;
    f.fogDensity = RenderSettings::fogDensity;
    f.fogStart = RenderSettings::fogStartDistance;
    f.fogEnd = RenderSettings::fogEndDistance;
    f.ambient = RenderSettings::ambientLight;
    f.shadowPlaneY = RenderSettings::shadowPlaneHeight;

    // Lights: the brightest directional light is the sun; the point lights nearest the camera.
    const Light* sun = nullptr;
    std::vector<std::pair<float, PointLightData>> points;
    for (const Light* l : reg.Lights()) {
        if (!l->IsActiveAndEnabled() || l->intensity <= 0.0f) continue;
        if (l->type == LightType::Directional) {
            if (!sun || l->intensity > sun->intensity) sun = l;
        } else {
            const Vector3 p = l->transform()->Position();
            // Sorted by the distance to the edge of the light's reach, negative when the camera is
            // inside it. A light 30 away with range 25 scores 5 and goes before one 12 away with
            // range 4, which scores 8. Every light that is not directional lands here.
            points.push_back({Vec3::Distance(p, f.cameraPosition) - l->range,
                              {p, l->range, Color(Vector3(l->color) * l->intensity, 1.0f)}});
        }
    }
    f.sun = sun != nullptr;
    if (sun) {
        f.sunDirection = Vec3::Normalize(sun->transform()->Forward());
        f.sunColor = Color(Vector3(sun->color) * sun->intensity, 1.0f);
    }
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < points.size() && i < RenderFrame::kMaxPointLights; ++i)
        f.pointLights.push_back(points[i].second);
    // Planar shadows need a sun that points downwards. The direction is normalised, so -0.05 asks
    // for about three degrees below the horizontal; a flatter sun would stretch the shadows
    // without bound.
    f.shadows = QualitySettings::shadows != ShadowQuality::Disable && sun && sun->shadows != LightShadows::None &&
                f.sunDirection.y < -0.05f;

    // Renderers.
    batchIndex.clear();
    // The end of the previous call erased and reordered batches, so old positions are useless and
    // the index is built afresh from the list as it now stands.
    for (std::size_t i = 0; i < f.batches.size(); ++i) {
        const auto& b = f.batches[i];
        batchIndex[BatchKey(b.meshId, b.textureId, b.transparent, b.lit, b.castsShadows)] = i;
    }
    const Planes planes = FrustumPlanes(f.projection * f.view);
    // Half the screen's height in pixels over the view's half height at unit distance.
    const float pixelsPerUnit = f.projection[1][1] * static_cast<float>(f.height) * 0.5f;
    for (Renderer* r : reg.Renderers()) {
        ++f.stats.renderersSeen;
        GameObject* go = r->gameObject();
        // Masking to 0..31 keeps the shift below within the width of the mask and the array index
        // in step with it.
        const int layer = go->Layer() & 31;
        if (!(cam->cullingMask & (1 << layer))) {
            ++f.stats.renderersCulled;
            continue;
        }
        const Matrix4x4 model = r->transform()->LocalToWorldMatrix();
        // Static batches leave here, before the whole-object tests below: their chunks are tested
        // one by one, with the layer's limit passed along.
        if (r->RendererKind() == Renderer::Kind::Static) {
            CollectStatic(f, *static_cast<const StaticBatch*>(r), model, planes,
                          cam->layerCullDistances[static_cast<std::size_t>(layer)]);
            continue;
        }
        Bounds wb;
        const MeshRenderer* mr = nullptr;
        const SpriteRenderer* sr = nullptr;
        if (r->RendererKind() == Renderer::Kind::Mesh) {
            mr = static_cast<const MeshRenderer*>(r);
            if (mr->Parts().empty()) continue;
            const SkinnedMeshRenderer* skin = mr->AsSkinned();
            // Bones move parts away from where the local box has them, so a skinned mesh with
            // bones supplies its own world box.
            wb = skin && !skin->bones.empty() ? skin->WorldBounds() : TransformBounds(mr->LocalBounds(), model);
        } else {
            sr = static_cast<const SpriteRenderer*>(r);
            wb = sr->WorldBounds();
        }
        const float radius = Vec3::Magnitude(wb.extents);
        const float limit = cam->layerCullDistances[static_cast<std::size_t>(layer)];
        if (limit > 0.0f) {
            const Vector3 d = wb.center - f.cameraPosition;
            // Spherical culling measures straight to the centre; otherwise only the depth along
            // the view counts, so objects do not appear or vanish as the camera turns sideways
            // past them.
            const float dist = cam->layerCullSpherical ? Vec3::Magnitude(d) : Vec3::Dot(d, camForward);
            // The bounding sphere has to be wholly beyond the limit: with a limit of 50, a centre
            // at 53 and a radius of 5 give 48, and the object stays.
            if (dist - radius > limit) {
                ++f.stats.renderersCulled;
                continue;
            }
        }
        if (BoxOutside(planes, wb)) {
            ++f.stats.renderersCulled;
            continue;
        }
        if (sr) {
            // A flip is passed on as a negative size, so the sign must survive up to the backend.
            const Vector3 s = r->transform()->LossyScale();
            f.sprites.push_back({wb.center, {sr->size.x * s.x * (sr->flipX ? -1.0f : 1.0f),
                                             sr->size.y * s.y * (sr->flipY ? -1.0f : 1.0f)},
                                 sr->color, sr->sprite, 0.0f, Vec3::Dot(wb.center - f.cameraPosition, camForward)});
            continue;
        }
        const bool castsShadows = r->shadowCastingMode != ShadowCastingMode::Off;
        // Small on screen: the low-detail shapes look the same and cost a fraction.
        const float depth = Vec3::Dot(wb.center - f.cameraPosition, camForward);
        // Compares radius * pixelsPerUnit / depth with the thresholds, multiplied out to avoid the
        // division. With a 60 degree view 1080 pixels high, pixelsPerUnit is about 935, so radius
        // 1 at depth 40 covers about 23 pixels: low, but not tiny. Each flag requires the one
        // before it. Orthographic views and centres at or behind the camera keep the full mesh.
        const bool medium = !cam->orthographic && depth > 0.0f && radius * pixelsPerUnit < kMediumDetailPixels * depth;
        const bool low = medium && radius * pixelsPerUnit < kLowDetailPixels * depth;
        const bool tiny = low && radius * pixelsPerUnit < kTinyDetailPixels * depth;
        const bool coarse = tiny && radius * pixelsPerUnit < kCoarseDetailPixels * depth;
        for (const auto& part0 : mr->Parts()) {
            const Mesh* mesh = coarse ? &Mesh::CoarseDetail(*part0.mesh)
                               : tiny ? &Mesh::TinyDetail(*part0.mesh)
                               : low    ? &Mesh::LowDetail(*part0.mesh)
                               : medium ? &Mesh::MediumDetail(*part0.mesh)
                                        : part0.mesh;
            const MeshRenderer::Part part{mesh, part0.local, part0.slot, part0.bone};
            const Material& m = *r->SlotMaterial(part.slot);
            const Color c = m.color();
            const Image* tex = m.mainTexture();
            // Decided by the material colour's alpha alone, not by the texture.
            const bool transparent = c.a < 0.999f;
            const std::uint32_t texId = tex ? tex->id : 0;
            const std::uint64_t key = BatchKey(part.mesh->id, texId, transparent, m.lit, castsShadows);
            // The candidate value is the position a new batch would get, so when the key is new
            // the emplace_back below makes it valid. Positions hold because nothing reorders the
            // batches inside this loop.
            auto [it, added] = batchIndex.try_emplace(key, f.batches.size());
            if (added) {
                f.batches.emplace_back();
                auto& b = f.batches.back();
                b.meshId = part.mesh->id;
                b.textureId = texId;
                b.transparent = transparent;
                b.lit = m.lit;
                b.castsShadows = castsShadows;
            }
            auto& batch = f.batches[it->second];
            // Pointers are refreshed every frame: a batch kept from the last frame may outlive them.
            batch.mesh = part.mesh;
            batch.texture = tex;
            const SkinnedMeshRenderer* skin = mr->AsSkinned();
            batch.instances.push_back({skin ? skin->PartToWorld(part0, model) : model * part.local, c});
            ++f.stats.instances;
        }
    }
    // Drop batches that got nothing this frame; opaque before transparent.
    std::erase_if(f.batches, [](const DrawBatch& b) { return b.instances.empty(); });
    std::stable_partition(f.batches.begin(), f.batches.end(), [](const DrawBatch& b) { return !b.transparent; });
    for (auto& b : f.batches) {
        const Vector3 cp = f.cameraPosition;
        if (!b.transparent) {
            // Near to far: what is in front hides the rest before it costs any shading.
            if (b.instances.size() > 1)
                std::sort(b.instances.begin(), b.instances.end(), [&](const InstanceData& x, const InstanceData& y) {
                    // Column 3 of the model matrix is its translation. Squared distances sort the
                    // same way as distances and need no root.
                    return Vec3::SqrMagnitude(Vector3(x.model[3]) - cp) < Vec3::SqrMagnitude(Vector3(y.model[3]) - cp);
                });
            continue;
        }
        // Blending needs what lies behind to be drawn first, so the order is reversed here.
        std::sort(b.instances.begin(), b.instances.end(), [&](const InstanceData& x, const InstanceData& y) {
            return Vec3::SqrMagnitude(Vector3(x.model[3]) - cp) > Vec3::SqrMagnitude(Vector3(y.model[3]) - cp);
        });
    }
    f.stats.batches = static_cast<int>(f.batches.size());
    // Near to far, so what is in front hides the rest before it is shaded.
    std::stable_sort(f.staticDraws.begin(), f.staticDraws.end(),
                     [](const StaticDraw& a, const StaticDraw& b) { return a.distance < b.distance; });

    // Sources read the camera values already set in the frame and append to the list that holds
    // the sprite renderers' draws, so this must come before the sort that orders both together by
    // depth.
    for (const BillboardSource* s : reg.Billboards()) s->AppendBillboards(f, f.sprites);
    std::sort(f.sprites.begin(), f.sprites.end(), [](const SpriteDraw& a, const SpriteDraw& b) { return a.depth > b.depth; });
    f.stats.sprites = static_cast<int>(f.sprites.size());

    // Colour effects on the camera's object.
    f.effects = {};
    const GameObject* cgo = cam->gameObject();
    if (auto* v = cgo->GetComponent<Vignette>(); v && v->Enabled()) {
        f.effects.vignette = true;
        f.effects.vignetteIntensity = v->intensity;
        f.effects.vignetteSmoothness = v->smoothness;
    }
    if (auto* c = cgo->GetComponent<ColorFilter>(); c && c->Enabled()) {
        f.effects.colorFilter = true;
        f.effects.filterColor = c->color;
        f.effects.filterAmount = c->amount;
    }
    if (auto* b = cgo->GetComponent<BrightnessContrastGamma>(); b && b->Enabled()) {
        f.effects.bcg = true;
        f.effects.brightness = b->brightness;
        f.effects.contrast = b->contrast;
        f.effects.gamma = b->gamma;
    }
    if (auto* d = cgo->GetComponent<DepthOfField>(); d && d->Enabled()) {
        f.effects.depthOfField = true;
        f.effects.focusDistance = d->focusDistance;
        f.effects.focusRange = d->focusRange;
        f.effects.maxBlur = d->maxBlur;
    }
    return true;
}

}  // namespace engine
