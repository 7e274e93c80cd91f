#pragma once
// A small hospital for the animal and spawner tests: the level fixture's scenes with one cat type,
// two sicknesses (dirt with two looks, a fever that freezes), stand-in visitors that record what the
// spawner asks of them, tables a test can free and fill, a money stack, and a carrier body tagged
// "Player" that the test walks in and out of an animal's trigger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/actors/animals/IceSicknessBehaviour.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/carrier/AnimalStorageCase.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/ItemIndicatorBehaviour.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "hospital/core/tables/IAnimalTable.h"
#include "hospital/core/zones/IZoneTable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/hospital/LevelFixture.h"

namespace animal_test {

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;
using level_test::LevelFixture;

// A visitor that only records: it holds what it is given and never walks.
class FakeVisitor : public engine::Component,
                    public IAnimalVisitor,
                    public IAnimalCarrying,
                    public IAnimalHolder {
public:
    // Shared by all visitors, so it has to be cleared for each test; otherwise times from an
    // earlier test would be counted.
    static inline std::vector<float> deliveries;  // engine time of each StartDelivering
    AnimalSpawner* spawner = nullptr;
    Vector3 spawnPosition{0.0f}, placePosition{0.0f};
    // The animal the visitor brings in, as opposed to the one it is sent to take home. The type is
    // written with its namespace because a method of this class has the same name and hides it.
    Tarvel::AnimalBehaviour* carried = nullptr;
    Tarvel::AnimalBehaviour* taken = nullptr;
    int initialised = 0;

    // Forgets both animals, since a visitor can come out of its pool more than once. The count of
    // calls is kept across uses.
    void Initialise(AnimalSpawner* s, const Vector3& at) override {
        spawner = s;
        spawnPosition = at;
        carried = nullptr;
        taken = nullptr;
        ++initialised;
        transform()->SetPosition(at);
    }
    void SetPlacePosition(const Vector3& p) override { placePosition = p; }
    void StartDelivering() override { deliveries.push_back(engine::Time::time); }
    // Only notes the animal; it is neither held nor moved, so a test can tell a collector from a
    // visitor that brought one.
    void TakeAnimal(Tarvel::AnimalBehaviour* animal) override { taken = animal; }

    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return carried != nullptr; }
    // Sets both sides of the link: the visitor knows its animal and the animal knows its holder.
    // There is no storage case here, so null is returned.
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override {
        carried = animal;
        animal->SetAnimalHolder(this);
        animal->transform()->SetParent(transform(), true);
        return nullptr;
    }
    // The requested types are ignored; whatever is held is the answer.
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>&) override { return carried; }
    // Clears the record but leaves the animal attached to the visitor's transform, unlike the
    // pick-up notice below.
    void RemoveAnimal(Tarvel::AnimalBehaviour*) override { carried = nullptr; }
    bool IsAnimalPickupAllowed() override { return carried == nullptr; }

    Tarvel::AnimalBehaviour* AnimalBehaviour() override { return carried; }
    // Lets go only of the animal actually held, so a notice about another one changes nothing. The
    // animal's own link to its holder is not touched here; whoever calls this has to clear that.
    void OnAnimalPicked(Tarvel::AnimalBehaviour* animal) override {
        if (carried == animal) {
            animal->transform()->SetParent(nullptr, true);
            carried = nullptr;
        }
    }
};

// The player's carrying side: animals and items, with a capacity for animals.
class FakeCarrier : public engine::Component, public IAnimalCarrying, public IItemCarrying {
public:
    // Limits animals only. Zero makes a carrier that is full from the start, while items have no
    // limit.
    int capacity = 3;
    std::vector<Tarvel::AnimalBehaviour*> animals;
    std::vector<Item::Type> items;

    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return !animals.empty(); }
    // Adds the animal without checking the capacity or moving it. The caller is expected to ask
    // first whether a pick-up is allowed, and the animal's transform stays where it was.
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override {
        animals.push_back(animal);
        return nullptr;
    }
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>&) override {
        // The animal picked up last is handed out first, whatever types are asked for.
        return animals.empty() ? nullptr : animals.back();
    }
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override { std::erase(animals, animal); }
    // With the default of 3, a carrier holding two may take another and one holding three may not.
    bool IsAnimalPickupAllowed() override { return static_cast<int>(animals.size()) < capacity; }

    bool HasItem(Item::Type type) override {
        return std::find(items.begin(), items.end(), type) != items.end();
    }
    ItemStorageCase* AddItem(Item::Type type) override {
        items.push_back(type);
        return nullptr;
    }
    void RemoveItem(Item::Type type) override {
        // Removes one matching item at most: from two soaps one is left, which is how a test sees
        // that a cure used exactly one. A missing item is ignored.
        if (auto it = std::find(items.begin(), items.end(), type); it != items.end()) items.erase(it);
    }
    bool HasFreeSpace() override { return true; }
};

struct FakeTable : IZoneTable {
    // The defaults describe a free table: open, empty and idle. Tests flip these flags directly.
    bool opened = true, placed = false, busy = false;
    bool IsOpened() const override { return opened; }
    bool IsAnimalPlaced() const override { return placed; }
    bool IsBusy() const override { return busy; }
};

class FakeTableArea : public engine::Component, public IZoneTableArea, public IZoneContent {
public:
    std::vector<FakeTable> tables;
    int TablesAmount() const override { return static_cast<int>(tables.size()); }
    IZoneTable* TableAt(int i) const override {
        // The interface hands out a changeable table from a const method, hence the cast. The
        // pointer leads into the vector, so resizing it makes earlier pointers invalid, and the
        // index must be below the table amount.
        return const_cast<FakeTable*>(&tables[static_cast<std::size_t>(i)]);
    }
    void Initialise(Zone*) override {}
};

// A table as the animal on it sees it.
class FakeAnimalTable : public engine::Component, public IAnimalTable {
public:
    // Gets one entry per cure, so curing the same animal twice would show as a second entry.
    std::vector<engine::Transform*> curedBy;
    engine::Transform* Transform() const override { return transform(); }
    void OnAnimalCured(engine::Transform* character) override { curedBy.push_back(character); }
};

class MoneyProbe : public engine::Component, public IZoneMoneyStack {
public:
    int money = 0;
    void Initialise(Zone*) override {}
    // Adds up all payments, so a reward paid twice shows as 20 instead of 10.
    void AddMoney(int amount) override { money += amount; }
    int CollectedMoney() const override { return money; }
};

class AnimalFixture : public LevelFixture {
protected:
    // Also written into the pick-up upgrade below, so the game's timer and the waits in the tests
    // stay in step.
    static constexpr float kPickUpDuration = 1.0f;
    static constexpr Vector3 kSpawnerAt{20.0f, 0.0f, 20.0f};
    // About 42 units from the spawner, far outside the reach of a cat's trigger, so moving a
    // carrier here always counts as leaving.
    static constexpr Vector3 kFarAway{-10.0f, 0.0f, -10.0f};

    void SetUp() override {
        LevelFixture::SetUp();
        FakeVisitor::deliveries.clear();
        ParticlesController::Clear();
        // Keeps the text of each message so that tests can count warnings. The callback holds this
        // fixture, so it must be removed before the fixture goes away.
        logToken = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
        // Templates are recipes run on an object's root, so the parts are wired together here.
        // With a trigger radius of 1.0 and a carrier radius of 0.3, the two touch when their
        // centres are less than 1.3 apart.
        engine::Templates::Register("Test Cat", [](GameObject& root) {
            auto* trigger = root.AddComponent<engine::SphereCollider>();
            trigger->radius = 1.0f;
            trigger->isTrigger = true;
            root.AddComponent<engine::NavMeshAgent>()->stoppingDistance = 0.3f;
            GameObject* model = GameObject::Create("Model", root.transform());
            auto* animator = model->AddComponent<engine::Animator>();
            auto* animal = root.AddComponent<AnimalBehaviour>();
            animal->animalAnimator = animator;
            // Any component that can be switched on and off will do as the outline; a collider
            // stands in for it.
            animal->outline =
                GameObject::Create("Outline", root.transform())->AddComponent<engine::SphereCollider>();
        });
        engine::Templates::Register("Test Visitor",
                                    [](GameObject& root) { root.AddComponent<FakeVisitor>(); });
        engine::Templates::Register("Indicator",
                                    [](GameObject& root) { root.AddComponent<WaitingIndicatorBehaviour>(); });
        engine::Templates::Register("Item Indicator",
                                    [](GameObject& root) { root.AddComponent<ItemIndicatorBehaviour>(); });
        engine::Templates::Register("Soap Model", [](GameObject&) {});
        engine::Templates::Register("Look", [](GameObject& root) { root.AddComponent<SicknessBehaviour>(); });
        engine::Templates::Register("Ice Look", [](GameObject& root) {
            auto* ice = root.AddComponent<IceSicknessBehaviour>();
            ice->iceObject = GameObject::Create("Ice", root.transform());
            // The ice starts hidden, so it shows only once something switches it on.
            ice->iceObject->SetActive(false);
        });
        // Only stored here. It runs later with the game controller, and so sees the fixture as it
        // is at that moment.
        editMain = [this](GameController& game) {
            LevelSystem::LevelController& levels = *game.levelController;
            Animal cat;
            cat.animalType = Animal::Type::Cat_01;
            cat.templateObject = "Test Cat";
            // The base height in a carried stack. A look that adds 0.4 brings the total to 1.4,
            // and without a look it is 1.0 again.
            cat.carryingHeight = 1.0f;
            cat.rewardAmount = 10;
            levels.animalsDatabase.animals = {cat};
            levels.animalsDatabase.visitorTemplates = {"Test Visitor"};
            levels.waitingIndicatorObject = "Indicator";
            Sickness dirt;
            dirt.sicknessType = SicknessType::Dirt;
            dirt.requiredItem = Item::Type::Soap;
            dirt.sicknessBehavioursOverride = {{Animal::Type::Cat_01, {"Look"}, nullptr}};
            Sickness fever;
            fever.sicknessType = SicknessType::Temperature;
            fever.requiredItem = Item::Type::Pill;
            // The frozen look comes from this template choice: the fever maps the cat to the ice
            // look, while dirt maps it to the plain one.
            fever.sicknessBehavioursOverride = {{Animal::Type::Cat_01, {"Ice Look"}, nullptr}};
            levels.sicknessDatabase.sicknesses = {dirt, fever};

            auto* items = game.gameObject()->AddComponent<ItemController>();
            Item soap;
            soap.itemType = Item::Type::Soap;
            soap.model = "Soap Model";
            items->itemsDatabase.items = {soap};
            items->indicatorObject = "Item Indicator";
            game.itemController = items;

            auto* upgrades = game.gameObject()->AddComponent<Upgrades::UpgradesController>();
            auto pickUp = std::make_shared<Upgrades::PickUpSpeedUpgrade>();
            pickUp->upgradeType = UpgradeType::PlayerPickUpTime;
            // A single upgrade level, so there is just one pick-up duration for the timers to use.
            pickUp->upgrades.resize(1);
            pickUp->upgrades[0].itemPickUpDuration = 1.0f;
            pickUp->upgrades[0].animalPickUpDuration = kPickUpDuration;
            upgrades->upgradesDatabase.upgrades = {pickUp};
            game.upgradesController = upgrades;
        };
        // Also only stored here. It fills in the pointers the tests use, so none of them may be
        // read before the level has been built.
        editLevel = [this](LevelSystem::Level& level) {
            Zone* zone = level.Zones()[0].Get();
            GameObject* s = GameObject::Create("Spawner", zone->transform());
            s->transform()->SetPosition(kSpawnerAt);
            spawner = s->AddComponent<AnimalSpawner>();
            GameObject* door = GameObject::Create("Visitor Door", s->transform());
            // The door ends up at (20, 0, 14), six units from the spawner, so arriving visitors do
            // not appear on top of the waiting animals.
            door->transform()->SetPosition(kSpawnerAt + Vector3(0.0f, 0.0f, -6.0f));
            spawner->spawnPoint = door->transform();
            spawner->spawnRadius = 1.0f;
            spawner->spawnZoneCenter = {0.0f, 0.0f, 1.0f};
            spawner->spawnZoneSize = {2.0f, 5.0f, 1.0f};
            spawner->walkingZoneCenter = {0.0f, 0.0f, 0.0f};
            spawner->walkingZoneSize = {3.0f, 5.0f, 3.0f};
            spawner->spawnTypes = {{Animal::Type::Cat_01, SicknessType::Dirt}};
            // The spawner exists either way and can be used directly; the switch decides only
            // whether the zone knows about it.
            if (attachSpawner) zone->animalSpawner = spawner;
            tables = GameObject::Create("Tables", zone->transform())->AddComponent<FakeTableArea>();
            // Sized before the area is handed to the zone, so table pointers taken later stay
            // valid as long as no test resizes it.
            tables->tables.resize(static_cast<std::size_t>(freeTables));
            zone->tableZones.emplace_back(tables);
            money = zone->gameObject()->AddComponent<MoneyProbe>();
            zone->moneyStackBehaviour = money;
        };
    }
    void TearDown() override {
        // Unsubscribes first, so messages sent while the level is taken down no longer reach this
        // fixture.
        engine::Log::MessageReceived().Remove(logToken);
        ParticlesController::Clear();
        LevelFixture::TearDown();
    }

    // Goes through the spawner, so it works only once the level hook has created one.
    Zone* TheZone() const { return spawner->Zone(); }

    // A carrier tagged "Player" standing far from everything.
    FakeCarrier* MakeCarrier() {
        GameObject* body = GameObject::Create("Carrier");
        body->SetTag("Player");
        body->transform()->SetPosition(kFarAway);
        body->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        auto* rigidbody = body->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body stays exactly where a test puts it, while still
        // having the rigidbody and collider that trigger contacts need.
        rigidbody->isKinematic = true;
        rigidbody->useGravity = false;
        return body->AddComponent<FakeCarrier>();
    }
    // Jumps straight to the spot instead of following a path. The two frames let the trigger
    // notice the arrival or departure, so tests can check its effect right after the call.
    void WalkTo(engine::Component* who, const Vector3& at) {
        who->transform()->SetPosition(at);
        Frames(2);
    }

    // A cat sent by the spawner and put down by its visitor at once, waiting in the zone.
    AnimalBehaviour* WaitingCat(SicknessType sickness = SicknessType::Dirt) {
        IAnimalVisitor* visitor = spawner->SpawnVisitorWithRandomAnimal(Animal::Type::Cat_01, sickness);
        auto* fake = dynamic_cast<FakeVisitor*>(visitor);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the null return follows separately.
        EXPECT_NE(fake, nullptr);
        if (!fake) return nullptr;
        AnimalBehaviour* cat = fake->carried;
        // The visitor lets go first and the cat's holder is cleared next, so the move that follows
        // is not tied to the visitor. The cat is told it is on the ground only once it stands at
        // the spawner.
        fake->OnAnimalPicked(cat);
        cat->SetAnimalHolder(nullptr);
        cat->transform()->SetPosition(spawner->transform()->Position());
        cat->OnAnimalPlacedOnGround();
        Frames(1);
        return cat;
    }

    int Count(const std::string& text) const {
        // Counts messages equal to the whole text; one that merely contains it is not counted.
        return static_cast<int>(std::count(log.begin(), log.end(), text));
    }

    // Like the table count below, it is read when the level hook runs, so changing it after the
    // hospital has started has no effect.
    bool attachSpawner = false;
    int freeTables = 10;
    AnimalSpawner* spawner = nullptr;
    FakeTableArea* tables = nullptr;
    MoneyProbe* money = nullptr;
    std::vector<std::string> log;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token logToken = 0;
};

}  // namespace animal_test
