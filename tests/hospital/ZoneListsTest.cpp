// The zone's waiting and table lists and its free-table queries, on stand-in animals and tables.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "hospital/core/zones/IZoneAnimal.h"
#include "hospital/core/zones/IZoneContent.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

using namespace Tarvel;

// Both fields stay public and mutable so a test can flip busy while the animal is already in a
// list. The zone is handed a pointer, and its queries are expected to see the change without the
// animal being added again.
struct FakeAnimal : IZoneAnimal {
    bool busy = false;
    Item::Type item = Item::Type::None;
    FakeAnimal(bool b, Item::Type i) : busy(b), item(i) {}
    bool IsBusy() const override { return busy; }
    Item::Type RequiredItem() const override { return item; }
};

// Braced values read as opened, placed, busy, so {true, false, false} is the one combination that
// counts as free.
struct FakeTable : IZoneTable {
    bool opened, placed, busy;
    FakeTable(bool o, bool p, bool b) : opened(o), placed(p), busy(b) {}
    bool IsOpened() const override { return opened; }
    bool IsAnimalPlaced() const override { return placed; }
    bool IsBusy() const override { return busy; }
};

// Being a Component lets the area hang on a game object under the zone, while the tables stay
// plain values in a vector.
class FakeArea : public engine::Component, public IZoneTableArea {
public:
    std::vector<FakeTable> tables;
    int TablesAmount() const override { return static_cast<int>(tables.size()); }
    IZoneTable* TableAt(int i) const override {
        // The const method must hand out a mutable pointer, hence the cast. The pointer aims into
        // the vector's storage, so growing tables can invalidate it: fetch it again after a
        // push_back. The index is not checked.
        return const_cast<FakeTable*>(&tables[static_cast<std::size_t>(i)]);
    }
};

class ZoneListsTest : public ::testing::Test {
protected:
    engine::World world;
    // Members initialise in declaration order, so world must stay above this line for the zone to
    // be created while a world exists.
    Zone* zone = engine::GameObject::Create("Zone")->AddComponent<Zone>();
    // The order of calls sets the order in which the zone visits areas. The returned area lets a
    // test add tables later.
    FakeArea* AddArea(std::vector<FakeTable> tables) {
        auto* area = engine::GameObject::Create("Area", zone->transform())->AddComponent<FakeArea>();
        area->tables = std::move(tables);
        zone->tableZones.emplace_back(area);
        return area;
    }
};

TEST_F(ZoneListsTest, ListsHoldEachAnimalOnceInTheOrderOfAdding) {
    FakeAnimal a{false, Item::Type::Soap}, b{false, Item::Type::Pill};
    // The second pass adds both animals again, yet the count must stay 2 and &a must stay first.
    for (int i = 0; i < 2; ++i) {
        zone->AddWaitingAnimal(&a);
        zone->AddWaitingAnimal(&b);
    }
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 2);
    EXPECT_EQ(zone->GetFreeWaitingAnimal(), &a);
    a.busy = true;
    EXPECT_EQ(zone->GetFreeWaitingAnimal(), &b);
    zone->RemoveWaitingAnimal(&a);
    zone->RemoveWaitingAnimal(&a);  // already gone: nothing
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);
    b.busy = true;
    EXPECT_EQ(zone->GetFreeWaitingAnimal(), nullptr);
}

TEST_F(ZoneListsTest, TableAnimalQueriesSkipBusyAnimals) {
    EXPECT_FALSE(zone->HasRequiredItem());
    EXPECT_EQ(zone->GetRequiredItem(), Item::Type::None);
    EXPECT_EQ(zone->GetSickAnimal(), nullptr);
    // The busy animal goes in first and wants soap, so a query that forgot to skip it would return
    // Soap or &busy and fail below.
    FakeAnimal busy{true, Item::Type::Soap}, pill{false, Item::Type::Pill}, soap{false, Item::Type::Soap};
    zone->AddTableAnimal(&busy);
    zone->AddTableAnimal(&pill);
    zone->AddTableAnimal(&soap);
    zone->AddTableAnimal(&pill);
    // Three, not four: the repeated pill is ignored, while the busy animal still counts.
    EXPECT_EQ(zone->TableAnimalsAmount(), 3);
    EXPECT_TRUE(zone->HasRequiredItem());
    EXPECT_EQ(zone->GetRequiredItem(), Item::Type::Pill);
    EXPECT_EQ(zone->GetTableAnimalByItem(Item::Type::Soap), &soap);  // the busy soap animal is passed over
    EXPECT_EQ(zone->GetTableAnimalByItem(Item::Type::Injection), nullptr);
    std::set<IZoneAnimal*> drawn;
    // With two candidates drawn evenly, 200 draws miss one of them with a chance of about 2 in
    // 2^200, so the set comparison is stable.
    for (int i = 0; i < 200; ++i) drawn.insert(zone->GetSickAnimal());
    EXPECT_EQ(drawn, (std::set<IZoneAnimal*>{&pill, &soap}));

    zone->RemoveTableAnimal(&pill);
    zone->RemoveTableAnimal(&pill);  // already gone: nothing
    EXPECT_EQ(zone->TableAnimalsAmount(), 2);
    EXPECT_EQ(zone->GetRequiredItem(), Item::Type::Soap);
    soap.busy = true;  // every table animal busy: none to name
    EXPECT_FALSE(zone->HasRequiredItem());
    EXPECT_EQ(zone->GetRequiredItem(), Item::Type::None);
    EXPECT_EQ(zone->GetSickAnimal(), nullptr);
}

// A table is free when opened, empty and not busy; areas are visited in order, tables within them.
TEST_F(ZoneListsTest, FreeTablesAreFoundInVisitingOrder) {
    EXPECT_FALSE(zone->HasFreeTable());
    EXPECT_EQ(zone->GetFreeTable(), nullptr);
    EXPECT_EQ(zone->GetRandomFreeTable(), nullptr);
    // Each table fails exactly one condition: not opened, animal placed, busy.
    FakeArea* first = AddArea({{false, false, false}, {true, true, false}, {true, false, true}});
    EXPECT_EQ(zone->GetFreeTablesAmount(), 0);
    EXPECT_EQ(zone->GetRandomFreeTable(), nullptr);
    FakeArea* second = AddArea({{true, false, false}});
    // One free table: every draw returns it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(zone->GetRandomFreeTable(), second->TableAt(0));
    first->tables.push_back({true, false, false});
    EXPECT_EQ(zone->GetFreeTablesAmount(), 2);
    // The new table comes before the second area's, though it was added later, because area order
    // decides first.
    EXPECT_EQ(zone->GetFreeTable(), first->TableAt(3));
    std::map<IZoneTable*, int> draws;
    // An even draw gives about 200 each with a standard deviation of 10, so the bound of 120
    // leaves wide room for chance. A null result would add a third key and break the size check.
    for (int i = 0; i < 400; ++i) ++draws[zone->GetRandomFreeTable()];
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_GT(draws[first->TableAt(3)], 120);
    EXPECT_GT(draws[second->TableAt(0)], 120);
}

}  // namespace

namespace {

class FakeStack : public engine::Component, public IZoneMoneyStack {
public:
    int money = 0;
    void Initialise(Zone*) override {}
    void AddMoney(int amount) override { money += amount; }
    int CollectedMoney() const override { return money; }
};

TEST_F(ZoneListsTest, CuredAnimalsMoneyGoesToTheMoneyStack) {
    auto* stack = zone->gameObject()->AddComponent<FakeStack>();
    zone->moneyStackBehaviour = stack;
    zone->OnMoneyAdded(25);
    zone->OnMoneyAdded(5);
    // 25 + 5 shows that both payments reach the stack and add up.
    EXPECT_EQ(stack->money, 30);
}

}  // namespace
