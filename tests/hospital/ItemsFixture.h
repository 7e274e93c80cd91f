/*
 * Gives item tests a world stepped at 0.02 s per frame, a registry filled from templates, and
 * builders for carriers and dispensers. SetUp registers the templates, hooks the log and the
 * carrier-full event, and then initialises the registry, which carriers look up through
 * ItemController's static calls. A test builds its objects, moves a carrier with Walk and lets
 * time pass with Frames or Seconds. It then reads the carrier's items and arrival times, or the
 * recorded log and event times, all on the same engine clock.
 */
#pragma once
// A small hospital for the item tests: an item registry with soap and pills, a carrier body that
// can be walked into trigger volumes, a dispenser built as the level builds one, and a log recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "hospital/core/carrier/AnimalStorageCase.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/carrier/ItemStorageCase.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/ItemIndicatorBehaviour.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace items_test {

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

// A carrier with a fixed capacity that records when each item arrived (engine clock).
class TestCarrier : public engine::Component, public IItemCarrying {
public:
    int capacity = 3;
    // Oldest first. A deque keeps its elements in place when one is appended, so a pointer
    // returned by AddItem outlives later additions; erasing from the middle makes such pointers
    // invalid.
    std::deque<ItemStorageCase> items;
    // Only ever appended to: removing an item leaves its arrival time here.
    std::vector<float> arrivals;

    engine::Transform* Transform() override { return transform(); }
    bool HasItem(Item::Type type) override {
        return std::any_of(items.begin(), items.end(),
                           [type](const ItemStorageCase& c) { return c.itemType == type; });
    }
    // Does not check the capacity; the caller is expected to ask HasFreeSpace first. A type
    // without a record gives null and changes neither list.
    ItemStorageCase* AddItem(Item::Type type) override {
        const Item* item = ItemController::GetItem(type);
        if (!item) {
            return nullptr;
        }
        GameObject* model = item->Pool()->GetPooledObject();
        // The size is read before the new case is added, so the first one gets index 0. There is
        // no holder object here, hence the null.
        items.emplace_back(model, type, item, nullptr, static_cast<int>(items.size()));
        arrivals.push_back(engine::Time::time);
        return &items.back();
    }
    // Searches from the back, so the newest item of the type goes first: with soap, pill, soap,
    // removing soap takes the third. A type that is not carried changes nothing.
    void RemoveItem(Item::Type type) override {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->itemType == type) {
                // Must run before the erase, since it is the case that knows which model to give
                // back to the pool.
                it->Reset();
                // A reverse iterator's base is one element further on, so it is advanced by one
                // first to make the base point at the matched item itself.
                items.erase(std::next(it).base());
                return;
            }
        }
    }
    bool HasFreeSpace() override { return static_cast<int>(items.size()) < capacity; }
};

class ItemsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr Vector3 kOutside{0.0f, 0.0f, -10.0f};
    // The centre of the trigger volumes, which reach 1.5 units each way; kOutside is 10 units off,
    // far clear of a ball of radius 0.4.
    static constexpr Vector3 kInside{0.0f, 0.0f, 0.0f};

    void SetUp() override {
        engine::Time::Reset();
        // The collision matrix and the templates are shared by all tests in the process, so they
        // are reset here and do not depend on what ran before.
        engine::Physics::ResetCollisionMatrix();
        engine::Templates::Clear();
        // The names must match the model names given to MakeItem below and the registry's
        // indicatorObject. The models need no components, so their builders are empty.
        engine::Templates::Register("Soap Model", [](GameObject&) {});
        engine::Templates::Register("Pill Model", [](GameObject&) {});
        engine::Templates::Register("Item Indicator",
                                    [](GameObject& root) { root.AddComponent<ItemIndicatorBehaviour>(); });
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
        fullToken = DispenserBuilding::OnCarrierFull().Add(
            [this](IItemCarrying*) { maxTexts.push_back(engine::Time::time); });
        // A shared setting rather than one of a single dispenser, so it is set anew for each test.
        DispenserBuilding::SetItemPickUpDuration(0.5f);

        registry = GameObject::Create("Item Controller")->AddComponent<ItemController>();
        registry->itemsDatabase.items = {MakeItem(Item::Type::Soap, "Soap Model", "soap"),
                                         MakeItem(Item::Type::Pill, "Pill Model", "pill")};
        registry->indicatorObject = "Item Indicator";
        // Comes last, once the database and the indicator name are filled in.
        registry->Initialise();
    }
    // Both handlers capture this fixture and write to its vectors, so they have to go before it is
    // destroyed. The world is the first data member and dies after those vectors; a message logged
    // during its destruction must find no handler.
    void TearDown() override {
        DispenserBuilding::OnCarrierFull().Remove(fullToken);
        engine::Log::MessageReceived().Remove(token);
        engine::Templates::Clear();
    }

    static Item MakeItem(Item::Type type, const char* model, const char* icon) {
        Item item;
        item.itemType = type;
        item.model = model;
        item.icon = icon;
        item.modelHeight = 0.4f;
        return item;
    }

    // A carrier body tagged "Player": a kinematic ball that the test moves by its transform.
    TestCarrier* MakePlayer(int capacity, Vector3 at = kOutside, const char* tag = "Player") {
        GameObject* body = GameObject::Create("Player");
        body->SetTag(tag);
        body->transform()->SetPosition(at);
        body->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        auto* rigidbody = body->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body stays where the test puts it, while still taking
        // part in trigger contacts.
        rigidbody->isKinematic = true;
        rigidbody->useGravity = false;
        auto* carrier = body->AddComponent<TestCarrier>();
        carrier->capacity = capacity;
        return carrier;
    }

    // A dispenser as a zone builds it: the machine with a trigger volume, a waiting indicator, a flap
    // and a lock, all set before Initialise.
    DispenserBuilding* MakeDispenser(Item::Type type, bool unlocked = true) {
        GameObject* root = GameObject::Create("Dispenser");
        auto* dispenser = root->AddComponent<DispenserBuilding>();
        GameObject* volume = GameObject::Create("Zone", root->transform());
        // Not moved after creation, so the volume is centred on the dispenser at the origin, where
        // kInside lies.
        volume->AddComponent<engine::BoxCollider>()->size = Vector3(3.0f);
        volume->GetComponent<engine::BoxCollider>()->isTrigger = true;
        dispenser->interactableZoneBehaviour = volume->AddComponent<InteractableZoneBehaviour>();
        dispenser->waitingIndicatorBehaviour = GameObject::Create("Waiting Indicator", root->transform())
                                                   ->AddComponent<WaitingIndicatorBehaviour>();
        dispenser->graphicsObject = GameObject::Create("Machine", root->transform());
        dispenser->lockedObject = GameObject::Create("Lock", root->transform());
        dispenser->rotateTransform = GameObject::Create("Flap", root->transform())->transform();
        dispenser->itemType = type;
        // At 0.02 s per frame the flap times are 10 frames to open and 15 to close.
        dispenser->openTime = 0.2f;
        dispenser->closeTime = 0.3f;
        if (!unlocked) {
            // Done before Initialise, so the dispenser starts out locked instead of being locked
            // afterwards.
            dispenser->SetUnlockState(false);
        }
        dispenser->Initialise();
        return dispenser;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
        }
    }
    // Adding a half rounds to the nearest frame, as the float division may land just below a whole
    // number: 0.24 s gives 12 frames, not 11.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Moves the body and runs the frame whose physics step sees it; returns that frame's engine time.
    float Walk(TestCarrier* carrier, Vector3 to) {
        carrier->transform()->SetPosition(to);
        Frames(1);
        return engine::Time::time;
    }
    // Runs frames until the carrier holds its first item (at most two seconds).
    void UntilFirstItem(TestCarrier* carrier) {
        // 100 frames of 0.02 s make the two seconds. Running out of them is not reported, so the
        // test must check arrivals itself; a carrier that has ever received an item returns at
        // once.
        for (int i = 0; i < 100 && carrier->arrivals.empty(); ++i) {
            Frames(1);
        }
    }
    // Returns the number of matching messages, so a test can also prove that something was logged
    // just once.
    int Logged(std::string_view part) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    engine::World world;
    ItemController* registry = nullptr;
    std::vector<std::string> log;
    // Engine times at which a dispenser reported a full carrier, one entry per event.
    std::vector<float> maxTexts;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
    engine::Event<IItemCarrying*>::Token fullToken = 0;
};

}  // namespace items_test
