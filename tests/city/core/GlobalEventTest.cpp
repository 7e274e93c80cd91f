/*
 * Checks that event subscriptions follow a component's enabled state and lifetime, and that a
 * singleton reference follows its object. The events and the singleton reference are static and
 * outlive a single test, so the event test clears them at its start and end. Both tests step a
 * frame after Destroy before looking at what is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "city/core/GameData.h"
#include "city/core/GlobalEvent.h"
#include "city/core/Singleton.h"
#include "platform/scene/World.h"

namespace {

// A listener that subscribes while enabled, as the city's panels do.
class OpenListener : public engine::Component {
public:
    std::vector<bool> heard;
    void OnEnable() override {
        // The callback captures this, so it is registered under the same owner that OnDisable
        // removes; otherwise the event could call into a destroyed component.
        GlobalEvent::openGarage.Add([this](bool open) { heard.push_back(open); }, this);
    }
    void OnDisable() override { GlobalEvent::openGarage.RemoveOwner(this); }
};

class Database : public Singleton<Database> {};

}  // namespace

// Of the four openGarage calls, the first comes before the listener exists and the third while it
// is disabled. Hearing the third as well would give {true, false, false}.
TEST(GlobalEvent, ListenersHearOnlyWhileEnabled) {
    engine::World world;
    GlobalEvent::ClearAll();
    GlobalEvent::openGarage.Invoke(true);  // nobody listens: nothing happens

    auto* listener = engine::GameObject::Create("Panel")->AddComponent<OpenListener>();
    GlobalEvent::openGarage.Invoke(true);
    listener->SetEnabled(false);
    GlobalEvent::openGarage.Invoke(false);
    listener->SetEnabled(true);
    GlobalEvent::openGarage.Invoke(false);
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));

    int slot = -1;
    // Added without an owner and holding a reference to a local, this callback has to be dropped
    // by ClearAll before the test returns.
    GlobalEvent::updateClothes.Add([&](int s) { slot = s; });
    GlobalEvent::updateClothes.Invoke(3);
    EXPECT_EQ(slot, 3);

    engine::Destroy(listener->gameObject());
    world.Frame(0.1f);
    EXPECT_TRUE(GlobalEvent::openGarage.Empty());  // a destroyed listener leaves nothing behind
    GlobalEvent::ClearAll();
    EXPECT_TRUE(GlobalEvent::updateClothes.Empty());
    EXPECT_FALSE(GameData::showAds);
}

TEST(Singleton, StoresItselfAtCreationAndReadsNullOnceDestroyed) {
    engine::World world;
    EXPECT_FALSE(Database::instance);
    auto* db = engine::GameObject::Create("CarDataBase")->AddComponent<Database>();
    EXPECT_EQ(Database::instance.Get(), db);
    engine::Destroy(db->gameObject());
    world.Frame(0.1f);
    EXPECT_FALSE(Database::instance);
}
