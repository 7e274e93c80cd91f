#pragma once
// The square on the floor where the player pays for a purchase object: it shows the rest of the
// price (or a lock while blocked) and hands the object to the player standing in it.
#include <vector>

#include "hospital/core/records/Currency.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Collider;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Tarvel {

class IPurchaseCustomer;
class IPurchaseObject;
class PurchaseAreaAdTrigger;

class PurchaseAreaBehaviour : public engine::Component {
public:
    static constexpr float kShowTime = 0.38f;
    static constexpr float kBorderFillTime = 0.5f;
    static constexpr float kHideTime = 0.5f;

    // Editor data.
    engine::Ref<engine::ui::RectTransform> canvasRectTransform;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::Image> blockImage;
    engine::Ref<engine::ui::Image> borderImage;

    void Initialise(IPurchaseObject* targetPurchaseObject, bool blockState, bool isAdAllowed);
    void TransformInitialise(const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector2& size, float canvasSize, float borderMultiplier);
    void SetAmount(int amount);
    // Shows what is left of its target's price; true when it offers the target now (not blocked).
    bool ShowRemainingPrice();
    void SetBlockState(bool blockState);
    void Enable();
    void EnableWithAnimation();
    void Disable();
    void DisableWithAnimation();

    IPurchaseObject* TargetPurchaseObject() const;
    bool IsBlocked() const { return isBlocked; }
    bool IsPurchasingEnabled() const { return isPurchasingEnabled; }
    bool IsAdAllowed() const { return isAdAllowed; }
    PurchaseAreaAdTrigger* AdTrigger() const;
    Currency::Type RequiredCurrencyType() const { return requiredCurrencyType; }
    // What the amount text shows (the formatted rest of the price).
    const std::string& AmountText() const { return amount; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDisable() override;

    // The paying side of a body tagged "Player" (on the collider's object or its body's), or null.
    static IPurchaseCustomer* CustomerOf(engine::Collider* other);

private:
    void Forget();

    Currency::Type requiredCurrencyType = Currency::Type::Money;
    IPurchaseObject* targetPurchaseObject = nullptr;
    engine::Ref<engine::Component> targetRef;
    engine::Ref<engine::Component> customer;  // the player standing inside
    int customerColliders = 0;                // a body with several colliders is in once
    bool isBlocked = false;
    bool isPurchasingEnabled = false;
    bool isAdAllowed = false;
    engine::Ref<PurchaseAreaAdTrigger> purchaseAreaAdTrigger;
    std::string amount;
    engine::TweenCase scaleCase;
    engine::TweenCase fillCase;
};

}  // namespace Tarvel
