// The first visit's tutorial in the shipped hospital: what a new game locks and sends, the step
// that moves each stage on (and those that do not), each stage's locks and arrows, the money
// top-up, whose pick-ups count, the review prompt, a saved stage resumed, and the floor arrows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/texts/RateUsController.h"
#include "hospital/actors/texts/UIRateUs.h"
#include "hospital/actors/tutorial/LevelTutorialBehaviour.h"
#include "hospital/actors/tutorial/NavigationController.h"
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/actors/tutorial/TutorialSave.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/sickness/Sickness.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;
using Stage = TutorialStage;

// Someone other than the player taking an animal: a visitor collecting a cured one.
struct OtherCarrier final : IAnimalCarrying {
    // Nothing is ever carried here: the queries answer null or false. The test that passes this
    // carrier needs only its identity, an address that differs from the player's.
    engine::Transform* Transform() override { return nullptr; }
    bool IsAnimalCarrying() override { return false; }
    AnimalStorageCase* CarryAnimal(AnimalBehaviour*) override { return nullptr; }
    AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>&) override { return nullptr; }
    void RemoveAnimal(AnimalBehaviour*) override {}
    bool IsAnimalPickupAllowed() override { return true; }
};

// Starting is split in two: SetUp opens the preferences, and Enter loads the level. A test can
// therefore write a saved stage and call Restart in between, before the tutorial reads it.
// Everything declared here except the overrides relies on Enter having run.
class TutorialTest : public hospitaltest::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        // The base SetUp runs first because dir belongs to it. Keeping the preferences in that
        // folder means the rated flag starts unset, which the review prompt test asserts.
        engine::PlayerPrefs::Open(dir.string());
    }
    void TearDown() override {
        // Reverse order of SetUp: the preferences are closed while the base fixture, and with it
        // dir, is still in place.
        engine::PlayerPrefs::Close();
        ShippedContentFixture::TearDown();
    }
    // Has to return void, since the ASSERT macros leave the function with a plain return. It fills
    // level, tutorial and reception, which the helpers below dereference without a check.
    void Enter() {
        EnterHospital(true);
        level = LevelSystem::LevelController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        tutorial = dynamic_cast<LevelTutorialBehaviour*>(level->levelTutorialBehaviour.Get());
        ASSERT_NE(tutorial, nullptr);
        reception = level->Zones()[0].Get();
    }
    void Frames(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a float quotient just under a
        // whole number doesn't lose one: 0.3 s gives 15 frames of 0.02 s, and 0.1 s gives 5.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    }
    TableZoneBehaviour* Area(int id) const {
        // Looks areas up by their own id, not by their position in the list, and skips entries
        // that are not a TableZoneBehaviour. An id that no area has gives null.
        for (const auto& c : reception->tableZones)
            if (auto* a = dynamic_cast<TableZoneBehaviour*>(c.Get()); a && a->TableZoneID() == id) return a;
        return nullptr;
    }
    // The index counts within area 0 of the reception and is not range checked, so callers must
    // stay within the beds that area has.
    TableBehaviour* Bed(int index) const { return Area(0)->TableBehaviours()[static_cast<std::size_t>(index)].Get(); }
    // A missing pad counts as blocked. EXPECT_FALSE(Blocked(...)) therefore proves two things: the
    // pad exists, and it is free.
    static bool Blocked(const PurchaseAreaBehaviour* pad) { return !pad || pad->IsBlocked(); }
    bool ZonesBlocked(int zone) const {
        // Without any, a zone that has no pads would pass as blocked, because all starts true. The
        // result is true only when there is at least one pad and none is free, so a false result
        // means only that some pad is free or that there are none.
        bool any = false, all = true;
        for (PurchaseAreaBehaviour* pad : level->Zones()[static_cast<std::size_t>(zone)]->PurchaseAreas()) {
            any = true;
            all = all && pad->IsBlocked();
        }
        return any && all;
    }
    SecretaryInteractionZone* Marker() const { return tutorial->secretaryInteractionZone.Get(); }
    Stage Now() const { return TutorialController::CurrentTutorialStage(); }
    // Distance on the floor plane, with height left out: the floating arrow hangs above its goal,
    // so its y is compared separately.
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Borrowed pointers into the loaded world, null until Enter sets them and not deleted here.
    LevelSystem::Level* level = nullptr;
    LevelTutorialBehaviour* tutorial = nullptr;
    Zone* reception = nullptr;
};

TEST_F(TutorialTest, ANewGameStartsAtTheFirstStageWithTheFirstRoomLockedAndAPatientSent) {
    Enter();
    EXPECT_EQ(Now(), Stage::PickFirstAnimal);
    EXPECT_TRUE(ZonesBlocked(1));
    EXPECT_TRUE(ZonesBlocked(2));
    EXPECT_FALSE(tutorial->soapDispenser->IsUnlocked());
    EXPECT_FALSE(tutorial->injectionDispenser->IsUnlocked());
    EXPECT_TRUE(reception->GetDispenser(Item::Type::Pill) != nullptr);
    // Beds 1 to 3 and area 1 are what later stages open. Bed 0 is left out, because the first
    // patients need a place from the start.
    EXPECT_TRUE(Blocked(Bed(1)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Bed(2)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Bed(3)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Area(1)->PurchaseArea()));
    EXPECT_TRUE(Marker()->IsBlocked());
    // With automatic spawning off, the scripted patient's visitor is the only one to come, which
    // the count at the end of this test relies on.
    EXPECT_FALSE(tutorial->animalSpawner->IsAutoSpawnActive());
    // The scripted patient: a visitor brings a dirty Cat_01; the floor arrow leads to it, and the
    // camera goes to see the visitor with the joystick off.
    AnimalBehaviour* patient = tutorial->SpawnedAnimal();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->Animal()->AnimalType(), Animal::Type::Cat_01);
    EXPECT_EQ(patient->ActiveSickness()->SicknessType(), SicknessType::Dirt);
    ASSERT_NE(tutorial->NavigationArrow(), nullptr);
    EXPECT_TRUE(tutorial->NavigationArrow()->IsActive());
    EXPECT_TRUE(tutorial->IsCameraVisiting());
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->CameraType(), CameraType::Tutorial);
    FloatingJoystick* stick = UIController::GetPage<UIGame>()->Joystick();
    EXPECT_FALSE(stick->gameObject()->ActiveSelf());
    // The extra 0.1 s is five frames beyond the visit, so the checks don't depend on the exact
    // frame in which the camera returns.
    Frames(LevelTutorialBehaviour::kCameraVisitTime + 0.1f);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->CameraType(), CameraType::Main);
    EXPECT_TRUE(stick->gameObject()->ActiveSelf());
    // Nobody else comes while the player deals with this one.
    EXPECT_EQ(tutorial->animalSpawner->SpawnedVisitorsCount(), 1);
}

TEST_F(TutorialTest, EachStageMovesOnWithItsOwnStepOnlyAndEveryMoveIsSaved) {
    Enter();
    using Step = std::function<void()>;
    // The steps raise the controller's notifications directly, with nothing cured, bought or hired
    // in the world. That isolates the stage logic and lets any step be tried at any stage.
    const Step cured = [] { TutorialController::OnAnimalCured(nullptr); };
    const Step money = [] { TutorialController::OnMoneyPicked(); };
    // The same bed serves both table stages, and the table below expects both to move on, so the
    // step is not tied to one particular bed. Areas differ: area 1 and area 2 each count only at
    // their own stage.
    const Step table = [this] { TutorialController::OnTableUnlocked(Bed(1)); };
    const Step area1 = [this] { TutorialController::OnTableZoneUnlocked(Area(1)); };
    const Step area2 = [this] { TutorialController::OnTableZoneUnlocked(Area(2)); };
    const Step nurse = [] { TutorialController::OnNurseHired(); };
    const Step zone = [this] { TutorialController::OnZoneOpened(level->Zones()[1].Get()); };
    struct Case {
        Stage from;
        const char* step;
        const Step* raise;
        Stage to;
    };
    // Rows with equal from and to are steps that must be ignored. For example, a cure during
    // PickMoney leaves it at PickMoney, while money moves it to UnlockFirstTable.
    const Case cases[] = {
        {Stage::PickFirstAnimal, "cure", &cured, Stage::PickSecondAnimal},
        {Stage::PickSecondAnimal, "cure", &cured, Stage::PickMoney},
        {Stage::PickMoney, "cure", &cured, Stage::PickMoney},
        {Stage::PickMoney, "money", &money, Stage::UnlockFirstTable},
        {Stage::UnlockFirstTable, "money", &money, Stage::UnlockFirstTable},
        {Stage::UnlockFirstTable, "table", &table, Stage::UnlockSecondTable},
        {Stage::UnlockSecondTable, "table", &table, Stage::UnlockTableZone},
        {Stage::UnlockTableZone, "the second area", &area2, Stage::UnlockTableZone},
        {Stage::UnlockTableZone, "a nurse", &nurse, Stage::UnlockTableZone},
        {Stage::UnlockTableZone, "the first area", &area1, Stage::HireNurse},
        {Stage::HireNurse, "a nurse", &nurse, Stage::UnlockSecondTableZone},
        {Stage::UnlockSecondTableZone, "the first area", &area1, Stage::UnlockSecondTableZone},
        {Stage::UnlockSecondTableZone, "the second area", &area2, Stage::UnlockNextLocation},
        {Stage::UnlockNextLocation, "a table", &table, Stage::UnlockNextLocation},
        {Stage::UnlockNextLocation, "a zone", &zone, Stage::Done},
        {Stage::Done, "a zone", &zone, Stage::Done},
    };
    // Fetched once before the loop and read after each step, so the check sees the live save
    // object and not a copy read back from disk.
    auto* save = engine::SaveController::GetSaveObject<TutorialSave>(TutorialSave::kSaveName);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.from)) + " + " + c.step);
        // Each row forces its own starting stage, so a failing row does not shift the ones after
        // it.
        TutorialController::EnableTutorial(c.from);
        // Writing everything out first clears the save-required flag. Otherwise a change made on
        // entering the stage could still be pending, and the last check of the row could not tell
        // it from the step's own.
        engine::SaveController::Save();
        engine::SaveController::WaitForWrites();
        (*c.raise)();
        EXPECT_EQ(Now(), c.to);
        EXPECT_EQ(save->TutorialStage, static_cast<int>(c.to));
        // An ignored step must leave the save untouched as well: a row such as Done plus a zone
        // expects no pending save.
        EXPECT_EQ(engine::SaveController::IsSaveRequired(), c.to != c.from);
    }
}

TEST_F(TutorialTest, EachStageSetsItsLocksAndPointsAtItsGoal) {
    Enter();
    // Asks for the arrow on every call, because a stage change clears the old one. The goal is the
    // object's own position, and the arrow must be straight above it by kArrowOffset.y.
    auto floatingAt = [&](const engine::Vector3& goal) {
        TutorialArrowBehaviour* arrow = tutorial->FloatingArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_LT(Flat(arrow->transform()->Position(), goal), 0.01f);
        EXPECT_NEAR(arrow->transform()->Position().y - goal.y, LevelTutorialBehaviour::kArrowOffset.y, 0.01f);
    };
    // Jumps straight to the stage, skipping the earlier ones, so the locks seen here have to come
    // from the stage's own setup. Just bed 1 of the three is free.
    TutorialController::EnableTutorial(Stage::UnlockFirstTable);
    EXPECT_FALSE(Blocked(Bed(1)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Bed(2)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Bed(3)->PurchaseArea()));
    floatingAt(Bed(1)->transform()->Position());
    EXPECT_TRUE(tutorial->NavigationArrow() && tutorial->NavigationArrow()->IsActive());

    TutorialController::OnTableUnlocked(Bed(1));  // clears the arrows, then the next stage
    EXPECT_FALSE(Blocked(Bed(2)->PurchaseArea()));
    EXPECT_TRUE(Blocked(Area(1)->PurchaseArea()));
    floatingAt(Bed(2)->transform()->Position());
    // The second table has a floating arrow but no floor arrow, unlike the first.
    EXPECT_EQ(tutorial->NavigationArrow(), nullptr);

    // Bed 3 opens together with area 1, while the next zone and the secretary's marker still wait
    // for later stages.
    TutorialController::EnableTutorial(Stage::UnlockTableZone);
    EXPECT_TRUE(ZonesBlocked(1));
    EXPECT_FALSE(Blocked(Bed(3)->PurchaseArea()));
    EXPECT_FALSE(Blocked(Area(1)->PurchaseArea()));
    EXPECT_TRUE(Marker()->IsBlocked());
    floatingAt(Area(1)->Transform()->Position());

    TutorialController::EnableTutorial(Stage::HireNurse);
    EXPECT_FALSE(Marker()->IsBlocked());
    floatingAt(Marker()->transform()->Position());
    EXPECT_TRUE(tutorial->NavigationArrow() && tutorial->NavigationArrow()->IsActive());

    TutorialController::EnableTutorial(Stage::UnlockNextLocation);
    EXPECT_FALSE(ZonesBlocked(1));
    EXPECT_FALSE(ZonesBlocked(2));
    floatingAt(tutorial->secondZonePurchaseTransform->Position());
    engine::Vector3 goal;
    // Asserted before use because goal is an out parameter: comparing it makes sense only when the
    // call reports that the stage has a goal.
    ASSERT_TRUE(tutorial->CurrentGoal(goal));
    EXPECT_LT(Flat(goal, tutorial->secondZonePurchaseTransform->Position()), 0.01f);

    // Done sets nothing up: what stage 9 left open stays open.
    TutorialController::OnZoneOpened(level->Zones()[1].Get());
    EXPECT_EQ(Now(), Stage::Done);
    EXPECT_FALSE(ZonesBlocked(2));
    // The floating arrow gets 25 frames to go, so the test does not demand that it vanish in the
    // same call that ends the tutorial.
    Frames(0.5f);
    EXPECT_EQ(tutorial->FloatingArrow(), nullptr);
}

TEST_F(TutorialTest, TheMoneyStageTopsAnEmptyStackUpToFortyAndNeverTakesAway) {
    Enter();
    MoneyStackBehaviour* stack = tutorial->moneyStackBehaviour.Get();
    ASSERT_NE(stack, nullptr);
    struct Case {
        int money;
        int onStack;  // before the stage
        int expected;
    };
    // An empty stack gets 40 minus the player's money, but never less than nothing: 10 gives 30,
    // 40 gives 0, and 60 gives 0, not -20. A stack that already holds notes is left alone, so 10
    // with 15 lying there stays at 15 although the sum is only 25.
    for (const Case& c : {Case{10, 0, 30}, Case{40, 0, 0}, Case{60, 0, 0}, Case{10, 15, 15}}) {
        SCOPED_TRACE(std::to_string(c.money) + " money, " + std::to_string(c.onStack) + " on the stack");
        // Emptied by the player standing on it.
        PlayerBehavior* player = PlayerBehavior::GetBehavior();
        // In front of the counter, inside the pile's reach across it.
        player->transform()->SetPosition(stack->transform()->Position() + engine::Vector3(0, 0, -2.7f));
        Frames(1.0f);  // the notes appear one by one first
        // The player steps away before notes are added below, or they would be collected before
        // they could be counted.
        player->transform()->SetPosition({0, 0, -3.5f});
        Frames(0.3f);
        ASSERT_EQ(stack->CollectedMoney(), 0);
        if (c.onStack > 0) stack->AddMoney(c.onStack);
        // Set after the collecting is over, so the stage reads exactly this amount when it works
        // out the top-up.
        CurrenciesController::Set(Currency::Type::Money, c.money);
        TutorialController::EnableTutorial(Stage::PickMoney);
        EXPECT_EQ(stack->CollectedMoney(), c.expected);
        EXPECT_GE(stack->CollectedMoney(), 0);
        // Leaves the money stage, so that the next round empties the stack outside it and then
        // enters it afresh.
        TutorialController::EnableTutorial(Stage::Done);
    }
}

TEST_F(TutorialTest, OnlyThePlayersOwnPickUpsCount) {
    Enter();
    OtherCarrier visitor;
    // Taken through the carrier interface because OnAnimalPicked tells the player from others by
    // the carrier it is given.
    auto* player = dynamic_cast<IAnimalCarrying*>(PlayerBehavior::GetBehavior());
    AnimalBehaviour* animal = tutorial->SpawnedAnimal();
    // A visitor collecting a cured cat picks up too: that is not the player's step.
    TutorialController::OnAnimalPicked(animal, &visitor);
    EXPECT_FALSE(tutorial->IsAnimalPicked());
    TutorialController::OnAnimalPicked(animal, player);
    EXPECT_TRUE(tutorial->IsAnimalPicked());
    // Once the animal is in hand, the floor arrow turns from the patient to the table where it is
    // treated.
    ASSERT_NE(tutorial->NavigationArrow(), nullptr);
    EXPECT_LT(Flat(tutorial->NavigationArrow()->Goal(), tutorial->animalTableTransform->Position()), 0.01f);

    // Items: only the stage's own item counts, once.
    TutorialController::OnItemPicked(Item::Type::Pill);
    EXPECT_FALSE(tutorial->IsItemPicked());
    TutorialController::OnItemPicked(Item::Type::Injection);  // the second stage's item
    EXPECT_FALSE(tutorial->IsItemPicked());
    TutorialController::OnItemPicked(Item::Type::Soap);
    EXPECT_TRUE(tutorial->IsItemPicked());
    // Kept to compare by address: a repeated pick-up must not replace the arrow with a new one,
    // even one with the same goal.
    const NavigationArrowCase* toTable = tutorial->NavigationArrow();
    TutorialController::OnItemPicked(Item::Type::Soap);
    EXPECT_EQ(tutorial->NavigationArrow(), toTable) << "a second soap changes nothing";
    EXPECT_EQ(Now(), Stage::PickFirstAnimal);
}

TEST_F(TutorialTest, TheReviewPromptFollowsTheSecondAreasVisitOnlyForAPlayerWhoHasNotRated) {
    Enter();
    auto* prompt = UIController::GetPage<UIRateUs>();
    ASSERT_NE(prompt, nullptr);
    // A precondition: with the rated flag already set, the first half of the test could never see
    // the prompt.
    ASSERT_FALSE(RateUsController::IsRated());
    TutorialController::EnableTutorial(Stage::UnlockSecondTableZone);
    TutorialController::OnTableZoneUnlocked(Area(2));
    EXPECT_EQ(Now(), Stage::UnlockNextLocation);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->CameraType(), CameraType::Tutorial);
    Frames(LevelTutorialBehaviour::kCameraVisitTime + 0.1f);
    EXPECT_FALSE(prompt->IsPageDisplayed()) << "half a second after the visit";
    // The prompt is due kRateUsDelay after the camera visit, so the wait is split in two: still
    // hidden just after the visit, shown just after the delay.
    Frames(LevelTutorialBehaviour::kRateUsDelay + 0.1f);
    EXPECT_TRUE(prompt->IsPageDisplayed());
    prompt->CloseButton();
    Frames(1.0f);
    EXPECT_FALSE(RateUsController::IsRated());

    // A player who rated is not asked again.
    RateUsController::Rate();
    TutorialController::EnableTutorial(Stage::UnlockSecondTableZone);
    TutorialController::OnTableZoneUnlocked(Area(2));
    // Waits 0.5 s beyond the visit and the delay. The prompt appeared within 0.2 s of that point
    // in the first half, so its absence now means it was not asked for.
    Frames(LevelTutorialBehaviour::kCameraVisitTime + LevelTutorialBehaviour::kRateUsDelay + 0.5f);
    EXPECT_FALSE(prompt->IsPageDisplayed());
}

TEST_F(TutorialTest, ASavedStageIsResumedWithItsLocksAndAStageOfNoNameSetsNothingUp) {
    // The save has to be written before Restart and Enter, since the stage is taken from it on
    // entry. Number 7 is HireNurse.
    WriteStore({{"tutorial", std::string(R"({"TutorialStage":7})")}});
    Restart();
    Enter();
    EXPECT_EQ(Now(), Stage::HireNurse);
    EXPECT_TRUE(ZonesBlocked(1));
    EXPECT_FALSE(Marker()->IsBlocked());
    EXPECT_FALSE(Blocked(Area(1)->PurchaseArea()));
    ASSERT_NE(tutorial->FloatingArrow(), nullptr);
    EXPECT_EQ(tutorial->SpawnedAnimal(), nullptr) << "scripted patients belong to the first two stages";
}

TEST_F(TutorialTest, AStageOfNoNameIsLoggedAndLocksNothing) {
    WriteStore({{"tutorial", std::string(R"({"TutorialStage":57})")}});
    Restart();
    Enter();
    // The unknown number is kept as it was saved, neither clamped nor reset to the first stage.
    EXPECT_EQ(static_cast<int>(Now()), 57);
    EXPECT_FALSE(ZonesBlocked(1));
    EXPECT_FALSE(Marker()->IsBlocked());
    // Visitors come by themselves here, unlike in a new game, because no stage setup has switched
    // automatic spawning off.
    EXPECT_TRUE(tutorial->animalSpawner->IsAutoSpawnActive());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("saved stage 57") != std::string::npos; }),
              1);
}

TEST_F(TutorialTest, TheFloorArrowHidesNearItsGoalAndGoesForGoodOnArrival) {
    // Enters the hospital without the Enter helper, so level, tutorial and reception stay null in
    // this test. It registers an arrow of its own and needs no tutorial stage.
    EnterHospital();
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    // 13 m from the goal at z = 1, far enough for the arrow to be drawn.
    player->transform()->SetPosition({0, 0, -12.0f});
    const engine::Vector3 goal{0, 0, 1.0f};
    auto arrow = NavigationController::RegisterNavigationArrow(player->transform(), goal, engine::Color(1, 0, 0, 1),
                                                              LevelTutorialBehaviour::ARROW_DISABLE_DISTANCE, true);
    ASSERT_NE(arrow, nullptr);
    Frames(0.1f);
    EXPECT_TRUE(arrow->IsShown());
    EXPECT_GE(arrow->ShownPieces(), 3) << "a row of chevrons from the player on";
    player->transform()->SetPosition({0, 0, -4.0f});  // 5 m away: in plain sight
    Frames(0.1f);
    // Hidden and finished are separate states: near the goal the arrow is not drawn but stays
    // active, so it can come back when the distance grows.
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_FALSE(arrow->IsShown());
    player->transform()->SetPosition({0, 0, -12.0f});
    Frames(0.1f);
    EXPECT_TRUE(arrow->IsShown()) << "back when the player walks away";
    // About 0.58 m from the goal, the root of 0.3 squared plus 0.5 squared, which counts as
    // arrival.
    player->transform()->SetPosition({0.3f, 0, 0.5f});  // arrived
    Frames(0.1f);
    EXPECT_FALSE(arrow->IsActive());
    // The same spot that brought the arrow back a moment ago no longer does, because arrival ended
    // it for good.
    player->transform()->SetPosition({0, 0, -12.0f});
    Frames(0.1f);
    EXPECT_FALSE(arrow->IsShown());
}

}  // namespace
