/*
 * Holds the tutorial's current stage, keeps it in the save and passes the game's steps on to the
 * tutorial's listeners. Animals, tables, zones, money stacks and the player raise their own
 * events; Subscribe ties those to relay methods here, which invoke matching events in one shared
 * Statics object. EnableTutorial is where a stage changes: it stores the stage, then tells the
 * stage listeners. Initialise ends by enabling the first stage, so a listener that needs it must
 * be added before that, but after the previous controller's OnDestroy, which drops all listeners.
 */
#include "hospital/actors/tutorial/TutorialController.h"

#include <optional>
#include <string>
#include <utility>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"
#include "hospital/actors/tutorial/TutorialSave.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel {

namespace {
constexpr const char* kTag = "[Tutorial]: ";

// The one running hospital's tutorial state; emptied with its controller.
struct Statics {
    engine::Ref<TutorialController> controller;
    TutorialStage currentTutorialStage = TutorialStage::None;
    engine::Event<TutorialStage, TutorialStage> onStageCompleted;
    engine::Event<Zone*> onZoneOpened;
    engine::Event<AnimalBehaviour*, IAnimalCarrying*> onAnimalPicked;
    engine::Event<AnimalBehaviour*, IAnimalTable*> onAnimalPlacedOnTable;
    engine::Event<Item::Type> onItemPicked;
    engine::Event<AnimalBehaviour*> onAnimalCured;
    engine::Event<> onMoneyPicked;
    engine::Event<TableBehaviour*> onTableUnlocked;
    engine::Event<TableZoneBehaviour*> onTableZoneUnlocked;
    engine::Event<> onNurseHired;
};

// Built on first use, so listeners can reach the events before a controller exists.
Statics& S() {
    static Statics statics;
    return statics;
}

// Kept apart from the statics: it must outlive the visit before the one it is meant for.
std::optional<TutorialStage>& NextStart() {
    static std::optional<TutorialStage> stage;
    return stage;
}
}  // namespace

TutorialController* TutorialController::Instance() {
    return S().controller.Get();
}

// Used up by the next Initialise that gets past its guard; a second call before then replaces the
// first stage.
void TutorialController::OverrideNextStart(TutorialStage stage) {
    NextStart() = stage;
}

void TutorialController::Initialise() {
    if (initialised) {
        return;
    }
    initialised = true;
    // Must come before EnableTutorial, which finds the save through Instance.
    S().controller = this;
    if (arrowTemplate) {
        arrowPool = std::make_unique<Pool>(PoolSettings(arrowTemplate, 1, true));
        arrowPool->Initialize();
    }
    Subscribe();
    // Also needed before the first EnableTutorial, or that stage would not be written to the save.
    tutorialSave = engine::SaveController::GetSaveObject<TutorialSave>(TutorialSave::kSaveName);
    const int saved = tutorialSave ? tutorialSave->TutorialStage : 0;
    const auto stage = static_cast<TutorialStage>(saved);
    // An unknown number only brings a warning. Unless a start is forced, it still goes to
    // EnableTutorial as it is, so the save keeps it and the default stage is not used.
    if (saved != 0 && EnumName(stage).empty()) {
        engine::Log::Warning(std::string(kTag) + "The saved stage " + std::to_string(saved) +
                             " is none the game knows; the tutorial sets nothing up.");
    }
    // exchange empties the override while reading it, so it counts for one visit. EnableTutorial
    // writes the forced stage to the save, and later visits go on from there.
    if (const std::optional<TutorialStage> forced = std::exchange(NextStart(), std::nullopt)) {
        EnableTutorial(*forced);
        return;
    }
    EnableTutorial(stage != TutorialStage::None ? stage : defaultTutorialStage);
}

void TutorialController::OnDestroy() {
    // Emptying the statics from a controller that is not the current one would wipe the stage and
    // listeners of the one that is.
    if (S().controller.Get() != this) {
        return;
    }
    Unsubscribe();
    // Listeners of a later visit start afresh.
    S() = Statics{};
}

// Here this is only the owner key by which Unsubscribe finds the handlers; the lambdas capture
// nothing and call static relays. Each Add needs its RemoveOwner there, or the handler would stay
// behind after the controller is gone.
void TutorialController::Subscribe() {
    // The game's steps come from the rooms below through their own events.
    AnimalBehaviour::OnPicked().Add([](AnimalBehaviour* a, IAnimalCarrying* c) { OnAnimalPicked(a, c); }, this);
    AnimalBehaviour::OnPlacedOnTable().Add([](AnimalBehaviour* a, IAnimalTable* t) { OnAnimalPlacedOnTable(a, t); },
                                           this);
    AnimalBehaviour::OnCured().Add([](AnimalBehaviour* a) { OnAnimalCured(a); }, this);
    PlayerBehavior::OnItemPicked().Add([](Item::Type item) { OnItemPicked(item); }, this);
    // The sender is dropped here: listeners learn that money was picked, not from which stack.
    MoneyStackBehaviour::OnMoneyPicked().Add([](MoneyStackBehaviour*) { OnMoneyPicked(); }, this);
    TableBehaviour::OnTableUnlocked().Add([](TableBehaviour* t) { OnTableUnlocked(t); }, this);
    TableZoneBehaviour::OnTableZoneUnlocked().Add([](TableZoneBehaviour* t) { OnTableZoneUnlocked(t); }, this);
    Zone::OnZoneOpened().Add([](Zone* z) { OnZoneOpened(z); }, this);
    Zone::OnNurseHired().Add([](Zone*) { OnNurseHired(); }, this);
}

void TutorialController::Unsubscribe() {
    AnimalBehaviour::OnPicked().RemoveOwner(this);
    AnimalBehaviour::OnPlacedOnTable().RemoveOwner(this);
    AnimalBehaviour::OnCured().RemoveOwner(this);
    PlayerBehavior::OnItemPicked().RemoveOwner(this);
    MoneyStackBehaviour::OnMoneyPicked().RemoveOwner(this);
    TableBehaviour::OnTableUnlocked().RemoveOwner(this);
    TableZoneBehaviour::OnTableZoneUnlocked().RemoveOwner(this);
    Zone::OnZoneOpened().RemoveOwner(this);
    Zone::OnNurseHired().RemoveOwner(this);
}

// Stage and save are updated before the event goes out, so a listener that asks for the current
// stage already gets the new one. Enabling the current stage again is not filtered out: listeners
// then get the same value as stage and previous.
void TutorialController::EnableTutorial(TutorialStage stage) {
    Statics& s = S();
    const TutorialStage previous = s.currentTutorialStage;
    s.currentTutorialStage = stage;
    // Without a controller or save object the stage still changes and is announced, but is not
    // recorded in the save.
    if (TutorialController* controller = Instance(); controller && controller->tutorialSave) {
        controller->tutorialSave->TutorialStage = static_cast<int>(stage);
    }
    engine::Trace::Event("tutorialStage", {{"stage", EnumName(stage)},
                                           {"value", static_cast<int>(stage)},
                                           {"previous", EnumName(previous)}});
    engine::Log::Info(std::string(kTag) + "stage " + std::string(EnumName(stage)));
    s.onStageCompleted.Invoke(stage, previous);
    engine::SaveController::MarkAsSaveIsRequired();
}

TutorialStage TutorialController::CurrentTutorialStage() {
    return S().currentTutorialStage;
}

// Gives null when there is no controller, no arrow template was set or the pooled object lacks the
// component, so callers must check. The arrow leaves through its own Disable, which switches the
// object off once it has shrunk.
TutorialArrowBehaviour* TutorialController::CreateTutorialArrow(const engine::Vector3& position) {
    TutorialController* controller = Instance();
    if (!controller || !controller->arrowPool) {
        return nullptr;
    }
    engine::GameObject* arrow = controller->arrowPool->GetPooledObject(true);
    auto* behaviour = arrow ? arrow->GetComponent<TutorialArrowBehaviour>() : nullptr;
    if (!behaviour) {
        return nullptr;
    }
    // A reused arrow may still have the pose of its last use, so position and rotation are both
    // set; Activate resets the scale.
    arrow->transform()->SetPosition(position);
    arrow->transform()->SetRotation(engine::Quaternion(1, 0, 0, 0));
    behaviour->Activate();
    return behaviour;
}

// This getter and those below give the live events themselves. OnDestroy empties them, so a
// listener must add itself again for each visit.
engine::Event<TutorialStage, TutorialStage>& TutorialController::OnTutorialStageCompleted() {
    return S().onStageCompleted;
}
engine::Event<Zone*>& TutorialController::OnZoneOpenedEvent() {
    return S().onZoneOpened;
}
engine::Event<AnimalBehaviour*, IAnimalCarrying*>& TutorialController::OnAnimalPickedEvent() {
    return S().onAnimalPicked;
}
engine::Event<AnimalBehaviour*, IAnimalTable*>& TutorialController::OnAnimalPlacedOnTableEvent() {
    return S().onAnimalPlacedOnTable;
}
engine::Event<Item::Type>& TutorialController::OnItemPickedEvent() {
    return S().onItemPicked;
}
engine::Event<AnimalBehaviour*>& TutorialController::OnAnimalCuredEvent() {
    return S().onAnimalCured;
}
engine::Event<>& TutorialController::OnMoneyPickedEvent() {
    return S().onMoneyPicked;
}
engine::Event<TableBehaviour*>& TutorialController::OnTableUnlockedEvent() {
    return S().onTableUnlocked;
}
engine::Event<TableZoneBehaviour*>& TutorialController::OnTableZoneUnlockedEvent() {
    return S().onTableZoneUnlocked;
}
engine::Event<>& TutorialController::OnNurseHiredEvent() {
    return S().onNurseHired;
}

// The relays from here on do not look at the stage: they pass a step on whatever the stage is, and
// listeners must ignore the steps that do not fit it.
void TutorialController::OnZoneOpened(Zone* zone) {
    S().onZoneOpened.Invoke(zone);
}
void TutorialController::OnAnimalPicked(AnimalBehaviour* animal, IAnimalCarrying* carrier) {
    S().onAnimalPicked.Invoke(animal, carrier);
}
void TutorialController::OnAnimalPlacedOnTable(AnimalBehaviour* animal, IAnimalTable* table) {
    S().onAnimalPlacedOnTable.Invoke(animal, table);
}
void TutorialController::OnItemPicked(Item::Type item) {
    S().onItemPicked.Invoke(item);
}
void TutorialController::OnAnimalCured(AnimalBehaviour* animal) {
    S().onAnimalCured.Invoke(animal);
}
void TutorialController::OnMoneyPicked() {
    S().onMoneyPicked.Invoke();
}
void TutorialController::OnTableUnlocked(TableBehaviour* table) {
    S().onTableUnlocked.Invoke(table);
}
void TutorialController::OnTableZoneUnlocked(TableZoneBehaviour* tableZone) {
    S().onTableZoneUnlocked.Invoke(tableZone);
}
void TutorialController::OnNurseHired() {
    S().onNurseHired.Invoke();
}

}  // namespace Tarvel
