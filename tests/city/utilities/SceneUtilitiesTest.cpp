#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/utilities/AnimateDoor.h"
#include "city/utilities/Demo_Animator_CatShort.h"
#include "city/utilities/ExampleClass.h"
#include "city/utilities/LightAnimator.h"
#include "city/utilities/TerrainLOD.h"
#include "city/utilities/skinnedCollider.h"
#include "platform/anim/Animator.h"
#include "platform/core/Image.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

class SceneUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RenderSettings::Reset();
        Physics::ResetCollisionMatrix();
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    GameObject* MainCamera(const Vector3& at) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition(at);
        return cam;
    }
    static MeshRenderer* Level(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(PrimitiveType::Cube);
        r->SetSharedMaterial(Material::Create(name));
        return r;
    }
    World world;
};

// ---------------------------------------------------------------- TerrainLOD

// The detail level shown for each horizontal distance, checked every interval: near high, then
// medium, then low, and back; the camera's height does not count.
TEST_F(SceneUtilitiesTest, TerrainLODShowsTheLevelForTheDistance) {
    RenderSettings::fogColor = Color(0.8f, 0.6f, 0.4f, 0.5f);
    GameObject* cam = MainCamera({0, 0, 0});
    MeshRenderer* high = Level("Block7-High");
    MeshRenderer* medium = Level("Block7-Medium");
    MeshRenderer* low = Level("Block7-Low");
    auto* lod = high->gameObject()->AddComponent<TerrainLOD>();
    struct Case {
        Vector3 camera;
        TerrainLOD::LOD_LEVEL level;
    } cases[] = {
        {{0, 0, 100}, TerrainLOD::LOD_LEVEL::LOD0},
        {{0, 900, 100}, TerrainLOD::LOD_LEVEL::LOD0},  // high above, near on the ground
        {{200, 0, 200}, TerrainLOD::LOD_LEVEL::LOD1},  // 283 m
        {{0, 0, 499}, TerrainLOD::LOD_LEVEL::LOD1},
        {{0, 0, -501}, TerrainLOD::LOD_LEVEL::LOD2},
        {{0, 0, 1400}, TerrainLOD::LOD_LEVEL::LOD2},
        {{30, 0, 0}, TerrainLOD::LOD_LEVEL::LOD0},
    };
    Frames(1);
    for (const Case& c : cases) {
        cam->transform()->SetPosition(c.camera);
        Frames(5);  // 0.25 s: past one check
        SCOPED_TRACE(std::to_string(c.camera.x) + ", " + std::to_string(c.camera.z));
        EXPECT_EQ(lod->LOD, c.level);
        EXPECT_EQ(high->Enabled(), c.level == TerrainLOD::LOD_LEVEL::LOD0);
        EXPECT_EQ(medium->Enabled(), c.level == TerrainLOD::LOD_LEVEL::LOD1);
        EXPECT_EQ(low->Enabled(), c.level == TerrainLOD::LOD_LEVEL::LOD2);
    }
    // The levels take the fog colour, halved, for their far tint.
    for (MeshRenderer* r : {high, medium, low})
        EXPECT_EQ(r->sharedMaterial()->GetColor("_FogColor"), Color(0.4f, 0.3f, 0.2f, 1.0f));
    EXPECT_GT(lod->DistanceLOD2, lod->DistanceLOD1);
    EXPECT_LT(lod->DistanceLOD2, 600.0f);  // inside the city's nearest far clip, so it does switch
}

// Checks come every UpdateInterval, not every frame; the first one comes at once, so the medium
// and low meshes never draw over the high one.
TEST_F(SceneUtilitiesTest, TerrainLODChecksAtItsIntervalAndAtOnceAtStart) {
    GameObject* cam = MainCamera({0, 0, 10});
    MeshRenderer* high = Level("Hill-High");
    MeshRenderer* medium = Level("Hill-Medium");
    MeshRenderer* low = Level("Hill-Low");
    auto* lod = high->gameObject()->AddComponent<TerrainLOD>();
    lod->UpdateInterval = 1.0f;
    Frames(1);
    EXPECT_TRUE(high->Enabled());
    EXPECT_FALSE(medium->Enabled());
    EXPECT_FALSE(low->Enabled());
    cam->transform()->SetPosition({0, 0, 800});
    Frames(10);  // 0.5 s
    EXPECT_TRUE(high->Enabled());
    Frames(12);  // 1.1 s
    EXPECT_TRUE(low->Enabled());
    EXPECT_FALSE(high->Enabled());
}

// Two levels: high near, low far; with no low mesh the high one stays rather than leave a hole.
TEST_F(SceneUtilitiesTest, TerrainLODWithTwoLevels) {
    GameObject* cam = MainCamera({0, 0, 10});
    MeshRenderer* high = Level("Rock-High");
    MeshRenderer* low = Level("Rock-Low");
    MeshRenderer* lonely = Level("Tower-High");
    lonely->transform()->SetPosition({5000, 0, 0});
    high->gameObject()->AddComponent<TerrainLOD>();
    lonely->gameObject()->AddComponent<TerrainLOD>();
    Frames(1);
    EXPECT_TRUE(high->Enabled());
    EXPECT_FALSE(low->Enabled());
    cam->transform()->SetPosition({0, 0, 300});
    Frames(5);
    EXPECT_FALSE(high->Enabled());
    EXPECT_TRUE(low->Enabled());
    EXPECT_TRUE(lonely->Enabled());
}

// A mesh whose name has no "High" never decides: it hides itself, drops the component and stays
// as its high mesh sets it, even when it hides itself after the high one's first check.
TEST_F(SceneUtilitiesTest, TerrainLODOnAMediumOrLowMeshLeavesItToTheHighOne) {
    MainCamera({0, 0, 300});
    MeshRenderer* high = Level("Ridge-High");
    MeshRenderer* medium = Level("Ridge-Medium");
    MeshRenderer* low = Level("Ridge-Low");
    high->gameObject()->AddComponent<TerrainLOD>();
    medium->gameObject()->AddComponent<TerrainLOD>();  // started after the high one
    low->gameObject()->AddComponent<TerrainLOD>();
    Frames(1);
    EXPECT_EQ(medium->GetComponent<TerrainLOD>(), nullptr);
    EXPECT_EQ(low->GetComponent<TerrainLOD>(), nullptr);
    EXPECT_EQ(low->shadowCastingMode, ShadowCastingMode::Off);
    Frames(5);
    EXPECT_TRUE(medium->Enabled());  // the high one is 300 m off: the medium level
    EXPECT_FALSE(high->Enabled());
    EXPECT_FALSE(low->Enabled());
}

// Copies of one model each drive their own levels, found among their own children.
TEST_F(SceneUtilitiesTest, TerrainLODFindsTheLevelsOfItsOwnModel) {
    MainCamera({0, 0, 0});
    std::vector<MeshRenderer*> mediums;
    for (float z : {100.0f, 350.0f}) {
        GameObject* model = GameObject::Create("Far Block");
        model->transform()->SetPosition({0, 0, z});
        Level("Far-High", model->transform())->gameObject()->AddComponent<TerrainLOD>();
        mediums.push_back(Level("Far-Medium", model->transform()));
        Level("Far-Low", model->transform());
    }
    Frames(6);
    EXPECT_FALSE(mediums[0]->Enabled());
    EXPECT_TRUE(mediums[1]->Enabled());
}

// A model handed its levels (children for near, middle and far) switches them whatever it is
// called.
TEST_F(SceneUtilitiesTest, TerrainLODUsesLevelsItIsGiven) {
    GameObject* cam = MainCamera({0, 0, 0});
    GameObject* block = GameObject::Create("Block 12");
    MeshRenderer* near = Level("near", block->transform());
    MeshRenderer* middle = Level("middle", block->transform());
    MeshRenderer* far = Level("far", block->transform());
    auto* lod = block->AddComponent<TerrainLOD>();
    lod->LOD0 = near;
    lod->LOD1 = middle;
    lod->LOD2 = far;
    Frames(1);
    EXPECT_TRUE(near->Enabled());
    EXPECT_FALSE(middle->Enabled());
    EXPECT_FALSE(far->Enabled());
    cam->transform()->SetPosition({0, 0, 700});
    Frames(5);
    EXPECT_TRUE(far->Enabled());
    EXPECT_FALSE(near->Enabled());
    EXPECT_NE(block->GetComponent<TerrainLOD>(), nullptr);
}

// ---------------------------------------------------------------- AnimateDoor

std::shared_ptr<AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("open", AnimatorControllerParameterType::Trigger);
    c->AddParameter("close", AnimatorControllerParameterType::Trigger);
    c->AddLayer("Base");
    c->AddState(0, "Closed", 0.5f, false);
    c->AddState(0, "Open", 0.5f, false);
    c->AddTransition(0, "Closed", "Open", {AnimatorController::If("open")});
    c->AddTransition(0, "Open", "Closed", {AnimatorController::If("close")});
    return c;
}

// The city player walking in opens the door and walking out closes it; anyone else does nothing,
// and a player of two colliders is in until the last of them has left.
TEST_F(SceneUtilitiesTest, DoorOpensForTheCityPlayerOnly) {
    GameObject* door = GameObject::Create("Door");
    auto* animator = door->AddComponent<Animator>();
    animator->SetController(DoorController());
    auto* sensor = door->AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    sensor->size = {2, 2, 2};
    door->AddComponent<AnimateDoor>();
    const auto Walker = [](const char* tag, bool twoColliders) {
        GameObject* w = GameObject::Create(tag);
        w->SetTag(tag);
        w->transform()->SetPosition({0, 0, -6});
        w->AddComponent<Rigidbody>()->isKinematic = true;
        w->AddComponent<BoxCollider>()->size = Vector3(0.5f);
        if (twoColliders) {
            GameObject* arm = GameObject::Create("Arm", w->transform());
            arm->transform()->SetLocalPosition({0, 0, -1.5f});
            arm->AddComponent<BoxCollider>()->size = Vector3(0.5f);
        }
        return w;
    };
    const auto open = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Open"); };
    Frames(2, 0.02f);
    GameObject* visitor = Walker("Player", false);
    visitor->transform()->SetPosition({0, 0, 0});
    Frames(10, 0.02f);
    EXPECT_FALSE(open());
    visitor->transform()->SetPosition({0, 0, 8});
    GameObject* player = Walker("dambul", true);
    player->transform()->SetPosition({0, 0, 0.5f});
    Frames(10, 0.02f);
    EXPECT_TRUE(open());
    player->transform()->SetPosition({0, 0, 2.5f});  // only the trailing collider still inside
    Frames(10, 0.02f);
    EXPECT_TRUE(open());
    player->transform()->SetPosition({0, 0, 8});
    Frames(10, 0.02f);
    EXPECT_FALSE(open());
    player->transform()->SetPosition({0, 0, 0});
    Frames(10, 0.02f);
    EXPECT_TRUE(open());
}

// ---------------------------------------------------------------- LightAnimator

Image Picture(std::uint32_t id) {
    Image img;
    img.width = img.height = 1;
    img.rgba = {255, 255, 255, 255};
    img.id = id;
    return img;
}

// Frames flip at `speed` a second, round and round, on the main texture and the glow alike; a
// negative speed runs them by the same count; no frames, nothing happens.
TEST_F(SceneUtilitiesTest, LightAnimatorFlipsItsFramesAtItsRate) {
    std::vector<Image> images;
    for (std::uint32_t i = 0; i < 4; ++i) images.push_back(Picture(100 + i));
    auto sign = Material::Create("Sign");
    auto* flip = GameObject::Create("Sign")->AddComponent<LightAnimator>();
    flip->material = sign;
    for (const Image& i : images) flip->textures.push_back(&i);
    flip->speed = 2.0f;
    const struct {
        int frames;  // of 0.1 s, from the start
        int shown;
    } table[] = {{1, 0}, {4, 0}, {5, 1}, {12, 2}, {16, 3}, {20, 0}, {27, 1}, {200, 0}};
    int done = 0;
    for (const auto& row : table) {
        Frames(row.frames - done, 0.1f);
        done = row.frames;
        SCOPED_TRACE(row.frames);
        EXPECT_EQ(sign->mainTexture(), &images[static_cast<std::size_t>(row.shown)]);
        EXPECT_EQ(sign->GetTexture("_Illum"), &images[static_cast<std::size_t>(row.shown)]);
    }
    EXPECT_LT(flip->frameTime, 4.0f);  // kept within one round

    flip->speed = -2.0f;
    flip->frameTime = 0.0f;
    Frames(7, 0.1f);  // |frameTime| 1.4: frame 1
    EXPECT_EQ(sign->mainTexture(), &images[1]);

    auto blank = Material::Create("Blank");
    auto* none = GameObject::Create("Dark Sign")->AddComponent<LightAnimator>();
    none->material = blank;
    Frames(3, 0.1f);
    EXPECT_EQ(blank->mainTexture(), nullptr);
    EXPECT_EQ(none->frameTime, 0.0f);
}

// ---------------------------------------------------------------- ExampleClass

TEST_F(SceneUtilitiesTest, ExampleClassCullsLayerTenBeyondFifteenUnits) {
    GameObject* cam = MainCamera({0, 0, 0});
    Camera* camera = cam->GetComponent<Camera>();
    camera->layerCullDistances[3] = 99.0f;  // whatever was there goes: 0 means the far plane
    cam->AddComponent<ExampleClass>();
    Frames(1);
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(camera->layerCullDistances[static_cast<std::size_t>(layer)], layer == 10 ? 15.0f : 0.0f)
            << layer;

    testing_support::LogCapture log;
    GameObject::Create("No Camera")->AddComponent<ExampleClass>();
    Frames(1);
    EXPECT_EQ(log.Problems("[ExampleClass]"), 1);
}

// ---------------------------------------------------------------- skinnedCollider

// The pose is baked once into a mesh collider in the object's space; rays hit the posed shape.
// Invisible, the skinned mesh goes; visible, it stays.
TEST_F(SceneUtilitiesTest, SkinnedColliderBakesThePoseIntoACollider) {
    for (bool invisible : {true, false}) {
        SCOPED_TRACE(invisible ? "invisible" : "visible");
        World w;
        GameObject* figure = GameObject::Create("Figure");
        figure->transform()->SetPosition({10, 0, 0});
        GameObject* body = GameObject::Create("Body", figure->transform());
        body->transform()->SetLocalPosition({0, 1, 0});
        auto* skin = body->AddComponent<SkinnedMeshRenderer>();
        const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
        skin->AddPart(&cube, TRS({0, 0, 0}, Quat::identity, Vector3(1)));
        skin->AddPart(&cube, TRS({0, 2, 0}, Quat::Euler(0, 45, 0), Vector3(0.5f)));  // a head above
        auto* bake = figure->AddComponent<skinnedCollider>();
        bake->invisibleCollider = invisible;
        w.Frame(0.02f);
        w.Frame(0.02f);
        auto* collider = figure->GetComponent<MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->Vertices().size(), 2 * cube.vertices.size());
        EXPECT_EQ(collider->Triangles().size(), 2 * cube.indices.size());
        ASSERT_NE(bake->bakedMesh, nullptr);
        EXPECT_NEAR(bake->bakedMesh->bounds.center.y + bake->bakedMesh->bounds.extents.y, 3.25f, 1e-3f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({10, 3.1f, -5}, Vec3::forward, hit));  // the head, 3 m up
        EXPECT_EQ(hit.collider, collider);
        EXPECT_FALSE(Physics::Raycast({10, 3.5f, -5}, Vec3::forward, hit));
        EXPECT_EQ(body->GetComponent<SkinnedMeshRenderer>() == nullptr, invisible);
    }
    testing_support::LogCapture log;
    GameObject::Create("Nobody")->AddComponent<skinnedCollider>();
    world.Frame(0.02f);
    EXPECT_EQ(log.Problems("[skinnedCollider]"), 1);
}

// ---------------------------------------------------------------- Demo_Animator_CatShort

// Next steps past the end once (to size + 1) and then round to 1; Back goes below 0 to size; both
// put the model back where it started. Each frame the animator gets the number, and the model
// turns when asked.
TEST_F(SceneUtilitiesTest, CatPreviewerStepsThroughItsAnimations) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("number", AnimatorControllerParameterType::Int);
    controller->AddLayer("Base");
    controller->AddState(0, "Idle", 1, true);
    GameObject* cat = GameObject::Create("Cat");
    cat->transform()->SetPosition({1, 0, 2});
    auto* animator = cat->AddComponent<Animator>();
    animator->SetController(controller);
    auto* demo = cat->AddComponent<Demo_Animator_CatShort>();
    demo->size = 10;
    demo->rot = true;
    Frames(1);
    const struct {
        int from;
        bool next;
        int to;
    } table[] = {{0, true, 1},  {9, true, 10}, {10, true, 11}, {11, true, 1},
                 {12, true, 1}, {1, false, 0}, {0, false, 10}, {11, false, 10}};
    for (const auto& row : table) {
        demo->i = row.from;
        cat->transform()->SetPosition({5, 0, 5});
        if (row.next)
            demo->NextAnimation();
        else
            demo->BackAnimation();
        EXPECT_EQ(demo->i, row.to) << row.from << (row.next ? " next" : " back");
        EXPECT_EQ(cat->transform()->Position(), Vector3(1, 0, 2));
    }
    demo->i = 4;
    const float yaw = cat->transform()->EulerAngles().y;
    Frames(20);  // 1 s
    EXPECT_EQ(animator->GetInteger("number"), 4);
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, cat->transform()->EulerAngles().y), 50.0f, 0.1f);
}

}  // namespace
