// What the bot sees of a running level: the targets it gathers from the zones' lists and the
// purchase areas on offer, and the player's hands and wallet.
#include <gtest/gtest.h>

#include <algorithm>

#include "hospital/actors/secretary/SecretaryBehaviour.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/autoplay/AutoplayBot.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/zones/IZoneAnimal.h"
#include "hospital/core/zones/IZoneTable.h"
#include "tests/hospital/LevelFixture.h"

namespace {

using namespace Tarvel;
using namespace Tarvel::Autoplay;
using engine::GameObject;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

// Answers the bot's questions about a table from plain fields, so a test sets the state directly.
// As created it is open, empty and idle, and that combination is what gathering accepts as a free
// table.
class TableProbe : public engine::Component, public IZoneTable {
public:
    bool opened = true, placed = false, busy = false;
    bool IsOpened() const override { return opened; }
    bool IsAnimalPlaced() const override { return placed; }
    bool IsBusy() const override { return busy; }
};

// Stands in a zone's tableZones list, which is how the bot reaches the tables inside it. The table
// objects belong to their game objects; the vector holds bare pointers to them.
class AreaProbe : public engine::Component, public IZoneContent, public IZoneTableArea {
public:
    std::vector<TableProbe*> tables;
    void Initialise(Zone*) override {}
    int TablesAmount() const override { return static_cast<int>(tables.size()); }
    // The index is not checked, so callers must stay below TablesAmount().
    IZoneTable* TableAt(int i) const override { return tables[static_cast<std::size_t>(i)]; }
};

// Serves both animal lists of a zone: a waiting one is made with the need None, one on a table
// with the item it must get. While busy is set, gathering leaves it out.
class AnimalProbe : public engine::Component, public IZoneAnimal {
public:
    Item::Type needs = Item::Type::None;
    bool busy = false;
    bool IsBusy() const override { return busy; }
    Item::Type RequiredItem() const override { return needs; }
};

// The player's hands as the bot asks about them.
class HandsProbe : public engine::Component, public IItemCarrying, public IAnimalCarrying {
public:
    // Written by the tests directly; AddItem and RemoveItem below change nothing, so the hands
    // hold exactly what a test put there.
    std::vector<Item::Type> items;
    bool animals = false;
    engine::Transform* Transform() override { return transform(); }
    bool HasItem(Item::Type t) override { return std::find(items.begin(), items.end(), t) != items.end(); }
    ItemStorageCase* AddItem(Item::Type) override { return nullptr; }
    void RemoveItem(Item::Type) override {}
    // Two items fill the hands: with none or one there is room, with two there is none.
    bool HasFreeSpace() override { return items.size() < 2; }
    bool IsAnimalCarrying() override { return animals; }
    AnimalStorageCase* CarryAnimal(AnimalBehaviour*) override { return nullptr; }
    AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>&) override { return nullptr; }
    void RemoveAnimal(AnimalBehaviour*) override {}
    // Any carried animal forbids another pick-up, and this answer is what ends up in the view's
    // canTakeAnimal.
    bool IsAnimalPickupAllowed() override { return !animals; }
};

// Builds a level of known content and keeps pointers to it, indexed by zone, so a test can change
// one object and gather again.
class AutoplayGather : public level_test::LevelFixture {
protected:
    // The player template and both edits are in place before StartHospital() builds from them, and
    // the player is looked up only after it.
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Templates::Register("Player", [](GameObject& root) {
            root.SetTag("Player");
            root.AddComponent<engine::SphereCollider>()->radius = 0.4f;
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            root.AddComponent<MoneyTransferBehaviour>();
            // One component answers both carrying interfaces, so the items and the animals in the
            // view come from the same probe.
            root.AddComponent<HandsProbe>();
        });
        editLevel = [this](LevelSystem::Level& level) {
            // Zone 0 (open) and zone 1 (for sale) each get a table area of two tables, a waiting
            // animal spot and a soap dispenser.
            for (int k = 0; k < 2; ++k) {
                // Needs a level with at least two zones; the index is not checked.
                Zone* zone = level.zones[static_cast<std::size_t>(k)].Get();
                GameObject* areaObject = GameObject::Create("Area", zone->transform());
                auto* area = areaObject->AddComponent<AreaProbe>();
                for (int i = 0; i < 2; ++i) {
                    GameObject* t = GameObject::Create("Table", areaObject->transform());
                    // Zone 0 gets its tables at (2, 0, 0) and (4, 0, 0), zone 1 at (2, 0, 5) and
                    // (4, 0, 5), so a position tells which table was gathered.
                    t->transform()->SetPosition(Vector3(2.0f + 2.0f * i, 0.0f, 5.0f * k));
                    area->tables.push_back(t->AddComponent<TableProbe>());
                }
                // Being a child of the zone is not enough: gathering reads the zone's lists, so
                // the area, the dispenser and the secretary are each entered in theirs.
                zone->tableZones.emplace_back(area);
                GameObject* d = GameObject::Create("Soap Dispenser", zone->transform());
                d->transform()->SetPosition(Vector3(-3.0f, 0.0f, 5.0f * k));
                auto* dispenser = d->AddComponent<DispenserBuilding>();
                dispenser->itemType = Item::Type::Soap;
                zone->dispensers.emplace_back(dispenser);
                // Copies the pointers, not the tables: a flag set through the fixture is seen by
                // the area too.
                tables[k] = area->tables;
                dispensers[k] = dispenser;
                // The zone's secretary, with her marker by the zone's middle.
                GameObject* markerObject = GameObject::Create("Marker", zone->transform());
                markerObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f * k - 2.0f));
                auto* marker = markerObject->AddComponent<SecretaryInteractionZone>();
                GameObject* deskObject = GameObject::Create("Desk", zone->transform());
                auto* secretary = deskObject->AddComponent<SecretaryBehaviour>();
                // Ties the marker to the secretary. Nurses and upgrades are expected at the
                // marker's position, not at the desk object's.
                secretary->secretaryInteractionZone = marker;
                zone->secretaryBehaviours.emplace_back(secretary);
                markers[k] = marker;
            }
        };
        // Puts a single upgrade on sale with three stages. Index 0 is the stage held from the
        // start and needs no price, so the first one offered is index 1 at 40, and 90 comes after
        // it.
        editMain = [](GameController& game) {
            auto* upgrades = game.gameObject()->AddComponent<Upgrades::UpgradesController>();
            auto quick = std::make_shared<Upgrades::PickUpSpeedUpgrade>();
            quick->upgradeType = UpgradeType::PlayerPickUpTime;
            quick->upgrades.resize(3);
            quick->upgrades[1].price = 40;
            quick->upgrades[2].price = 90;
            upgrades->upgradesDatabase.upgrades = {quick};
            game.upgradesController = upgrades;
        };
        StartHospital();
        // A fatal failure here keeps the test body from running, and the next line from going
        // through a null player.
        ASSERT_NE(Player(), nullptr);
        hands = Player()->GetComponent<HandsProbe>();
    }
    // Makes just the object. The bot does not know of it until the caller adds it to one of a
    // zone's lists.
    AnimalProbe* Animal(const Vector3& at, Item::Type needs) {
        GameObject* go = GameObject::Create("Cat");
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<AnimalProbe>();
        a->needs = needs;
        return a;
    }
    // Returns the first match, or null; a null key accepts any target of the kind. The result
    // points into the vector, so it must not be used after the next gathering refills it.
    static const Target* Find(const std::vector<Target>& ts, TargetKind kind, const void* key = nullptr) {
        for (const Target& t : ts)
            if (t.kind == kind && (!key || t.key == key)) return &t;
        return nullptr;
    }
    static int Count(const std::vector<Target>& ts, TargetKind kind) {
        return static_cast<int>(std::count_if(ts.begin(), ts.end(), [kind](const Target& t) { return t.kind == kind; }));
    }
    std::vector<TableProbe*> tables[2];
    DispenserBuilding* dispensers[2] = {};
    SecretaryInteractionZone* markers[2] = {};
    HandsProbe* hands = nullptr;
};

// Gathers twice into the same containers. The dispenser of the first round must be gone in the
// second, so gathering has to replace the old contents and not add to them.
TEST_F(AutoplayGather, SeesTheOpenZonesListsAndThePurchaseAreasOnOffer) {
    Zone* zone = ZoneAt(0);
    tables[0][0]->busy = true;  // claimed by a nurse: the next one is the free table
    AnimalProbe* waiting = Animal({1, 0, 1}, Item::Type::None);
    zone->AddWaitingAnimal(waiting);
    // Needs what zone 0's dispenser gives out, which is what puts that dispenser among the
    // targets.
    AnimalProbe* sick = Animal({4, 0, 0}, Item::Type::Soap);
    zone->AddTableAnimal(sick);
    AnimalProbe* busySick = Animal({4, 0, 0}, Item::Type::Pill);
    busySick->busy = true;
    zone->AddTableAnimal(busySick);
    // Zone 1 is closed: its animals and tables are none of the bot's business.
    ZoneAt(1)->AddWaitingAnimal(Animal({9, 0, 9}, Item::Type::None));
    ASSERT_TRUE(CurrenciesController::Add(Currency::Type::Money, 70));

    std::vector<Target> targets;
    PlayerView view;
    AutoplayBot::GatherFromLevel(Player(), targets, view);
    EXPECT_EQ(view.money, 70);
    EXPECT_FALSE(view.carryingAnimals);
    EXPECT_TRUE(view.carriedItems.empty());

    const Target* table = Find(targets, TargetKind::FreeTable);
    ASSERT_NE(table, nullptr);
    // The key is compared as a bare address. TableProbe has two bases, so its IZoneTable part may
    // lie at another address than the object itself, and without the cast equal tables could
    // compare as different.
    EXPECT_EQ(table->key, static_cast<IZoneTable*>(tables[0][1]));
    EXPECT_EQ(table->position, tables[0][1]->transform()->Position());
    EXPECT_EQ(Count(targets, TargetKind::FreeTable), 1) << "zone 1's tables are behind its door";

    const Target* w = Find(targets, TargetKind::WaitingAnimal);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->position, Vector3(1, 0, 1));
    EXPECT_EQ(Count(targets, TargetKind::WaitingAnimal), 1);

    // Fatal, because the next line reads through Find's result without a null check.
    ASSERT_EQ(Count(targets, TargetKind::SickAnimal), 1) << "the busy one is a nurse's";
    EXPECT_EQ(Find(targets, TargetKind::SickAnimal)->item, Item::Type::Soap);
    const Target* d = Find(targets, TargetKind::Dispenser);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->key, dispensers[0]);
    EXPECT_EQ(d->item, Item::Type::Soap);
    EXPECT_EQ(Count(targets, TargetKind::Dispenser), 1) << "no dispenser for the pill the busy animal needs";

    // Zone 0 offers zones 1 and 2; zone 3 is offered only once one of them opens.
    ASSERT_EQ(Count(targets, TargetKind::Purchase), 2);
    for (const Target& t : targets) {
        if (t.kind != TargetKind::Purchase) continue;
        EXPECT_EQ(t.rank, 0);
        // The wallet holds 70, yet areas at 100 are listed: gathering reports what is on offer,
        // and whether it can be paid is for the planner to decide.
        EXPECT_EQ(t.price, 100);
        // Either of the two spots will do, since the order of the purchase targets is not part of
        // the rule.
        EXPECT_TRUE(Vec3::Distance(t.position, AreaSpot(0, 1)) < 0.01f || Vec3::Distance(t.position, AreaSpot(0, 2)) < 0.01f);
    }

    // A locked dispenser, a carried item and carried animals.
    dispensers[0]->SetUnlockState(false);
    hands->items = {Item::Type::Soap};
    hands->animals = true;
    AutoplayBot::GatherFromLevel(Player(), targets, view);
    EXPECT_EQ(Count(targets, TargetKind::Dispenser), 0);
    EXPECT_EQ(view.carriedItems, std::vector<Item::Type>{Item::Type::Soap});
    EXPECT_TRUE(view.carryingAnimals);
    EXPECT_FALSE(view.canTakeAnimal);
}

// Follows zone 1 from part paid to open: 30 of its 100 leaves 70 on offer, and once opened it
// stops being a purchase.
TEST_F(AutoplayGather, APartPaidZoneIsOfferedForWhatIsLeft) {
    ZoneAt(1)->PlaceCurrency(30);
    std::vector<Target> targets;
    PlayerView view;
    AutoplayBot::GatherFromLevel(Player(), targets, view);
    int rests = 0;
    // Adds one for a purchase at exactly 70. The other area on offer still costs 100, so the sum
    // must be 1.
    for (const Target& t : targets) rests += t.kind == TargetKind::Purchase && t.price == 70;
    EXPECT_EQ(rests, 1);
    // Bought, it is no longer on offer, and its own lists join in.
    ZoneAt(1)->PlaceCurrency(70);
    ZoneAt(1)->OnPurchaseCompleted();
    Frames(5);
    AutoplayBot::GatherFromLevel(Player(), targets, view);
    // Four tables are free by now, two in either zone, yet two targets are expected: an area
    // contributes one free table, however many it has.
    EXPECT_EQ(Count(targets, TargetKind::FreeTable), 2);
    for (const Target& t : targets) EXPECT_FALSE(t.kind == TargetKind::Purchase && t.price == 70);
}

TEST_F(AutoplayGather, OffersTheNextNurseAndTheUpgradesAtTheOpenZonesSecretary) {
    std::vector<Target> targets;
    PlayerView view;
    auto gather = [&] { AutoplayBot::GatherFromLevel(Player(), targets, view); };
    gather();
    ASSERT_EQ(Count(targets, TargetKind::Nurse), 1) << "zone 1 is closed: no nurse for hire there";
    // A copy, because the later gatherings refill the vector and would leave a pointer into it
    // dangling.
    Target nurse = *Find(targets, TargetKind::Nurse);
    // The key of a nurse target is the zone that hires, since the nurse does not exist before she
    // is paid.
    EXPECT_EQ(nurse.key, ZoneAt(0));
    EXPECT_EQ(nurse.price, 50);
    EXPECT_EQ(nurse.rank, AutoplayPlanner::kRankNurse);
    EXPECT_EQ(nurse.position, markers[0]->transform()->Position()) << "hired at the zone's desk";
    // One upgrade gives one target although two of its stages have prices: just the next stage is
    // for sale.
    ASSERT_EQ(Count(targets, TargetKind::Upgrade), 1);
    Target upgrade = *Find(targets, TargetKind::Upgrade);
    EXPECT_EQ(upgrade.price, 40);
    EXPECT_EQ(upgrade.rank, AutoplayPlanner::kRankUpgrade);
    EXPECT_EQ(upgrade.position, markers[0]->transform()->Position()) << "sold at the nearest open desk";

    // The next in hiring order once one is hired; none once every one is.
    ZoneAt(0)->HireNextNurse();
    gather();
    EXPECT_EQ(Find(targets, TargetKind::Nurse)->price, 80);
    // The second and third hires use up the zone's list, so nothing is left to offer.
    ZoneAt(0)->HireNextNurse();
    ZoneAt(0)->HireNextNurse();
    gather();
    EXPECT_EQ(Count(targets, TargetKind::Nurse), 0);
    EXPECT_FALSE(ZoneAt(0)->HireNextNurse()) << "past the list";

    // A blocked marker (the tutorial's) sells nothing: no desk is open, so neither nurse nor upgrade.
    ZoneAt(0)->GetNurseZoneSettings().openedNurses = 0;
    markers[0]->SetBlockState(true);
    gather();
    EXPECT_EQ(Count(targets, TargetKind::Nurse), 0);
    // Zone 1's marker is not blocked, but its zone is closed, so it does not serve as a place to
    // sell the upgrade either.
    EXPECT_EQ(Count(targets, TargetKind::Upgrade), 0);
}

}  // namespace
