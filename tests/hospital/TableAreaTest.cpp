// Table areas and tables in a running hospital: the barrier and the staggered tables of a bought
// area, the rewarded ad that opens a half-paid area, and a restart that keeps what was paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <cmath>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneAdButtonBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "services/Ads.h"
#include "tests/hospital/LevelFixture.h"

using namespace level_test;

namespace {

constexpr Currency::Type kMoney = Currency::Type::Money;

// The player's animal stack as tables see it: the top-most animal of an allowed type is handed over.
class StackCarrier : public engine::Component, public IAnimalCarrying, public IItemCarrying {
public:
    std::vector<AnimalBehaviour*> stack;  // bottom first
    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return !stack.empty(); }
    AnimalStorageCase* CarryAnimal(AnimalBehaviour* animal) override {
        stack.push_back(animal);
        return nullptr;
    }
    AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowed) override {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), (*it)->Animal()->AnimalType()) != allowed.end()) {
                return *it;
            }
        }
        return nullptr;
    }
    void RemoveAnimal(AnimalBehaviour* animal) override { std::erase(stack, animal); }
    bool IsAnimalPickupAllowed() override { return true; }
    // Items: whatever the patient needs is at hand.
    bool HasItem(Item::Type) override { return true; }
    ItemStorageCase* AddItem(Item::Type) override { return nullptr; }
    void RemoveItem(Item::Type) override {}
    bool HasFreeSpace() override { return false; }
};

// Zone 0 (permanently open) holds a chain of three table areas far from the zone purchase spots:
// a permanently open one with an open and a closed table, a closed one with four closed tables that
// may be opened by an ad, and a closed one with one table.
class TableAreaTest : public LevelFixture {
protected:
    static constexpr int kAreaPrice = 40;
    static constexpr int kTablePrice = 30;
    static Vector3 AreaSpot(int area) { return Vector3(-8.0f, 0.0f, -8.0f + 6.0f * area); }

    void SetUp() override {
        LevelFixture::SetUp();
        editMain = [](GameController& game) {
            game.levelController->tablePurchaseZoneObject = "Purchase Zone";
            game.levelController->tableAreaPurchaseZoneObject = "Purchase Zone";
        };
        editLevel = [this](LevelSystem::Level& level) { BuildAreas(*level.Zones()[0]); };
    }

    struct Barrier {
        GameObject* lock;
        GameObject* solid;
        GameObject* forSale;
        engine::Transform* left;
        engine::Transform* right;
    };

    TableZoneBehaviour* MakeArea(Zone& zone, int index, int id, int price, int tables, bool permanent) {
        GameObject* root = GameObject::Create("Area " + std::to_string(id), zone.transform());
        root->transform()->SetPosition(AreaSpot(index) + Vector3(-2.0f, 0.0f, 0.0f));
        auto* area = root->AddComponent<TableZoneBehaviour>();
        area->tableZoneID = id;
        area->priceAmount = price;
        area->isPermanentOpened = permanent;
        area->scaleZSize = 0.2f;
        GameObject* spot = GameObject::Create("Spot", root->transform());
        spot->transform()->SetPosition(AreaSpot(index));
        area->purchaseZoneTransform = spot->transform();
        GameObject* lock = GameObject::Create("Lock", root->transform());
        GameObject* solid = GameObject::Create("Solid", lock->transform());
        GameObject* forSale = GameObject::Create("For Sale", lock->transform());
        forSale->SetActive(false);
        area->lockObject = lock;
        area->solidLockContainer = solid;
        area->purchaseLockContainer = forSale;
        area->purchaseLeftSideTransform = GameObject::Create("Left", forSale->transform())->transform();
        area->purchaseRightSideTransform = GameObject::Create("Right", forSale->transform())->transform();
        GameObject* floor = GameObject::Create("Walkable", root->transform());
        floor->SetActive(false);
        area->walkableZone = floor;
        GameObject* shelf = GameObject::Create("Shelf", root->transform());
        shelf->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 0.5f));
        shelf->SetActive(false);
        area->environmentObjects = {shelf};
        for (int t = 0; t < tables; ++t) {
            GameObject* go = GameObject::Create("Table " + std::to_string(t), root->transform());
            go->transform()->SetPosition(Vector3(-20.0f + 3.0f * t, 0.0f, 20.0f + 4.0f * index));
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->isTrigger = true;
            auto* table = go->AddComponent<TableBehaviour>();
            table->id = t;
            table->priceAmount = kTablePrice;
            table->purchaseZonePosition = Vector3(0.0f, 0.0f, -2.0f);
            table->graphicsObject = GameObject::Create("Model", go->transform());
            table->allowedAnimalTypes = {Animal::Type::Cat_01};
            area->tableBehaviours.emplace_back(table);
        }
        zone.tableZones.emplace_back(area);
        return area;
    }

    void BuildAreas(Zone& zone) {
        first = MakeArea(zone, 0, 10, 0, 2, true);
        first->tableBehaviours[0]->isPermanentOpened = true;
        second = MakeArea(zone, 1, 11, kAreaPrice, 4, false);
        second->isAllowedAdOpening = true;
        third = MakeArea(zone, 2, 12, 60, 1, false);
        first->nextTableZoneBehaviour = second;
        second->nextTableZoneBehaviour = third;
    }

    static TableBehaviour* TableOf(TableZoneBehaviour* area, int i) {
        return area->TableBehaviours()[static_cast<std::size_t>(i)].Get();
    }
    // Re-reads the areas after a restart built the level again.
    void FindAreas() {
        std::vector<TableZoneBehaviour*> found;
        for (const auto& c : ZoneAt(0)->tableZones) found.push_back(dynamic_cast<TableZoneBehaviour*>(c.Get()));
        ASSERT_EQ(found.size(), 3u);
        first = found[0];
        second = found[1];
        third = found[2];
    }

    // A cat of the given type, initialised for zone 0 and carried by the carrier (bottom first).
    AnimalBehaviour* CarriedCat(StackCarrier* carrier, Animal::Type type) {
        Animal& record = records.emplace_back();
        record.animalType = type;
        record.rewardAmount = 10;
        auto* cat = GameObject::Create("Cat " + std::string(EnumName(type)))->AddComponent<AnimalBehaviour>();
        cat->Initialise(&record, ZoneAt(0), nullptr);
        cat->PickAnimal(carrier);
        return cat;
    }
    StackCarrier* PlayerCarrier() { return Player()->AddComponent<StackCarrier>(); }

    TableZoneBehaviour* first = nullptr;
    TableZoneBehaviour* second = nullptr;
    TableZoneBehaviour* third = nullptr;
    std::deque<Animal> records;
};

}  // namespace

// The open area starts its tables and offers the next area behind its barrier; areas further on
// stay closed and unoffered.
TEST_F(TableAreaTest, OpenAreaStartsItsTablesAndOffersOnlyTheNextArea) {
    StartHospital();
    ASSERT_NE(TheLevel(), nullptr);
    EXPECT_TRUE(TableOf(first, 0)->IsOpened());
    EXPECT_TRUE(TableOf(first, 0)->gameObject()->ActiveSelf());
    EXPECT_EQ(TableOf(first, 0)->PurchaseArea(), nullptr);
    TableBehaviour* closed = TableOf(first, 1);
    EXPECT_FALSE(closed->IsOpened());
    EXPECT_FALSE(closed->gameObject()->ActiveSelf());
    ASSERT_NE(closed->PurchaseArea(), nullptr);
    EXPECT_EQ(closed->PurchaseArea()->AmountText(), std::to_string(kTablePrice));

    ASSERT_NE(second->PurchaseArea(), nullptr);
    EXPECT_EQ(second->PurchaseArea()->AmountText(), std::to_string(kAreaPrice));
    EXPECT_NE(second->PurchaseArea()->AdTrigger(), nullptr);
    EXPECT_TRUE(second->lockObject->ActiveSelf());
    EXPECT_FALSE(second->solidLockContainer->ActiveSelf());
    EXPECT_TRUE(second->purchaseLockContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(second->purchaseLockContainer->transform()->LocalScale().z, 0.7f);
    EXPECT_FLOAT_EQ(second->purchaseRightSideTransform->LocalScale().x, -1.0f);
    EXPECT_EQ(third->PurchaseArea(), nullptr);
    EXPECT_TRUE(third->solidLockContainer->ActiveSelf());
    // Only the open table counts for the zone's free-table queries.
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 1);
    EXPECT_EQ(ZoneAt(0)->GetFreeTable(), TableOf(first, 0));
}

// Buying an area: the barrier halves fold away, then the room opens and its four closed tables
// show their purchase areas 0.06 s apart; the next area slides in for sale.
TEST_F(TableAreaTest, ABoughtAreaShowsItsClosedTablesOneAfterAnother) {
    StartHospital();
    ASSERT_NE(second->PurchaseArea(), nullptr);
    int unlocked = 0;
    TableZoneBehaviour::OnTableZoneUnlocked().Add([&](TableZoneBehaviour* a) { unlocked += a == second; }, this);
    second->PlaceCurrency(kAreaPrice);
    second->OnPurchaseCompleted();
    second->OnPurchaseCompleted();  // the paying routine may report an open object again
    EXPECT_EQ(unlocked, 1);
    TableZoneBehaviour::OnTableZoneUnlocked().RemoveOwner(this);

    float barrierOpened = -1.0f;
    std::array<float, 4> shown{-1.0f, -1.0f, -1.0f, -1.0f};
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (barrierOpened < 0.0f && !second->lockObject->ActiveSelf()) barrierOpened = engine::Time::time;
        for (int i = 0; i < 4; ++i) {
            if (shown[i] < 0.0f && TableOf(second, i)->PurchaseArea()) shown[i] = engine::Time::time;
        }
    }
    ASSERT_GT(barrierOpened, 0.0f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(shown[i], 0.0f);
        EXPECT_NEAR(shown[i] - barrierOpened, 0.06f * (i + 1), kFrame + 0.001f);
        if (i > 0) {
            EXPECT_GT(shown[i], shown[i - 1]);
        }
        EXPECT_FALSE(TableOf(second, i)->PurchaseArea()->IsBlocked());
    }
    EXPECT_FLOAT_EQ(second->purchaseLeftSideTransform->LocalScale().x, 0.0f);
    EXPECT_TRUE(second->walkableZone->ActiveSelf());
    EXPECT_TRUE(second->environmentObjects[0]->ActiveSelf());
    EXPECT_NEAR(second->environmentObjects[0]->transform()->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(second->PurchaseArea(), nullptr);
    ASSERT_NE(third->PurchaseArea(), nullptr);
    EXPECT_FLOAT_EQ(third->purchaseLockContainer->transform()->LocalScale().z, 0.7f);
    // The new tables are closed: still no free table beyond the first area's.
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 1);
}

// Paying for a table through the player: the table opens, grows out of the floor and becomes a free
// table for the zone; money placed afterwards is ignored.
TEST_F(TableAreaTest, PlayerPaysForATableAndItJoinsTheFreeTables) {
    StartHospital();
    TableBehaviour* table = TableOf(first, 1);
    ASSERT_NE(table->PurchaseArea(), nullptr);
    int opened = 0;
    TableBehaviour::OnTableUnlocked().Add([&](TableBehaviour* t) { opened += t == table; }, this);
    ASSERT_TRUE(CurrenciesController::Add(kMoney, 100));
    WalkPlayer(table->PurchaseArea()->transform()->Position());
    Seconds(1.5f);
    TableBehaviour::OnTableUnlocked().RemoveOwner(this);
    EXPECT_TRUE(table->IsOpened());
    EXPECT_EQ(table->PlacedCurrencyAmount(), kTablePrice);
    EXPECT_EQ(CurrenciesController::Get(kMoney), 100 - kTablePrice);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(table->gameObject()->ActiveSelf());
    EXPECT_NEAR(table->graphicsObject->transform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 2);
    table->PlaceCurrency(5);
    EXPECT_EQ(table->PlacedCurrencyAmount(), kTablePrice);
}

// A locked table's area refuses the player; unlocking lets the payment start.
TEST_F(TableAreaTest, ALockedTableRefusesPaymentUntilUnlocked) {
    StartHospital();
    TableBehaviour* table = TableOf(first, 1);
    table->Lock();
    ASSERT_NE(table->PurchaseArea(), nullptr);
    EXPECT_TRUE(table->PurchaseArea()->IsBlocked());
    ASSERT_TRUE(CurrenciesController::Add(kMoney, 100));
    WalkPlayer(table->PurchaseArea()->transform()->Position());
    Seconds(1.0f);
    EXPECT_EQ(table->PlacedCurrencyAmount(), 0);
    table->Unlock();
    EXPECT_FALSE(table->PurchaseArea()->IsBlocked());
    WalkPlayer(kSpawn);
    WalkPlayer(table->PurchaseArea()->transform()->Position());
    Seconds(1.5f);
    EXPECT_TRUE(table->IsOpened());
}

// A half-paid area opened by a rewarded ad: the button appears while the player stands by the
// area, the watched ad places exactly the missing amount, and the area opens once.
TEST_F(TableAreaTest, TheAdForAHalfPaidAreaPaysTheRestAndOpensItOnce) {
    engine::AdSdk& sdk = world->Get<engine::AdSdk>();
    sdk.settings = engine::AdSdkSettings{};
    sdk.settings.loadDelay = 0.2f;
    sdk.settings.rewardedLength = 1.0f;
    sdk.settings.closeButtonDelay = 0.5f;
    GameObject* buttonObject = nullptr;
    TableZoneAdButtonBehaviour* button = nullptr;
    auto tables = editMain;
    editMain = [&](GameController& game) {
        tables(game);
        GameObject::Create("Ads")->AddComponent<Ads>();
        buttonObject = GameObject::Create("Ad Button");
        auto* group = buttonObject->AddComponent<engine::ui::CanvasGroup>();
        button = buttonObject->AddComponent<TableZoneAdButtonBehaviour>();
        button->canvasGroup = group;
    };
    StartHospital();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(second->PurchaseArea(), nullptr);
    EXPECT_FALSE(buttonObject->ActiveSelf());

    int unlocked = 0;
    TableZoneBehaviour::OnTableZoneUnlocked().Add([&](TableZoneBehaviour* a) { unlocked += a == second; }, this);
    ASSERT_TRUE(CurrenciesController::Add(kMoney, kAreaPrice / 2));
    WalkPlayer(second->PurchaseArea()->transform()->Position());
    Seconds(1.5f);
    ASSERT_EQ(second->PlacedCurrencyAmount(), kAreaPrice / 2);
    EXPECT_EQ(second->PurchaseArea()->AmountText(), std::to_string(kAreaPrice / 2));
    ASSERT_TRUE(button->IsActive());
    EXPECT_EQ(button->PurchaseObject(), second);

    button->OnButtonClick();
    for (int i = 0; i < 200 && !sdk.CloseButtonVisible(); ++i) Frames(1);
    Seconds(1.2f);  // watched to the end
    ASSERT_TRUE(sdk.PressClose());
    Frames(3);
    EXPECT_TRUE(second->IsOpened());
    EXPECT_EQ(second->PlacedCurrencyAmount(), kAreaPrice);
    EXPECT_EQ(CurrenciesController::Get(kMoney), 0);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(button->IsActive());
    Seconds(1.0f);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(second->PlacedCurrencyAmount(), kAreaPrice);
    EXPECT_FALSE(buttonObject->ActiveSelf());
    ASSERT_NE(third->PurchaseArea(), nullptr);
    TableZoneBehaviour::OnTableZoneUnlocked().RemoveOwner(this);
}

// A restart keeps bought tables and areas open and partly paid ones partly paid; what the tutorial
// locked is unlocked again.
TEST_F(TableAreaTest, ARestartKeepsPaymentsAndUnlocksEverything) {
    StartHospital();
    TableBehaviour* bought = TableOf(first, 1);
    bought->PlaceCurrency(kTablePrice);
    bought->OnPurchaseCompleted();
    second->PlaceCurrency(kAreaPrice);
    second->OnPurchaseCompleted();
    Seconds(1.0f);
    TableOf(second, 0)->PlaceCurrency(kTablePrice);
    TableOf(second, 0)->OnPurchaseCompleted();
    TableOf(second, 1)->PlaceCurrency(12);
    TableOf(second, 1)->Lock();
    TableOf(second, 2)->Lock();
    third->PlaceCurrency(25);
    third->Lock();
    ASSERT_TRUE(third->PurchaseArea()->IsBlocked());
    Seconds(1.0f);
    EndRun();

    StartHospital();
    ASSERT_NE(TheLevel(), nullptr);
    FindAreas();
    EXPECT_TRUE(TableOf(first, 1)->IsOpened());
    EXPECT_TRUE(TableOf(first, 1)->gameObject()->ActiveSelf());
    EXPECT_TRUE(second->IsOpened());
    EXPECT_FALSE(second->lockObject->ActiveSelf());
    EXPECT_TRUE(second->environmentObjects[0]->ActiveSelf());
    EXPECT_TRUE(TableOf(second, 0)->IsOpened());
    EXPECT_EQ(TableOf(second, 0)->PurchaseArea(), nullptr);
    struct Closed {
        int index;
        int placed;
    };
    for (const Closed c : {Closed{1, 12}, Closed{2, 0}, Closed{3, 0}}) {
        SCOPED_TRACE(c.index);
        TableBehaviour* table = TableOf(second, c.index);
        EXPECT_FALSE(table->IsOpened());
        EXPECT_TRUE(table->IsUnlocked());
        EXPECT_EQ(table->PlacedCurrencyAmount(), c.placed);
        ASSERT_NE(table->PurchaseArea(), nullptr);
        EXPECT_FALSE(table->PurchaseArea()->IsBlocked());
        EXPECT_EQ(table->PurchaseArea()->AmountText(), std::to_string(kTablePrice - c.placed));
    }
    EXPECT_FALSE(third->IsOpened());
    EXPECT_TRUE(third->IsUnlocked());
    EXPECT_EQ(third->PlacedCurrencyAmount(), 25);
    ASSERT_NE(third->PurchaseArea(), nullptr);
    EXPECT_FALSE(third->PurchaseArea()->IsBlocked());
    EXPECT_EQ(third->PurchaseArea()->AmountText(), "35");
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 3);
}

// The player steps up to a table that takes only Cat_02: the Cat_02 under a Cat_01 is taken, the
// Cat_01 on top stays; a stack without an allowed type gives nothing, and an occupied table takes
// no second animal.
TEST_F(TableAreaTest, ATableTakesOnlyItsAllowedTypeFromThePlayersStack) {
    StartHospital();
    TableBehaviour* table = TableOf(first, 0);
    table->allowedAnimalTypes = {Animal::Type::Cat_02};
    StackCarrier* carrier = PlayerCarrier();
    const Vector3 atTable = table->transform()->Position();

    AnimalBehaviour* onlyCat01 = CarriedCat(carrier, Animal::Type::Cat_01);
    ASSERT_EQ(carrier->stack.size(), 1u);
    WalkPlayer(atTable);
    EXPECT_FALSE(table->IsAnimalPlaced());
    EXPECT_EQ(carrier->stack.size(), 1u);
    EXPECT_EQ(onlyCat01->TableBehaviour(), nullptr);
    WalkPlayer(kSpawn);

    carrier->stack.clear();
    AnimalBehaviour* cat02 = CarriedCat(carrier, Animal::Type::Cat_02);
    AnimalBehaviour* cat01 = CarriedCat(carrier, Animal::Type::Cat_01);
    ASSERT_EQ(carrier->stack.back(), cat01);
    WalkPlayer(atTable);
    ASSERT_TRUE(table->IsAnimalPlaced());
    EXPECT_EQ(table->AnimalBehaviour(), cat02);
    EXPECT_EQ(cat02->TableBehaviour(), table);
    EXPECT_EQ(cat02->AnimalHolder(), table);
    ASSERT_EQ(carrier->stack.size(), 1u);
    EXPECT_EQ(carrier->stack[0], cat01);
    EXPECT_EQ(ZoneAt(0)->TableAnimalsAmount(), 1);
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 0);
    EXPECT_EQ(table->PlacedAnimalType(), Animal::Type::Cat_02);

    // It lands on the table's storage point.
    Seconds(0.7f);
    EXPECT_EQ(cat02->transform()->Parent(), table->StorageContainer());
    EXPECT_NEAR(glm::length(cat02->transform()->Position() - table->StorageContainer()->Position()), 0.0f, 1e-4f);

    // Occupied: another allowed cat stays with the player.
    AnimalBehaviour* second02 = CarriedCat(carrier, Animal::Type::Cat_02);
    WalkPlayer(kSpawn);
    WalkPlayer(atTable);
    EXPECT_EQ(table->AnimalBehaviour(), cat02);
    EXPECT_EQ(carrier->stack.back(), second02);
}

// The table is free for the zone's queries the moment the cure is reported, while the cured cat
// still lies on it waiting to hop off; a nurse's claim is released with it.
TEST_F(TableAreaTest, ATableIsFreeAsSoonAsTheCureIsReported) {
    StartHospital();
    TableBehaviour* table = TableOf(first, 0);
    StackCarrier* carrier = PlayerCarrier();
    AnimalBehaviour* cat = CarriedCat(carrier, Animal::Type::Cat_01);
    table->MarkAsBusy();
    table->PlaceAnimal(carrier, false);
    ASSERT_TRUE(table->IsAnimalPlaced());
    Seconds(0.7f);
    ASSERT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 0);
    ASSERT_EQ(ZoneAt(0)->GetFreeTable(), nullptr);

    cat->CureAnimal(carrier);
    EXPECT_FALSE(table->IsAnimalPlaced());
    EXPECT_FALSE(table->IsBusy());
    EXPECT_EQ(table->AnimalBehaviour(), nullptr);
    EXPECT_EQ(ZoneAt(0)->TableAnimalsAmount(), 0);
    EXPECT_EQ(ZoneAt(0)->GetFreeTablesAmount(), 1);
    EXPECT_EQ(ZoneAt(0)->GetFreeTable(), table);
    EXPECT_EQ(ZoneAt(0)->GetRandomFreeTable(), table);
    // The cat has not left yet.
    EXPECT_EQ(cat->transform()->Parent(), table->StorageContainer());
}
