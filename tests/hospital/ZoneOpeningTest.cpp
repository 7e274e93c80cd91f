// A zone's look while closed and opened, the opening animation played when it is bought (materials
// swapped, covers shrunk away, furnishings popped in, and only then the navigation mesh rebuilt),
// and the zone's physics door that turns solid one frame after the zone starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hospital/actors/opening/FirstZoneOpenAnimation.h"
#include "hospital/actors/opening/PhysicsDoorBehaviour.h"
#include "hospital/actors/opening/SecondZoneOpenAnimation.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/core/zones/ZoneSave.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/time/Time.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace {

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

class ZoneOpeningTest : public hospitaltest::SaveStoreFixture {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        SaveStoreFixture::SetUp();
        engine::Time::Reset();
        engine::Physics::ResetCollisionMatrix();
        open = engine::Material::Create("Ward Floor", engine::Color(1, 0.8f, 0.9f, 1));
        closed = engine::Material::Create("Closed", engine::Color(0.6f, 0.6f, 0.6f, 1));
    }

    // A zone whose object carries the animation: a floor, a wall strip, furnishings under the active
    // environment and covers under the disabled one. The animation is of type A.
    template <class A>
    Zone* MakeZone(const std::string& name = "Ward") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        zone = go->AddComponent<Zone>();
        animation = go->AddComponent<A>();
        animation->environmentMaterial = open;
        animation->environmentDisabledMaterial = closed;
        floor = engine::Primitives::Create(engine::PrimitiveType::Cube, "Floor", open, go->transform())
                    ->GetComponent<engine::MeshRenderer>();
        wall = engine::Primitives::Create(engine::PrimitiveType::Cube, "Skirting", open, go->transform())
                   ->GetComponent<engine::MeshRenderer>();
        animation->floorMeshRenderers = {floor};
        animation->wallsMeshRenderers = {wall};
        GameObject* active = GameObject::Create("Active Environment", go->transform());
        GameObject* disabled = GameObject::Create("Disabled Environment", go->transform());
        animation->activeEnvironmentObject = active;
        animation->disabledEnvironmentObject = disabled;
        furnishings.clear();
        covers.clear();
        for (int i = 0; i < 6; ++i) {
            GameObject* piece = GameObject::Create("Plant " + std::to_string(i), active->transform());
            piece->transform()->SetLocalScale(Vector3(0.5f + 0.25f * static_cast<float>(i)));
            furnishings.push_back(piece);
            animation->activeObjects.emplace_back(piece);
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* cover = GameObject::Create("Cover " + std::to_string(i), disabled->transform());
            cover->transform()->SetLocalScale(Vector3(4.0f, 0.2f, 3.0f));
            covers.push_back(cover);
            animation->disabledObjects.emplace_back(cover);
        }
        go->SetActive(true);
        return zone;
    }
    void Frame() { world->Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool ActiveShown() const { return animation->activeEnvironmentObject->ActiveSelf(); }
    bool DisabledShown() const { return animation->disabledEnvironmentObject->ActiveSelf(); }
    static Vector3 ScaleOf(GameObject* go) { return go->transform()->LocalScale(); }

    engine::MaterialPtr open, closed;
    Zone* zone = nullptr;
    EnvironmentZoneOpenAnimation* animation = nullptr;
    engine::MeshRenderer* floor = nullptr;
    engine::MeshRenderer* wall = nullptr;
    std::vector<GameObject*> furnishings, covers;
};

// At level start every zone shows its state at once: closed in the disabled look, opened (bought
// or permanently open) furnished, in both animation types.
TEST_F(ZoneOpeningTest, ZonesStartShowingTheirState) {
    struct Case {
        const char* name;
        bool bought, permanent, second;
        bool opened;
    };
    for (const Case& c :
         {Case{"closed", false, false, false, false}, Case{"bought", true, false, false, true},
          Case{"permanent", false, true, false, true}, Case{"closed 2", false, false, true, false},
          Case{"bought 2", true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        c.second ? MakeZone<SecondZoneOpenAnimation>(c.name) : MakeZone<FirstZoneOpenAnimation>(c.name);
        LevelSystem::ZoneSave record;
        record.isOpened = c.bought;
        zone->Load(record);
        zone->isPermanentOpened = c.permanent;
        zone->Initialise(nullptr);
        EXPECT_EQ(animation->zone, zone);
        EXPECT_EQ(floor->sharedMaterial(), c.opened ? open : closed);
        EXPECT_EQ(wall->sharedMaterial(), c.opened ? open : closed);
        EXPECT_EQ(ActiveShown(), c.opened);
        EXPECT_EQ(DisabledShown(), !c.opened);
        EXPECT_FALSE(animation->IsPlaying());  // a zone opened from the save does not replay its opening
        EXPECT_EQ(ScaleOf(furnishings[5]), Vector3(1.75f));
        Frames(3);
        EXPECT_EQ(ScaleOf(furnishings[5]), Vector3(1.75f));
    }
}

// Buying the zone swaps the materials at once, shrinks the covers away in 0.3 s, pops each
// furnishing in over 0.5 to 1 s with an overshoot, settles it on its own scale, hides the covers
// once both are done, and only then has the navigation mesh rebuilt: the fence across the floor
// blocks every path until the animation is over, although the zone asked for a rebuild at once.
TEST_F(ZoneOpeningTest, BuyingAZonePlaysTheOpeningAndLetsWalkersInOnlyAfterIt) {
    GameObject* level = GameObject::Create("Level");
    auto* ground = GameObject::Create("Ground", level->transform())->AddComponent<engine::BoxCollider>();
    ground->size = Vector3(20.0f, 1.0f, 20.0f);
    ground->center = Vector3(0.0f, -0.5f, 0.0f);
    engine::NavMeshController::SetNavMeshSurface(level->AddComponent<engine::NavMeshSurface>());
    MakeZone<FirstZoneOpenAnimation>();
    zone->transform()->SetParent(level->transform());
    zone->price = 10;
    GameObject* fence = GameObject::Create("Fence", animation->disabledEnvironmentObject->transform());
    fence->transform()->SetLocalScale(Vector3(0.5f, 2.0f, 20.0f));
    fence->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    fence->AddComponent<engine::BoxCollider>();
    fence->AddComponent<engine::NavMeshSource>()->walkable = false;
    animation->disabledObjects.emplace_back(fence);
    covers.push_back(fence);
    zone->Initialise(nullptr);
    engine::NavMeshController::CalculateNavMesh(nullptr);
    for (int i = 0; i < 200 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) Frame();
    const Vector3 west(-6.0f, 0.0f, 0.0f), east(6.0f, 0.0f, 0.0f);
    auto path = [&] { return engine::NavMesh::PathLength(west, east) >= 0.0f; };
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    ASSERT_FALSE(path());
    ASSERT_EQ(floor->sharedMaterial(), closed);
    std::vector<Vector3> scales, coverScales;
    for (GameObject* f : furnishings) scales.push_back(ScaleOf(f));
    for (GameObject* c : covers) coverScales.push_back(ScaleOf(c));

    zone->PlaceCurrency(10);
    zone->OnPurchaseCompleted();
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(floor->sharedMaterial(), open);
    EXPECT_EQ(wall->sharedMaterial(), open);
    EXPECT_TRUE(ActiveShown());
    EXPECT_TRUE(DisabledShown());  // the covers shrink in sight
    for (std::size_t i = 0; i < furnishings.size(); ++i) {
        EXPECT_LT(ScaleOf(furnishings[i]).x, 0.2f * scales[i].x) << i;
    }
    for (std::size_t i = 0; i < covers.size(); ++i) {
        EXPECT_EQ(ScaleOf(covers[i]), coverScales[i]) << i;
    }

    std::vector<float> peak(furnishings.size(), 0.0f);
    int coversGoneAt = -1, hiddenAt = -1, doneAt = -1, pathAt = -1;
    for (int frame = 1; frame <= 150; ++frame) {
        Frame();
        for (std::size_t i = 0; i < furnishings.size(); ++i) {
            peak[i] = std::max(peak[i], ScaleOf(furnishings[i]).x / scales[i].x);
        }
        const bool coversGone =
            std::none_of(covers.begin(), covers.end(), [](GameObject* c) { return c->ActiveSelf(); });
        if (coversGoneAt < 0 && coversGone) coversGoneAt = frame;
        if (coversGoneAt < 0) {
            EXPECT_LT(ScaleOf(covers[0]).x, coverScales[0].x + 1e-6f);
        }
        if (hiddenAt < 0 && !DisabledShown()) hiddenAt = frame;
        if (doneAt < 0 && !animation->IsPlaying()) doneAt = frame;
        if (pathAt < 0 && path()) pathAt = frame;
    }
    // 0.3 s of shrinking at 0.02 s a frame, the first step having come with the purchase.
    EXPECT_GE(coversGoneAt, 13);
    EXPECT_LE(coversGoneAt, 15);
    // Each pop-in takes 0.5 to 1 s: the covers go when the last furnishing has settled.
    EXPECT_GE(hiddenAt, 24);
    EXPECT_LE(hiddenAt, 51);
    for (std::size_t i = 0; i < furnishings.size(); ++i) {
        EXPECT_GT(peak[i], 1.02f) << i;                      // swelled past its size
        EXPECT_EQ(ScaleOf(furnishings[i]), scales[i]) << i;  // and settled exactly on it
    }
    EXPECT_GT(doneAt, hiddenAt);
    ASSERT_GT(pathAt, 0) << "the opened zone never joined the mesh";
    EXPECT_GT(pathAt, hiddenAt);
    EXPECT_TRUE(ActiveShown());
    EXPECT_EQ(floor->sharedMaterial(), open);
}

// A rebuild still running when the opening ends (here the zone's own one, asked for at the purchase,
// while the fence still stood) would swallow the animation's request: the animation waits for it
// and asks again, so the opened room joins the mesh all the same.
TEST_F(ZoneOpeningTest, AnOpeningThatEndsDuringARebuildAsksAgainAfterIt) {
    GameObject* level = GameObject::Create("Level");
    auto* ground = GameObject::Create("Ground", level->transform())->AddComponent<engine::BoxCollider>();
    ground->size = Vector3(120.0f, 1.0f, 120.0f);
    ground->center = Vector3(0.0f, -0.5f, 0.0f);
    auto* surface = level->AddComponent<engine::NavMeshSurface>();
    surface->frameBudgetMs = 0.1f;  // a slow build, spread over many frames
    engine::NavMeshController::SetNavMeshSurface(surface);
    MakeZone<SecondZoneOpenAnimation>();
    zone->transform()->SetParent(level->transform());
    animation->activeObjects.clear();  // the covers alone: the opening lasts 0.3 s
    GameObject* fence = GameObject::Create("Fence", animation->disabledEnvironmentObject->transform());
    fence->transform()->SetLocalScale(Vector3(0.5f, 2.0f, 120.0f));
    fence->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    fence->AddComponent<engine::BoxCollider>();
    fence->AddComponent<engine::NavMeshSource>()->walkable = false;
    animation->disabledObjects = {fence};
    zone->Initialise(nullptr);
    engine::NavMeshController::CalculateNavMesh(nullptr);
    for (int i = 0; i < 5000 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) Frame();
    const Vector3 west(-6.0f, 0.0f, 0.0f), east(6.0f, 0.0f, 0.0f);
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    ASSERT_LT(engine::NavMesh::PathLength(west, east), 0.0f);

    zone->OnPurchaseCompleted();
    ASSERT_TRUE(engine::NavMeshController::IsBuilding());
    int frames = 0;
    for (; frames < 200 && DisabledShown(); ++frames) Frame();
    ASSERT_FALSE(DisabledShown());
    ASSERT_TRUE(engine::NavMeshController::IsBuilding()) << "the zone's rebuild ended before the opening did";
    for (; frames < 5000 && engine::NavMesh::PathLength(west, east) < 0.0f; ++frames) Frame();
    EXPECT_GE(engine::NavMesh::PathLength(west, east), 0.0f);
}

// The zone's door: ghost leaves from the start, solid and simulated one frame after an opened zone
// starts, and never for a zone that stays closed.
TEST_F(ZoneOpeningTest, ThePhysicsDoorTurnsSolidAFrameAfterItsZoneStarts) {
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        GameObject* go = GameObject::Create("Zone");
        go->SetActive(false);
        auto* z = go->AddComponent<Zone>();
        GameObject* doorObject = GameObject::Create("Door", go->transform());
        auto* door = doorObject->AddComponent<PhysicsDoorBehaviour>();
        std::vector<engine::BoxCollider*> colliders;
        std::vector<engine::Rigidbody*> bodies;
        for (const char* side : {"Left", "Right"}) {
            GameObject* leaf = GameObject::Create(side, doorObject->transform());
            colliders.push_back(leaf->AddComponent<engine::BoxCollider>());
            bodies.push_back(leaf->AddComponent<engine::Rigidbody>());
        }
        door->leftDoorCollider = colliders[0];
        door->leftDoorRigidbody = bodies[0];
        door->rightDoorCollider = colliders[1];
        door->rightDoorRigidbody = bodies[1];
        z->physicsDoorBehaviour = door;
        go->SetActive(true);
        auto ghost = [&] {
            return !door->IsActive() && !colliders[0]->Enabled() && !colliders[1]->Enabled() &&
                   bodies[0]->isKinematic && bodies[1]->isKinematic;
        };
        EXPECT_TRUE(ghost());
        LevelSystem::ZoneSave record;
        record.isOpened = bought;
        z->Load(record);
        z->Initialise(nullptr);
        EXPECT_TRUE(ghost());
        Frame();
        Frame();
        if (bought) {
            EXPECT_TRUE(door->IsActive());
            EXPECT_TRUE(colliders[0]->Enabled() && colliders[1]->Enabled());
            EXPECT_FALSE(bodies[0]->isKinematic || bodies[1]->isKinematic);
        } else {
            EXPECT_TRUE(ghost());
        }
        door->SetState(false);
        EXPECT_TRUE(ghost());
        engine::Destroy(go);
        Frame();
    }
}

}  // namespace
