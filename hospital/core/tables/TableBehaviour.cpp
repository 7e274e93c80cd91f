/*
 * Runs a treatment table from sale to use. Load restores the purchase state, and Initialise then
 * either shows the table or hides it and puts a purchase area on offer. Payments arrive through
 * PlaceCurrency, and OnPurchaseCompleted opens the table and tells the listeners. After that, a
 * player carrying an animal can place it by walking in. The isOpened flag divides the two phases:
 * payments count only while it is false, and the trigger responds only while it is true.
 */
#include "hospital/core/tables/TableBehaviour.h"

#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/PlayerColliders.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/IZoneAnimal.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/nav/NavMeshController.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

const int TableBehaviour::PARTICLE_CONFETTI_HASH = ParticlesController::GetHash(kConfettiParticle);

// The event is built on the first call, so listeners can subscribe before any table exists.
engine::Event<TableBehaviour*>& TableBehaviour::OnTableUnlocked() {
    static engine::Event<TableBehaviour*> event;
    return event;
}

engine::Event<TableBehaviour*>& TableBehaviour::OnAnimalPlaced() {
    static engine::Event<TableBehaviour*> event;
    return event;
}

Tarvel::Zone* TableBehaviour::Zone() const {
    return zone.Get();
}

TableZoneBehaviour* TableBehaviour::TableZone() const {
    return tableZoneBehaviour.Get();
}

PurchaseAreaBehaviour* TableBehaviour::PurchaseArea() const {
    PurchaseAreaBehaviour* area = purchaseAreaBehaviour.Get();
    // A pooled area that went back (inactive) or now sells something else is no longer ours.
    if (!area || !area->gameObject()->ActiveSelf() || area->TargetPurchaseObject() != this) {
        return nullptr;
    }
    return area;
}

void TableBehaviour::Initialise(Tarvel::Zone* owner, TableZoneBehaviour* area, bool openingAnimation) {
    zone = owner;
    tableZoneBehaviour = area;
    // Overwrites the lock state that Load restored, so a table that has to stay locked needs Lock
    // called after this.
    isUnlocked = true;
    isBusy = false;
    // Reads the flag set by Load, so a saved purchase must be loaded before this call or the table
    // goes back on sale.
    if (!isOpened && !isPermanentOpened) {
        gameObject()->SetActive(false);
        CreatePurchaseZone(openingAnimation);
        return;
    }
    gameObject()->SetActive(true);
    if (graphicsObject) {
        graphicsObject->SetActive(true);
        // The opening animation starts the model at scale zero, so full size is set explicitly
        // here.
        graphicsObject->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
    // Makes a permanently open table count as bought, so later payments and purchase reports are
    // ignored.
    isOpened = true;
}

void TableBehaviour::CreatePurchaseZone(bool animation) {
    if (PurchaseAreaBehaviour* previous = PurchaseArea()) {
        previous->Disable();
    }
    // Cleared before the new request, so a failed creation leaves no link to the old area.
    purchaseAreaBehaviour = nullptr;
    PurchaseAreaBehaviour* area = LevelSystem::LevelServices::CreateTablePurchaseZone();
    if (!area) {
        return;  // logged by the level controller
    }
    // The offset is added without applying the table's rotation, so turning a table does not swing
    // its purchase area around it.
    area->TransformInitialise(transform()->Position() + purchaseZonePosition, engine::Quaternion(1, 0, 0, 0),
                              purchaseZoneSize, kPurchaseCanvasScale, kPurchaseBorderMultiplier);
    area->Initialise(this, !isUnlocked, false);
    purchaseAreaBehaviour = area;
    if (animation) {
        area->EnableWithAnimation();
    } else {
        area->Enable();
    }
}

void TableBehaviour::PlaceCurrency(int amount) {
    if (isOpened) {
        return;
    }
    engine::SaveController::MarkAsSaveIsRequired();
    // Added before tracing, so the trace shows the new total: 20 paid on top of 30 gives amount 20
    // and placed 50. The sum is not capped at the price.
    placedCurrencyAmount += amount;
    TraceFields("payment", amount);
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->ShowRemainingPrice();
    }
}

// The price is stored even when no area is on offer; the result is then false.
bool TableBehaviour::ApplyPrice(int price) {
    priceAmount = price;
    PurchaseAreaBehaviour* area = PurchaseArea();
    return area && area->ShowRemainingPrice();
}

void TableBehaviour::OnPurchaseCompleted() {
    // The paying routine also reports an object that is already open; only the first report counts.
    if (isOpened) {
        return;
    }
    TraceFields("purchase", priceAmount);
    // Sets isOpened, which is what makes a repeated report stop at the check above.
    ActivateWithAnimation();
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->DisableWithAnimation();
    }
    purchaseAreaBehaviour = nullptr;
    HospitalSounds::Play(HospitalSounds::kTableBought);
    HospitalSounds::Play(HospitalSounds::kTableOpen);
    // Raised last, so listeners find the table already open and its purchase area released.
    OnTableUnlocked()(this);
}

void TableBehaviour::ActivateWithAnimation() {
    if (isOpened) {
        return;
    }
    // Set before the growth starts, so the table counts as open, and can take an animal, while its
    // model is still growing.
    isOpened = true;
    gameObject()->SetActive(true);
    // Levels without the effect open their tables quietly rather than log each time.
    if (ParticlesController::IsRegistered(PARTICLE_CONFETTI_HASH)) {
        ParticlesController::PlayParticle(PARTICLE_CONFETTI_HASH, transform()->Position());
    }
    if (!graphicsObject) {
        // With no model to grow there is nothing to wait for, so the mesh is rebuilt at once.
        engine::NavMeshController::RecalculateNavMesh([] {});
        return;
    }
    graphicsObject->SetActive(true);
    engine::Transform* model = graphicsObject->transform();
    model->SetLocalScale(engine::Vector3(0.0f));
    // Stops an earlier growth that would otherwise keep writing the same scale.
    modelTweenCase.Kill();
    modelTweenCase = engine::Tween::DoScale(model, 1.0f, kModelGrowTime)
                         .SetEasing(engine::Ease::Type::BackOut)
                         .OnComplete([] { engine::NavMeshController::RecalculateNavMesh([] {}); });
}

void TableBehaviour::OnTriggerEnter(engine::Collider* other) {
    // isBusy is deliberately absent from this test: a nurse's claim does not stop the player from
    // using the table first.
    if (!isUnlocked || !isOpened || isAnimalPlaced) {
        return;
    }
    if (auto* carrier = PlayerComponentOf<IAnimalCarrying>(other)) {
        PlaceAnimal(carrier, true);
    }
}

// Clears the occupant and any nurse's claim but leaves the purchase state and the lock alone.
void TableBehaviour::ResetTable() {
    isAnimalPlaced = false;
    isBusy = false;
    animalBehaviour = nullptr;
    animalRef = nullptr;
}

// Blocks payment on the current area and new animals at the trigger. An area created later picks
// up the same state from isUnlocked.
void TableBehaviour::Lock() {
    isUnlocked = false;
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->SetBlockState(true);
    }
}

void TableBehaviour::Unlock() {
    isUnlocked = true;
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->SetBlockState(false);
    }
}

// Only copies the saved values; nothing is shown or offered until Initialise acts on them.
void TableBehaviour::Load(const TableSaveData& save) {
    placedCurrencyAmount = save.placedCurrencyAmount;
    isOpened = save.isOpened;
    isUnlocked = save.isUnlocked;
}

TableSaveData TableBehaviour::Save() const {
    return TableSaveData{placedCurrencyAmount, isOpened, isUnlocked};
}

void TableBehaviour::TraceFields(const char* kind, int amount) const {
    const TableZoneBehaviour* area = TableZone();
    // "inZone", not "zone": readers count a zone's own payments by their "zone" field.
    engine::Trace::Event(kind, {{"inZone", zone ? zone->ID() : -1},
                                {"area", area ? area->TableZoneID() : -1},
                                {"table", id},
                                {"amount", amount},
                                {"placed", placedCurrencyAmount},
                                {"price", priceAmount}});
}

}  // namespace Tarvel
