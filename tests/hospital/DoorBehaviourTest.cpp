// The swinging double door: open while the player or any visitor stands in its volume, shut once
// all have left, and deaf to requests while its leaves are moving.
#include <gtest/gtest.h>

#include <string>

#include "hospital/actors/opening/DoorBehaviour.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Tarvel::DoorBehaviour;

class DoorBehaviourTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    static inline const Vector3 kInside{0.0f, 0.5f, 0.0f};
    static inline const Vector3 kOutside{0.0f, 0.5f, -8.0f};

    void SetUp() override {
        engine::Time::Reset();
        engine::Physics::ResetCollisionMatrix();
        GameObject* go = GameObject::Create("Door");
        go->SetActive(false);
        auto* volume = go->AddComponent<engine::BoxCollider>();
        volume->size = Vector3(3.0f, 2.0f, 3.0f);
        volume->center = Vector3(0.0f, 1.0f, 0.0f);
        volume->isTrigger = true;
        door = go->AddComponent<DoorBehaviour>();
        left = GameObject::Create("Left Leaf", go->transform())->transform();
        right = GameObject::Create("Right Leaf", go->transform())->transform();
        left->SetLocalPosition(Vector3(-1.5f, 0.0f, 0.0f));
        right->SetLocalPosition(Vector3(1.5f, 0.0f, 0.0f));
        go->transform()->SetEulerAngles(
            Vector3(0.0f, 90.0f, 0.0f));  // the leaves turn in the door's own space
        door->leftDoorTransform = left;
        door->rightDoorTransform = right;
        door->openTime = 0.4f;
        door->closeTime = 0.3f;
        door->openEasing = engine::Ease::Type::SineOut;
        door->closeEasing = engine::Ease::Type::QuadIn;
        go->SetActive(true);
    }

    // A walker: a sphere on a kinematic body, tagged as the door sees it, waiting outside.
    GameObject* Walker(const std::string& tag, int colliders = 1) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition(kOutside);
        go->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        for (int i = 1; i < colliders; ++i) {
            GameObject* part = GameObject::Create("Part", go->transform());
            part->transform()->SetLocalPosition(Vector3(0.0f, 0.6f * static_cast<float>(i), 0.0f));
            part->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        }
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    void Step(GameObject* walker, const Vector3& to) {
        walker->transform()->SetPosition(to);
        Frames(2);
    }
    float Yaw(engine::Transform* leaf) const {
        float y = engine::Quat::EulerAngles(leaf->LocalRotation()).y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool Shut() const {
        return !door->IsOpened() && !door->IsMoving() && std::abs(Yaw(left)) < 0.01f &&
               std::abs(Yaw(right)) < 0.01f;
    }
    bool WideOpen() const {
        return door->IsOpened() && !door->IsMoving() && std::abs(Yaw(left) - 98.0f) < 0.01f &&
               std::abs(Yaw(right) + 98.0f) < 0.01f;
    }

    engine::World world;
    DoorBehaviour* door = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
};

// The player walks through: the leaves swing to 98 and -98 degrees over the open time, stay while
// the player is inside and swing back once the player has left. Other bodies leave the door alone.
TEST_F(DoorBehaviourTest, ThePlayerOpensItAndClosesItBehindThemselves) {
    GameObject* player = Walker("Player");
    GameObject* nurse = Walker("Nurse");
    Frames(2);
    Step(nurse, kInside);
    EXPECT_TRUE(Shut());
    Step(nurse, kOutside);

    Step(player, kInside);
    EXPECT_TRUE(door->IsPlayerActive());
    EXPECT_TRUE(door->IsMoving());
    EXPECT_GT(Yaw(left), 0.0f);
    EXPECT_LT(Yaw(right), 0.0f);
    Frames(20);
    EXPECT_TRUE(WideOpen());
    Frames(50);
    EXPECT_TRUE(WideOpen());
    Step(player, kOutside);
    EXPECT_FALSE(door->IsPlayerActive());
    EXPECT_TRUE(door->IsMoving());
    Frames(15);
    EXPECT_TRUE(Shut());
}

// A door asked to close while still opening stays open, until the next exit after it has finished.
TEST_F(DoorBehaviourTest, AnExitWhileOpeningLeavesItOpenUntilTheNextExit) {
    GameObject* player = Walker("Player");
    GameObject* visitor = Walker("Visitor");
    Frames(2);
    Step(player, kInside);
    Step(player, kOutside);  // 0.08 s into a 0.4 s opening
    Frames(30);
    EXPECT_TRUE(WideOpen());
    EXPECT_FALSE(door->IsPlayerActive());
    Frames(100);
    EXPECT_TRUE(WideOpen());
    Step(visitor, kInside);
    EXPECT_TRUE(WideOpen());
    Step(visitor, kOutside);
    Frames(20);
    EXPECT_TRUE(Shut());
}

// Visitors count once each (however many colliders they have): the door closes only after the last
// has left and the player is outside; a visitor returned to its pool inside the volume has left.
TEST_F(DoorBehaviourTest, ItClosesOnlyWhenEveryVisitorAndThePlayerHaveLeft) {
    GameObject* a = Walker("Visitor", 3);
    GameObject* b = Walker("Visitor");
    GameObject* player = Walker("Player");
    Frames(2);
    Step(a, kInside);
    EXPECT_EQ(door->ActiveVisitorsCount(), 1);
    Step(b, kInside + Vector3(0.6f, 0.0f, 0.0f));
    Step(player, kInside - Vector3(0.6f, 0.0f, 0.0f));
    EXPECT_EQ(door->ActiveVisitorsCount(), 2);
    Frames(30);
    ASSERT_TRUE(WideOpen());
    Step(a, kOutside);
    EXPECT_EQ(door->ActiveVisitorsCount(), 1);
    Step(player, kOutside);
    Frames(30);
    EXPECT_TRUE(WideOpen());  // b is still inside
    b->SetActive(false);      // back to the visitor pool
    Frames(2);
    EXPECT_EQ(door->ActiveVisitorsCount(), 0);
    Frames(20);
    EXPECT_TRUE(Shut());
}

// Without leaves the door still keeps its state; without a right leaf it is open at once.
TEST_F(DoorBehaviourTest, MissingLeavesDoNotStallTheDoor) {
    door->rightDoorTransform = nullptr;
    door->Open();
    EXPECT_TRUE(door->IsOpened());
    EXPECT_FALSE(door->IsMoving());
    Frames(25);
    EXPECT_NEAR(Yaw(left), 98.0f, 0.01f);
    door->Close();
    EXPECT_FALSE(door->IsOpened());
    Frames(20);
    EXPECT_NEAR(Yaw(left), 0.0f, 0.01f);
}

}  // namespace
