/*
 * Takes a table area from locked, through for sale, to open, and hands the sale on along a chain
 * of areas. Load has to come before Initialise, which reads isOpened to decide between showing the
 * room at once and waiting to be offered. Once offered, the area collects money through
 * PlaceCurrency until OnPurchaseCompleted marks it open, offers the next area and plays the
 * barrier's fall, which ends in OpenRoom. The tweens started on the way are kept in openingCases
 * so that OnDestroy can stop them.
 */
#include "hospital/core/tables/TableZoneBehaviour.h"

#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/nav/NavMeshController.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}
}  // namespace

engine::Event<TableZoneBehaviour*>& TableZoneBehaviour::OnTableZoneUnlocked() {
    static engine::Event<TableZoneBehaviour*> event;
    return event;
}

engine::Transform* TableZoneBehaviour::Transform() const {
    return purchaseZoneTransform ? purchaseZoneTransform : transform();
}

// The zone is held as a plain component handle, so it is cast back on each call; the result is
// null before Initialise or once the zone is gone.
Tarvel::Zone* TableZoneBehaviour::Zone() const {
    return dynamic_cast<Tarvel::Zone*>(zone.Get());
}

IZoneTable* TableZoneBehaviour::TableAt(int index) const {
    if (index < 0 || index >= TablesAmount()) {
        return nullptr;
    }
    return tableBehaviours[static_cast<std::size_t>(index)].Get();
}

// The stored purchase area counts only while it is active and still targets this object. One that
// was switched off or given to another target reads as null, so callers here never change another
// object's offer.
PurchaseAreaBehaviour* TableZoneBehaviour::PurchaseArea() const {
    PurchaseAreaBehaviour* area = purchaseAreaBehaviour.Get();
    if (!area || !area->gameObject()->ActiveSelf() || area->TargetPurchaseObject() != this) {
        return nullptr;
    }
    return area;
}

// Matching sizes mean the scales are already recorded. They must be taken before OpenRoom shrinks
// the objects to zero, or zero would become the size they grow back to. A missing object still
// gets an entry, which keeps both lists on the same index.
void TableZoneBehaviour::RememberEnvironmentScales() {
    if (environmentScales.size() == environmentObjects.size()) {
        return;
    }
    environmentScales.clear();
    for (const auto& object : environmentObjects) {
        environmentScales.push_back(object ? object->transform()->LocalScale() : engine::Vector3(1.0f));
    }
}

void TableZoneBehaviour::Initialise(Tarvel::Zone* owner) {
    zone = owner;
    isUnlocked = true;
    RememberEnvironmentScales();
    if (!isOpened && !isPermanentOpened) {
        return;  // offered for sale by the area before it in the chain
    }
    Show(lockObject, false);
    Show(walkableZone, true);
    for (const auto& table : tableBehaviours) {
        if (table) {
            table->Initialise(owner, this, false);
        }
    }
    // An area that is already open ignores this call, and its own Initialise offers the one after
    // it. With A and B bought and C not, A's call on B does nothing and B's call puts C up for
    // sale.
    if (nextTableZoneBehaviour) {
        nextTableZoneBehaviour->ActivatePurchase();
    }
    for (const auto& object : environmentObjects) {
        Show(object, true);
    }
}

void TableZoneBehaviour::ActivatePurchase() {
    if (isOpened) {
        return;
    }
    // Nothing is sold here: the floor is switched on without setting isOpened, and the navigation
    // mesh is rebuilt to take it in.
    if (isPermanentOpened) {
        Show(lockObject, false);
        Show(walkableZone, true);
        engine::NavMeshController::RecalculateNavMesh([] {});
        return;
    }
    OfferForSale(false);
}

void TableZoneBehaviour::ActivatePurchaseWithAnimation() {
    if (isOpened) {
        return;
    }
    OfferForSale(true);
}

void TableZoneBehaviour::OfferForSale(bool animation) {
    // Offering the area a second time would otherwise leave the earlier purchase area standing
    // beside the new one.
    if (PurchaseAreaBehaviour* previous = PurchaseArea()) {
        previous->Disable();
    }
    purchaseAreaBehaviour = nullptr;
    // When no purchase area can be created, the barrier below is still shown, but there is nothing
    // to pay at.
    if (PurchaseAreaBehaviour* area = LevelSystem::LevelServices::CreateTableAreaPurchaseZone()) {
        const engine::Transform* at = purchaseZoneTransform ? purchaseZoneTransform : transform();
        area->TransformInitialise(at->Position(), engine::Quaternion(1, 0, 0, 0),
                                  engine::Vector2(kPurchaseCanvasWidth, kPurchaseCanvasHeight),
                                  kPurchaseCanvasScale, kPurchaseBorderMultiplier);
        area->Initialise(this, false, isAllowedAdOpening);
        purchaseAreaBehaviour = area;
        if (animation) {
            area->EnableWithAnimation();
        } else {
            area->Enable();
        }
    }
    Show(lockObject, true);
    Show(solidLockContainer, false);
    Show(purchaseLockContainer, true);
    if (!animation) {
        ShowForSaleBarrier(kForSaleDepth);
        return;
    }
    // The barrier starts at depth scaleZSize, waits 0.2 s and then settles to 0.7 within 0.1 s, so
    // it is at rest 0.3 s after the offer.
    ShowForSaleBarrier(scaleZSize);
    if (purchaseLockContainer) {
        engine::Transform* barrier = purchaseLockContainer->transform();
        openingCases.push_back(engine::Tween::DoScaleZ(barrier, kForSaleDepth, kEntranceTime).SetDelay(kEntranceDelay));
    }
}

// Also brings both halves back to full width, since a purchase folds their x scale to 0. The right
// half has x = -1 because it mirrors the left one.
void TableZoneBehaviour::ShowForSaleBarrier(float depth) {
    if (purchaseLockContainer) {
        purchaseLockContainer->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, depth));
    }
    if (purchaseLeftSideTransform) {
        purchaseLeftSideTransform->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    if (purchaseRightSideTransform) {
        purchaseRightSideTransform->SetLocalScale(engine::Vector3(-1.0f, 1.0f, 1.0f));
    }
}

// Only adds to the sum: it neither caps it at the price nor opens the area. The payer calls
// OnPurchaseCompleted afterwards, as the ad button does once it has placed the remaining price.
void TableZoneBehaviour::PlaceCurrency(int amount) {
    if (isOpened) {
        return;
    }
    engine::SaveController::MarkAsSaveIsRequired();
    placedCurrencyAmount += amount;
    const Tarvel::Zone* z = Zone();
    engine::Trace::Event("payment", {{"inZone", z ? z->ID() : -1},
                                     {"area", tableZoneID},
                                     {"amount", amount},
                                     {"placed", placedCurrencyAmount},
                                     {"price", priceAmount}});
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->ShowRemainingPrice();
    }
}

// The new price is stored in any case; the result is true only if a purchase area is on offer and
// reports true for its refreshed price.
bool TableZoneBehaviour::ApplyPrice(int price) {
    priceAmount = price;
    PurchaseAreaBehaviour* area = PurchaseArea();
    return area && area->ShowRemainingPrice();
}

void TableZoneBehaviour::OnPurchaseCompleted() {
    if (isOpened) {
        return;
    }
    // Set before anything else, so that a repeated call returns at the check above and
    // PlaceCurrency takes no more money.
    isOpened = true;
    const Tarvel::Zone* z = Zone();
    engine::Trace::Event("purchase", {{"inZone", z ? z->ID() : -1}, {"area", tableZoneID}, {"price", priceAmount}});
    if (isAllowedAdOpening) {
        PurchaseAreaAdTrigger::OnAdButtonRequested()(nullptr);  // the game page hides its ad button
    }
    engine::SaveController::MarkAsSaveIsRequired();
    if (nextTableZoneBehaviour) {
        nextTableZoneBehaviour->ActivatePurchaseWithAnimation();
    }

    // The barrier opens: its halves fold away while it flattens, and then the room opens.
    ShowForSaleBarrier(kForSaleDepth);
    // The halves are folded after 0.14 s and the barrier is flat after 0.2 s, so they are gone
    // before the flattening ends and OpenRoom runs.
    for (engine::Transform* half : {purchaseLeftSideTransform, purchaseRightSideTransform}) {
        if (half) {
            openingCases.push_back(
                engine::Tween::DoScaleX(half, 0.0f, kHalvesOpenTime).SetEasing(engine::Ease::Type::CubicIn));
        }
    }
    if (purchaseLockContainer) {
        openingCases.push_back(engine::Tween::DoScaleZ(purchaseLockContainer->transform(), 0.0f, kBarrierOpenTime)
                                   .SetEasing(engine::Ease::Type::QuadOut)
                                   .OnComplete([self = engine::Ref<TableZoneBehaviour>(this)] {
                                       if (self) {
                                           self->OpenRoom();
                                       }
                                   }));
    } else {
        OpenRoom();
    }

    // Looked up before the handle is cleared below, as PurchaseArea reads that handle.
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->DisableWithAnimation();
    }
    purchaseAreaBehaviour = nullptr;
    HospitalSounds::Play(HospitalSounds::kTableBought);
    OnTableZoneUnlocked()(this);
}

// Reached when the barrier is flat, or directly from the purchase when there is no barrier object.
void TableZoneBehaviour::OpenRoom() {
    Show(lockObject, false);
    Show(walkableZone, true);
    for (std::size_t i = 0; i < tableBehaviours.size(); ++i) {
        engine::Ref<TableBehaviour> table = tableBehaviours[i];
        engine::Ref<engine::Component> zoneRef = zone;
        // Tables come in one after another: table 0 after 0.06 s, table 1 after 0.12 s, table 2
        // after 0.18 s.
        openingCases.push_back(engine::Tween::DelayedCall(
            static_cast<float>(i + 1) * kTableStagger,
            [this, table, zoneRef] {
                if (table) {
                    table->Initialise(dynamic_cast<Tarvel::Zone*>(zoneRef.Get()), this, true);
                }
            },
            this));
    }
    // Does nothing if Initialise has already recorded the scales; otherwise this is the last
    // moment to do so before they are set to zero.
    RememberEnvironmentScales();
    for (std::size_t i = 0; i < environmentObjects.size(); ++i) {
        const auto& object = environmentObjects[i];
        if (!object) {
            continue;
        }
        object->SetActive(true);
        object->transform()->SetLocalScale(engine::Vector3(0.0f));
        // BackOut carries the object slightly past its recorded scale before it settles there.
        openingCases.push_back(
            engine::Tween::DoScale(object->transform(), environmentScales[i], kEnvironmentGrowTime)
                .SetEasing(engine::Ease::Type::BackOut));
    }
    engine::NavMeshController::RecalculateNavMesh([] {});
    // Finished cases are dropped so the list does not grow with each purchase.
    std::erase_if(openingCases, [](const engine::TweenCase& c) { return c.isCompleted(); });
}

// Blocks just the purchase area now on offer; money already placed and the opened state stay as
// they are.
void TableZoneBehaviour::Lock() {
    isUnlocked = false;
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->SetBlockState(true);
    }
}

void TableZoneBehaviour::Unlock() {
    isUnlocked = true;
    if (PurchaseAreaBehaviour* area = PurchaseArea()) {
        area->SetBlockState(false);
    }
}

void TableZoneBehaviour::Load(const SaveData& save) {
    isOpened = save.isOpened;
    placedCurrencyAmount = save.placedCurrencyAmount;
    // Records and tables are paired by index, and the surplus on either side is left alone. With 3
    // records and 5 tables, tables 0 to 2 are loaded and 3 and 4 keep their state.
    const std::size_t shared = std::min(save.tablesSaveData.size(), tableBehaviours.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (tableBehaviours[i]) {
            tableBehaviours[i]->Load(save.tablesSaveData[i]);
        }
    }
}

TableZoneBehaviour::SaveData TableZoneBehaviour::Save() const {
    SaveData save;
    save.id = tableZoneID;
    save.placedCurrencyAmount = placedCurrencyAmount;
    save.isOpened = isOpened;
    for (const auto& table : tableBehaviours) {
        // A missing table keeps its place, so later records still line up with their tables.
        save.tablesSaveData.push_back(table ? table->Save() : TableSaveData{});
    }
    return save;
}

// The delayed table calls and tweens would otherwise go on working for an area that no longer
// exists.
void TableZoneBehaviour::OnDestroy() {
    for (engine::TweenCase& c : openingCases) {
        c.Kill();
    }
    openingCases.clear();
}

}  // namespace Tarvel
