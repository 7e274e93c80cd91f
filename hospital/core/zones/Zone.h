#pragma once
// A room of the level that the player buys: it groups its dispensers, spawner, table areas,
// secretaries, money stack, nurses and door, starts them once it is bought (or permanently open), and
// offers purchase areas for the zones it leads to. Its purchase state is saved with the level.
#include <vector>

#include "hospital/core/records/Currency.h"
#include "hospital/core/records/Item.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/NurseZoneSettings.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/ZonePurchaseCase.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class DispenserBuilding;
class IZoneAnimal;
class IZoneOpenAnimation;
class IZoneTable;
class PurchaseAreaBehaviour;

namespace LevelSystem {
struct ZoneSave;
}

class Zone : public engine::Component, public IPurchaseObject {
public:
    static constexpr float kSpawnerStartDelay = 3.0f;
    static constexpr const char* kConfettiParticle = "Table Confetti";
    static const int PARTICLE_CONFETTI_HASH;

    // Editor data.
    int id = 0;
    bool isPermanentOpened = false;
    Currency::Type currencyType = Currency::Type::Money;
    int price = 0;
    std::vector<engine::Ref<DispenserBuilding>> dispensers;
    engine::Ref<engine::Component> animalSpawner;                     // an IZoneSpawner, or empty
    std::vector<engine::Ref<engine::Component>> tableZones;           // IZoneContent (and ITableZone)
    std::vector<engine::Ref<engine::Component>> secretaryBehaviours;  // IZoneContent
    engine::Transform* nurseIdlePoint = nullptr;
    engine::Vector2 nurseIdleZone{0.0f};
    NurseZoneSettings nurseZoneSettings;
    engine::Ref<engine::Component> physicsDoorBehaviour;  // an IZoneDoor, or empty
    engine::Ref<engine::Component> moneyStackBehaviour;   // an IZoneContent, or empty
    std::vector<ZonePurchaseCase> zonePurchaseCases;

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    bool IsPermanentOpened() const { return isPermanentOpened; }
    bool IsActivated() const { return isActivated; }
    // True once the zone's content runs (started at level start or by a purchase).
    bool IsContentStarted() const { return isContentStarted; }
    Tarvel::NurseZoneSettings& GetNurseZoneSettings() { return nurseZoneSettings; }

    // Start at level start; the argument is the player and is not used by the zone itself.
    void Initialise(engine::Component* playerBehavior);
    void Load(const LevelSystem::ZoneSave& zoneSave);
    LevelSystem::ZoneSave Save() const;
    void Lock();
    void Unlock();
    // Offers this zone for sale at a world position.
    void CreatePurchaseZone(const engine::Vector3& position);
    void ActivateWithAnimation();
    void Activate();

    // IPurchaseObject
    bool IsOpened() const override { return isOpened; }
    Currency::Type PriceCurrencyType() const override { return currencyType; }
    int PriceAmount() const override { return price; }
    int PlacedCurrencyAmount() const override { return placedCurrencyAmount; }
    engine::Transform* Transform() const override { return transform(); }
    void PlaceCurrency(int amount) override;
    void OnPurchaseCompleted() override;
    void OnPlayerEntered(IPurchaseCustomer*) override {}
    void OnPlayerExited(IPurchaseCustomer*) override {}

    // The area offering this zone last, and every area offering it.
    PurchaseAreaBehaviour* ZonePurchaseBehaviour() const { return zonePurchaseBehaviour.Get(); }
    std::vector<PurchaseAreaBehaviour*> PurchaseAreas() const;

    // A cured animal paid amount: it goes to the zone's money stack.
    void OnMoneyAdded(int amount);
    void OnMoneyPicked() {}
    // A cured animal hopped off its table: the spawner sends a visitor to take it home.
    void OnAnimalCured(IZoneAnimal* animal);

    // Nurses.
    engine::GameObject* SpawnNurse();
    // One more nurse hired: counted, spawned, saved and announced. Callers go through HireNextNurse.
    void UnlockNurse();
    // The hire of the secretary's window, the ad reward and the script step: the next nurse of
    // the zone's list, refused (false, with a log line) once every nurse is hired or while the
    // zone's content is not running.
    bool HireNextNurse();
    const NurseSettings* GetNextNurseSettings() const { return nurseZoneSettings.GetNextNurseSettings(); }
    engine::Vector3 GetNurseSpawnPosition() const;
    void RecalculateNurses();
    int ActiveNursesAmount() const;
    std::vector<engine::GameObject*> ActiveNurses() const;

    // Waiting list: animals waiting to be carried to a table, each once, in the order of adding.
    void AddWaitingAnimal(IZoneAnimal* animal);
    void RemoveWaitingAnimal(IZoneAnimal* animal);
    IZoneAnimal* GetFreeWaitingAnimal() const;
    const std::vector<IZoneAnimal*>& WaitingAnimals() const { return waitingAnimalsList; }
    int WaitingAnimalsAmount() const { return static_cast<int>(waitingAnimalsList.size()); }
    // Table list: animals lying on a table.
    void AddTableAnimal(IZoneAnimal* animal);
    void RemoveTableAnimal(IZoneAnimal* animal);
    int TableAnimalsAmount() const { return static_cast<int>(tableAnimalsList.size()); }
    bool HasRequiredItem() const;
    Item::Type GetRequiredItem() const;
    IZoneAnimal* GetTableAnimalByItem(Item::Type itemType) const;
    // A table animal that is not busy, chosen uniformly at random; null when there is none.
    IZoneAnimal* GetSickAnimal() const;

    // Free tables, visited area by area in tableZones order and table by table within an area.
    bool HasFreeTable() const;
    IZoneTable* GetFreeTable() const;
    IZoneTable* GetRandomFreeTable() const;
    int GetFreeTablesAmount() const;

    // Dispensers.
    bool IsDispenserAllowed(Item::Type itemType) const;
    DispenserBuilding* GetDispenser(Item::Type itemType) const;

    // Hooks for the tutorial, sounds and confetti: a zone was bought, a nurse was hired.
    static engine::Event<Zone*>& OnZoneOpened();
    static engine::Event<Zone*>& OnNurseHired();
    // Raised with the zone and the reward each time a cured animal pays into it.
    static engine::Event<Zone*, int>& OnAnimalPaid();

protected:
    bool ApplyPrice(int newPrice) override;

private:
    void StartContent();
    void OfferLinkedZones();
    void DisablePurchaseAreas();

    bool isOpened = false;
    int placedCurrencyAmount = 0;
    bool isActivated = false;
    bool isContentStarted = false;
    engine::Ref<PurchaseAreaBehaviour> zonePurchaseBehaviour;
    std::vector<engine::Ref<PurchaseAreaBehaviour>> zonePurchaseBehaviours;
    std::vector<engine::Ref<engine::GameObject>> activeNurseBehaviours;
    std::vector<IZoneAnimal*> waitingAnimalsList;
    std::vector<IZoneAnimal*> tableAnimalsList;
    int savedStackMoney = 0;  // loaded for the money stack until the zone's content starts
    IZoneOpenAnimation* zoneOpenAnimation = nullptr;
    engine::Ref<engine::Component> zoneOpenAnimationRef;
};

}  // namespace Tarvel
