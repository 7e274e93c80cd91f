#pragma once
// A treatment table in a table area: bought on its own through its purchase area, it takes one
// sick animal of an allowed type from whoever carries it there and is free again as soon as that
// animal is reported cured. Its purchase state is saved with its area.
#include <optional>
#include <vector>

#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/records/Currency.h"
#include "hospital/core/tables/IAnimalTable.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/TableSaveData.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Tarvel {

class IAnimalCarrying;
class PurchaseAreaBehaviour;
class TableZoneBehaviour;
class Zone;

class TableBehaviour : public engine::Component,
                       public IAnimalHolder,
                       public IAnimalTable,
                       public IPurchaseObject,
                       public IZoneTable {
public:
    static constexpr float kPurchaseCanvasScale = 0.06f;
    static constexpr float kPurchaseBorderMultiplier = 4.5f;
    static constexpr float kModelGrowTime = 0.4f;
    static constexpr float kAnimalFlyTime = 0.5f;
    static constexpr const char* kConfettiParticle = "Table Confetti";
    static const int PARTICLE_CONFETTI_HASH;

    // Editor data.
    int id = 0;
    bool isPermanentOpened = false;
    Currency::Type priceCurrencyType = Currency::Type::Money;
    int priceAmount = 0;
    engine::Vector3 purchaseZonePosition{0.0f};
    engine::Vector2 purchaseZoneSize{100.0f, 100.0f};
    std::vector<Animal::Type> allowedAnimalTypes;
    engine::Ref<engine::GameObject> graphicsObject;
    engine::Transform* storageContainer = nullptr;

    // Started by its area: stores the zone and the area, unlocks, and either shows the table (bought
    // or permanently open) or hides it and offers it for sale.
    void Initialise(Tarvel::Zone* zone, TableZoneBehaviour* tableZoneBehaviour, bool openingAnimation);
    // Opens a bought table: the model grows out of the floor and the mesh is rebuilt after.
    void ActivateWithAnimation();
    // Takes the carrier's top-most animal of an allowed type; nothing when one lies here already.
    void PlaceAnimal(IAnimalCarrying* carrying, bool playSound);
    // The animal on the table was cured by the given character: the table is free again at once.
    void OnAnimalCured(engine::Transform* character) override;
    // A nurse has claimed the table and is on its way.
    void MarkAsBusy() { isBusy = true; }
    void ResetTable();
    void Lock();
    void Unlock();
    void Load(const TableSaveData& save);
    TableSaveData Save() const;

    // IAnimalHolder
    Tarvel::AnimalBehaviour* AnimalBehaviour() override { return animalBehaviour; }
    void OnAnimalPicked(Tarvel::AnimalBehaviour*) override {}

    // IPurchaseObject
    bool IsOpened() const override { return isOpened; }
    Currency::Type PriceCurrencyType() const override { return priceCurrencyType; }
    int PriceAmount() const override { return priceAmount; }
    int PlacedCurrencyAmount() const override { return placedCurrencyAmount; }
    engine::Transform* Transform() const override { return transform(); }
    void PlaceCurrency(int amount) override;
    void OnPurchaseCompleted() override;
    void OnPlayerEntered(IPurchaseCustomer*) override {}
    void OnPlayerExited(IPurchaseCustomer*) override {}

    // IZoneTable
    bool IsAnimalPlaced() const override { return isAnimalPlaced; }
    bool IsBusy() const override { return isBusy; }

    int ID() const { return id; }
    bool IsPermanentOpened() const { return isPermanentOpened; }
    bool IsUnlocked() const { return isUnlocked; }
    Tarvel::Zone* Zone() const;
    TableZoneBehaviour* TableZone() const;
    const std::vector<Animal::Type>& AllowedAnimalTypes() const { return allowedAnimalTypes; }
    engine::Transform* StorageContainer() const { return storageContainer ? storageContainer : transform(); }
    // The type of the animal lying here, if any (for the game's state report).
    std::optional<Animal::Type> PlacedAnimalType() const;
    // The area currently offering this table, or null (none, or it went back to its pool).
    PurchaseAreaBehaviour* PurchaseArea() const;

    void OnTriggerEnter(engine::Collider* other) override;

    // Raised when a table is bought (the tutorial listens) and when an animal is placed on one.
    static engine::Event<TableBehaviour*>& OnTableUnlocked();
    static engine::Event<TableBehaviour*>& OnAnimalPlaced();

protected:
    bool ApplyPrice(int price) override;
    // Forgets the cured animal and takes it off the zone's table list.
    void ReleaseCuredAnimal();

private:
    void CreatePurchaseZone(bool animation);
    void TraceFields(const char* kind, int amount) const;

    Tarvel::AnimalBehaviour* animalBehaviour = nullptr;  // pooled: never destroyed while placed
    engine::Ref<engine::Component> animalRef;
    engine::Ref<Tarvel::Zone> zone;
    engine::Ref<TableZoneBehaviour> tableZoneBehaviour;
    bool isAnimalPlaced = false;
    bool isOpened = false;
    bool isUnlocked = false;
    bool isBusy = false;
    int placedCurrencyAmount = 0;
    engine::Ref<PurchaseAreaBehaviour> purchaseAreaBehaviour;
    engine::TweenCase modelTweenCase;
};

}  // namespace Tarvel
