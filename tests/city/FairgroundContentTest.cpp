#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "city/rides/RideAnimator.h"
#include "city/utilities/TerrainLOD.h"
#include "content/city/FairgroundContent.h"
#include "content/city/FairgroundRides.h"
#include "content/city/FairgroundScene.h"
#include "platform/anim/Animation.h"
#include "platform/input/DebugCommands.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

class FairgroundContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        content::city::RegisterFairgroundTemplates();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.05f);
    }
    // Warnings and errors, whoever wrote them.
    static int Problems(const testing_support::LogCapture& log) {
        int n = 0;
        for (const auto& m : log.messages) n += m.type != LogType::Log;
        return n;
    }
    World world;
};

}  // namespace

// Every ride model has every part its ride looks for (a missing one would be logged), carries
// its ride on the root, and the two that are boarded start still, with a seat, a way off and a
// boarding volume.
TEST_F(FairgroundContentTest, EveryRideModelHasThePartsItsRideLooksFor) {
    for (const content::city::RideInfo& info : content::city::kRides) {
        SCOPED_TRACE(std::string(info.templateName));
        testing_support::LogCapture log;
        GameObject* ride = Instantiate(Template(std::string(info.templateName)));
        ASSERT_NE(ride, nullptr);
        Frames(2);
        EXPECT_EQ(Problems(log), 0);
        const auto rides = ride->GetComponents<RideAnimator>();
        ASSERT_EQ(rides.size(), 1u);
        EXPECT_NE(std::string(typeid(*rides[0]).name()).find(std::string(info.component)), std::string::npos);
        EXPECT_EQ(rides[0]->Enabled(), !info.ridable);
        if (info.ridable) {
            int seats = 0;
            for (const auto& go : world.Objects())
                seats += go->Name() == "Seat" && go->transform()->IsChildOf(ride->transform());
            EXPECT_EQ(seats, 1);
            EXPECT_NE(ride->transform()->Find("Exit"), nullptr);
            Transform* board = ride->transform()->Find("Boarding");
            ASSERT_NE(board, nullptr);
            auto* box = board->gameObject()->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
        }
        Destroy(ride);
        Frames(1);
    }
}

// The wild mouse's cars each have their run-in and the lap; the lap closes on itself, and each
// run-in ends where the lap begins.
TEST_F(FairgroundContentTest, WildMouseClipsJoinUp) {
    GameObject* ride = Instantiate(Template("Wilde Maus"));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        Transform* car = ride->transform()->Find("wilde_maus_wagen" + std::to_string(k));
        ASSERT_NE(car, nullptr);
        auto* anim = car->gameObject()->GetComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(anim->GetState("fahren_loop"), nullptr);
        ASSERT_NE(anim->GetState("fahren_init" + std::to_string(k)), nullptr);
    }
    // Run until every car is on its lap, then once round: the cars are spread along the track.
    Frames(static_cast<int>(60 / 0.05f));
    std::vector<Vector3> at;
    for (int k = 1; k <= 7; ++k) {
        auto* anim = ride->transform()
                         ->Find("wilde_maus_wagen" + std::to_string(k))
                         ->gameObject()
                         ->GetComponent<Animation>();
        EXPECT_TRUE(anim->IsPlaying("fahren_loop")) << k;
        at.push_back(anim->transform()->LocalPosition());
    }
    for (std::size_t a = 0; a < at.size(); ++a)
        for (std::size_t b = a + 1; b < at.size(); ++b)
            EXPECT_GT(Vec3::Distance(at[a], at[b]), 2.0f) << a << " " << b;
}

// The whole fairground at the city's spot: sixteen rides, the gate at its front, far hills with
// detail levels, small props on their own layer; nothing in it complains while it runs.
TEST_F(FairgroundContentTest, TheFairgroundBuildsWhereTheCityPutsIt) {
    testing_support::LogCapture log;
    const Vector3 origin(400, 0, -250);
    GameObject* fair = content::city::BuildFairground(origin);
    Frames(40);
    EXPECT_EQ(Problems(log), 0);
    EXPECT_EQ(fair->Name(), "Fairground");
    EXPECT_EQ(fair->GetComponentsInChildren<RideAnimator>().size(), 16u);
    Transform* rides = fair->transform()->Find("Rides");
    ASSERT_NE(rides, nullptr);
    EXPECT_EQ(rides->ChildCount(), 16);
    for (Transform* r : rides->Children()) {
        const Vector3 p = r->Position() - origin;
        // With room for the widest ride (the wild mouse, 30 m) inside the ground.
        EXPECT_GE(p.x - 16, content::city::kFairgroundMinX) << r->gameObject()->Name();
        EXPECT_LE(p.x + 16, content::city::kFairgroundMaxX) << r->gameObject()->Name();
        EXPECT_GE(p.z - 16, content::city::kFairgroundMinZ) << r->gameObject()->Name();
        EXPECT_LE(p.z + 16, content::city::kFairgroundMaxZ) << r->gameObject()->Name();
    }
    ASSERT_NE(fair->transform()->Find("Gate"), nullptr);
    EXPECT_EQ(fair->transform()->Find("Gate")->Position(), origin + Vector3(0, 0, -96));
    EXPECT_EQ(fair->GetComponentsInChildren<TerrainLOD>().size(), 9u);
    EXPECT_EQ(LayerMask::LayerToName(10), "Small Props");
    ASSERT_NE(fair->transform()->Find("Small Props"), nullptr);
    EXPECT_EQ(fair->transform()->Find("Small Props")->gameObject()->Layer(), 10);

    GameObject* bare = content::city::BuildFairground(-origin, nullptr, false);
    EXPECT_EQ(bare->transform()->Find("Hills"), nullptr);
}

// The scene on its own: its state lists the rides, and its debug steps set them going.
TEST_F(FairgroundContentTest, TheSceneReportsItsRidesAndStartsThemOnRequest) {
    content::city::RegisterFairgroundScene();
    SceneManager::LoadScene("Fairground");
    Frames(3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Fairground");
    std::string error;
    testing_support::TestDir dir;
    ASSERT_TRUE(DebugCommands::WriteState(dir / "state.json", error)) << error;
    nlohmann::json state = nlohmann::json::parse(testing_support::ReadAll(dir / "state.json"));
    ASSERT_EQ(state["rides"].size(), 16u);
    int still = 0;
    for (const auto& r : state["rides"]) still += r["moving"] ? 0 : 1;
    EXPECT_EQ(still, 2);
    EXPECT_TRUE(DebugCommands::Run("rides on", error)) << error;
    EXPECT_FALSE(DebugCommands::Run("rides sideways", error));
    EXPECT_TRUE(DebugCommands::Run("view Flying Circus 30 45 20 6", error)) << error;
    EXPECT_FALSE(DebugCommands::Run("view No Such Ride 30", error));
    ASSERT_TRUE(DebugCommands::WriteState(dir / "state.json", error)) << error;
    state = nlohmann::json::parse(testing_support::ReadAll(dir / "state.json"));
    for (const auto& r : state["rides"]) EXPECT_TRUE(r["moving"]) << r["name"];
    EXPECT_EQ(state["breakables"], 6);
}

// The ticket booth's door swings open for the city player and shut behind them.
TEST_F(FairgroundContentTest, TheBoothDoorOpensForThePlayer) {
    GameObject* fair = content::city::BuildFairground(Vec3::zero, nullptr, false);
    Transform* door = fair->transform()->Find("Ticket Booth/Booth Door");
    ASSERT_NE(door, nullptr);
    Transform* leaf = door->Find("Leaf");
    ASSERT_NE(leaf, nullptr);
    const Vector3 inside = door->TransformPoint(door->gameObject()->GetComponent<BoxCollider>()->center);
    GameObject* player = GameObject::Create("Player");
    player->SetTag("dambul");
    player->transform()->SetPosition(inside + Vector3(0, 0, -20));
    player->AddComponent<Rigidbody>()->isKinematic = true;
    player->AddComponent<BoxCollider>()->size = Vector3(0.6f, 1.8f, 0.6f);
    Frames(4);
    EXPECT_NEAR(Mathf::DeltaAngle(0, leaf->LocalEulerAngles().y), 0.0f, 0.01f);
    player->transform()->SetPosition(inside);
    Frames(20);
    EXPECT_NEAR(Mathf::DeltaAngle(0, leaf->LocalEulerAngles().y), -100.0f, 0.5f);
    player->transform()->SetPosition(inside + Vector3(0, 0, -20));
    Frames(20);
    EXPECT_NEAR(Mathf::DeltaAngle(0, leaf->LocalEulerAngles().y), 0.0f, 0.5f);
}
