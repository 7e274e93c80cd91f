/*
 * Runs the level's tutorial as a chain of stages. ActivateStage sets a stage's locks, dispensers,
 * spawning and arrows; the event handlers then check the current stage and, when the awaited step
 * happens, enable the next one through TutorialController. The stage event leads back to
 * ActivateStage. The handlers and stages share one floating arrow, one navigation arrow and one
 * camera visit, each replaced when a new one is set. Initialise must run first, since it finds the
 * player, page and camera that these steps use.
 */
#include "hospital/actors/tutorial/LevelTutorialBehaviour.h"

#include <algorithm>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/texts/RateUsController.h"
#include "hospital/actors/texts/UIRateUs.h"
#include "hospital/actors/tutorial/NavigationController.h"
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Log.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

using Stage = TutorialStage;

// The lookups come before ActivateStage because its arrows start at the player. The first stage
// activated is whatever TutorialController holds, so a case of ActivateStage can't count on the
// earlier ones having run on this object.
void LevelTutorialBehaviour::Initialise(LevelSystem::Level* owner) {
    level = owner;
    playerBehavior = PlayerBehavior::GetBehavior();
    uiGame = UIController::GetPage<UIGame>();
    tutorialVirtualCamera = CameraController::GetCamera(CameraType::Tutorial);
    Subscribe();
    ActivateStage(TutorialController::CurrentTutorialStage());
}

void LevelTutorialBehaviour::OnDestroy() {
    Unsubscribe();
    visitCase.Kill();
    if (navigationArrow) {
        navigationArrow->DisableArrow();
    }
}

// The flag keeps a second call from adding the handlers twice. The lambdas hold a bare `this`, so
// each event added here needs its RemoveOwner in Unsubscribe, which finds them by the owner passed
// as the last argument.
void LevelTutorialBehaviour::Subscribe() {
    if (subscribed) {
        return;
    }
    subscribed = true;
    TutorialController::OnTutorialStageCompleted().Add(
        [this](Stage stage, Stage previous) { OnTutorialStageCompleted(stage, previous); }, this);
    TutorialController::OnZoneOpenedEvent().Add([this](Zone* z) { OnZoneOpened(z); }, this);
    TutorialController::OnAnimalPickedEvent().Add(
        [this](AnimalBehaviour* a, IAnimalCarrying* c) { OnAnimalPicked(a, c); }, this);
    TutorialController::OnAnimalPlacedOnTableEvent().Add(
        [this](AnimalBehaviour* a, IAnimalTable* t) { OnAnimalPlacedOnTable(a, t); }, this);
    TutorialController::OnItemPickedEvent().Add([this](Item::Type item) { OnItemPicked(item); }, this);
    TutorialController::OnAnimalCuredEvent().Add([this](AnimalBehaviour* a) { OnAnimalCured(a); }, this);
    TutorialController::OnMoneyPickedEvent().Add([this] { OnMoneyPicked(); }, this);
    TutorialController::OnTableUnlockedEvent().Add([this](TableBehaviour* t) { OnTableUnlocked(t); }, this);
    TutorialController::OnTableZoneUnlockedEvent().Add([this](TableZoneBehaviour* t) { OnTableZoneUnlocked(t); },
                                                       this);
    TutorialController::OnNurseHiredEvent().Add([this] { OnNurseHired(); }, this);
}

void LevelTutorialBehaviour::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    TutorialController::OnTutorialStageCompleted().RemoveOwner(this);
    TutorialController::OnZoneOpenedEvent().RemoveOwner(this);
    TutorialController::OnAnimalPickedEvent().RemoveOwner(this);
    TutorialController::OnAnimalPlacedOnTableEvent().RemoveOwner(this);
    TutorialController::OnItemPickedEvent().RemoveOwner(this);
    TutorialController::OnAnimalCuredEvent().RemoveOwner(this);
    TutorialController::OnMoneyPickedEvent().RemoveOwner(this);
    TutorialController::OnTableUnlockedEvent().RemoveOwner(this);
    TutorialController::OnTableZoneUnlockedEvent().RemoveOwner(this);
    TutorialController::OnNurseHiredEvent().RemoveOwner(this);
}

// The event's first argument is taken as the stage to set up; the previous stage is not needed.
void LevelTutorialBehaviour::OnTutorialStageCompleted(Stage stage, Stage) {
    ActivateStage(stage);
}

// ---------------------------------------------------------------- the stages

void LevelTutorialBehaviour::ActivateStage(Stage stage) {
    // The order of play is PickFirstAnimal, PickSecondAnimal, PickMoney, UnlockFirstTable,
    // UnlockSecondTable, UnlockTableZone, HireNurse, UnlockSecondTableZone, UnlockNextLocation,
    // Done. A case only prepares its stage; the handlers below decide when it ends.
    switch (stage) {
        case Stage::PickFirstAnimal:
        case Stage::PickSecondAnimal: {
            const bool first = stage == Stage::PickFirstAnimal;
            LockZones(true);
            // In the first stage both dispensers start locked; in the second, soap stays open and
            // injection is locked. OnAnimalPlacedOnTable opens the one that the patient needs.
            SetDispensers(!first, false);
            // Automatic spawning is off during both scripted stages, so it can't add patients
            // beside the scripted one. PickMoney turns it on again.
            StopSpawning();
            LockTable(secondTableBehaviour, true);
            LockTable(thirdTableBehaviour, true);
            LockSetA();
            // The arrow to the patient is set later, inside SendScriptedPatient, because the
            // visitor may not exist yet.
            SendScriptedPatient(stage, first ? FIRST_ANIMAL_TYPE : SECOND_ANIMAL_TYPE,
                                first ? FIRST_SICKNESS_TYPE : SECOND_SICKNESS_TYPE);
            break;
        }
        case Stage::PickMoney: {
            MoneyStackBehaviour* stack = moneyStackBehaviour.Get();
            const int money = CurrenciesController::Get(Currency::Type::Money);
            // Only ever tops up: a player holding more than the goal already gets nothing added.
            const int topUp = std::max(0, kMoneyGoal - money);
            // A player 30 short of kMoneyGoal finds 30 added to an empty stack. A stack that
            // already holds money is left as it is, so entering the stage again doesn't pile more
            // on top.
            if (stack && stack->CollectedMoney() <= 0 && topUp > 0) {
                stack->AddMoney(topUp);
            }
            LockZones(true);
            if (AnimalSpawner* spawner = animalSpawner.Get()) {
                spawner->StartAutoSpawn(0.0f);
            }
            LockTable(secondTableBehaviour, true);
            LockTable(thirdTableBehaviour, true);
            LockSetA();
            if (stack) {
                FloatingArrowAt(stack->transform()->Position());
                NavigationArrowTo(stack->transform());
            }
            break;
        }
        case Stage::UnlockFirstTable:
            LockZones(true);
            // The second table's lock is lifted and the third stays locked. The stage itself ends
            // later, when OnTableUnlocked reports a table.
            LockTable(secondTableBehaviour, false);
            LockTable(thirdTableBehaviour, true);
            LockSetA();
            if (TableBehaviour* table = secondTableBehaviour.Get()) {
                FloatingArrowAt(table->transform()->Position());
                NavigationArrowTo(table->transform());
            }
            break;
        case Stage::UnlockSecondTable:
            LockZones(true);
            LockTable(secondTableBehaviour, false);
            LockTable(thirdTableBehaviour, false);
            LockSetA();
            if (TableBehaviour* table = thirdTableBehaviour.Get()) {
                FloatingArrowAt(table->transform()->Position());
            }
            // No path is drawn in this stage, so an arrow left from before is taken away and the
            // floating one remains.
            DisableNavigationArrow();
            break;
        case Stage::UnlockTableZone:
            // LockSetB lifts the lock on the first table area, the goal here, while the second
            // area and the marker stay closed for the stages after.
            LockSetB();
            LockArea(secondTableZoneBehaviour, true);
            SetMarkerBlocked(true);
            if (TableZoneBehaviour* area = tableZoneBehaviour.Get()) {
                FloatingArrowAt(area->Transform()->Position());
            }
            break;
        case Stage::HireNurse:
            LockSetB();
            LockArea(secondTableZoneBehaviour, true);
            // The marker is freed in this stage, after being blocked in those before it, so that
            // the nurse can be hired.
            SetMarkerBlocked(false);
            if (hireZoneTransform) {
                FloatingArrowAt(hireZoneTransform->Position());
                NavigationArrowTo(hireZoneTransform);
            }
            break;
        case Stage::UnlockSecondTableZone:
            LockSetB();
            // Both areas are now open. The marker is not touched, so it keeps the state it had
            // when the stage began.
            LockArea(secondTableZoneBehaviour, false);
            DisableNavigationArrow();
            if (TableZoneBehaviour* area = secondTableZoneBehaviour.Get()) {
                FloatingArrowAt(area->Transform()->Position());
            }
            break;
        case Stage::UnlockNextLocation:
            // Lifts the lock on the second and the third zone alike, though the arrow points at
            // the second zone's purchase spot.
            LockZones(false);
            if (secondZonePurchaseTransform) {
                FloatingArrowAt(secondZonePurchaseTransform->Position());
            }
            break;
        // These stages change nothing: locks and arrows stay as they stand. ReleaseLocks is the
        // method that lifts them all.
        case Stage::None:
        case Stage::Done:
        default:
            break;
    }
}

// ---------------------------------------------------------------- the game's steps

void LevelTutorialBehaviour::OnAnimalPicked(AnimalBehaviour*, IAnimalCarrying* carrier) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    if (stage != Stage::PickFirstAnimal && stage != Stage::PickSecondAnimal) {
        return;
    }
    // Only the player's own pick-up: a visitor collecting a cured cat, or a nurse, picks up too.
    auto* player = dynamic_cast<IAnimalCarrying*>(playerBehavior.Get());
    // The null test on the carrier is needed because a missing player also gives null, and two
    // nulls would compare equal. The flag lets the first pick-up count and ignores repeats until
    // the animal is on a table.
    if (!carrier || carrier != player || isAnimalPicked) {
        return;
    }
    isAnimalPicked = true;
    NavigationArrowTo(animalTableTransform);
}

// The second half of the carrying step: it re-arms `isAnimalPicked` for the next patient, opens
// the dispenser that this one needs and points at it. The camera shows the way to the soap alone;
// for the injection the arrows have to do.
void LevelTutorialBehaviour::OnAnimalPlacedOnTable(AnimalBehaviour*, IAnimalTable*) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    if (stage == Stage::PickFirstAnimal) {
        isAnimalPicked = false;
        // Both states are passed each time, so injection is locked again here and opens when the
        // second patient is placed.
        SetDispensers(true, false);
        if (DispenserBuilding* soap = soapDispenser.Get()) {
            FloatingArrowAt(soap->transform()->Position());
            NavigationArrowTo(soap->transform());
            CameraVisit(soap->transform());
        }
    } else if (stage == Stage::PickSecondAnimal) {
        isAnimalPicked = false;
        SetDispensers(true, true);
        if (DispenserBuilding* injection = injectionDispenser.Get()) {
            FloatingArrowAt(injection->transform()->Position());
            NavigationArrowTo(injection->transform());
        }
    }
}

// An item counts only in its own stage: the second stage's item is ignored in the first, and the
// other way round. After a match the arrows lead back to the animal's table, and `isItemPicked`
// keeps further pick-ups from setting them again until the cure.
void LevelTutorialBehaviour::OnItemPicked(Item::Type item) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    const bool wanted = (stage == Stage::PickFirstAnimal && item == FIRST_ITEM_TYPE) ||
                        (stage == Stage::PickSecondAnimal && item == SECOND_ITEM_TYPE);
    if (!wanted || isItemPicked) {
        return;
    }
    isItemPicked = true;
    // NavigationArrowTo replaces the path by itself, but the floating arrow over the dispenser has
    // to be cleared here.
    ClearArrows();
    NavigationArrowTo(animalTableTransform);
}

void LevelTutorialBehaviour::OnAnimalCured(AnimalBehaviour*) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    if (stage == Stage::PickFirstAnimal) {
        // Reset before the stage changes, so that the next patient's item is noticed from the
        // start.
        isItemPicked = false;
        TutorialController::EnableTutorial(Stage::PickSecondAnimal);
    } else if (stage == Stage::PickSecondAnimal) {
        isItemPicked = false;
        TutorialController::EnableTutorial(Stage::PickMoney);
    }
}

void LevelTutorialBehaviour::OnMoneyPicked() {
    if (TutorialController::CurrentTutorialStage() != Stage::PickMoney) {
        return;
    }
    // The old arrow goes before the stage changes. In the other order, a next stage set up within
    // EnableTutorial would lose the arrow it had just placed. The navigation arrow can stay, as
    // UnlockFirstTable's own call replaces it.
    DisableFloatingArrow();
    TutorialController::EnableTutorial(Stage::UnlockFirstTable);
}

// The table itself is not checked: in these two stages an unlock event moves the tutorial on by
// one, and in other stages it is ignored. The stage's locks decide which tables are open to the
// player.
void LevelTutorialBehaviour::OnTableUnlocked(TableBehaviour*) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    if (stage == Stage::UnlockFirstTable) {
        ClearArrows();
        TutorialController::EnableTutorial(Stage::UnlockSecondTable);
    } else if (stage == Stage::UnlockSecondTable) {
        ClearArrows();
        TutorialController::EnableTutorial(Stage::UnlockTableZone);
    }
}

void LevelTutorialBehaviour::OnTableZoneUnlocked(TableZoneBehaviour* area) {
    const Stage stage = TutorialController::CurrentTutorialStage();
    if (!area) {
        return;
    }
    // The id must fit the stage: area 1 ends UnlockTableZone and area 2 ends
    // UnlockSecondTableZone. An event from area 2 during the earlier stage changes nothing.
    if (stage == Stage::UnlockTableZone && area->TableZoneID() == 1) {
        DisableFloatingArrow();
        TutorialController::EnableTutorial(Stage::HireNurse);
    } else if (stage == Stage::UnlockSecondTableZone && area->TableZoneID() == 2) {
        DisableFloatingArrow();
        TutorialController::EnableTutorial(Stage::UnlockNextLocation);
        // The callback runs after the camera visit, when the level may be gone, so it holds a Ref
        // that it can test instead of a bare `this`.
        engine::Ref<LevelTutorialBehaviour> self(this);
        CameraVisit(secondZonePurchaseTransform, [self] {
            // The rated flag is read when the visit ends, not when it starts. If it is unset, the
            // prompt follows after a further kRateUsDelay, with this object as the owner of the
            // delayed call.
            if (!self || RateUsController::IsRated()) {
                return;
            }
            engine::Tween::DelayedCall(
                kRateUsDelay, [] { UIController::ShowPage<UIRateUs>(); }, self.Get());
        });
    }
}

void LevelTutorialBehaviour::OnNurseHired() {
    if (TutorialController::CurrentTutorialStage() != Stage::HireNurse) {
        return;
    }
    // The navigation arrow to the hiring spot is left for UnlockSecondTableZone, which removes it
    // as it sets up.
    DisableFloatingArrow();
    TutorialController::EnableTutorial(Stage::UnlockSecondTableZone);
}

// The zone is not checked, so opening either of the two zones unlocked by this stage finishes the
// tutorial.
void LevelTutorialBehaviour::OnZoneOpened(Zone*) {
    if (TutorialController::CurrentTutorialStage() != Stage::UnlockNextLocation) {
        return;
    }
    DisableFloatingArrow();
    TutorialController::EnableTutorial(Stage::Done);
}

// ---------------------------------------------------------------- recurring steps

engine::Vector3 LevelTutorialBehaviour::PositionOf(engine::Transform* t) {
    // A null transform reads as the world origin.
    return t ? t->Position() : engine::Vector3(0.0f);
}

engine::Transform* LevelTutorialBehaviour::PlayerTransform() const {
    return playerBehavior ? playerBehavior->transform() : nullptr;
}

// Gives null both when the arrow is gone and when it exists but is no longer shown, so callers
// need one test.
TutorialArrowBehaviour* LevelTutorialBehaviour::FloatingArrow() const {
    auto* arrow = dynamic_cast<TutorialArrowBehaviour*>(tutorialArrowBehaviour.Get());
    return arrow && arrow->IsShown() ? arrow : nullptr;
}

AnimalBehaviour* LevelTutorialBehaviour::SpawnedAnimal() const {
    return dynamic_cast<AnimalBehaviour*>(spawnedAnimal.Get());
}

// The floating arrow wins when both are up, as it marks the stage's goal directly. On false `out`
// is left unchanged, so the caller must check the result before using it.
bool LevelTutorialBehaviour::CurrentGoal(engine::Vector3& out) const {
    if (FloatingArrow()) {
        out = floatingGoal;
        return true;
    }
    if (navigationArrow && navigationArrow->IsActive()) {
        out = navigationArrow->Goal();
        return true;
    }
    return false;
}

void LevelTutorialBehaviour::FloatingArrowAt(const engine::Vector3& position) {
    // One floating arrow at a time: a goal set over another takes its place.
    DisableFloatingArrow();
    // The goal is stored without kArrowOffset, so CurrentGoal reports the spot itself and not the
    // place where the arrow hangs.
    floatingGoal = position;
    tutorialArrowBehaviour = TutorialController::CreateTutorialArrow(position + kArrowOffset);
}

// The old arrow is removed before the null tests, so a call without a player or target still
// leaves no stale path behind.
void LevelTutorialBehaviour::NavigationArrowTo(engine::Transform* target) {
    DisableNavigationArrow();
    engine::Transform* from = PlayerTransform();
    if (!from || !target) {
        return;
    }
    navigationArrow =
        NavigationController::RegisterNavigationArrow(from, target, arrowColor, ARROW_DISABLE_DISTANCE, true);
}

// Uses the stored handle rather than FloatingArrow(), which would skip an arrow that is hidden but
// still exists. Clearing the handle makes a second call do nothing.
void LevelTutorialBehaviour::DisableFloatingArrow() {
    if (auto* arrow = dynamic_cast<TutorialArrowBehaviour*>(tutorialArrowBehaviour.Get())) {
        arrow->Disable();
    }
    tutorialArrowBehaviour = nullptr;
}

void LevelTutorialBehaviour::DisableNavigationArrow() {
    if (navigationArrow) {
        navigationArrow->DisableArrow();
        navigationArrow.reset();
    }
}

void LevelTutorialBehaviour::ClearArrows() {
    DisableFloatingArrow();
    DisableNavigationArrow();
}

// Shows a target for kCameraVisitTime: the joystick goes off, the tutorial camera turns to the
// target, and a delayed call undoes both before it runs `onEnd`. With no target there is nothing
// to wait for, so `onEnd` runs at once and the caller's chain goes on.
void LevelTutorialBehaviour::CameraVisit(engine::Transform* target, SimpleCallback onEnd) {
    if (!target) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    FloatingJoystick* joystick = uiGame ? uiGame->Joystick() : nullptr;
    if (joystick) {
        joystick->DisableJoystick();
    }
    if (tutorialVirtualCamera && tutorialVirtualCamera->VirtualCamera()) {
        // Follow and look-at are set before the camera is enabled, so it doesn't come up on the
        // previous visit's target.
        tutorialVirtualCamera->VirtualCamera()->SetFollow(target);
        tutorialVirtualCamera->VirtualCamera()->SetLookAt(target);
    }
    CameraController::EnableCamera(CameraType::Tutorial);
    // A visit during another ends that one's wait: the camera comes back once, after the last.
    visitCase.Kill();
    // The joystick may be gone, or never found, when the delay ends; the Ref lets the callback
    // test for both.
    engine::Ref<engine::Component> stick(joystick);
    visitCase = engine::Tween::DelayedCall(
        kCameraVisitTime,
        [stick, onEnd = std::move(onEnd)]() mutable {
            CameraController::EnableCamera(CameraType::Main);
            if (auto* j = dynamic_cast<FloatingJoystick*>(stick.Get())) {
                j->EnableJoystick();
            }
            // `onEnd` comes last so that it may start another visit. Run earlier, the switch to
            // the main camera would cancel that visit's view.
            if (onEnd) {
                onEnd();
            }
        },
        this);
}

void LevelTutorialBehaviour::LockZones(bool locked) {
    for (Zone* zone : {secondZone.Get(), thirdZone.Get()}) {
        if (!zone) {
            continue;
        }
        if (locked) {
            zone->Lock();
        } else {
            zone->Unlock();
        }
    }
}

// An empty handle is skipped, so a level without one of the tables runs through the same stages.
void LevelTutorialBehaviour::LockTable(const engine::Ref<TableBehaviour>& table, bool locked) {
    if (TableBehaviour* t = table.Get()) {
        if (locked) {
            t->Lock();
        } else {
            t->Unlock();
        }
    }
}

void LevelTutorialBehaviour::LockArea(const engine::Ref<TableZoneBehaviour>& area, bool locked) {
    if (TableZoneBehaviour* a = area.Get()) {
        if (locked) {
            a->Lock();
        } else {
            a->Unlock();
        }
    }
}

// Sets both dispensers on every call: false locks one that an earlier call had opened, so a caller
// must give the state it wants for each.
void LevelTutorialBehaviour::SetDispensers(bool soapUnlocked, bool injectionUnlocked) {
    if (DispenserBuilding* soap = soapDispenser.Get()) {
        soap->SetUnlockState(soapUnlocked);
    }
    if (DispenserBuilding* injection = injectionDispenser.Get()) {
        injection->SetUnlockState(injectionUnlocked);
    }
}

void LevelTutorialBehaviour::SetMarkerBlocked(bool blocked) {
    if (SecretaryInteractionZone* marker = secretaryInteractionZone.Get()) {
        marker->SetBlockState(blocked);
    }
}

// The locks common to the stages from PickFirstAnimal to UnlockSecondTable. Zones and the second
// and third tables differ between those cases, so each case sets them itself.
void LevelTutorialBehaviour::LockSetA() {
    LockTable(fourthTableBehaviour, true);
    LockArea(tableZoneBehaviour, true);
    SetMarkerBlocked(true);
}

// The state common to UnlockTableZone, HireNurse and UnlockSecondTableZone: zones locked, all
// three tables and the first area open. The second area must be set by the caller.
void LevelTutorialBehaviour::LockSetB() {
    LockZones(true);
    LockTable(secondTableBehaviour, false);
    LockTable(thirdTableBehaviour, false);
    LockTable(fourthTableBehaviour, false);
    LockArea(tableZoneBehaviour, false);
}

void LevelTutorialBehaviour::StopSpawning() {
    if (AnimalSpawner* spawner = animalSpawner.Get()) {
        spawner->DisableAutoSpawn();
    }
}

void LevelTutorialBehaviour::SendScriptedPatient(Stage stage, Animal::Type type, SicknessType sickness) {
    // Visitors walk on the navigation mesh, so the spawn waits for it. The callback may run at
    // once or much later, hence the Ref and the copied stage to compare with.
    engine::Ref<LevelTutorialBehaviour> self(this);
    engine::NavMeshController::InvokeOrSubscribe([self, stage, type, sickness] {
        // The stage may have moved on, or the level gone, by the time the mesh is built.
        if (!self || TutorialController::CurrentTutorialStage() != stage) {
            return;
        }
        AnimalSpawner* spawner = self->animalSpawner.Get();
        // A missing spawner and a spawner that finds no visitor both give null here and end in the
        // same warning.
        IAnimalVisitor* visitor = spawner ? spawner->SpawnVisitorWithRandomAnimal(type, sickness) : nullptr;
        if (!visitor) {
            engine::Log::Warning("[Tutorial]: No visitor could bring the tutorial's patient.");
            return;
        }
        // The visitor comes back as an interface, so its component and its holder side are found
        // by separate casts. Either may be null, and the steps below test them one by one.
        auto* visitorComponent = dynamic_cast<engine::Component*>(visitor);
        auto* holder = dynamic_cast<IAnimalHolder*>(visitor);
        AnimalBehaviour* animal = holder ? holder->AnimalBehaviour() : nullptr;
        self->spawnedVisitor = visitorComponent;
        self->spawnedAnimal = animal;
        if (animal) {
            // The arrow leads to the animal, which the player must pick up, while the camera below
            // follows the visitor who brings it.
            self->NavigationArrowTo(animal->transform());
        }
        if (stage == Stage::PickFirstAnimal && visitorComponent) {
            self->CameraVisit(visitorComponent->transform());
        }
    });
}

// Opens everything that the stages lock and removes the arrows, but leaves the tutorial stage as
// it is; a later ActivateStage would set that stage's locks again.
void LevelTutorialBehaviour::ReleaseLocks() {
    LockZones(false);
    SetDispensers(true, true);
    for (const auto* table : {&secondTableBehaviour, &thirdTableBehaviour, &fourthTableBehaviour}) {
        LockTable(*table, false);
    }
    LockArea(tableZoneBehaviour, false);
    LockArea(secondTableZoneBehaviour, false);
    SetMarkerBlocked(false);
    ClearArrows();
    // Spawning may be off if a scripted stage was running. The test keeps spawning that is already
    // active from being started over.
    if (AnimalSpawner* spawner = animalSpawner.Get(); spawner && !spawner->IsAutoSpawnActive()) {
        spawner->StartAutoSpawn(0.0f);
    }
}

}  // namespace Tarvel
