/*
 * Binds a reusable payment area to a purchase object and passes that object to a customer standing
 * inside. Initialise sets the target, the optional ad trigger and the lock; the trigger callbacks
 * then open and close the payment, and OnDisable ends one still running and clears the state of
 * that use. The show and hide methods share two tween handles and kill both before they start, so
 * no earlier animation works against the new state.
 */
#include "hospital/core/zones/PurchaseAreaBehaviour.h"

#include "hospital/core/carrier/PlayerColliders.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrenciesHelper.h"
#include "hospital/core/zones/IPurchaseCustomer.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvel {

namespace {
void Show(const engine::Component* c, bool visible) {
    if (c) {
        c->gameObject()->SetActive(visible);
    }
}
}  // namespace

IPurchaseCustomer* PurchaseAreaBehaviour::CustomerOf(engine::Collider* other) { return PlayerComponentOf<IPurchaseCustomer>(other); }

IPurchaseObject* PurchaseAreaBehaviour::TargetPurchaseObject() const {
    return targetRef ? targetPurchaseObject : nullptr;
}

PurchaseAreaAdTrigger* PurchaseAreaBehaviour::AdTrigger() const {
    return purchaseAreaAdTrigger.Get();
}

void PurchaseAreaBehaviour::Initialise(IPurchaseObject* target, bool blockState, bool adAllowed) {
    targetPurchaseObject = target;
    targetRef = dynamic_cast<engine::Component*>(target);
    isAdAllowed = adAllowed;
    // An area can be initialised again for another target, so a trigger from an earlier use is
    // dropped before deciding whether this one gets its own.
    purchaseAreaAdTrigger = nullptr;
    if (isAdAllowed) {
        if (PurchaseAreaAdTrigger* trigger = LevelSystem::LevelServices::CreatePurchaseAreaAdTrigger()) {
            trigger->transform()->SetPosition(transform()->Position());
            trigger->gameObject()->SetActive(true);
            trigger->Initialise(target);
            purchaseAreaAdTrigger = trigger;
        }
    }
    if (!target) {
        return;
    }
    requiredCurrencyType = target->PriceCurrencyType();
    ShowRemainingPrice();
    // Comes after the ad trigger is set up, because the trigger's Initialise makes it active and a
    // blocked area has to switch it off again.
    SetBlockState(blockState);
}

void PurchaseAreaBehaviour::TransformInitialise(const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                const engine::Vector2& size, float canvasSize,
                                                float borderMultiplier) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
    if (canvasRectTransform) {
        canvasRectTransform->sizeDelta = size;
        canvasRectTransform->transform()->SetLocalScale(engine::Vector3(canvasSize));
    }
    if (borderImage) {
        borderImage->pixelsPerUnitMultiplier = borderMultiplier;
    }
}

void PurchaseAreaBehaviour::SetAmount(int value) {
    amount = CurrenciesHelper::Format(static_cast<double>(value));
    if (amountText) {
        amountText->text = amount;
    }
}

bool PurchaseAreaBehaviour::ShowRemainingPrice() {
    IPurchaseObject* target = TargetPurchaseObject();
    if (!target) {
        return false;
    }
    // The text is refreshed even while blocked, so it is already right when the lock is lifted;
    // only the result depends on the lock.
    SetAmount(target->RemainingPrice());
    return !isBlocked;
}

void PurchaseAreaBehaviour::SetBlockState(bool blockState) {
    isBlocked = blockState;
    Show(amountText.Get(), !blockState);
    Show(currencyImage.Get(), !blockState);
    Show(blockImage.Get(), blockState);
    if (purchaseAreaAdTrigger) {
        purchaseAreaAdTrigger->SetState(!blockState);
    }
}

void PurchaseAreaBehaviour::Enable() {
    scaleCase.Kill();
    fillCase.Kill();
    // A finished hide animation leaves the scale at 0, so a plain show has to restore full size.
    transform()->SetLocalScale(engine::Vector3(1.0f));
    gameObject()->SetActive(true);
}

void PurchaseAreaBehaviour::EnableWithAnimation() {
    scaleCase.Kill();
    fillCase.Kill();
    transform()->SetLocalScale(engine::Vector3(0.0f));
    gameObject()->SetActive(true);
    // Both animations start together; the square is full size after 0.38 s and its border closes
    // at 0.5 s.
    scaleCase = engine::Tween::DoScale(transform(), 1.0f, kShowTime).SetEasing(engine::Ease::Type::SineOut);
    if (borderImage) {
        borderImage->type = engine::ui::Image::Type::Filled;
        borderImage->fillAmount = 0.0f;
        fillCase = engine::Tween::DoFillAmount(borderImage.Get(), 1.0f, kBorderFillTime);
    }
}

void PurchaseAreaBehaviour::Disable() {
    scaleCase.Kill();
    fillCase.Kill();
    gameObject()->SetActive(false);
}

void PurchaseAreaBehaviour::DisableWithAnimation() {
    scaleCase.Kill();
    fillCase.Kill();
    // The callback captures a handle instead of this, so it does nothing if the object is gone
    // when the animation ends.
    engine::Ref<engine::GameObject> self(gameObject());
    scaleCase = engine::Tween::DoScale(transform(), 0.0f, kHideTime)
                    .SetEasing(engine::Ease::Type::CircOut)
                    .OnComplete([self] {
                        if (self) {
                            self->SetActive(false);
                        }
                    });
}

void PurchaseAreaBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (isBlocked) {
        return;
    }
    IPurchaseCustomer* player = CustomerOf(other);
    if (!player) {
        return;
    }
    auto* playerComponent = dynamic_cast<engine::Component*>(player);
    if (customer && customer.Get() == playerComponent) {
        ++customerColliders;  // another collider of a body already inside
        return;
    }
    // Without a live target nothing is recorded, so the body does not count as inside and its exit
    // is ignored.
    IPurchaseObject* target = TargetPurchaseObject();
    if (!target) {
        return;
    }
    customer = playerComponent;
    customerColliders = 1;
    player->SetPurchaseObject(target);
    target->OnPlayerEntered(player);
    isPurchasingEnabled = true;
}

void PurchaseAreaBehaviour::OnTriggerExit(engine::Collider* other) {
    if (isBlocked || !isPurchasingEnabled) {
        return;
    }
    IPurchaseCustomer* player = CustomerOf(other);
    if (!player || dynamic_cast<engine::Component*>(player) != customer.Get()) {
        return;
    }
    // With two colliders the count goes 1, 2 on the way in; the first exit leaves 1 and payment
    // goes on, the second reaches 0 and ends it.
    if (--customerColliders > 0) {
        return;
    }
    // Cleared before the calls below, so code they run already sees the area as empty.
    customer = nullptr;
    isPurchasingEnabled = false;
    IPurchaseObject* target = TargetPurchaseObject();
    player->ResetPurchaseObject(target);
    if (target) {
        target->OnPlayerExited(player);
    }
}

void PurchaseAreaBehaviour::OnDisable() {
    scaleCase.Kill();
    fillCase.Kill();
    // A player still inside stops paying: the area is back in its pool.
    if (isPurchasingEnabled) {
        // An empty handle casts to null, so a customer that no longer exists is passed over.
        if (auto* player = dynamic_cast<IPurchaseCustomer*>(customer.Get())) {
            player->ResetPurchaseObject(TargetPurchaseObject());
        }
    }
    if (purchaseAreaAdTrigger) {
        purchaseAreaAdTrigger->gameObject()->SetActive(false);
    }
    // Last, because the steps above still need the customer and the ad trigger.
    Forget();
}

void PurchaseAreaBehaviour::Forget() {
    customer = nullptr;
    customerColliders = 0;
    isPurchasingEnabled = false;
    purchaseAreaAdTrigger = nullptr;
}

}  // namespace Tarvel
