#pragma once
// A table area inside a zone: a room bought as a whole behind a barrier, which then offers its
// tables one by one and the next area of its chain. While it is for sale the barrier shows its two
// halves, which swing away when it is bought; an area may also be opened by a rewarded ad.
#include <vector>

#include "hospital/core/records/Currency.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/IZoneContent.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/TableZoneSaveData.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class PurchaseAreaBehaviour;
class TableBehaviour;

class TableZoneBehaviour : public engine::Component,
                           public IPurchaseObject,
                           public IZoneContent,
                           public ITableZone,
                           public IZoneTableArea {
public:
    using SaveData = TableZoneSaveData;

    static constexpr float kPurchaseCanvasWidth = 115.0f;
    static constexpr float kPurchaseCanvasHeight = 90.0f;
    static constexpr float kPurchaseCanvasScale = 0.06f;
    static constexpr float kPurchaseBorderMultiplier = 4.5f;
    static constexpr float kForSaleDepth = 0.7f;        // depth scale of the for-sale barrier
    static constexpr float kEntranceDelay = 0.2f;       // the for-sale barrier waits, then settles
    static constexpr float kEntranceTime = 0.1f;
    static constexpr float kHalvesOpenTime = 0.14f;     // the two halves fold away
    static constexpr float kBarrierOpenTime = 0.2f;     // the barrier flattens, then the room opens
    static constexpr float kTableStagger = 0.06f;       // table i appears (i + 1) x this after
    static constexpr float kEnvironmentGrowTime = 0.4f;

    // Editor data.
    int tableZoneID = 0;
    bool isPermanentOpened = false;
    Currency::Type priceCurrencyType = Currency::Type::Money;
    int priceAmount = 0;
    std::vector<engine::Ref<TableBehaviour>> tableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> environmentObjects;
    engine::Ref<engine::GameObject> walkableZone;
    engine::Transform* purchaseZoneTransform = nullptr;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> solidLockContainer;
    engine::Ref<engine::GameObject> purchaseLockContainer;
    engine::Transform* purchaseLeftSideTransform = nullptr;
    engine::Transform* purchaseRightSideTransform = nullptr;
    float scaleZSize = 0.0f;
    bool isAllowedAdOpening = false;
    engine::Ref<TableZoneBehaviour> nextTableZoneBehaviour;

    // IZoneContent: started with its zone; an open area shows its room and offers the next area.
    void Initialise(Tarvel::Zone* zone) override;
    // Offers the area for sale (a permanently open one just opens its floor).
    void ActivatePurchase();
    // As ActivatePurchase, right after the previous area was bought: the barrier slides in.
    void ActivatePurchaseWithAnimation();
    void Lock();
    void Unlock();
    // ITableZone
    int TableZoneID() const override { return tableZoneID; }
    void Load(const SaveData& save) override;
    SaveData Save() const override;
    void OnTableOpened(TableBehaviour*) {}

    // IPurchaseObject
    bool IsOpened() const override { return isOpened; }
    Currency::Type PriceCurrencyType() const override { return priceCurrencyType; }
    int PriceAmount() const override { return priceAmount; }
    int PlacedCurrencyAmount() const override { return placedCurrencyAmount; }
    engine::Transform* Transform() const override;
    void PlaceCurrency(int amount) override;
    void OnPurchaseCompleted() override;
    void OnPlayerEntered(IPurchaseCustomer*) override {}
    void OnPlayerExited(IPurchaseCustomer*) override {}

    // IZoneTableArea
    int TablesAmount() const override { return static_cast<int>(tableBehaviours.size()); }
    IZoneTable* TableAt(int index) const override;

    bool IsAllowedAdOpening() const { return isAllowedAdOpening; }
    bool IsPermanentOpened() const { return isPermanentOpened; }
    bool IsUnlocked() const { return isUnlocked; }
    Tarvel::Zone* Zone() const;
    const std::vector<engine::Ref<TableBehaviour>>& TableBehaviours() const { return tableBehaviours; }
    // The area currently offering this table area, or null.
    PurchaseAreaBehaviour* PurchaseArea() const;

    // Raised when an area is bought (the tutorial listens).
    static engine::Event<TableZoneBehaviour*>& OnTableZoneUnlocked();

    void OnDestroy() override;

protected:
    bool ApplyPrice(int price) override;

private:
    void OfferForSale(bool animation);
    void ShowForSaleBarrier(float depth);
    void OpenRoom();
    void RememberEnvironmentScales();

    engine::Ref<PurchaseAreaBehaviour> purchaseAreaBehaviour;
    engine::Ref<engine::Component> zone;
    bool isOpened = false;
    bool isUnlocked = false;
    int placedCurrencyAmount = 0;
    std::vector<engine::Vector3> environmentScales;  // their editor scales, grown back to on opening
    std::vector<engine::TweenCase> openingCases;
};

}  // namespace Tarvel
