// The bot's choice of target, its steering through the floating joystick, and the balance report
// with its chart, each against the real event sources and input path.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/autoplay/AutoplayBot.h"
#include "hospital/autoplay/AutoplayPlanner.h"
#include "hospital/autoplay/BalanceChart.h"
#include "hospital/autoplay/BalanceReport.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "tests/hospital/HudFixture.h"

namespace {

using namespace Tarvel;
using namespace Tarvel::Autoplay;
using namespace engine;
using engine::Vector3;
using engine::Time;

// ---- choosing the next target ----

Target T(TargetKind kind, float distance, Item::Type item = Item::Type::None, int price = 0, int rank = 0) {
    // Sets what the planner's choice depends on. Position and key keep their defaults, so the
    // steering and detour tests fill those in themselves.
    Target t;
    t.kind = kind;
    t.distance = distance;
    t.item = item;
    t.price = price;
    t.rank = rank;
    return t;
}

// One row of the planner's table. The expected index counts in the order the row lists its
// targets, so reordering a row means changing the index as well.
struct PlanCase {
    const char* what;
    PlayerView player;
    std::vector<Target> targets;
    int expected;  // index, or -1 for none
};

// Checks the order of preference through rows in which a tempting target, often a nearer or
// cheaper one, loses to the one the rule prefers.
TEST(AutoplayPlanner, RanksTargetsByWhatTheArmsHoldAndTheWalletCanPay) {
    using K = TargetKind;
    using I = Item::Type;
    // The views build on one another by copying. The ones made from rich can spend 100, those made
    // from empty have nothing, so a row's wallet follows from the view it names.
    PlayerView empty;
    empty.money = 0;
    PlayerView rich = empty;
    rich.money = 100;
    PlayerView withAnimal = rich;
    withAnimal.carryingAnimals = true;
    PlayerView withSoap = rich;
    withSoap.carriedItems = {I::Soap};
    PlayerView fullArms = empty;
    // Room for animals and for items is the default, so these two views each take away one of
    // them.
    fullArms.canTakeAnimal = false;
    PlayerView noItemRoom = empty;
    noItemRoom.hasItemSpace = false;

    // Money is judged stack by stack against what is on sale. With 100 in the wallet and a room at
    // 150, the near stack of 20 makes 120 and falls short, while the farther one of 60 makes 160,
    // so index 6 wins over the patient. Against a room at 500 the same 60 is not enough, and the
    // waiting patient at index 0 comes first.
    const std::vector<PlanCase> cases = {
        {"nothing to do", empty, {}, -1},
        {"a carried animal goes to the nearest free table, before any purchase", withAnimal,
         {T(K::Purchase, 1, I::None, 10), T(K::FreeTable, 9), T(K::FreeTable, 4)}, 2},
        {"a carried animal without a free table waits for money instead", withAnimal,
         {T(K::WaitingAnimal, 1), T(K::MoneyStack, 3)}, 1},
        {"a carried animal with every table taken: fetch what the animals on them need", withAnimal,
         {T(K::MoneyStack, 1), T(K::SickAnimal, 5, I::Pill), T(K::Dispenser, 7, I::Pill)}, 2},
        {"a carried animal with a free table is not put down for an item", withAnimal,
         {T(K::SickAnimal, 5, I::Pill), T(K::Dispenser, 1, I::Pill), T(K::FreeTable, 9)}, 2},
        {"a carried item goes to an animal that needs that item", withSoap,
         {T(K::SickAnimal, 2, I::Pill), T(K::SickAnimal, 8, I::Soap), T(K::Dispenser, 1, I::Pill)}, 1},
        {"empty arms buy the best-ranked purchase they can pay in full", rich,
         {T(K::Purchase, 1, I::None, 50, 2), T(K::Purchase, 9, I::None, 90, 0), T(K::Purchase, 1, I::None, 150, 0),
          T(K::SickAnimal, 1, I::Soap), T(K::Dispenser, 1, I::Soap)},
         1},
        {"items nobody needs do not keep the wallet shut", withSoap,
         {T(K::SickAnimal, 2, I::Pill), T(K::Purchase, 9, I::None, 90, 0)}, 1},
        {"among equal ranks the cheaper purchase wins", rich,
         {T(K::Purchase, 1, I::None, 80, 1), T(K::Purchase, 5, I::None, 30, 1)}, 1},
        {"a purchase beyond the wallet is left for treating animals", empty,
         {T(K::Purchase, 1, I::None, 10), T(K::SickAnimal, 5, I::Injection), T(K::Dispenser, 6, I::Injection)}, 2},
        {"a dispenser only when an animal on a table needs its item", empty,
         {T(K::Dispenser, 1, I::Soap), T(K::SickAnimal, 5, I::Pill), T(K::Dispenser, 7, I::Pill)}, 2},
        {"arms without room for items do not fetch", noItemRoom,
         {T(K::SickAnimal, 5, I::Pill), T(K::Dispenser, 7, I::Pill), T(K::MoneyStack, 9)}, 2},
        {"a waiting patient only while a table is free", empty,
         {T(K::WaitingAnimal, 1), T(K::MoneyStack, 6)}, 1},
        {"items nobody needs do not keep a patient waiting", withSoap,
         {T(K::SickAnimal, 2, I::Pill), T(K::WaitingAnimal, 3), T(K::FreeTable, 6), T(K::MoneyStack, 1)}, 1},
        {"a waiting patient with a free table", empty, {T(K::WaitingAnimal, 3), T(K::FreeTable, 6), T(K::MoneyStack, 1)}, 0},
        {"full arms take no more patients", fullArms,
         {T(K::WaitingAnimal, 3), T(K::FreeTable, 6), T(K::MoneyStack, 1)}, 2},
        {"money last, the nearest stack", empty, {T(K::MoneyStack, 6), T(K::MoneyStack, 2)}, 1},
        {"money that pays for something on sale comes before more patients", rich,
         {T(K::WaitingAnimal, 1), T(K::FreeTable, 2), T(K::SickAnimal, 3, I::Pill), T(K::Dispenser, 1, I::Pill),
          T(K::Purchase, 9, I::None, 150, 0), T(K::MoneyStack, 8, I::None, 20), T(K::MoneyStack, 12, I::None, 60)},
         6},
        {"money that does not yet pay for anything waits behind the patients", rich,
         {T(K::WaitingAnimal, 1), T(K::FreeTable, 2), T(K::Purchase, 9, I::None, 500, 0), T(K::MoneyStack, 8, I::None, 60)},
         0},
        {"a cat in the arms goes to its table before any money", withAnimal,
         {T(K::FreeTable, 9), T(K::Purchase, 9, I::None, 150, 0), T(K::MoneyStack, 1, I::None, 900)}, 0},
        {"a table the wallet pays comes before a cheaper nurse", rich,
         {T(K::Nurse, 1, I::None, 40, AutoplayPlanner::kRankNurse), T(K::Purchase, 9, I::None, 90, 2)}, 1},
        {"a nurse before other things on sale", rich,
         {T(K::Purchase, 1, I::None, 20, AutoplayPlanner::kRankOther), T(K::Nurse, 9, I::None, 60, AutoplayPlanner::kRankNurse)},
         1},
        {"a nurse beyond the wallet is not walked to", empty,
         {T(K::Nurse, 1, I::None, 50, AutoplayPlanner::kRankNurse), T(K::MoneyStack, 9)}, 1},
        {"upgrades wait while a room is on sale, even one the wallet cannot pay", rich,
         {T(K::Upgrade, 0, I::None, 40, AutoplayPlanner::kRankUpgrade), T(K::Purchase, 5, I::None, 400, 0),
          T(K::MoneyStack, 9)},
         2},
        {"with every room bought, nurses before upgrades", rich,
         {T(K::Upgrade, 0, I::None, 40, AutoplayPlanner::kRankUpgrade), T(K::Nurse, 9, I::None, 90, AutoplayPlanner::kRankNurse)},
         1},
        {"the cheapest upgrade first", rich,
         {T(K::Upgrade, 0, I::None, 60, AutoplayPlanner::kRankUpgrade), T(K::Upgrade, 0, I::None, 30, AutoplayPlanner::kRankUpgrade),
          T(K::Upgrade, 0, I::None, 130, AutoplayPlanner::kRankUpgrade)},
         1},
    };
    for (const PlanCase& c : cases) {
        const auto choice = AutoplayPlanner::Choose(c.player, c.targets);
        // An empty choice becomes -1, so rows that expect nothing and rows that expect an index
        // share one comparison. The row's text names it on failure.
        EXPECT_EQ(choice ? static_cast<int>(*choice) : -1, c.expected) << c.what;
    }
}

// ---- going round what would spoil the arms ----

Spoiler Near(float x, float z, float radius, bool patient) {
    // Lies on the ground at height 0. The patient flag decides what it spoils: a patient's area is
    // avoided while carrying wanted items, a dispenser's while carrying patients.
    Spoiler s;
    s.centre = {x, 0.0f, z};
    s.radius = radius;
    s.patient = patient;
    return s;
}

// Every row walks the same straight line, so the spoiler's offset from x = 0 alone decides on
// which side the line passes it.
TEST(AutoplayPlanner, DetoursRoundWhatWouldSpoilTheArmsOnTheWayAndNothingElse) {
    using K = TargetKind;
    // Ten units straight along z. The targets below all lie at its end, and their kind is what
    // changes the outcome.
    const std::vector<Vector3> way = {{0, 0, 0}, {0, 0, 10}};
    Target sick = T(K::SickAnimal, 10, Item::Type::Pill);
    sick.position = {0, 0, 10};
    Target table = T(K::FreeTable, 10);
    table.position = {0, 0, 10};
    Target waiting = T(K::WaitingAnimal, 10);
    waiting.position = {0, 0, 10};
    Target dispenser = T(K::Dispenser, 10, Item::Type::Pill);
    dispenser.position = {0, 0, 10};
    const auto anywhere = [](const Vector3&) { return true; };
    struct Case {
        const char* what;
        Target target;
        // Handed to Detour as its own argument, because holding items is not enough: they count
        // only if somebody needs them.
        bool items;     // carrying wanted items
        bool patients;  // carrying patients
        std::vector<Spoiler> spoilers;
        // Tells whether a point can be walked on. The wall rows refuse one side or both, to force
        // the second side or no detour at all.
        std::function<bool(const Vector3&)> onFloor;
        bool expected;
        float x, z;  // the detour point, when expected
    };
    // The detour point lies beside the spoiler's centre, at its radius plus 0.4, on the side where
    // the line already passes. A centre at x 0.3 with radius 1.5 has the line at x 0 on its lower
    // side, so the point is 0.3 - 1.9 = -1.6; if that is off the floor, 0.3 + 1.9 = 2.2. The
    // dispenser at -0.2 with radius 1.2 has the line on its upper side, which gives -0.2 + 1.6 =
    // 1.4.
    const Case cases[] = {
        {"a patient on the way to a remedy's patient: round it, on the side the way passes", sick, true, false,
         {Near(0.3f, 5, 1.5f, true)}, anywhere, true, 0.3f - 1.9f, 5},
        {"the side the way passes is a wall: the other side", sick, true, false, {Near(0.3f, 5, 1.5f, true)},
         [](const Vector3& p) { return p.x > 0.0f; }, true, 0.3f + 1.9f, 5},
        {"walls on both sides: straight on", sick, true, false, {Near(0.3f, 5, 1.5f, true)},
         [](const Vector3&) { return false; }, false, 0, 0},
        {"the first of two on the way", sick, true, false, {Near(0, 7, 1.0f, true), Near(0, 3, 1.0f, true)}, anywhere,
         true, -1.4f, 3},
        {"a patient beside the way", sick, true, false, {Near(3.0f, 5, 1.5f, true)}, anywhere, false, 0, 0},
        {"items nobody wants are not guarded", sick, false, false, {Near(0, 5, 1.5f, true)}, anywhere, false, 0, 0},
        {"on the way to pick up a patient, patients are not avoided", waiting, true, false,
         {Near(0, 5, 1.5f, true)}, anywhere, false, 0, 0},
        {"a patient lying at the target", sick, true, false, {Near(0, 9.5f, 1.5f, true)}, anywhere, false, 0, 0},
        {"a patient the player already stands in", sick, true, false, {Near(0, 0.5f, 1.5f, true)}, anywhere, false,
         0, 0},
        {"carrying a patient to a table: round a dispenser", table, false, true, {Near(-0.2f, 5, 1.2f, false)},
         anywhere, true, -0.2f + 1.6f, 5},
        {"carrying a patient to a table: patients on the way do no harm", table, false, true,
         {Near(0, 5, 1.5f, true)}, anywhere, false, 0, 0},
        {"carrying a patient to the dispenser itself", dispenser, false, true, {Near(0, 5, 1.2f, false)}, anywhere,
         false, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerView view;
        // The carried items stay empty even in the rows that carry some; Detour learns of them
        // from c.items.
        view.carryingAnimals = c.patients;
        view.spoilers = c.spoilers;
        const auto point = AutoplayPlanner::Detour(way, c.target, view, c.items, c.onFloor);
        // Fatal, so that the coordinates below are never compared for a row whose outcome was
        // already wrong.
        ASSERT_EQ(point.has_value(), c.expected) << c.what;
        // Rows that expect no detour end here; reading a point from the empty optional would be
        // undefined.
        if (!point) continue;
        EXPECT_NEAR(point->x, c.x, 1e-4f) << c.what;
        EXPECT_NEAR(point->z, c.z, 1e-4f) << c.what;
    }
}

// ---- steering through the joystick ----

// Walks its object along the ground by the joystick's input, as the player does.
class StickWalker : public engine::Component {
public:
    // Must be set before the first frame, since Update() uses it unchecked.
    Tarvel::Joystick* stick = nullptr;
    float speed = 4.0f;
    void Update() override {
        const Vector3 in = stick->FormatInput();
        // Scaled by the frame time, so a full tilt covers speed units per second: 4 units in 60
        // frames of a sixtieth each.
        transform()->SetPosition(transform()->Position() + in * speed * Time::deltaTime);
    }
};

// Closes the loop between bot and player: the bot presses the joystick, the walker moves by its
// input, and the bot sees the new position in the next frame. What the bot sees of the level comes
// from offered and seen instead of a running hospital.
class AutoplaySteering : public hudtest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        joystick = MakeJoystick(canvasObject);
        joystick->Initialise();
        player = GameObject::Create("Player");
        walker = player->AddComponent<StickWalker>();
        walker->stick = joystick;
        bot = &world.Get<AutoplayBot>();
        // Reads the member when asked, not when set, and a test can put in another locator to make
        // the player vanish.
        bot->playerLocator = [this] { return player; };
        // Hands out copies of the fixture's fields whenever the bot gathers, so a test changes the
        // world between frames by changing those fields.
        bot->gather = [this](std::vector<Target>& targets, PlayerView& view) {
            targets = offered;
            view = seen;
        };
    }
    FloatingJoystick* joystick = nullptr;
    GameObject* player = nullptr;
    StickWalker* walker = nullptr;
    AutoplayBot* bot = nullptr;
    std::vector<Target> offered;
    PlayerView seen;
};

TEST_F(AutoplaySteering, PressesAndDragsTheJoystickTowardsTheTargetUntilItStandsThere) {
    Target money = T(TargetKind::MoneyStack, 0);
    money.position = {6.0f, 0.0f, -8.0f};
    // The address serves as the target's identity. It stays the same in every copy, so the bot
    // knows the target again after it has moved; the local must outlive the frames.
    money.key = &money;
    offered = {money};
    Frames(3);
    ASSERT_TRUE(bot->CurrentTarget().has_value());
    EXPECT_TRUE(joystick->IsJoysticActive()) << "the bot's finger is on the stick";
    const Vector3 in = joystick->FormatInput();
    // Towards (0.6, -0.8) at full tilt.
    EXPECT_NEAR(in.x, 0.6f, 0.05f);
    EXPECT_NEAR(in.z, -0.8f, 0.05f);
    EXPECT_EQ(touchDowns, 1);
    // Five seconds are ample: 10 units at 4 per second take 2.5.
    Frames(60 * 5);
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), money.position), AutoplayBot::kArriveRadius + 0.05f);
    EXPECT_FALSE(joystick->IsJoysticActive()) << "standing on the target, the finger is lifted";
    EXPECT_EQ(touchDowns, 1) << "one press for the whole walk";
    // The target moves on (a wandering patient): the bot follows.
    offered[0].position = {0.0f, 0.0f, 5.0f};
    Frames(60 * 6);
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), offered[0].position), AutoplayBot::kArriveRadius + 0.05f);
    EXPECT_EQ(bot->GiveUps(), 0);
}

// Start and target share x 7.8, so the direct way would run straight through the neighbouring
// volumes. The approach point makes the bot come in from the side.
TEST_F(AutoplaySteering, EntersADispenserInARowFromTheRoomNotAlongTheRow) {
    // Three volumes along a wall at x 7.8; the pill's is the far one, entered from +x.
    player->transform()->SetPosition({7.8f, 0.0f, 0.0f});
    Target pill = T(TargetKind::Dispenser, 0, Item::Type::Pill);
    pill.position = {7.8f, 0.0f, 5.0f};
    pill.viaApproach = true;
    // Lies 2.5 units out into the room at the pill's own z, so the last stretch crosses no other
    // volume.
    pill.approach = {10.3f, 0.0f, 5.0f};
    pill.key = &pill;
    // Never walked to here, but needed: the planner picks a dispenser only when an animal on a
    // table wants its item.
    Target sick = T(TargetKind::SickAnimal, 0, Item::Type::Pill);
    sick.position = {0.0f, 0.0f, -9.0f};
    sick.key = &sick;
    offered = {pill, sick};
    // The soap's and the injection's volumes (1.2 by 1.4 each), grown by the player's radius.
    int framesInOthers = 0;
    // Looks after every single frame, because a short crossing would leave no trace in the final
    // position.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        const Vector3 at = player->transform()->Position();
        // The box leaves out the start at z 0 and the pill at z 5, so what it counts is time spent
        // in between, along the row.
        if (at.x > 6.75f && at.x < 8.85f && at.z > 1.05f && at.z < 4.75f) ++framesInOthers;
    }
    EXPECT_EQ(framesInOthers, 0) << "kept clear of the soap and injection volumes on the way";
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), pill.position), AutoplayBot::kArriveRadius + 0.05f);
    EXPECT_EQ(bot->GiveUps(), 0);
}

TEST_F(AutoplaySteering, GivesUpATargetItCannotReachAndTakesTheNextOne) {
    walker->speed = 0.0f;  // stuck behind something
    Target far = T(TargetKind::MoneyStack, 0);
    far.position = {0.0f, 0.0f, 30.0f};
    far.key = &far;
    Target near = T(TargetKind::MoneyStack, 0);
    near.position = {3.0f, 0.0f, 0.0f};
    near.key = &near;
    offered = {far};
    // One second more than the bot's patience, which leaves time for choosing the target and
    // starting out.
    Frames(static_cast<int>(60 * (AutoplayBot::kStuckSeconds + 1)));
    EXPECT_EQ(bot->GiveUps(), 1);
    EXPECT_FALSE(bot->CurrentTarget().has_value()) << "the only target is ignored for a while";
    EXPECT_FALSE(joystick->IsJoysticActive());
    // The unreachable target is listed again, and first, so picking the near one shows that it is
    // still being ignored.
    offered = {far, near};
    walker->speed = 4.0f;
    Frames(60 * 3);
    ASSERT_TRUE(bot->CurrentTarget().has_value());
    EXPECT_EQ(bot->CurrentTarget()->key, &near);
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), near.position), AutoplayBot::kArriveRadius + 0.05f);
}

// Contrasts two purchases made without a purchase area: the nurse is paid on arrival at her zone,
// the upgrade from wherever the player stands.
TEST_F(AutoplaySteering, WalksToTheZoneToHireANurseAndBuysAnUpgradeWhereItStands) {
    std::vector<TargetKind> bought;
    // Replaces the real payment. Returning true reports it as paid, which the bot counts; emptying
    // the offer keeps it from buying the same thing again at its next plan.
    bot->buy = [&](const Target& t) {
        bought.push_back(t.kind);
        offered.clear();  // paid: no longer on offer
        return true;
    };
    seen.money = 100;
    Target nurse = T(TargetKind::Nurse, 0, Item::Type::None, 50, AutoplayPlanner::kRankNurse);
    nurse.position = {0.0f, 0.0f, 6.0f};
    nurse.key = &nurse;
    offered = {nurse};
    // Half a second covers at most 2 of the 6 units, so the bot must still be walking and nothing
    // may be bought yet.
    Frames(30);
    EXPECT_TRUE(bought.empty()) << "hired only on arrival";
    EXPECT_TRUE(joystick->IsJoysticActive());
    Frames(60 * 3);
    ASSERT_EQ(bought, std::vector<TargetKind>{TargetKind::Nurse});
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), nurse.position), AutoplayBot::kArriveRadius + 0.05f);
    EXPECT_EQ(bot->Purchases(), 1);

    // Remembered so that a new press during the upgrade would show up as a difference.
    const int presses = touchDowns;
    Target upgrade = T(TargetKind::Upgrade, 0, Item::Type::None, 30, AutoplayPlanner::kRankUpgrade);
    upgrade.position = player->transform()->Position();
    upgrade.key = &upgrade;
    offered = {upgrade};
    Frames(20);
    EXPECT_EQ(bought, (std::vector<TargetKind>{TargetKind::Nurse, TargetKind::Upgrade}));
    EXPECT_EQ(touchDowns, presses) << "no walk for an upgrade";
    EXPECT_EQ(bot->Purchases(), 2);

    // Refused (the money went elsewhere): not counted, and tried again at the next plan.
    bot->buy = [&](const Target& t) {
        bought.push_back(t.kind);
        return false;
    };
    offered = {upgrade};
    Frames(20);
    // Two purchases from before plus at least one refused try. How many more tries fit into 20
    // frames depends on how often the bot plans, so the number is left open.
    EXPECT_GE(bought.size(), 3u);
    EXPECT_EQ(bot->Purchases(), 2);
}

// Alternates failing and waiting to measure the pauses: the first lasts kIgnoreSeconds, the second
// twice that, and arriving brings it back to the first length.
TEST_F(AutoplaySteering, LeavesATargetItKeepsFailingAloneForLongerEachTimeUntilItReachesIt) {
    walker->speed = 0.0f;
    Target far = T(TargetKind::MoneyStack, 0);
    far.position = {0.0f, 0.0f, 30.0f};
    far.key = &far;
    offered = {far};
    EXPECT_FLOAT_EQ(bot->IgnoreSecondsFor(&far), AutoplayBot::kIgnoreSeconds);
    const int stuck = static_cast<int>(60 * (AutoplayBot::kStuckSeconds + 1));
    Frames(stuck);
    ASSERT_EQ(bot->GiveUps(), 1);
    // Tells how long the next pause will be, not the one now running: after one failure that is
    // already the doubled value.
    EXPECT_FLOAT_EQ(bot->IgnoreSecondsFor(&far), 2 * AutoplayBot::kIgnoreSeconds);
    // The extra half second lets the pause run out and a new plan be made.
    Frames(static_cast<int>(60 * AutoplayBot::kIgnoreSeconds) + 30);
    ASSERT_TRUE(bot->CurrentTarget().has_value()) << "tried again after the first pause";
    Frames(stuck);
    ASSERT_EQ(bot->GiveUps(), 2);
    // The second pause is twice as long: still ignored after the first pause's length.
    Frames(static_cast<int>(60 * AutoplayBot::kIgnoreSeconds) + 30);
    EXPECT_FALSE(bot->CurrentTarget().has_value());
    // Together with the wait before, this makes twice kIgnoreSeconds and half a second, just past
    // the second pause.
    Frames(static_cast<int>(60 * AutoplayBot::kIgnoreSeconds));
    ASSERT_TRUE(bot->CurrentTarget().has_value());
    // Reached at last: the count starts again.
    offered[0].position = player->transform()->Position() + Vector3(1.0f, 0.0f, 0.0f);
    walker->speed = 4.0f;
    Frames(60 * 2);
    EXPECT_FLOAT_EQ(bot->IgnoreSecondsFor(&far), AutoplayBot::kIgnoreSeconds);
}

// The straight way to the sick animal would pass 0.2 from the patient's centre, deep inside its
// radius of 1.8, so the bot has to leave the line.
TEST_F(AutoplaySteering, WalksRoundAWanderingPatientWhileCarryingARemedy) {
    Target sick = T(TargetKind::SickAnimal, 0, Item::Type::Pill);
    sick.position = {0.0f, 0.0f, 12.0f};
    sick.key = &sick;
    offered = {sick};
    // The very item the sick animal needs; an item nobody wanted would not be guarded and the bot
    // would walk straight on.
    seen.carriedItems = {Item::Type::Pill};
    Spoiler patient;
    patient.centre = {0.2f, 0.0f, 6.0f};
    patient.radius = 1.8f;
    patient.patient = true;
    seen.spoilers = {patient};
    float closest = 1e9f;
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        const Vector3 at = player->transform()->Position();
        // Keeps the smallest distance over all frames, measured on the ground, since a brief step
        // inside would not show in the final position.
        closest = std::min(closest, std::hypot(at.x - patient.centre.x, at.z - patient.centre.z));
    }
    EXPECT_GE(closest, patient.radius) << "never stepped into the patient's trigger";
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), sick.position), AutoplayBot::kArriveRadius + 0.05f);
    // Shows that the clear distance comes from a planned detour.
    EXPECT_GT(bot->Detours(), 0);
    EXPECT_EQ(bot->GiveUps(), 0);
}

TEST_F(AutoplaySteering, LiftsTheFingerWhenThePlayerGoes) {
    Target money = T(TargetKind::MoneyStack, 0);
    money.position = {0.0f, 0.0f, 10.0f};
    money.key = &money;
    offered = {money};
    Frames(5);
    ASSERT_TRUE(joystick->IsJoysticActive());
    // From the next frame on the bot finds no player, as when the level goes away in the middle of
    // a walk.
    bot->playerLocator = [] { return static_cast<GameObject*>(nullptr); };
    Frames(2);
    EXPECT_FALSE(joystick->IsJoysticActive());
    // A finger left down would keep the last tilt and push along whoever uses the stick next.
    EXPECT_EQ(joystick->FormatInput(), Vector3(0.0f));
}

// ---- the balance report ----

class BalanceReportTest : public ::testing::Test {
protected:
    // The clock is static and outlives a test, so each one starts it afresh.
    void SetUp() override { Time::Reset(); }
    // Sets the clock by hand without running frames; events raised afterwards are recorded at this
    // time.
    void At(float seconds) { Time::time = seconds; }
    // Declared before the report, so it is built first and outlives it.
    engine::World world;
    BalanceReport report;
};

// Raises the events itself, in place of a running hospital, and checks that the report keeps
// wallet changes, purchases and rewards as separate sums.
TEST_F(BalanceReportTest, GathersWalletPurchasesOpeningsAndCuresFromTheHospitalsEvents) {
    report.Attach();
    // The event takes the currency, the new amount and the change. 40 and then 30 with -10
    // therefore mean 40 earned and 10 spent.
    auto& wallet = CurrenciesController::OnCurrencyAmountChanged();
    At(1);
    wallet(Currency::Type::Money, 40, 40);  // a collected stack
    At(2);
    wallet(Currency::Type::Money, 30, -10);
    GameObject* zoneObject = GameObject::Create("Ward B");
    Zone* zone = zoneObject->AddComponent<Zone>();
    zone->id = 2;
    zone->price = 10;
    At(2.5f);
    // Paying and opening are separate events and give separate records: one among the purchases,
    // one among the openings, both at 2.5 s.
    MoneyTransferBehaviour::OnPurchasePaid()(zone);
    Zone::OnZoneOpened()(zone);
    At(65);
    Zone::OnAnimalPaid()(zone, 15);
    At(70);
    Zone::OnAnimalPaid()(zone, 15);
    // Both told after the purchase: the nurse just counted, the stage just reached.
    zone->nurseZoneSettings.nurseSettings = {{70, "Nurse", ""}, {90, "Nurse", ""}};
    // Already includes the nurse just hired, so her entry is at openedNurses - 1, index 0 with the
    // price 70. Reading at openedNurses would give 90, the price of the next one.
    zone->nurseZoneSettings.openedNurses = 1;
    Zone::OnNurseHired()(zone);
    Upgrades::PickUpSpeedUpgrade quick;
    quick.upgrades.resize(3);
    quick.upgrades[1].price = 200;
    // Stage 1 is reached before the event is raised, so the price paid is the one at index 1, 200.
    quick.SetUpgradeLevel(1);
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded(UpgradeType::PlayerStrength, &quick);
    report.Detach();
    wallet(Currency::Type::Money, 1000, 970);  // after the run: not counted
    Zone::OnAnimalPaid()(zone, 15);
    report.Finish(120);

    EXPECT_EQ(report.MoneyEarned(), 40);
    // The nurse at 70 and the upgrade at 200 are listed as purchases but raised no wallet event
    // here, so the sum spent stays at the 10 the wallet reported.
    EXPECT_EQ(report.MoneySpent(), 10);
    EXPECT_EQ(report.Cures(), 2);
    EXPECT_EQ(report.RewardsPaid(), 30);
    // Two cures over the 120 seconds given to Finish are one per minute.
    EXPECT_DOUBLE_EQ(report.CuresPerMinute(), 1.0);
    // 65 s and 70 s both fall into the second minute, and the first is kept as a zero and not
    // dropped.
    EXPECT_EQ(report.CuresByMinute(), (std::vector<int>{0, 2}));
    ASSERT_EQ(report.ZoneOpenings().size(), 1u);
    EXPECT_EQ(report.ZoneOpenings()[0].zone, 2);
    EXPECT_DOUBLE_EQ(report.ZoneOpenings()[0].time, 2.5);

    // With exceptions switched off, bad JSON gives a discarded value, which the next line reports
    // along with the text.
    const nlohmann::json j = nlohmann::json::parse(report.ToJson(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << report.ToJson();
    EXPECT_EQ(j["moneyAtStart"], 0);
    EXPECT_EQ(j["moneyAtEnd"], 30);
    EXPECT_EQ(j["catsCured"], 2);
    EXPECT_EQ(j["duration"], 120);
    ASSERT_EQ(j["purchases"].size(), 3u);
    EXPECT_EQ(j["purchases"][0]["kind"], "zone");
    EXPECT_EQ(j["purchases"][0]["name"], "Ward B");
    EXPECT_EQ(j["purchases"][0]["price"], 10);
    EXPECT_EQ(j["purchases"][0]["time"], 2.5);
    EXPECT_EQ(j["purchases"][1]["kind"], "nurse");
    EXPECT_EQ(j["purchases"][1]["price"], 70);
    EXPECT_EQ(j["purchases"][2]["kind"], "upgrade");
    EXPECT_EQ(j["purchases"][2]["price"], 200);
    // The name comes from the type passed with the event, not from the class of the upgrade
    // object.
    EXPECT_EQ(j["purchases"][2]["name"], "PlayerStrength");
    EXPECT_EQ(j["zoneOpenings"][0]["zone"], 2);
    // The series: start, then one point per second with money and cures, closed at the end.
    const auto& series = j["series"];
    ASSERT_GE(series.size(), 4u);
    // A point is an array of time, money and cures, in that order.
    EXPECT_EQ(series.front()[1], 0);
    EXPECT_EQ(series.back()[0], 120);
    EXPECT_EQ(series.back()[1], 30);
    EXPECT_EQ(series.back()[2], 2);
}

TEST_F(BalanceReportTest, KeepsOnePointPerSecondOfManySmallPayments) {
    report.Attach();
    int money = 500;
    for (int i = 0; i < 400; ++i) {  // a payment every 0.025 s for 10 s
        At(static_cast<float>(i) * 0.025f);
        // Goes from 500 down to 100 over 400 payments, the last one at 9.975 s.
        money -= 1;
        CurrenciesController::OnCurrencyAmountChanged()(Currency::Type::Money, money, -1);
    }
    report.Finish(10);
    EXPECT_EQ(report.MoneySpent(), 400);
    // Ten seconds at one point each, with room for the start and the end, where recording every
    // payment would give 400.
    EXPECT_LE(report.Series().size(), 12u);
    // Thinning the points must not lose the final amount: the last one holds the wallet as it
    // stood at the end.
    EXPECT_EQ(report.Series().back().money, 100);
}

TEST_F(BalanceReportTest, ChartShowsMoneyCuresAndPurchasesWhereTheyHappened) {
    // Calls the report's methods directly with the time as first argument, so neither Attach() nor
    // the clock is needed.
    report.OnMoneyChanged(0, 0, 0);
    report.OnMoneyChanged(30, 1000, 1000);  // money jumps to the top half-way
    report.OnMoneyChanged(40, 400, -600);
    // Adds the purchase mark without touching the money; the 600 already left the wallet at 40 s.
    report.OnPurchase(45, "zone", "Ward B", 600);
    report.OnCure(50, 20);
    report.Finish(60);
    const engine::Image image = BalanceChart::Draw(report, 600, 400);
    ASSERT_EQ(image.width, 600);
    ASSERT_EQ(image.rgba.size(), 600u * 400u * 4u);
    // Counts the pixels of exactly this colour in a rectangle whose right and lower edges are left
    // out.
    auto count = [&](BalanceChart::Rgb colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += BalanceChart::PixelAt(image, x, y) == colour;
        return n;
    };
    // Plot area: x 70..540 over 60 s, y 40..350.
    const int mid = 70 + (540 - 70) / 2;
    EXPECT_GT(count(BalanceChart::kMoney, 80, 340, mid - 10, 352), 20) << "money at zero in the first half";
    // Multiplies before dividing, because 40 / 60 is 0 in whole numbers. 470 * 40 / 60 is 313, so
    // 40 s lies at x 383.
    const int at40 = 70 + (540 - 70) * 40 / 60;
    EXPECT_GT(count(BalanceChart::kMoney, mid + 5, 38, at40 - 5, 46), 20) << "money at the top from 30 s";
    // The scale reaches from 0 at y 350 to the highest amount, 1000, at y 40. 400 is 124 pixels
    // up, at y 226.
    const int y400 = 350 - (350 - 40) * 400 / 1000;
    EXPECT_GT(count(BalanceChart::kMoney, at40 + 5, y400 - 2, 530, y400 + 3), 20) << "and 400 after 40 s";
    // No money colour above that line after the drop, so the curve really came down and did not
    // stay at the top as well.
    EXPECT_EQ(count(BalanceChart::kMoney, at40 + 5, 100, 530, y400 - 3), 0);
    // 45 s lies at x 422; the search allows three pixels to either side for the width of the mark.
    const int purchaseX = 70 + (540 - 70) * 45 / 60;
    EXPECT_GT(count(BalanceChart::kPurchase, purchaseX - 3, 330, purchaseX + 4, 350), 10);
    // Nothing in the purchase colour before it, so the mark stands at its own time and not along
    // the whole axis.
    EXPECT_EQ(count(BalanceChart::kPurchase, 80, 330, purchaseX - 10, 350), 0);
    // 50 s lies at x 461.
    const int cureX = 70 + (540 - 70) * 50 / 60;
    EXPECT_GT(count(BalanceChart::kCures, cureX + 5, 38, 530, 46), 5) << "one cure, the top of its scale, after 50 s";
    EXPECT_GT(count(BalanceChart::kMoney, 0, 0, 200, 35), 10) << "the legend";
}

}  // namespace
