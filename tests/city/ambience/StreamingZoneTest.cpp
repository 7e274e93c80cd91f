// Streaming zones: only the camera's probe counts; entering creates the zone's resource once,
// leaving destroys that instance alone; and the real physics delivers the probe's enter and exit.
#include <gtest/gtest.h>

#include <string>

#include "city/ambience/CamInstant.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

// The world member is built before SetUp runs, so objects can be created there. Exactly three
// resources are registered, which lets a test use a zone whose resource cannot be found.
class StreamingZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Clear();
        for (const char* name : {"Buildings1", "Double-Block-06(Clone)", "Buildings2"})
            Templates::Register(name, [](GameObject& root) { GameObject::Create("Block", root.transform()); });
        probe = GameObject::Create("Probe");
        // The walker gets the same kind of collider but not this tag, and the zones are expected
        // to ignore it.
        probe->SetTag("Instance");
        probeCollider = probe->AddComponent<SphereCollider>();
        GameObject* other = GameObject::Create("Walker");
        otherCollider = other->AddComponent<SphereCollider>();
    }
    void TearDown() override { Templates::Clear(); }
    // The box is 20 on a side and centred on the zone, so it reaches 10 units each way: a zone at
    // x = 100 covers x from 90 to 110. Numbers outside 1 to 27 are accepted here too, for the
    // tests of the limits.
    CamInstant* Zone(int number, const Vector3& at = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Zone " + std::to_string(number));
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {20, 20, 20};
        auto* zone = go->AddComponent<CamInstant>();
        zone->trgNumber = number;
        return zone;
    }
    int Live(const std::string& name) {
        int n = 0;
        // The condition adds 1 or 0 to the count. An object marked for destruction can still be in
        // the world's list, so it is left out.
        for (const auto& go : world.Objects()) n += go->Name() == name && !go->IsDestroyPending();
        return n;
    }
    World world;
    GameObject* probe = nullptr;
    SphereCollider* probeCollider = nullptr;
    SphereCollider* otherCollider = nullptr;
};

}  // namespace

TEST_F(StreamingZoneTest, NumbersOneThreeFourAndFiveKeepTheirInstanceInPref1) {
    for (int n = 1; n <= 27; ++n) EXPECT_EQ(CamInstant::KeepsInPref1(n), n == 1 || n == 3 || n == 4 || n == 5) << n;
    EXPECT_EQ(CamInstant::ResourceFor(1), "Buildings1");
    EXPECT_EQ(CamInstant::ResourceFor(27), "AirShenqer");
    // 0 and 28 lie just outside the two ends of the range and give an empty name.
    EXPECT_EQ(CamInstant::ResourceFor(0), "");
    EXPECT_EQ(CamInstant::ResourceFor(28), "");
}

TEST_F(StreamingZoneTest, EnteringTwiceMakesOneInstanceAndLeavingDestroysOnlyItsOwn) {
    CamInstant* one = Zone(1);
    CamInstant* two = Zone(2);
    world.Frame(0.02f);
    // The handlers are called by hand here, so the physics has no part in the result.
    one->OnTriggerEnter(probeCollider);
    one->OnTriggerEnter(probeCollider);
    two->OnTriggerEnter(probeCollider);
    EXPECT_EQ(Live("Buildings1"), 1);
    EXPECT_EQ(Live("Double-Block-06(Clone)"), 1);
    // Zone 1 is one of the numbers that keep their instance in Pref1; zone 2 is not, so its
    // instance is in Pref2.
    EXPECT_TRUE(one->Pref1 && !one->Pref2);
    EXPECT_TRUE(two->Pref2 && !two->Pref1);
    // The flag reads backwards: false while the probe is inside, true again once it has left.
    EXPECT_FALSE(one->miacac);
    EXPECT_EQ(CamInstant::Streamed(), (std::vector<std::string>{"Buildings1", "Double-Block-06(Clone)"}));
    one->OnTriggerExit(probeCollider);
    world.Frame(0.02f);
    EXPECT_EQ(Live("Buildings1"), 0);
    EXPECT_EQ(Live("Double-Block-06(Clone)"), 1);
    EXPECT_TRUE(one->miacac);
    EXPECT_EQ(CamInstant::Streamed(), (std::vector<std::string>{"Double-Block-06(Clone)"}));
    // In again: made anew.
    one->OnTriggerEnter(probeCollider);
    EXPECT_EQ(Live("Buildings1"), 1);
}

TEST_F(StreamingZoneTest, OnlyTheProbeCountsAndAMissingResourceStillCountsAsIn) {
    CamInstant* one = Zone(1);
    CamInstant* beach = Zone(9);  // no "Beach" registered here
    CamInstant* none = Zone(0);
    world.Frame(0.02f);
    one->OnTriggerEnter(otherCollider);
    EXPECT_EQ(Live("Buildings1"), 0);
    EXPECT_TRUE(one->miacac);
    // The flag turns over although nothing could be made and Pref2 stays empty, so the exit must
    // cope with having no instance to destroy.
    beach->OnTriggerEnter(probeCollider);
    EXPECT_FALSE(beach->miacac);
    EXPECT_FALSE(beach->Pref2);
    beach->OnTriggerExit(probeCollider);
    EXPECT_TRUE(beach->miacac);
    none->OnTriggerEnter(probeCollider);
    EXPECT_TRUE(none->miacac);  // outside 1 to 27 nothing happens at all
    // A probe leaving that never came in destroys nothing.
    one->OnTriggerExit(otherCollider);
    EXPECT_TRUE(one->miacac);
}

TEST_F(StreamingZoneTest, TheProbeMovedByTheCameraStreamsAZoneInAndOut) {
    Zone(3, {100, 0, 0});
    // The probe has no Rigidbody in the other tests. Kinematic and without gravity, it stays where
    // the test puts it, and the physics reports the overlaps itself.
    auto* body = probe->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    probe->transform()->SetPosition({0, 0, 0});
    // Three frames after each move give the physics time to step and report it. The probe goes
    // from 0, outside the zone, to 100, its centre, and then to 300, well past its edge at 110.
    for (int i = 0; i < 3; ++i) world.Frame(0.02f);
    EXPECT_EQ(Live("Buildings2"), 0);
    probe->transform()->SetPosition({100, 0, 0});
    for (int i = 0; i < 3; ++i) world.Frame(0.02f);
    EXPECT_EQ(Live("Buildings2"), 1);
    probe->transform()->SetPosition({300, 0, 0});
    for (int i = 0; i < 3; ++i) world.Frame(0.02f);
    EXPECT_EQ(Live("Buildings2"), 0);
}
