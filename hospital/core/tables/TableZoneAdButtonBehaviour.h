#pragma once
// The game page's button that opens a table area for a rewarded ad. It appears above the area
// while the player stands in the area's ad trigger, follows the area on screen, and pays the
// area's missing price once the ad has been watched to the end.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Tarvel {

class IPurchaseObject;

class TableZoneAdButtonBehaviour : public engine::Component {
public:
    // Above the area and clear of the player standing on its trigger, placed for this game's
    // camera (13 m up, 10.5 m behind the player) so the button is on the screen to be pressed.
    static constexpr engine::Vector3 OFFSET_POSITION{0.0f, 4.0f, 1.5f};
    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideTime = 0.2f;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;  // editor

    // Binds the button to an object and shows it above that object.
    void Initialise(IPurchaseObject* purchaseObject);
    void Show();
    void Hide();
    // Bound to the button: a click, then a rewarded ad; the reward opens the object.
    void OnButtonClick();
    bool IsActive() const { return isActive; }
    IPurchaseObject* PurchaseObject() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow();
    void OnRewarded();

    bool isActive = false;
    engine::TweenCase fadeTweenCase;
    IPurchaseObject* purchaseObject = nullptr;
    engine::Ref<engine::Component> purchaseObjectRef;
};

}  // namespace Tarvel
