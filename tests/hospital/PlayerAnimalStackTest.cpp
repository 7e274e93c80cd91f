// The player's stack of animals, with real animals picked the way the game picks them: the flight
// onto the stack, hand-over from the top, regrouping, throwing, and the switch between the animal
// and the item stack.
#include <gtest/gtest.h>

#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "tests/hospital/PlayerFixture.h"

using namespace playertest;

namespace {

using A = Animal::Type;

class PlayerAnimalStackTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        records[0].animalType = A::Cat_01;
        records[0].carryingHeight = 0.8f;
        records[1].animalType = A::Cat_02;
        records[1].carryingHeight = 0.6f;
    }
    // An animal standing a few metres from the player, picked up by it.
    AnimalBehaviour* Pick(int record, Vector3 at = {3, 0, 3}) {
        GameObject* go = GameObject::Create("Cat");
        go->transform()->SetPosition(at);
        auto* animal = go->AddComponent<AnimalBehaviour>();
        animal->Initialise(&records[record], nullptr, nullptr);
        animal->PickAnimal(player);
        return animal;
    }
    Animal records[2];
};

}  // namespace

// An animal still flying onto the stack is never handed over; landed ones are, from the top down,
// whatever the order of the allowed types. Removing the bottom one restacks the other on the floor
// of the stack, and the last one lowers the arms.
TEST_F(PlayerAnimalStackTest, HandOverFromTheTopOnlyOnceLanded) {
    AnimalBehaviour* a = Pick(0);
    EXPECT_TRUE(player->IsAnimalCarrying());
    EXPECT_TRUE(player->IsHandEnabled());
    EXPECT_TRUE(page->dropButtonObject->ActiveSelf());
    Seconds(0.25f);
    EXPECT_EQ(player->GetAnimal({A::Cat_01}), nullptr);  // in the air
    Seconds(0.3f);
    EXPECT_EQ(player->GetAnimal({A::Cat_01}), a);
    const Transform* holderA = player->CarryingAnimalsList()[0].storageObject->transform();
    EXPECT_EQ(a->transform()->Position(), holderA->Position());  // rides on its holder

    AnimalBehaviour* b = Pick(1);
    EXPECT_EQ(player->AnimalBehaviour(), b);
    EXPECT_EQ(player->GetAnimal({A::Cat_01, A::Cat_02}), a);  // b is still flying
    Seconds(0.55f);
    EXPECT_EQ(player->GetAnimal({A::Cat_01, A::Cat_02}), b);  // the top first
    EXPECT_EQ(player->GetAnimal({A::Cat_03}), nullptr);
    EXPECT_EQ(player->CarryingAnimalsList()[1].storageObject->transform()->LocalPosition(),
              Vector3(0, 0.8f, 0));
    EXPECT_FLOAT_EQ(player->CarryingAnimalsHeight(), 1.4f);
    EXPECT_FALSE(player->IsAnimalPickupAllowed());  // capacity 2: the animal refuses a third

    player->RemoveAnimal(a);
    ASSERT_EQ(player->CarryingAnimalsAmount(), 1);
    EXPECT_EQ(player->CarryingAnimalsList()[0].index, 0);
    EXPECT_EQ(player->CarryingAnimalsList()[0].storageObject->transform()->LocalPosition(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(player->CarryingAnimalsHeight(), 0.6f);
    EXPECT_EQ(player->AnimalBehaviour(), b);
    EXPECT_TRUE(player->IsAnimalPickupAllowed());
    player->RemoveAnimal(a);  // no longer carried: nothing more goes
    EXPECT_EQ(player->CarryingAnimalsAmount(), 1);

    player->RemoveAnimal(b);
    EXPECT_FALSE(player->IsAnimalCarrying());
    EXPECT_EQ(player->CarryingAnimalsHeight(), 0.0f);
    EXPECT_FALSE(page->dropButtonObject->ActiveSelf());
    Seconds(0.35f);
    EXPECT_FALSE(player->IsHandEnabled());
    EXPECT_EQ(ActiveCopies(PlayerBehavior::StorageHolderPool()), 0);
}

// Taking an item while carrying two animals throws both to spots within 5 m of the player (where
// they are told they were dropped) and shows one item; taking an animal while carrying three items
// makes the items vanish back into their pools. The arms stay up throughout.
TEST_F(PlayerAnimalStackTest, ItemsAndAnimalsNeverShareTheArms) {
    AnimalBehaviour* a = Pick(0);
    AnimalBehaviour* b = Pick(1);
    Seconds(0.6f);
    player->transform()->SetPosition({10, 0, 0});
    ASSERT_NE(player->AddItem(Item::Type::Soap), nullptr);
    EXPECT_EQ(player->CarryingAnimalsAmount(), 0);
    EXPECT_FALSE(player->IsAnimalCarrying());
    EXPECT_EQ(player->CarryingItemsAmount(), 1);
    EXPECT_TRUE(player->IsHandEnabled());
    Seconds(0.35f);
    for (AnimalBehaviour* animal : {a, b}) {
        EXPECT_FALSE(animal->IsPicked());  // landed and told so
        EXPECT_EQ(animal->transform()->Parent(), nullptr);
        const Vector3 offset = animal->transform()->Position() - Vector3(10, 0, 0);
        EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
        EXPECT_LE(Vec3::Magnitude(offset), 5.0f + 1e-4f);
    }

    player->AddItem(Item::Type::Pill);
    player->AddItem(Item::Type::Injection);
    std::vector<Ref<GameObject>> models;
    for (const auto& c : player->CarryingItemsList()) models.emplace_back(c.itemObject.Get());
    AnimalBehaviour* c = Pick(0, {12, 0, 2});
    EXPECT_EQ(player->CarryingItemsAmount(), 0);
    EXPECT_FALSE(player->IsItemsCarrying());
    for (const auto& model : models) EXPECT_FALSE(model->ActiveSelf());
    EXPECT_EQ(player->CarryingAnimalsAmount(), 1);
    EXPECT_TRUE(player->IsHandEnabled());
    Seconds(0.35f);
    EXPECT_TRUE(player->IsHandEnabled());  // not lowered between the two stacks
    EXPECT_TRUE(page->dropButtonObject->ActiveSelf());

    // The drop button throws the animals and lowers the arms.
    Seconds(0.3f);
    page->DropButton();
    EXPECT_EQ(player->CarryingAnimalsAmount(), 0);
    Seconds(0.35f);
    EXPECT_FALSE(c->IsPicked());
    EXPECT_FALSE(player->IsHandEnabled());
}

// A full player shown "MAX" by an animal at most once a second.
TEST_F(PlayerAnimalStackTest, AFullPlayerIsShownMaxByTheAnimal) {
    int spawned = 0;
    auto token = PlayerBehavior::OnMaxTextSpawned().Add([&] { ++spawned; });
    AnimalBehaviour::OnCarrierFull().Invoke(player);
    AnimalBehaviour::OnCarrierFull().Invoke(player);
    EXPECT_EQ(spawned, 1);
    Seconds(1.02f);
    AnimalBehaviour::OnCarrierFull().Invoke(player);
    EXPECT_EQ(spawned, 2);
    PlayerBehavior::OnMaxTextSpawned().Remove(token);

    // The capacity is the animal's check; the stack itself takes a third when handed one.
    Pick(0);
    Pick(1);
    EXPECT_FALSE(player->IsAnimalPickupAllowed());
    Pick(0, {5, 0, 5});  // handed over directly, past the animal's own check
    EXPECT_EQ(player->CarryingAnimalsAmount(), 3);
}
