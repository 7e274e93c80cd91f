/*
 * Checks how zone relays turn physics trigger contacts into calls on a zone object. A recording
 * zone is bound to a relay on a 3 x 3 x 3 trigger box at the origin, a carrier body is moved
 * between kOutside and kInside, and the recorded calls are compared after some frames. Contacts
 * are noticed only when a frame is run, so a move has to be followed by one. Tests that loop over
 * cases build a separate world for each case and step that one instead of the fixture's.
 */
#include <gtest/gtest.h>

#include "hospital/core/items/IInteractableZoneWithTrigger.h"
#include "hospital/core/items/InteractableZoneWithTriggerBehaviour.h"
#include "tests/hospital/ItemsFixture.h"

using namespace items_test;

namespace {
// Writes "enter", "exit" and "activated" with the engine time at which each came.
class ZoneLog : public IInteractableZoneWithTrigger {
public:
    std::vector<std::pair<std::string, float>> calls;
    IItemCarrying* last = nullptr;
    void OnZoneEnter(IItemCarrying* p) override { Note("enter", p); }
    void OnZoneExit(IItemCarrying* p) override { Note("exit", p); }
    void OnZoneTriggerActivated(IItemCarrying* p) override { Note("activated", p); }
    // Drops the times, so tests can compare the order of calls exactly.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, at] : calls) {
            out.push_back(name);
        }
        return out;
    }

private:
    void Note(const char* what, IItemCarrying* p) {
        calls.emplace_back(what, engine::Time::time);
        // Overwritten by each call, exits included, so it names the carrier of the latest call and
        // does not mean that someone is still inside.
        last = p;
    }
};
// Implements only the base interface and so has no activation call, which is what makes the ring
// relay refuse it.
class PlainZone : public IInteractableZone {
public:
    void OnZoneEnter(IItemCarrying*) override {}
    void OnZoneExit(IItemCarrying*) override {}
};

class InteractableZoneTest : public ItemsFixture {
protected:
    // Delay, size and ring are all filled in before Initialise binds the zone. The ring starts at
    // scale 0, the value it must also come back to after an activation or an early exit.
    InteractableZoneWithTriggerBehaviour* MakeRingRelay(ZoneLog* zone) {
        GameObject* volume = GameObject::Create("Ring Zone");
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->size = Vector3(3.0f);
        box->isTrigger = true;
        auto* relay = volume->AddComponent<InteractableZoneWithTriggerBehaviour>();
        // At the fixture's 0.02 s per frame this is 25 frames.
        relay->triggerDelay = 0.5f;
        relay->graphicsActiveSize = 2.0f;
        relay->graphicsTransform = GameObject::Create("Ring", volume->transform())->transform();
        relay->graphicsTransform->SetLocalScale(Vector3(0.0f));
        relay->Initialise(zone);
        return relay;
    }
};
}  // namespace

// The plain relay passes the player's carrier in and out; other tags are ignored.
TEST_F(InteractableZoneTest, PlainRelayForwardsThePlayerOnly) {
    ZoneLog zone;
    GameObject* volume = GameObject::Create("Zone");
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size = Vector3(3.0f);
    box->isTrigger = true;
    volume->AddComponent<InteractableZoneBehaviour>()->Initialise(&zone);
    TestCarrier* player = MakePlayer(3);
    // Starts 2 units to the side of the player; the two balls have radius 0.4, so they do not
    // touch.
    TestCarrier* nurse = MakePlayer(3, kOutside + Vector3(2, 0, 0), "Nurse");
    Frames(2);
    Walk(nurse, kInside);
    Walk(nurse, kOutside);
    EXPECT_TRUE(zone.calls.empty());
    Walk(player, kInside);
    // Standing inside for more frames must not repeat the enter call; the exact list below would
    // show it.
    Frames(5);
    Walk(player, kOutside);
    EXPECT_EQ(zone.Names(), (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(zone.last, player);
}

// A player body with several colliders is one visitor: in with the first, out with the last.
TEST_F(InteractableZoneTest, ABodyWithSeveralCollidersEntersOnce) {
    for (int colliders : {1, 2, 3}) {
        SCOPED_TRACE(colliders);
        // The objects made in this pass belong to this world, and it is gone before the next pass.
        // Walk and Frames step the fixture's own world, so the frames here are run on local
        // directly.
        engine::World local;
        engine::Time::Reset();
        ZoneLog zone;
        GameObject* volume = GameObject::Create("Zone");
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->size = Vector3(3.0f);
        box->isTrigger = true;
        auto* relay = volume->AddComponent<InteractableZoneBehaviour>();
        relay->Initialise(&zone);
        TestCarrier* player = MakePlayer(3);
        // Starts at 1 because the body's own sphere is the first collider. With three colliders
        // the extra boxes sit at z 0.3 and 0.6; the farther one reaches 0.85, still within the
        // zone's half size of 1.5.
        for (int i = 1; i < colliders; ++i) {
            GameObject* part = GameObject::Create("Part", player->transform());
            part->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.3f * i));
            part->AddComponent<engine::BoxCollider>()->size = Vector3(0.5f);
        }
        local.Frame(kFrame);
        player->transform()->SetPosition(kInside);
        local.Frame(kFrame);
        // The relay remembers its visitor between enter and exit, and must forget it once the last
        // collider is out.
        EXPECT_EQ(relay->PlayerInside(), player);
        player->transform()->SetPosition(kOutside);
        local.Frame(kFrame);
        EXPECT_EQ(zone.Names(), (std::vector<std::string>{"enter", "exit"}));
        EXPECT_EQ(relay->PlayerInside(), nullptr);
    }
}

// The ring relay activates after the player has stood in for the trigger delay, with the ring full
// grown and then reset; leaving early cancels it and shrinks the ring at once.
TEST_F(InteractableZoneTest, RingRelayActivatesAfterTheDelayUnlessLeftEarly) {
    const struct {
        const char* name;
        float stay;
        std::vector<std::string> calls;
    } cases[] = {
        {"stays", 0.8f, {"enter", "activated"}},
        {"leaves early", 0.3f, {"enter", "exit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World local;
        engine::Time::Reset();
        ZoneLog zone;
        auto* relay = MakeRingRelay(&zone);
        TestCarrier* player = MakePlayer(3);
        local.Frame(kFrame);
        player->transform()->SetPosition(kInside);
        local.Frame(kFrame);
        const float entered = engine::Time::time;
        // A stay of 0.8 s gives 40 frames, past the 25 of the delay; 0.3 s gives 15, which is
        // short of it.
        for (int i = 0; i < static_cast<int>(c.stay / kFrame); ++i) {
            local.Frame(kFrame);
            // One call means that the player has entered and the activation is still pending.
            // After it the ring is back at 0, so the growth checks would no longer hold.
            if (zone.calls.size() == 1) {
                const float s = relay->graphicsTransform->LocalScale().x;
                EXPECT_GT(s, 0.0f);
                EXPECT_LE(s, 2.0f);
            }
        }
        if (c.calls.back() == "exit") {
            player->transform()->SetPosition(kOutside);
            // 40 frames are 0.8 s, longer than the whole delay, so an activation that had survived
            // the exit would show up in the list.
            for (int i = 0; i < 40; ++i) {
                local.Frame(kFrame);
            }
        }
        EXPECT_EQ(zone.Names(), c.calls);
        EXPECT_EQ(relay->graphicsTransform->LocalScale(), Vector3(0.0f));
        if (c.calls.back() == "activated") {
            // Time moves in whole frames, so the activation may be off by one frame; the extra
            // 0.001 absorbs float rounding.
            EXPECT_NEAR(zone.calls.back().second - entered, relay->triggerDelay, kFrame + 0.001f);
            EXPECT_EQ(zone.last, player);
        }
    }
}

// Pointed at an object without a trigger action, the ring relay logs and stays unbound.
TEST_F(InteractableZoneTest, RingRelayRefusesAPlainObject) {
    ZoneLog zone;
    auto* relay = MakeRingRelay(&zone);
    EXPECT_EQ(relay->InteractableZone(), &zone);
    PlainZone plain;
    // A refused object also clears the earlier binding; the relay does not keep the old zone.
    relay->Initialise(&plain);
    EXPECT_EQ(relay->InteractableZone(), nullptr);
    EXPECT_EQ(Logged("needs an object with a trigger action"), 1);
    // Null unbinds without a message, so the count stays at 1.
    relay->Initialise(nullptr);
    EXPECT_EQ(Logged("needs an object with a trigger action"), 1);
    TestCarrier* player = MakePlayer(3);
    Frames(2);
    Walk(player, kInside);
    // Twice the trigger delay, enough for an activation to arrive if the first zone were still
    // bound.
    Seconds(1.0f);
    EXPECT_TRUE(zone.calls.empty());
}
