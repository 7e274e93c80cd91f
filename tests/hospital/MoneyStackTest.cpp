/*
 * Steps a small world by hand to check how a money stack fills with notes and empties into the
 * wallet. The fixture builds the wallet, the floating texts and a player parked far away; each
 * test then makes a stack, adds money, runs frames and reads the result. Notes are looked at on
 * the stack itself, while arrivals, pickups and sounds are counted through static events. Nothing
 * moves between frames, so a check made straight after a call sees only what that call did at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital/actors/texts/FloatingTextBehaviour.h"
#include "platform/audio/AudioController.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kStackAt{10.0f, 0.0f, 0.0f};
// Far outside the zone: the stack's box reaches 1.5 from its centre, so z from -1.5 to 1.5, and
// the player's sphere has a radius of 0.4.
constexpr Vector3 kOff{0.0f, 0.0f, -20.0f};

class MoneyStackTest : public ::testing::Test {
protected:
    // Five frames fit into the 0.05 s between notes, fine enough to measure that gap.
    static constexpr float kFrame = 0.01f;
    struct Pop {
        std::string text;
        Vector3 at;
    };

    void SetUp() override {
        // Clock, collision matrix and templates are static, so what an earlier test left in them
        // has to go before anything is created.
        engine::Time::Reset();
        engine::Physics::ResetCollisionMatrix();
        engine::Templates::Clear();
        engine::Templates::Register("Note", [](GameObject&) {});
        engine::Templates::Register("Money Text", [](GameObject& root) {
            auto* f = root.AddComponent<FloatingTextBehaviour>();
            // Linked by hand because Pops() reads the shown text through this pointer.
            f->floatingText = root.AddComponent<engine::ui::Text>();
        });
        wallet = GameObject::Create("Currencies")->AddComponent<CurrenciesController>();
        Currency money;
        // The tests read the balance as Currency::Type::Money and count from 0, so they rely on a
        // default Currency being exactly that.
        wallet->currenciesDatabase.currencies = {money};
        wallet->Initialise();
        texts = GameObject::Create("Floating Texts")->AddComponent<FloatingTextController>();
        texts->floatingTextCases = {{FloatingTextStyle::Money, "Money Text", nullptr}};
        texts->Inititalise();

        arrivals = MoneyStackBehaviour::OnNoteArrived().Add([this] { ++arrived; });
        picks = MoneyStackBehaviour::OnMoneyPicked().Add([this](MoneyStackBehaviour*) { ++picked; });
        sounds = engine::AudioController::OnSoundPlayed().Add([this](const engine::AudioClipPtr&) { ++played; });

        player = GameObject::Create("Player");
        player->SetTag("Player");
        player->transform()->SetPosition(kOff);
        player->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        auto* body = player->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the player stays where Walk() puts it instead of falling
        // or being pushed.
        body->isKinematic = true;
        body->useGravity = false;
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture; left subscribed, they would
        // be called after it is gone.
        MoneyStackBehaviour::OnNoteArrived().Remove(arrivals);
        MoneyStackBehaviour::OnMoneyPicked().Remove(picks);
        engine::AudioController::OnSoundPlayed().Remove(sounds);
        engine::Templates::Clear();
    }
    // Template and holders are set before Initialise(). The holders are children named "Slot", so
    // ShownNotes() doesn't take them for notes.
    MoneyStackBehaviour* MakeStack(int slots) {
        GameObject* root = GameObject::Create("Money Stack");
        root->transform()->SetPosition(kStackAt);
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->size = Vector3(3.0f);
        box->isTrigger = true;
        auto* stack = root->AddComponent<MoneyStackBehaviour>();
        stack->moneyTemplate = "Note";
        for (int i = 0; i < slots; ++i) {
            GameObject* slot = GameObject::Create("Slot", root->transform());
            slot->transform()->SetLocalPosition({0, 0.2f * static_cast<float>(i), 0});
            stack->stackElementsHolders.push_back(slot->transform());
        }
        stack->Initialise(nullptr);
        return stack;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 0.3 s is 30 frames even if the float division lands
    // just below 30.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Jumps there, then runs one frame so that physics can notice the new position.
    void Walk(Vector3 to) {
        player->transform()->SetPosition(to);
        Frames(1);
    }
    // Counts active children whose name begins with "Note". Unlike ActiveMoneyElementsAmount(),
    // this still includes notes flying to the player; pooled ones are inactive and drop out.
    int ShownNotes(const MoneyStackBehaviour* stack) const {
        int n = 0;
        for (engine::Transform* child : stack->transform()->Children())
            n += child->gameObject()->Name().rfind("Note", 0) == 0 && child->gameObject()->ActiveSelf();
        return n;
    }
    // A snapshot of the texts on screen now; switched-off ones are skipped.
    std::vector<Pop> Pops() const {
        std::vector<Pop> out;
        for (const auto& o : world.Objects())
            if (auto* f = o->GetComponent<FloatingTextBehaviour>(); f && o->ActiveSelf())
                out.push_back({f->floatingText->text, o->transform()->Position()});
        return out;
    }

    engine::World world;
    CurrenciesController* wallet = nullptr;
    FloatingTextController* texts = nullptr;
    GameObject* player = nullptr;
    int arrived = 0, picked = 0, played = 0;
    engine::Event<>::Token arrivals = 0;
    engine::Event<MoneyStackBehaviour*>::Token picks = 0;
    engine::Event<const engine::AudioClipPtr&>::Token sounds = 0;
};

}  // namespace

// One note per 5 money, at most one per slot; money past the slots still counts.
TEST_F(MoneyStackTest, NotesFollowTheMoneyUpToTheSlots) {
    // 12 money gives 2 notes with 2 left over, and 3 more makes 15, so the remainder counts
    // towards a third. 100 would be 20 notes but stops at 10 slots. 2, 2, 2 and 9 also add up to
    // 15, filling all 3 slots.
    const struct {
        int slots;
        std::vector<int> rewards;
        int notes;
        int collected;
    } cases[] = {
        {10, {12}, 2, 12},    {10, {12, 3}, 3, 15},     {10, {4}, 0, 4},
        {10, {100}, 10, 100}, {3, {2, 2, 2, 9}, 3, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        MoneyStackBehaviour* stack = MakeStack(c.slots);
        for (int r : c.rewards) {
            stack->AddMoney(r);
            // Ten notes at 0.05 s take about half a second, so even the longest fill is over and
            // its last note fully grown.
            Seconds(0.9f);
        }
        EXPECT_FALSE(stack->MoneyAnimationIsPlaying());
        EXPECT_EQ(stack->ActiveMoneyElementsAmount(), c.notes);
        EXPECT_EQ(ShownNotes(stack), c.notes);
        EXPECT_EQ(stack->CollectedMoney(), c.collected);
        for (int i = 0; i < c.notes; ++i) {
            EXPECT_EQ(stack->ActiveMoneyElements()[i]->Position(),
                      stack->stackElementsHolders[i]->Position());
            EXPECT_NEAR(stack->ActiveMoneyElements()[i]->LocalScale().y, 1.5f, 1e-4f);
        }
        // Every case builds at the same spot, so the old stack goes first.
        engine::Destroy(stack->gameObject());
        Frames(1);
    }
}

// Notes appear one every 0.05 s (within a frame), each growing from nothing; money added during
// the fill is shown by the same fill.
TEST_F(MoneyStackTest, NotesAppearOneEveryFiftyMilliseconds) {
    MoneyStackBehaviour* stack = MakeStack(10);
    const float start = engine::Time::time;
    stack->AddMoney(15);
    EXPECT_TRUE(stack->MoneyAnimationIsPlaying());
    // The first note is there before any frame has run; the later ones need time to pass.
    ASSERT_EQ(stack->ActiveMoneyElementsAmount(), 1);
    EXPECT_EQ(stack->ActiveMoneyElements()[0]->LocalScale(), Vector3(0.0f));
    std::vector<float> appeared{0.0f};
    bool added = false;
    float finished = -1.0f;
    while (engine::Time::time - start < 0.5f) {
        Frames(1);
        // 0.07 s lies between the second note (0.05) and the third (0.10), so the fill is surely
        // under way. 15 + 5 makes 20 money, hence four notes.
        if (!added && engine::Time::time - start >= 0.07f) {
            stack->AddMoney(5);
            added = true;
        }
        // Notes that came in the same frame would get equal times and fail the spacing check
        // below.
        while (static_cast<int>(appeared.size()) < stack->ActiveMoneyElementsAmount())
            appeared.push_back(engine::Time::time - start);
        if (finished < 0 && !stack->MoneyAnimationIsPlaying()) finished = engine::Time::time - start;
    }
    ASSERT_EQ(appeared.size(), 4u);
    for (int k = 1; k < 4; ++k) {
        EXPECT_NEAR(appeared[k] - appeared[k - 1], 0.05f, kFrame + 1e-4f) << k;
    }
    // The fill counts as playing for one more interval after its last note, so it ends near 0.20
    // s.
    EXPECT_NEAR(finished - appeared[3], 0.05f, kFrame + 1e-4f);
}

// Standing on the stack collects everything into the wallet once, with a coin sound and a "+N"
// above the stack; the notes fly to the player and go back to the pool.
TEST_F(MoneyStackTest, StandingOnTheStackCollectsEverything) {
    MoneyStackBehaviour* stack = MakeStack(10);
    stack->AddMoney(12);
    // Two notes are done after about 0.1 s; the fill must be over, since it would hold back the
    // collecting.
    Seconds(0.2f);
    Walk(kStackAt);
    Frames(1);
    EXPECT_TRUE(stack->IsPlayerInZone());
    // The full 12, not just the 10 that the two notes stand for.
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 12);
    EXPECT_EQ(stack->CollectedMoney(), 0);
    EXPECT_EQ(stack->ActiveMoneyElementsAmount(), 0);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(picked, 1);
    const auto pops = Pops();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].text, "+12");
    EXPECT_EQ(pops[0].at, kStackAt + MoneyStackBehaviour::kFloatingTextOffset);
    EXPECT_EQ(ShownNotes(stack), 2);  // still flying
    Seconds(1.1f);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(ShownNotes(stack), 0);
    Frames(5);  // staying on an empty stack does nothing more
    EXPECT_EQ(played, 1);
    EXPECT_EQ(picked, 1);

    stack->AddMoney(4);  // no note, yet collected while standing there
    Seconds(0.1f);
    // 12 from before plus 4, without the player leaving and entering again.
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 16);
    EXPECT_EQ(played, 2);
}

// While notes are still appearing nothing is collected; it all comes once the fill has finished.
TEST_F(MoneyStackTest, NothingIsCollectedWhileNotesAppear) {
    MoneyStackBehaviour* stack = MakeStack(10);
    Walk(kStackAt);
    stack->AddMoney(50);
    // 50 money is ten notes, about 0.5 s of filling: 0.3 s is in the middle of it, 0.6 s past its
    // end.
    Seconds(0.3f);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
    EXPECT_EQ(stack->CollectedMoney(), 50);
    Seconds(0.3f);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 50);
}

// A switched-off stack is not collected; switched on under the player it is, at once. Leaving
// clears the player whatever the state.
TEST_F(MoneyStackTest, SwitchedOffStackWaitsAndSwitchingOnUnderThePlayerCollects) {
    MoneyStackBehaviour* stack = MakeStack(10);
    stack->SetActiveState(false);
    // Money added while switched off is kept, and is what the player gets later.
    stack->AddMoney(20);
    Seconds(0.3f);
    Walk(kStackAt);
    Seconds(0.1f);
    // False although the player stands inside the box: a switched-off stack doesn't register the
    // entry.
    EXPECT_FALSE(stack->IsPlayerInZone());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
    stack->SetActiveState(true);
    Frames(1);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 20);
    Walk(kOff);
    Frames(1);
    EXPECT_FALSE(stack->IsPlayerInZone());
    stack->AddMoney(5);
    Seconds(0.2f);
    // The 5 added after leaving stay on the stack, so the wallet keeps its 20.
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 20);
    EXPECT_EQ(stack->CollectedMoney(), 5);
}
