/*
 * Builds the shared scene and helpers on which tests of visitors, nurses and animals stand. SetUp
 * first registers templates under string names, then builds the floor, zone and data records, and
 * finally runs frames until the navigation mesh is ready. The helper methods instantiate those
 * templates by name and initialise the results against the same zone, spawner and sickness, so
 * they work only after SetUp has finished. Tests then advance the world with RunUntil and read
 * progress through StateOf and the money counters.
 */
#pragma once
// A small ward for the visitor and nurse tests: a walkable floor with its navigation mesh, a zone
// with a spawner (that never spawns by itself), a money stack that counts, soap and pill items,
// sick cats made from a real animal template, tables in one table area, and a log recorder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/actors/nurses/NurseBehaviour.h"
#include "hospital/actors/nurses/NurseStateMachineController.h"
#include "hospital/actors/visitors/VisitorAnimatorCallbackHandler.h"
#include "hospital/actors/visitors/VisitorBehaviour.h"
#include "hospital/actors/visitors/VisitorStateMachineController.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/sickness/Sickness.h"
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/IZoneContent.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshController.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/hospital/ItemsFixture.h"

namespace carers_test {

using namespace Tarvel;
using items_test::TestCarrier;
using engine::GameObject;
using engine::Vector3;

// Takes the zone's money stack slot and keeps plain numbers, so a test can read what was paid
// without any money objects in the scene. Initialise ignores the zone because the totals need
// nothing from it.
class MoneyStackProbe : public engine::Component, public IZoneMoneyStack {
public:
    int money = 0;
    // Counts calls, not money: two payments of 10 give money 20 and added 2, while a single
    // payment of 20 would give added 1.
    int added = 0;
    void Initialise(Zone*) override {}
    void AddMoney(int amount) override {
        money += amount;
        ++added;
    }
    int CollectedMoney() const override { return money; }
};

class CarersFixture : public items_test::ItemsFixture {
protected:
    static constexpr float kAnimalHeight = 1.0f;
    // Goes into both cat records, so expected sums can be written as multiples of it.
    static constexpr int kReward = 10;

    // The base fixture comes first and the mesh build last, since the build needs the floor in
    // place and runs frames on the finished scene.
    void SetUp() override {
        ItemsFixture::SetUp();
        // A fixed seed makes random draws start from the same sequence in each test.
        engine::Random::InitState(7);
        ParticlesController::Clear();
        engine::Templates::Register("Heart", [](GameObject& root) {
            root.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        });
        heartHash = ParticlesController::RegisterParticle("Heart", "Heart");
        // The name is repeated in the sickness overrides further down; change both together.
        engine::Templates::Register("Dirt Look", [](GameObject& root) { root.AddComponent<SicknessBehaviour>(); });
        RegisterCat();
        RegisterPeople();

        GameObject* level = GameObject::Create("Level");
        auto* surface = level->AddComponent<engine::NavMeshSurface>();
        GameObject* floor = GameObject::Create("Floor", level->transform());
        // The box is 0.2 high and centred at -0.1, so its top lies at -0.1 + 0.1 = 0. Actors and
        // tables placed at y 0 therefore stand on the surface. With a size of 60 it reaches from
        // -30 to 30 in x and z, and test positions have to stay inside that.
        floor->transform()->SetPosition(Vector3(0.0f, -0.1f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size = Vector3(60.0f, 0.2f, 60.0f);

        GameObject* zoneObject = GameObject::Create("Zone");
        zone = zoneObject->AddComponent<Zone>();
        stack = zoneObject->AddComponent<MoneyStackProbe>();
        // The same probe is kept in stack, which lets tests read what the zone's stack received.
        zone->moneyStackBehaviour = stack;
        idlePoint = GameObject::Create("Nurse Idle", zoneObject->transform());
        idlePoint->transform()->SetPosition(Vector3(0.0f, 0.0f, -8.0f));
        zone->nurseIdlePoint = idlePoint->transform();
        zone->nurseIdleZone = {1.0f, 1.0f};
        spawner = GameObject::Create("Spawner", zoneObject->transform())->AddComponent<AnimalSpawner>();
        // Centred 14 units in z from the nurse idle point at -8, so the spawner's walking area and
        // the nurse's resting place don't overlap.
        spawner->walkingZoneCenter = Vector3(0.0f, 0.0f, 6.0f);
        spawner->walkingZoneSize = Vector3(2.0f, 0.0f, 2.0f);
        zone->animalSpawner = spawner;

        cat.animalType = Animal::Type::Cat_01;
        cat.templateObject = "Test Cat";
        cat.carryingHeight = kAnimalHeight;
        cat.rewardAmount = kReward;
        // Copied after the fields of cat are filled in, so the two records differ only in type. A
        // field set on cat below this line would not reach otherCat.
        otherCat = cat;
        otherCat.animalType = Animal::Type::Cat_02;
        dirt.sicknessType = SicknessType::Dirt;
        dirt.requiredItem = Item::Type::Soap;
        // MakeCat gives this sickness to whichever record it is passed, so both cat types have an
        // entry. A test that adds a third type should add its entry as well.
        dirt.sicknessBehavioursOverride = {{Animal::Type::Cat_01, {"Dirt Look"}, nullptr},
                                           {Animal::Type::Cat_02, {"Dirt Look"}, nullptr}};
        dirt.Initialise();

        engine::NavMeshController::SetNavMeshSurface(surface);
        bool built = false;
        // The mesh may be finished in a later frame, so the loop keeps the world running until the
        // callback sets the flag, for at most 300 frames. If it never does, the fatal assertion
        // ends SetUp and the test body is not run.
        engine::NavMeshController::CalculateNavMesh([&] { built = true; });
        for (int i = 0; i < 300 && !built; ++i) Frames(1);
        ASSERT_TRUE(built);
    }
    // Undoes this fixture's part before the base's, the reverse of SetUp.
    void TearDown() override {
        ParticlesController::Clear();
        ItemsFixture::TearDown();
    }

    // Builds a fresh controller per call, shared in layout by visitors and nurses. It is static
    // because the template lambdas call it without a fixture object.
    static std::shared_ptr<engine::AnimatorController> PersonController() {
        using C = engine::AnimatorController;
        using P = engine::AnimatorControllerParameterType;
        auto c = std::make_shared<C>();
        c->AddParameter("Run", P::Bool);
        c->AddParameter("Pick", P::Trigger);
        c->AddParameter("Idle", P::Trigger);
        c->AddParameter("Movement Speed", P::Float);
        c->AddParameter("Movement Multiplier", P::Float);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 1.0f, true);
        const int pick = c->AddState(0, "Pick", kPickLength, false);
        // Using the handler's own constant keeps the event name equal to the one the receiver
        // knows. The visitor template puts that handler on the animated child.
        c->AddEvent(0, pick, kPickEventTime, VisitorAnimatorCallbackHandler::kAnimalPlacedEvent);
        c->AddTransition(0, "", "Pick", {C::If("Pick")}, 0.0f);
        // Has no conditions, so Pick returns to Idle by itself once the clip has played through.
        c->AddExitTransition(0, "Pick", "Idle", 1.0f, {}, 0.0f);
        c->AddLayer("Hands", 0.0f);
        c->AddState(1, "Hold", 1.0f, true);
        return c;
    }
    static constexpr float kPickLength = 0.8f;
    // Has to fall inside the Pick clip, or the return to Idle would come before the event.
    static constexpr float kPickEventTime = 0.4f;

    // People as the content builds them: agent, trigger volume, animator on a child with the
    // callback handler, arms' container in front.
    void RegisterPeople() {
        // Adds what both kinds of people share and returns the animated child, so each template
        // can attach its extras there. The templates capture this lambda by value because they run
        // long after RegisterPeople has returned.
        auto person = [](GameObject& root, float speed) {
            auto* agent = root.AddComponent<engine::NavMeshAgent>();
            agent->speed = speed;
            agent->acceleration = 20.0f;
            agent->angularSpeed = 720.0f;
            // An agent may halt up to this far from its destination, so position checks need at
            // least that much tolerance.
            agent->stoppingDistance = 0.5f;
            agent->radius = 0.4f;
            GameObject* graphics = GameObject::Create("Graphics", root.transform());
            graphics->AddComponent<engine::Animator>()->SetController(PersonController());
            // Both templates look this child up by name, so it must stay a direct child called
            // Container.
            GameObject* container = GameObject::Create("Container", root.transform());
            container->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.5f));
            return graphics;
        };
        engine::Templates::Register("Test Visitor", [person](GameObject& root) {
            root.SetTag("Visitor");
            GameObject* graphics = person(root, 4.0f);
            graphics->AddComponent<VisitorAnimatorCallbackHandler>();
            auto* trigger = root.AddComponent<engine::SphereCollider>();
            trigger->radius = 1.5f;
            trigger->isTrigger = true;
            auto* visitor = root.AddComponent<VisitorBehaviour>();
            visitor->visitorAnimator = graphics->GetComponent<engine::Animator>();
            visitor->carryingContainer = root.transform()->Find("Container");
        });
        engine::Templates::Register("Test Nurse", [person](GameObject& root) {
            root.SetTag("Nurse");
            GameObject* graphics = person(root, 4.0f);
            auto* capsule = root.AddComponent<engine::CapsuleCollider>();
            capsule->radius = 0.4f;
            capsule->height = 1.8f;
            capsule->isTrigger = true;
            auto* body = root.AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, so the agent moves the nurse and physics doesn't push
            // or drop it.
            body->isKinematic = true;
            body->useGravity = false;
            auto* nurse = root.AddComponent<NurseBehaviour>();
            nurse->visitorAnimator = graphics->GetComponent<engine::Animator>();
            nurse->carryingContainer = root.transform()->Find("Container");
        });
    }

    static void RegisterCat() {
        engine::Templates::Register("Test Cat", [](GameObject& root) {
            auto* agent = root.AddComponent<engine::NavMeshAgent>();
            agent->speed = 1.8f;
            agent->stoppingDistance = 0.3f;
            agent->radius = 0.3f;
            root.AddComponent<engine::SphereCollider>()->radius = 0.5f;
            root.GetComponent<engine::SphereCollider>()->isTrigger = true;
            root.AddComponent<AnimalBehaviour>();
        });
    }

    // A sick cat as the spawner makes one: initialised for the zone, with its sickness, active.
    AnimalBehaviour* MakeCat(const Vector3& at, const Animal* record = nullptr) {
        GameObject* go = engine::Instantiate(engine::Template("Test Cat"));
        go->transform()->SetPosition(at);
        auto* animal = go->GetComponent<AnimalBehaviour>();
        // Without a record the cat is a Cat_01; pass the address of otherCat to get a Cat_02.
        animal->Initialise(record ? record : &cat, zone, spawner);
        animal->SetSickness(&dirt);
        return animal;
    }
    // A cat already put down by its visitor, waiting (and listed) in the zone.
    AnimalBehaviour* MakeWaitingCat(const Vector3& at, const Animal* record = nullptr) {
        AnimalBehaviour* animal = MakeCat(at, record);
        // Listed before it is put down, the same order as in SendDelivery, where the cat is on the
        // list while still being carried.
        zone->AddWaitingAnimal(animal);
        animal->OnAnimalPlacedOnGround();
        return animal;
    }

    VisitorBehaviour* MakeVisitor(const Vector3& at) {
        GameObject* go = engine::Instantiate(engine::Template("Test Visitor"));
        auto* visitor = go->GetComponent<VisitorBehaviour>();
        visitor->Initialise(spawner, at);
        return visitor;
    }
    // The spawner's delivery: a visitor with a sick cat in its arms, the cat on the waiting list.
    VisitorBehaviour* SendDelivery(const Vector3& from, const Vector3& place, AnimalBehaviour** carried) {
        VisitorBehaviour* visitor = MakeVisitor(from);
        AnimalBehaviour* animal = MakeCat(from);
        visitor->CarryAnimal(animal);
        visitor->SetPlacePosition(place);
        zone->AddWaitingAnimal(animal);
        // Comes last, once the visitor has both its cat and the place to put it.
        visitor->StartDelivering();
        *carried = animal;
        return visitor;
    }

    NurseBehaviour* HireNurse() {
        GameObject* go = engine::Instantiate(engine::Template("Test Nurse"));
        go->transform()->SetPosition(zone->GetNurseSpawnPosition());
        auto* nurse = go->GetComponent<NurseBehaviour>();
        nurse->Initialise(zone);
        return nurse;
    }

    // One open table area with open tables at the given spots, each taking the given animal types.
    struct TablePlan {
        Vector3 at;
        std::vector<Animal::Type> allowed;
    };
    // The returned pointers follow the order of the plans, so tables[i] belongs to plans[i]. Each
    // call adds a further area to the zone.
    std::vector<TableBehaviour*> MakeTables(const std::vector<TablePlan>& plans) {
        GameObject* areaObject = GameObject::Create("Table Area", zone->transform());
        auto* area = areaObject->AddComponent<TableZoneBehaviour>();
        area->isPermanentOpened = true;
        std::vector<TableBehaviour*> tables;
        for (const TablePlan& plan : plans) {
            GameObject* t = GameObject::Create("Table", areaObject->transform());
            t->transform()->SetPosition(plan.at);
            auto* table = t->AddComponent<TableBehaviour>();
            table->isPermanentOpened = true;
            table->allowedAnimalTypes = plan.allowed;
            table->graphicsObject = GameObject::Create("Model", t->transform());
            tables.push_back(table);
            area->tableBehaviours.emplace_back(table);
        }
        zone->tableZones.emplace_back(area);
        // Runs after the loop, so the area already holds its full list of tables when it is
        // initialised.
        area->Initialise(zone);
        return tables;
    }

    static NurseState StateOf(NurseBehaviour* nurse) { return nurse->StateMachine()->CurrentState(); }
    static VisitorState StateOf(VisitorBehaviour* visitor) { return visitor->StateMachine()->CurrentState(); }
    static AnimalState StateOf(AnimalBehaviour* animal) {
        return animal->AnimalStateMachineController()->CurrentState();
    }
    // Runs frames until done() holds or the time runs out; false when it never held.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The division is cut down to whole frames: if kFrame were 0.1, 0.25 seconds would give 2.
        // The condition is tested after each frame, so one that already holds still costs a frame,
        // and a time shorter than one frame returns false without testing it.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    Zone* zone = nullptr;
    MoneyStackProbe* stack = nullptr;
    AnimalSpawner* spawner = nullptr;
    GameObject* idlePoint = nullptr;
    // Actors are given the addresses of these records, and as fixture members they outlive
    // TearDown.
    Animal cat, otherCat;
    Sickness dirt;
    int heartHash = 0;
};

}  // namespace carers_test
