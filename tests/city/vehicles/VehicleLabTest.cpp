// The "Vehicle Lab" scene as a person gets it: the line-up stands still, the streets fill with
// traffic and people to the lab's numbers, and people keep to pavements and crossings.
#include <gtest/gtest.h>

#include <cmath>

#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;
namespace v = content::vehicles;

namespace {

class VehicleLabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        v::RegisterVehicleModels();
        v::RegisterStreetPeople();
        v::RegisterVehicleLab();
        SceneManager::LoadScene(v::kVehicleLabScene);
        world.Frame(0.02f);
    }
    void TearDown() override { GameControl::Reset(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) world.Frame(0.02f);
    }
    World world;
};

TEST_F(VehicleLabTest, TheLineUpStandsAndTheStreetsFill) {
    Transform* park = GameObject::Find("Car Park")->transform();
    std::vector<std::pair<Transform*, Vector3>> lineUp;
    for (Transform* t : park->Children())
        if (t->gameObject()->GetComponent<AIVehicle>()) lineUp.emplace_back(t, t->Position());
    ASSERT_EQ(lineUp.size(), static_cast<std::size_t>(v::kCarCount + 1));  // the cars and the police
    Run(12.0f);
    for (const auto& [t, at] : lineUp) {
        SCOPED_TRACE(t->gameObject()->Name());
        EXPECT_LT(Vec3::Distance(t->Position(), at), 0.2f);
        EXPECT_LT(Vec3::Angle(t->Up(), Vec3::up), 2.0f);
    }
    auto* population = GameObject::FindWithTag(PopulationController::kTag)->GetComponent<PopulationController>();
    EXPECT_EQ(population->LiveVehicles(), v::kLabVehicles);
    EXPECT_EQ(population->LivePedestrians(), v::kLabPedestrians);
    EXPECT_TRUE(NavMeshWorld::Instance().HasNavMesh());
    // People on the pavements (raised above the road) or crossing at a zebra, never walking the lanes.
    const RoadGraph& roads = RoadNetwork::Current()->graph;
    for (int i = 0; i < 400; ++i) {
        world.Frame(0.02f);
        for (const Pedestrian* p : Pedestrian::All()) {
            const Vector3 at = p->transform()->Position();
            int lane = -1;
            float along = 0.0f;
            if (!roads.NearestLane(at, Vector3(0.0f), 1.2f, lane, along)) continue;
            const RoadGraph::Lane& l = *roads.GetLane(lane);
            // Within a lane: only on the crossing near either end.
            const float fromEnd = std::min(along, l.length - along);
            EXPECT_LT(fromEnd, 0.5f) << p->Name() << " at " << at.x << ", " << at.z;
        }
    }
}

}  // namespace
