/*
 * Tests that run a RenderCollector over a small world built in code and read back the RenderFrame
 * it fills. A test places objects, calls Collect and then checks the frame's batches, statistics,
 * lights, effects, sprites and UI pointer, so no pixels are drawn or compared. The scene state
 * comes partly from objects in the World and partly from static settings such as Screen,
 * RenderSettings and QualitySettings, which the fixture sets again before each test. Several tests
 * collect twice into the same frame, to show that what the first pass left there is replaced.
 */
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/core/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"
#include "platform/ui/UIDrawData.h"

using namespace engine;

namespace {

// Members are built before SetUp runs, so the World already exists when GameObject::Create is
// called there. Keep world declared first: members are destroyed in reverse order, so it also
// outlives the collector and the frame.
class RenderCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is static and outlives a test. The height also feeds the pixel sums in the
        // detail-level test.
        Screen::width = 1280;
        Screen::height = 720;
        RenderSettings::Reset();
        QualitySettings::shadows = ShadowQuality::All;
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        // Positions in the tests are chosen against this: a cube at z 150 has to fall outside, one
        // at z 30 inside.
        camera->farClipPlane = 100;
    }
    // The UI source is a static callback, and the test that sets it captures a local variable by
    // reference, so it must not stay registered once the test body has returned.
    void TearDown() override { UIRenderSource::Clear(); }
    GameObject* Cube(Vector3 pos, MaterialPtr m = nullptr) {
        GameObject* go = Primitives::Create(PrimitiveType::Cube, "Cube", std::move(m));
        go->transform()->SetPosition(pos);
        return go;
    }
    // Counts by mesh address, summed over batches because one mesh may be split by texture or
    // blending. Only the full-detail primitive matches; a round shape drawn at a lower level is
    // not counted.
    int InstancesOf(const RenderFrame& f, PrimitiveType type) {
        int n = 0;
        for (const auto& b : f.batches)
            if (b.mesh == &Mesh::Primitive(type)) n += static_cast<int>(b.instances.size());
        return n;
    }
    World world;
    Camera* camera = nullptr;
    RenderCollector collector;
    RenderFrame frame;
};

}  // namespace

TEST_F(RenderCollectorTest, CullsByFrustumLayerDistanceMaskAndActivity) {
    // Only layer 10 gets a distance of its own: its cube at 14 is inside 15 and its cube at 30 is
    // not, while the same 30 on layer 11 is still drawn.
    camera->layerCullDistances[10] = 15;
    // Every bit stays set except bit 9, so layer 9 alone is masked out.
    camera->cullingMask = ~(1 << 9);
    const struct {
        const char* what;
        Vector3 pos;
        int layer;
        bool visible;
    } cases[] = {
        {"ahead", {0, 0, 10}, 0, true},
        {"behind", {0, 0, -10}, 0, false},
        {"beyond far plane", {0, 0, 150}, 0, false},
        {"far off to the side", {80, 0, 10}, 0, false},
        {"straddling the near plane", {0, 0, 0.2f}, 0, true},
        {"layer 10 within its distance", {0, 0, 14}, 10, true},
        {"layer 10 past its distance", {0, 0, 30}, 10, false},
        {"other layers keep the far plane", {0, 0, 30}, 11, true},
        {"masked-out layer", {0, 0, 10}, 9, false},
    };
    // One cube at a time is in the world, so the instance count can only be 0 or 1 and says
    // directly whether this case was drawn.
    for (const auto& c : cases) {
        GameObject* go = Cube(c.pos);
        go->SetLayer(c.layer);
        ASSERT_TRUE(collector.Collect(frame));
        EXPECT_EQ(frame.stats.instances, c.visible ? 1 : 0) << c.what;
        Destroy(go);
        // A frame runs after Destroy so that the old cube is gone before the next case collects; a
        // visible leftover would make a culled case count 1.
        world.Frame(0.02f);
    }
    // Inactive objects and disabled renderers are not drawn at all.
    GameObject* hidden = Cube({0, 0, 10});
    hidden->SetActive(false);
    GameObject* off = Cube({0, 0, 10});
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    collector.Collect(frame);
    EXPECT_EQ(frame.stats.instances, 0);
    // Stricter than the instance count: these two are passed over before being counted as seen,
    // not merely culled afterwards.
    EXPECT_EQ(frame.stats.renderersSeen, 0);
}

TEST_F(RenderCollectorTest, BatchesByMeshTextureAndBlendWithOpaqueFirst) {
    Image checker;
    checker.id = Image::NextId();
    auto textured = Material::Create("Checker");
    textured->SetMainTexture(&checker);
    // The alpha of 0.5 is all that sets this material apart as transparent; no other blend setting
    // is made.
    auto glass = Material::Create("Glass", Color(1, 1, 1, 0.5f));
    // A 10 by 10 grid with x and y from -5 to 4, where the red channel stores the cube's index as
    // i / 100 so that it can be checked after sorting.
    for (int i = 0; i < 100; ++i)
        Cube({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 5.0f, 30},
             Material::Create("c", Color(static_cast<float>(i) / 100.0f, 0.5f, 0.5f, 1)));
    for (int i = 0; i < 3; ++i) Cube({static_cast<float>(i), 0, 20}, textured);
    Cube({0, 0, 15}, glass);
    Cube({0, 0, 25}, glass);
    Primitives::Create(PrimitiveType::Sphere)->transform()->SetPosition({0, 0, 10});

    ASSERT_TRUE(collector.Collect(frame));
    // 100 coloured cubes, 3 textured ones, 2 of glass and 1 sphere.
    EXPECT_EQ(frame.stats.instances, 106);
    // An ASSERT, because back() below must not be called on an empty list.
    ASSERT_EQ(frame.batches.size(), 4u);  // coloured cubes, textured cubes, sphere, glass cubes
    EXPECT_TRUE(frame.batches.back().transparent);
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < frame.batches.size(); ++i) EXPECT_FALSE(frame.batches[i].transparent);
    // Colours ride on the instances, so a hundred materials still make one draw.
    for (const auto& b : frame.batches) {
        if (b.texture == &checker) {
            EXPECT_EQ(b.instances.size(), 3u);
        }
        if (b.mesh == &Mesh::Primitive(PrimitiveType::Cube) && !b.texture && !b.transparent) {
            EXPECT_EQ(b.instances.size(), 100u);
            // Each instance keeps its own object's colour, whatever the draw order.
            for (const auto& inst : b.instances) {
                // Works the index back out of the position. Cube 37 stands at x 2, y -2, which
                // gives (2 + 5) + (-2 + 5) * 10 = 37, so its red must be 0.37. Rounding keeps a
                // float just under 37 from becoming 36.
                const int i = static_cast<int>(std::lround(inst.model[3].x + 5.0f + (inst.model[3].y + 5.0f) * 10.0f));
                EXPECT_NEAR(inst.color.r, static_cast<float>(i) / 100.0f, 1e-6f);
            }
            // Opaque instances run near to far.
            for (std::size_t k = 1; k < b.instances.size(); ++k)
                EXPECT_LE(glm::length(Vector3(b.instances[k - 1].model[3])), glm::length(Vector3(b.instances[k].model[3])) + 1e-4f);
        }
    }
    // See-through things are drawn far to near.
    const auto& glassBatch = frame.batches.back();
    ASSERT_EQ(glassBatch.instances.size(), 2u);
    // The cube at 15 was created before the one at 25, so creation order alone would fail here.
    EXPECT_FLOAT_EQ(glassBatch.instances[0].model[3].z, 25.0f);

    // A second frame reuses the batches; one that empties is dropped.
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>())
        if (r->sharedMaterial() == textured) r->gameObject()->SetActive(false);
    collector.Collect(frame);
    // The three textured cubes were the only ones in their batch, so 4 batches become 3 and 106
    // instances become 103.
    EXPECT_EQ(frame.batches.size(), 3u);
    EXPECT_EQ(frame.stats.instances, 103);
}

TEST_F(RenderCollectorTest, ComposedModelsDrawEveryPartWithItsSlot) {
    GameObject* go = GameObject::Create("Model");
    go->transform()->SetPosition({0, 0, 10});
    auto* r = go->AddComponent<MeshRenderer>();
    // The last argument of AddPart is an index into this list: 0 for the body, 1 for both wheels.
    r->SetSharedMaterials({Material::Create("Body", Color(1, 0, 0, 1)), Material::Create("Wheel", Color(0, 0, 0, 1))});
    r->AddPart(&Mesh::Primitive(PrimitiveType::Cube), TRS({0, 1, 0}, Quat::identity, {2, 1, 4}), 0);
    for (float x : {-1.0f, 1.0f})
        r->AddPart(&Mesh::Primitive(PrimitiveType::Cylinder), TRS({x, 0.4f, 0}, Quat::Euler(0, 0, 90), {0.8f, 0.2f, 0.8f}), 1);
    collector.Collect(frame);
    EXPECT_EQ(InstancesOf(frame, PrimitiveType::Cube), 1);
    EXPECT_EQ(InstancesOf(frame, PrimitiveType::Cylinder), 2);
    for (const auto& b : frame.batches)
        for (const auto& inst : b.instances)
            EXPECT_EQ(inst.color, b.mesh == &Mesh::Primitive(PrimitiveType::Cube) ? Color(1, 0, 0, 1) : Color(0, 0, 0, 1));
    // The model's bounds cover its parts: moving it mostly out of view keeps it drawn.
    go->transform()->SetPosition({0, 0, -1.5f});
    collector.Collect(frame);
    // The body is 4 long, so with its centre at z -1.5 it still reaches z 0.5, in front of the
    // camera. The cylinders centred behind the camera are counted too: the renderer is kept or
    // culled as a whole, not part by part.
    EXPECT_EQ(frame.stats.instances, 3);
}

TEST_F(RenderCollectorTest, GathersSkyFogLightsEffectsSpritesAndUI) {
    auto sky = Material::Create("Sky");
    sky->SetColor("_SkyTint", Color(0, 0, 1, 1));
    sky->SetColor("_HorizonColor", Color(1, 1, 1, 1));
    RenderSettings::skybox = sky;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::ambientLight = Color(0.2f, 0.3f, 0.4f, 1);
    auto light = [](LightType type, float intensity, Vector3 pos) {
        GameObject* go = GameObject::Create("Light");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles({60, 0, 0});
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        return l;
    };
    light(LightType::Directional, 0.5f, {});
    Light* brightest = light(LightType::Directional, 1.0f, {});
    // Twelve lights at z 5, 15 and so on up to 115. The size check below needs at least
    // kMaxPointLights of them.
    for (int i = 0; i < 12; ++i) light(LightType::Point, 1.0f, {0, 0, 5.0f + static_cast<float>(i) * 10.0f});
    camera->gameObject()->AddComponent<Vignette>()->intensity = 0.4f;
    // Added but switched off, to show that an effect must be enabled, not just present, to reach
    // the frame.
    camera->gameObject()->AddComponent<DepthOfField>()->SetEnabled(false);
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetPosition({0, 2, 8});
    icon->AddComponent<SpriteRenderer>()->size = {2, 2};
    UIDrawData ui;
    // The frame takes over the very pointer this callback returns, as the last check of this pass
    // shows, so ui has to stay alive as long as the frame is read.
    UIRenderSource::Set([&ui]() -> const UIDrawData* { return &ui; });

    collector.Collect(frame);
    EXPECT_TRUE(frame.drawSky);
    EXPECT_EQ(frame.skyTop, Color(0, 0, 1, 1));
    EXPECT_EQ(frame.skyHorizon, Color(1, 1, 1, 1));
    EXPECT_TRUE(frame.fog);
    // The frame carries the mode as a plain number, and Linear must arrive as 1.
    EXPECT_EQ(frame.fogMode, 1);
    EXPECT_EQ(frame.ambient, Color(0.2f, 0.3f, 0.4f, 1));
    ASSERT_TRUE(frame.sun);
    // The direction is the way the light shines, its Forward, and not the way towards the sun. Two
    // unit vectors have a dot product of 1 when they point the same way.
    EXPECT_NEAR(Vec3::Dot(frame.sunDirection, brightest->transform()->Forward()), 1.0f, 1e-5f);
    EXPECT_TRUE(frame.shadows);
    ASSERT_EQ(frame.pointLights.size(), static_cast<std::size_t>(RenderFrame::kMaxPointLights));
    EXPECT_FLOAT_EQ(frame.pointLights[0].position.z, 5.0f);  // the nearest kept
    EXPECT_TRUE(frame.effects.vignette);
    EXPECT_FLOAT_EQ(frame.effects.vignetteIntensity, 0.4f);
    EXPECT_FALSE(frame.effects.depthOfField);
    ASSERT_EQ(frame.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(frame.sprites[0].size.x, 2.0f);
    EXPECT_EQ(frame.ui, &ui);

    QualitySettings::shadows = ShadowQuality::Disable;
    // The skybox material is still set, so the clear flags alone must be enough to drop the sky.
    camera->clearFlags = CameraClearFlags::SolidColor;
    collector.Collect(frame);
    EXPECT_FALSE(frame.shadows);
    EXPECT_FALSE(frame.drawSky);
    QualitySettings::shadows = ShadowQuality::All;
}

TEST_F(RenderCollectorTest, WithoutACameraThereIsNothingToSee) {
    Cube({0, 0, 10});
    Destroy(camera->gameObject());
    // Lets the destruction take effect before collecting. The fixture's camera pointer must not be
    // used from here on.
    world.Frame(0.02f);
    EXPECT_FALSE(collector.Collect(frame));
    EXPECT_FALSE(frame.hasCamera);
    // The cube is still in the world, but without a camera nothing is gathered for it.
    EXPECT_TRUE(frame.batches.empty());
}

TEST_F(RenderCollectorTest, RoundShapesSmallOnScreenUseTheirLowDetailMesh) {
    // Detail runs from full through medium, low and tiny to coarse. The checks compare addresses,
    // because each level is one shared mesh and the batches are told apart below by mesh pointer.
    const Mesh& sphere = Mesh::Primitive(PrimitiveType::Sphere);
    const Mesh& low = Mesh::LowDetail(sphere);
    const Mesh& tiny = Mesh::TinyDetail(sphere);
    ASSERT_NE(&low, &sphere);
    ASSERT_NE(&tiny, &low);
    EXPECT_LT(low.indices.size(), sphere.indices.size() / 2);
    EXPECT_LT(tiny.indices.size(), low.indices.size());
    EXPECT_EQ(&Mesh::TinyDetail(low), &tiny);
    // A cube has no plainer form, so asking for any level gives back the cube itself.
    EXPECT_EQ(&Mesh::LowDetail(Mesh::Primitive(PrimitiveType::Cube)), &Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(&Mesh::TinyDetail(Mesh::Primitive(PrimitiveType::Cube)), &Mesh::Primitive(PrimitiveType::Cube));
    const Mesh& cylinder = Mesh::Primitive(PrimitiveType::Cylinder);
    // A cylinder's chain ends at the low level, which also serves as its tiny and coarse one.
    EXPECT_EQ(&Mesh::TinyDetail(cylinder), &Mesh::LowDetail(cylinder));
    // The coarse level is one mesh whatever level it is asked from, and plainer than the tiny one.
    const Mesh& coarse = Mesh::CoarseDetail(sphere);
    ASSERT_NE(&coarse, &tiny);
    EXPECT_EQ(&Mesh::CoarseDetail(low), &coarse);
    EXPECT_EQ(&Mesh::CoarseDetail(tiny), &coarse);
    EXPECT_LT(coarse.indices.size(), tiny.indices.size());
    EXPECT_EQ(&Mesh::CoarseDetail(Mesh::Primitive(PrimitiveType::Cube)), &Mesh::Primitive(PrimitiveType::Cube));
    const Mesh& capsule = Mesh::Primitive(PrimitiveType::Capsule);
    EXPECT_LT(Mesh::CoarseDetail(capsule).indices.size(), Mesh::TinyDetail(capsule).indices.size());
    EXPECT_EQ(&Mesh::CoarseDetail(Mesh::LowDetail(capsule)), &Mesh::CoarseDetail(capsule));
    EXPECT_EQ(&Mesh::CoarseDetail(cylinder), &Mesh::LowDetail(cylinder));
    // The same shapes: plainer meshes keep the bounds, so nothing looks narrower far away.
    for (PrimitiveType round : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        const Mesh& full = Mesh::Primitive(round);
        for (const Mesh* plain :
             {&Mesh::MediumDetail(full), &Mesh::LowDetail(full), &Mesh::TinyDetail(full), &Mesh::CoarseDetail(full)})
            EXPECT_LT(Vec3::Distance(plain->bounds.extents, full.bounds.extents), 1e-5f);
    }
    // The medium level lies between the full and the low-detail one, and leads on down.
    const Mesh& medium = Mesh::MediumDetail(sphere);
    ASSERT_NE(&medium, &sphere);
    EXPECT_LT(medium.indices.size(), sphere.indices.size() / 2);
    EXPECT_GT(medium.indices.size(), low.indices.size());
    EXPECT_EQ(&Mesh::LowDetail(medium), &low);
    EXPECT_EQ(&Mesh::TinyDetail(medium), &tiny);
    EXPECT_EQ(&Mesh::CoarseDetail(medium), &coarse);
    EXPECT_EQ(&Mesh::MediumDetail(Mesh::Primitive(PrimitiveType::Cube)), &Mesh::Primitive(PrimitiveType::Cube));
    for (PrimitiveType round : {PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        const Mesh& full = Mesh::Primitive(round);
        EXPECT_LT(Mesh::MediumDetail(full).indices.size(), full.indices.size());
        EXPECT_LT(Vec3::Distance(Mesh::MediumDetail(full).bounds.extents, full.bounds.extents), 1e-5f);
        EXPECT_EQ(&Mesh::LowDetail(Mesh::MediumDetail(full)), &Mesh::LowDetail(full));
    }
    // Near to farthest: the radius on screen falls with the distance.
    const float pixelsPerUnit = camera->projectionMatrix()[1][1] * static_cast<float>(Screen::height) * 0.5f;
    // Half the diagonal of a box with side 1, about 0.866, and not the sphere's own 0.5: the
    // levels are chosen by the bounds.
    const float radius = 0.5f * std::sqrt(3.0f);  // of the unit sphere's bounding box
    // Solves pixels = radius * pixelsPerUnit / distance for the distance. In the 60 degree
    // example, 60 pixels lies at about 9 units and 6 pixels at about 90, still within the far
    // plane. Each size must fall in a different level's range, so changed thresholds may need new
    // sizes here.
    for (float pixels : {60.0f, 40.0f, 24.0f, 17.0f, 6.0f})
        Primitives::Create(PrimitiveType::Sphere)->transform()->SetPosition({0, 0, radius * pixelsPerUnit / pixels});
    collector.Collect(frame);
    int counts[5] = {};
    for (const auto& b : frame.batches) {
        if (b.mesh == &sphere) counts[0] += static_cast<int>(b.instances.size());
        if (b.mesh == &medium) counts[1] += static_cast<int>(b.instances.size());
        if (b.mesh == &low) counts[2] += static_cast<int>(b.instances.size());
        if (b.mesh == &tiny) counts[3] += static_cast<int>(b.instances.size());
        if (b.mesh == &coarse) counts[4] += static_cast<int>(b.instances.size());
    }
    // Exactly one each: a sphere at the wrong level leaves one count at 0 and raises another to 2.
    for (int level = 0; level < 5; ++level) EXPECT_EQ(counts[level], 1) << "level " << level;
}

// A skinned renderer's parts follow their bones, wherever the renderer's own object is: a part
// bound to a bone is drawn at the bone's pose times its own, one without a bone (or with a bone
// that is gone) on the renderer's object, and the renderer is kept while only its bones are in view.
TEST_F(RenderCollectorTest, SkinnedPartsAreDrawnOnTheirBones) {
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({0, 0, 10});
    GameObject* arm = GameObject::Create("Arm", body->transform());
    GameObject* hand = GameObject::Create("Hand", arm->transform());
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMaterial(Material::Create("Cloth"));
    // The last argument of AddBonePart indexes this list, so 1 is the hand, while -1 and 7 name no
    // bone.
    skin->bones = {arm, hand};
    skin->rootBone = arm;
    skin->AddBonePart(&Mesh::Primitive(PrimitiveType::Cube), TRS({0, 0.5f, 0}, Quat::identity, Vector3(0.2f)), 0, 1);
    skin->AddBonePart(&Mesh::Primitive(PrimitiveType::Sphere), TRS({0, 0, 0}, Quat::identity, Vector3(0.3f)), 0, -1);
    skin->AddBonePart(&Mesh::Primitive(PrimitiveType::Cylinder), Matrix4x4(1.0f), 0, 7);  // no such bone

    // The bones are posed only after the parts were added, so the collector has to read their
    // poses when it collects.
    arm->transform()->SetLocalPosition({2, 0, 0});
    hand->transform()->SetLocalPosition({0, 1, 0});
    arm->transform()->SetLocalEulerAngles({0, 0, 90});
    collector.Collect(frame);
    EXPECT_EQ(frame.stats.instances, 3);
    // Returns where the first instance of a full-detail primitive stands. A shape that was not
    // drawn gives infinity, which fails the distance checks instead of passing by chance.
    auto placeOf = [&](PrimitiveType type) {
        for (const auto& b : frame.batches)
            if (b.mesh == &Mesh::Primitive(type) && !b.instances.empty()) return Vector3(b.instances[0].model[3]);
        return Vector3(Mathf::Infinity);
    };
    // The arm stands at (2, 0, 10) and its 90 degree turn takes up to -x, so the hand is at (1, 0,
    // 10) and the cube's half unit along the hand brings it to (0.5, 0, 10).
    const Vector3 expected = hand->transform()->TransformPoint({0, 0.5f, 0});
    EXPECT_LT(Vec3::Distance(placeOf(PrimitiveType::Cube), expected), 1e-4f);
    EXPECT_LT(Vec3::Distance(placeOf(PrimitiveType::Sphere), Vector3(0, 0, 10)), 1e-4f);
    EXPECT_LT(Vec3::Distance(placeOf(PrimitiveType::Cylinder), Vector3(0, 0, 10)), 1e-4f);

    // The body's own object behind the camera: the hand is still in view, so the cube is drawn.
    body->transform()->SetPosition({0, 0, -30});
    // Detached first, or the hand would be carried behind the camera with the body. It stays in
    // the bones list, while the arm, the root bone, does go behind.
    hand->transform()->SetParent(nullptr);
    hand->transform()->SetPosition({0, 0, 12});
    collector.Collect(frame);
    EXPECT_LT(Vec3::Distance(placeOf(PrimitiveType::Cube), hand->transform()->TransformPoint({0, 0.5f, 0})), 1e-4f);

    // A bone that is destroyed leaves its parts on the renderer's object.
    Destroy(hand);
    world.Frame(0.02f);
    // Brought back into view, since with its bone gone the cube now depends on where the body is.
    body->transform()->SetPosition({0, 0, 10});
    collector.Collect(frame);
    // The part keeps its own offset of 0.5 upwards, now applied to the body at z 10.
    EXPECT_LT(Vec3::Distance(placeOf(PrimitiveType::Cube), Vector3(0, 0.5f, 10)), 1e-4f);
}
