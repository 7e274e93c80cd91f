#pragma once
// The first visit's guide, on the hospital's game controller: it keeps the tutorial's stage
// (saved as "tutorial"), hears the steps of the game (a patient picked up, laid down, cured; an
// item or the money taken; a table, area or room bought; a nurse hired) and passes them on to the
// level's tutorial, and hands out the floating arrows over the goals.
#include <memory>

#include "hospital/actors/tutorial/TutorialStage.h"
#include "hospital/core/records/IGameControllerModule.h"
#include "hospital/core/records/Item.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class AnimalBehaviour;
class IAnimalCarrying;
class IAnimalTable;
class Pool;
class TableBehaviour;
class TableZoneBehaviour;
class TutorialArrowBehaviour;
class TutorialSave;
class Zone;

class TutorialController : public engine::Component, public IGameControllerModule {
public:
    engine::Template arrowTemplate;                                     // editor
    TutorialStage defaultTutorialStage = TutorialStage::PickFirstAnimal;  // editor

    void Initialise() override;
    void OnDestroy() override;

    static TutorialController* Instance();
    // The next tutorial to start begins at this stage whatever is saved (scripts and tests that play
    // the hospital after its first visit: "tutorial skip" before the hospital has started). Once.
    static void OverrideNextStart(TutorialStage stage);
    // Sets and saves the stage, then tells the listeners (the level's tutorial sets it up).
    static void EnableTutorial(TutorialStage stage);
    static void FinishTutorial() { EnableTutorial(TutorialStage::Done); }
    static TutorialStage CurrentTutorialStage();
    static void OnStageCompleted(TutorialStage) {}
    // A floating arrow from the pool at the position, growing in.
    static TutorialArrowBehaviour* CreateTutorialArrow(const engine::Vector3& position);

    // (stage, previous stage), raised at every EnableTutorial.
    static engine::Event<TutorialStage, TutorialStage>& OnTutorialStageCompleted();
    static engine::Event<Zone*>& OnZoneOpenedEvent();
    // The animal and who picked it up.
    static engine::Event<AnimalBehaviour*, IAnimalCarrying*>& OnAnimalPickedEvent();
    static engine::Event<AnimalBehaviour*, IAnimalTable*>& OnAnimalPlacedOnTableEvent();
    // The player's own arms took an item of this type.
    static engine::Event<Item::Type>& OnItemPickedEvent();
    static engine::Event<AnimalBehaviour*>& OnAnimalCuredEvent();
    static engine::Event<>& OnMoneyPickedEvent();
    static engine::Event<TableBehaviour*>& OnTableUnlockedEvent();
    static engine::Event<TableZoneBehaviour*>& OnTableZoneUnlockedEvent();
    static engine::Event<>& OnNurseHiredEvent();

    // The raisers: each passes its arguments on to its event.
    static void OnZoneOpened(Zone* zone);
    static void OnAnimalPicked(AnimalBehaviour* animal, IAnimalCarrying* carrier);
    static void OnAnimalPlacedOnTable(AnimalBehaviour* animal, IAnimalTable* table);
    static void OnItemPicked(Item::Type item);
    static void OnAnimalCured(AnimalBehaviour* animal);
    static void OnMoneyPicked();
    static void OnTableUnlocked(TableBehaviour* table);
    static void OnTableZoneUnlocked(TableZoneBehaviour* tableZone);
    static void OnNurseHired();

private:
    void Subscribe();
    void Unsubscribe();

    TutorialSave* tutorialSave = nullptr;  // owned by the save store
    std::unique_ptr<Pool> arrowPool;
    bool initialised = false;
};

}  // namespace Tarvel
