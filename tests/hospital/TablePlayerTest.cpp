// A table meeting the real player's animal stack: only an allowed type is handed over, even from
// under another animal.
#include <gtest/gtest.h>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/hospital/PlayerFixture.h"

using namespace playertest;

namespace {

using A = Animal::Type;

// Puts a player that carries cats next to an open table and checks which cat changes hands. SetUp
// gives the player a physics body and fills two animal records, Pick stacks a cat on the player,
// and MakeTable builds the table at a spot the player is later moved to. Time passes only through
// Seconds, so each pick or move is followed by a wait before anything is checked.
class TablePlayerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The body the level gives the player: a kinematic ball that enters trigger volumes.
        player->gameObject()->AddComponent<SphereCollider>()->radius = 0.4f;
        auto* body = player->gameObject()->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        records[0].animalType = A::Cat_01;
        records[0].carryingHeight = 0.8f;
        records[1].animalType = A::Cat_02;
        records[1].carryingHeight = 0.6f;
    }
    // The index chooses the type: 0 gives a Cat_01, 1 a Cat_02. The cat receives a pointer into
    // records, so SetUp must have filled the entry first.
    AnimalBehaviour* Pick(int record) {
        GameObject* go = GameObject::Create("Cat");
        go->transform()->SetPosition({3, 0, 3});
        auto* animal = go->AddComponent<AnimalBehaviour>();
        animal->Initialise(&records[record], nullptr, nullptr);
        animal->PickAnimal(player);
        return animal;
    }
    // An open table with its trigger volume, away from the player.
    TableBehaviour* MakeTable(std::vector<A> allowed) {
        GameObject* go = GameObject::Create("Table");
        go->transform()->SetPosition(kTableAt);
        auto* volume = go->AddComponent<BoxCollider>();
        volume->size = {2.0f, 1.5f, 2.0f};
        volume->isTrigger = true;
        auto* table = go->AddComponent<TableBehaviour>();
        table->isPermanentOpened = true;
        table->allowedAnimalTypes = std::move(allowed);
        table->Initialise(nullptr, nullptr, false);
        return table;
    }
    static inline const Vector3 kTableAt{10.0f, 0.0f, 10.0f};
    Animal records[2];
};

}  // namespace

TEST_F(TablePlayerTest, ATableForCat02LeavesTheCat01OnTopAndTakesTheCat02BelowIt) {
    TableBehaviour* table = MakeTable({A::Cat_02});
    // Picked first, so it ends up underneath the Cat_01.
    AnimalBehaviour* cat02 = Pick(1);
    Seconds(0.6f);
    AnimalBehaviour* cat01 = Pick(0);
    Seconds(0.6f);
    ASSERT_EQ(player->AnimalBehaviour(), cat01);  // on top

    player->transform()->SetPosition(kTableAt);
    Seconds(0.1f);
    ASSERT_TRUE(table->IsAnimalPlaced());
    EXPECT_EQ(table->AnimalBehaviour(), cat02);
    EXPECT_EQ(cat02->TableBehaviour(), table);
    EXPECT_EQ(player->GetAnimal({A::Cat_01, A::Cat_02}), cat01);
    // With the check above, this shows that just the Cat_02 left the stack and the Cat_01 is still
    // carried.
    EXPECT_EQ(player->GetAnimal({A::Cat_02}), nullptr);
}

TEST_F(TablePlayerTest, AStackWithoutAnAllowedTypeGivesNothingUntilTheTableTakesIt) {
    TableBehaviour* table = MakeTable({A::Cat_02});
    AnimalBehaviour* cat01 = Pick(0);
    Seconds(0.6f);
    player->transform()->SetPosition(kTableAt);
    // Three times the 0.1 s in which the other visits hand a cat over, so a refusal is not
    // mistaken for a late handover.
    Seconds(0.3f);
    EXPECT_FALSE(table->IsAnimalPlaced());
    EXPECT_EQ(player->GetAnimal({A::Cat_01}), cat01);
    EXPECT_EQ(cat01->TableBehaviour(), nullptr);
    // The same visit to a table that takes Cat_01 hands it over.
    table->allowedAnimalTypes = {A::Cat_01};
    // Stepping out and letting frames run makes the return a new entry into the volume.
    player->transform()->SetPosition({0, 0, 0});
    Seconds(0.1f);
    player->transform()->SetPosition(kTableAt);
    Seconds(0.1f);
    EXPECT_EQ(table->AnimalBehaviour(), cat01);
}
