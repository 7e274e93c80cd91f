#include <gtest/gtest.h>

#include "tests/hospital/ItemsFixture.h"

using namespace items_test;

namespace {
class ItemControllerTest : public ItemsFixture {};
}  // namespace

// Records are found by type, each with its own growing pool named after its model; a duplicate
// type keeps the first record, and a missing one logs and gives none.
TEST_F(ItemControllerTest, RegistryKeepsTheFirstRecordPerTypeAndReportsMisses) {
    auto* second = GameObject::Create("Second Registry")->AddComponent<ItemController>();
    second->itemsDatabase.items = {MakeItem(Item::Type::Soap, "Soap Model", "soap"),
                                   MakeItem(Item::Type::Soap, "Pill Model", "second soap"),
                                   MakeItem(Item::Type::Pill, "Pill Model", "pill")};
    second->indicatorObject = "Item Indicator";
    second->Initialise();
    EXPECT_EQ(ItemController::Instance(), second);
    EXPECT_EQ(Logged("[Item System]: Item Soap already exists in database!"), 1);
    EXPECT_EQ(ItemController::GetItems().size(), 3u);

    const struct {
        Item::Type type;
        const char* icon;  // null: no record
        const char* poolName;
    } cases[] = {
        {Item::Type::Soap, "soap", "Soap Model"},
        {Item::Type::Pill, "pill", "Pill Model"},
        {Item::Type::Injection, nullptr, nullptr},
        {Item::Type::None, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        log.clear();
        const Item* item = ItemController::GetItem(c.type);
        if (!c.icon) {
            EXPECT_EQ(item, nullptr);
            EXPECT_EQ(Logged("[Item System]: Item " + std::string(EnumName(c.type)) +
                             " can't be found in the database!"),
                      1);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Icon(), c.icon);
        ASSERT_NE(item->Pool(), nullptr);
        EXPECT_EQ(item->Pool()->Name(), c.poolName);
        EXPECT_TRUE(item->Pool()->AutoSizeIncrement());
        EXPECT_EQ(item->Pool()->Size(), 0);
        GameObject* model = item->Pool()->GetPooledObject();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->ActiveSelf());
        EXPECT_TRUE(log.empty());
    }
}

// Without a registry every lookup misses cleanly.
TEST_F(ItemControllerTest, LookupsWithoutARegistryGiveNothing) {
    engine::Destroy(registry->gameObject());
    Frames(1);
    EXPECT_EQ(ItemController::Instance(), nullptr);
    EXPECT_EQ(ItemController::GetItem(Item::Type::Soap), nullptr);
    EXPECT_TRUE(ItemController::GetItems().empty());
    EXPECT_EQ(ItemController::SpawnIndicator(Vector3(0.0f), Item::Type::Soap), nullptr);
}

// An indicator grows from nothing in 0.3 s and fades in over 0.2 s with the item's icon; hidden,
// it goes back to its pool and is handed out again.
TEST_F(ItemControllerTest, IndicatorGrowsFadesInAndReturnsToItsPool) {
    Frames(1);
    ItemIndicatorBehaviour* indicator = ItemController::SpawnIndicator(Vector3(1, 5, 2), Item::Type::Pill);
    ASSERT_NE(indicator, nullptr);
    engine::Transform* t = indicator->transform();
    EXPECT_EQ(t->Position(), Vector3(1, 5, 2));
    EXPECT_EQ(t->LocalScale(), Vector3(0.0f));
    EXPECT_EQ(indicator->alpha, 0.0f);
    EXPECT_EQ(indicator->iconName, "pill");
    Seconds(0.1f);
    EXPECT_GT(t->LocalScale().x, 0.0f);
    EXPECT_LT(t->LocalScale().x, 1.0f);
    EXPECT_GT(indicator->alpha, 0.0f);
    EXPECT_LT(indicator->alpha, 1.0f);
    Seconds(0.24f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(indicator->alpha, 1.0f);

    indicator->Disable();
    EXPECT_FALSE(indicator->gameObject()->ActiveSelf());
    EXPECT_EQ(indicator->alpha, 0.0f);
    // Hidden mid-fade: the fade is stopped and does not bring the opacity back.
    ItemIndicatorBehaviour* again = ItemController::SpawnIndicator(Vector3(0.0f), Item::Type::Soap);
    EXPECT_EQ(again, indicator);
    EXPECT_EQ(again->iconName, "soap");
    Seconds(0.1f);
    again->Disable();
    Seconds(0.3f);
    EXPECT_EQ(again->alpha, 0.0f);
    EXPECT_EQ(registry->IndicatorPool()->PooledObjects().size(), 1u);
    EXPECT_EQ(ItemController::SpawnIndicator(Vector3(0.0f), Item::Type::Injection), nullptr);
    EXPECT_EQ(registry->IndicatorPool()->PooledObjects().size(), 1u);
}

// Resetting a case sends the holder and the model back to their pools; an animal case leaves the
// animal alone and only frees its holder.
TEST_F(ItemControllerTest, StackCasesGiveTheirObjectsBack) {
    GameObject* arms = GameObject::Create("Arms");
    GameObject* holder = GameObject::Create("Holder", arms->transform());
    const Item* soap = ItemController::GetItem(Item::Type::Soap);
    GameObject* model = soap->Pool()->GetPooledObject();
    model->transform()->SetParent(holder->transform());
    ItemStorageCase itemCase(model, Item::Type::Soap, soap, holder, 0);
    EXPECT_TRUE(itemCase.isPicked);
    itemCase.Reset();
    for (GameObject* object : {holder, model}) {
        EXPECT_EQ(object->transform()->Parent(), nullptr);
        EXPECT_FALSE(object->ActiveSelf());
    }
    // The model is free again: the pool hands the same copy out.
    EXPECT_EQ(soap->Pool()->GetPooledObject(), model);

    holder->SetActive(true);
    holder->transform()->SetParent(arms->transform());
    AnimalStorageCase animalCase(nullptr, holder, 2);
    EXPECT_FALSE(animalCase.isPicked);
    animalCase.Reset();
    EXPECT_EQ(holder->transform()->Parent(), nullptr);
    EXPECT_FALSE(holder->ActiveSelf());
    // A holder destroyed elsewhere is skipped.
    engine::Destroy(holder);
    Frames(1);
    animalCase.Reset();
    itemCase.Reset();
}
