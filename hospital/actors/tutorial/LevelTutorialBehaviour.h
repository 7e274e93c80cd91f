#pragma once
// The first level's tutorial: for each stage it locks and unlocks parts of the first room, sends
// the scripted patients, points at the next goal with a floating arrow and an arrow on the floor,
// and shows new goals with a short camera visit. It moves the stage on as the player does each step.
#include <memory>

#include "hospital/actors/tutorial/TutorialStage.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/records/Item.h"
#include "hospital/core/records/SicknessType.h"
#include "hospital/core/records/SimpleCallback.h"
#include "hospital/core/zones/ILevelTutorial.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class AnimalBehaviour;
class AnimalSpawner;
class DispenserBuilding;
class IAnimalCarrying;
class IAnimalTable;
class MoneyStackBehaviour;
class NavigationArrowCase;
class SecretaryInteractionZone;
class TableBehaviour;
class TableZoneBehaviour;
class TutorialArrowBehaviour;
class UIGame;
class Zone;
struct VirtualCameraCase;

class LevelTutorialBehaviour : public engine::Component, public LevelSystem::ILevelTutorial {
public:
    static constexpr float ARROW_DISABLE_DISTANCE = 7.0f;
    static constexpr Animal::Type FIRST_ANIMAL_TYPE = Animal::Type::Cat_01;
    static constexpr SicknessType FIRST_SICKNESS_TYPE = SicknessType::Dirt;
    static constexpr Item::Type FIRST_ITEM_TYPE = Item::Type::Soap;
    static constexpr Animal::Type SECOND_ANIMAL_TYPE = Animal::Type::Cat_02;
    static constexpr SicknessType SECOND_SICKNESS_TYPE = SicknessType::Infection;
    static constexpr Item::Type SECOND_ITEM_TYPE = Item::Type::Injection;
    static constexpr int kMoneyGoal = 40;         // the money the first collection brings the player to
    static constexpr float kCameraVisitTime = 2.0f;
    static constexpr float kRateUsDelay = 0.5f;
    // The floating arrow's height over its goal, for this game's camera (13 m up, 10.5 m back):
    // higher, it would leave the top of the screen while the player stands beside the goal.
    static constexpr engine::Vector3 kArrowOffset{0.0f, 2.2f, 0.0f};

    // Editor data: the first level's objects.
    engine::Color arrowColor{1, 1, 1, 1};
    engine::Ref<Zone> firstZone;
    engine::Ref<AnimalSpawner> animalSpawner;
    engine::Transform* animalTableTransform = nullptr;
    engine::Transform* hireZoneTransform = nullptr;
    engine::Ref<DispenserBuilding> soapDispenser;
    engine::Ref<DispenserBuilding> injectionDispenser;
    engine::Ref<MoneyStackBehaviour> moneyStackBehaviour;
    engine::Ref<SecretaryInteractionZone> secretaryInteractionZone;
    engine::Ref<TableBehaviour> secondTableBehaviour;
    engine::Ref<TableBehaviour> thirdTableBehaviour;
    engine::Ref<TableBehaviour> fourthTableBehaviour;
    engine::Ref<TableZoneBehaviour> tableZoneBehaviour;
    engine::Ref<TableZoneBehaviour> secondTableZoneBehaviour;
    engine::Ref<Zone> secondZone;
    engine::Ref<Zone> thirdZone;
    engine::Transform* secondZonePurchaseTransform = nullptr;

    void Initialise(LevelSystem::Level* level) override;
    void OnDestroy() override;
    void OnTutorialStageCompleted(TutorialStage stage, TutorialStage previous);
    void ActivateStage(TutorialStage stage);
    void OnGameLoaded() {}
    void DisableStage(TutorialStage) {}
    // Lets go of everything the tutorial holds (the debug step that skips it): every lock it set
    // is opened, its arrows go and patients come again.
    void ReleaseLocks();

    // What the tutorial points at now: the floating arrow's goal, else the floor arrow's. False
    // when it points at nothing (the bot follows it).
    bool CurrentGoal(engine::Vector3& out) const;
    TutorialArrowBehaviour* FloatingArrow() const;
    NavigationArrowCase* NavigationArrow() const { return navigationArrow.get(); }
    AnimalBehaviour* SpawnedAnimal() const;
    bool IsCameraVisiting() const { return !visitCase.isCompleted(); }
    bool IsAnimalPicked() const { return isAnimalPicked; }
    bool IsItemPicked() const { return isItemPicked; }

private:
    void Subscribe();
    void Unsubscribe();
    void OnAnimalPicked(AnimalBehaviour* animal, IAnimalCarrying* carrier);
    void OnAnimalPlacedOnTable(AnimalBehaviour* animal, IAnimalTable* table);
    void OnItemPicked(Item::Type item);
    void OnAnimalCured(AnimalBehaviour* animal);
    void OnMoneyPicked();
    void OnTableUnlocked(TableBehaviour* table);
    void OnTableZoneUnlocked(TableZoneBehaviour* tableZone);
    void OnNurseHired();
    void OnZoneOpened(Zone* zone);

    // The recurring steps.
    void FloatingArrowAt(const engine::Vector3& position);
    void NavigationArrowTo(engine::Transform* target);
    void DisableFloatingArrow();
    void DisableNavigationArrow();
    void ClearArrows();
    void CameraVisit(engine::Transform* target, SimpleCallback onEnd = {});
    void LockSetA();
    void LockSetB();
    void LockZones(bool locked);
    void LockTable(const engine::Ref<TableBehaviour>& table, bool locked);
    void LockArea(const engine::Ref<TableZoneBehaviour>& area, bool locked);
    void SetDispensers(bool soapUnlocked, bool injectionUnlocked);
    void SetMarkerBlocked(bool blocked);
    void StopSpawning();
    void SendScriptedPatient(TutorialStage stage, Animal::Type type, SicknessType sickness);
    engine::Transform* PlayerTransform() const;
    static engine::Vector3 PositionOf(engine::Transform* t);

    LevelSystem::Level* level = nullptr;
    engine::Ref<engine::Component> playerBehavior;
    UIGame* uiGame = nullptr;
    VirtualCameraCase* tutorialVirtualCamera = nullptr;
    engine::Ref<engine::Component> spawnedVisitor;
    engine::Ref<engine::Component> spawnedAnimal;
    std::shared_ptr<NavigationArrowCase> navigationArrow;
    engine::Ref<engine::Component> tutorialArrowBehaviour;
    engine::Vector3 floatingGoal{0.0f};
    engine::TweenCase visitCase;
    bool isItemPicked = false;
    bool isAnimalPicked = false;
    bool subscribed = false;
};

}  // namespace Tarvel
