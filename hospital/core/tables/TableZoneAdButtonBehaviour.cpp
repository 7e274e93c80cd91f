#include "hospital/core/tables/TableZoneAdButtonBehaviour.h"

#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/Ads.h"

namespace Tarvel {

void TableZoneAdButtonBehaviour::Awake() {
    // The ad triggers ask for the button through the game page's event: an object shows it above
    // that object, none hides it.
    PurchaseAreaAdTrigger::OnAdButtonRequested().Add(
        [this](IPurchaseObject* object) {
            if (object) {
                Initialise(object);
            } else {
                Hide();
            }
        },
        this);
    // Hidden until an ad trigger asks for it.
    if (!isActive) {
        if (canvasGroup) {
            canvasGroup->alpha = 0.0f;
        }
        gameObject()->SetActive(false);
    }
}

void TableZoneAdButtonBehaviour::OnDestroy() {
    PurchaseAreaAdTrigger::OnAdButtonRequested().RemoveOwner(this);
    fadeTweenCase.Kill();
}

IPurchaseObject* TableZoneAdButtonBehaviour::PurchaseObject() const {
    return purchaseObjectRef ? purchaseObject : nullptr;
}

void TableZoneAdButtonBehaviour::Initialise(IPurchaseObject* object) {
    purchaseObject = object;
    purchaseObjectRef = dynamic_cast<engine::Component*>(object);
    gameObject()->SetActive(true);
    // A hide fade still running would switch the button off under the player once it ends: it is
    // stopped here, not only a finished one.
    fadeTweenCase.Kill();
    isActive = false;
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
    }
    Follow();
    Show();
}

void TableZoneAdButtonBehaviour::Show() {
    if (isActive) {
        return;
    }
    isActive = true;
    fadeTweenCase.Kill();  // the same for a Show straight after a Hide
    gameObject()->SetActive(true);
    if (canvasGroup) {
        fadeTweenCase =
            engine::Tween::DoFade(canvasGroup.Get(), 1.0f, kShowTime).SetEasing(engine::Ease::Type::QuintOut);
    }
}

void TableZoneAdButtonBehaviour::Hide() {
    if (!isActive) {
        return;
    }
    isActive = false;
    fadeTweenCase.Kill();
    engine::Ref<engine::GameObject> self(gameObject());
    auto off = [self] {
        if (self) {
            self->SetActive(false);
        }
    };
    if (!canvasGroup) {
        off();
        return;
    }
    fadeTweenCase = engine::Tween::DoFade(canvasGroup.Get(), 0.0f, kHideTime)
                        .SetEasing(engine::Ease::Type::QuintIn)
                        .OnComplete(off);
}

void TableZoneAdButtonBehaviour::OnButtonClick() {
    HospitalSounds::Play(HospitalSounds::kButton);
    Ads* ads = Ads::instance.Get();
    if (!ads) {
        engine::Log::Warning("[Table Zone]: No ad service in this scene; the ad button does nothing.");
        return;
    }
    engine::Ref<TableZoneAdButtonBehaviour> self(this);
    ads->ShowAdsReward([self] {
        if (self) {
            self->OnRewarded();
        }
    });
}

void TableZoneAdButtonBehaviour::OnRewarded() {
    IPurchaseObject* object = PurchaseObject();
    Hide();
    if (!object) {
        return;
    }
    engine::Ref<engine::Component> objectRef = purchaseObjectRef;
    // One frame later, as the ad's own close work finishes first.
    engine::Tween::NextFrame([object, objectRef] {
        if (!objectRef || object->IsOpened()) {
            return;
        }
        object->PlaceCurrency(object->RemainingPrice());
        object->OnPurchaseCompleted();
    });
}

void TableZoneAdButtonBehaviour::LateUpdate() {
    Follow();
}

void TableZoneAdButtonBehaviour::Follow() {
    IPurchaseObject* object = PurchaseObject();
    if (!object || !object->Transform()) {
        return;
    }
    engine::ui::RectTransform* rect = engine::ui::RectOf(gameObject());
    engine::Transform* parent = transform()->Parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::Vector2 screen{0.0f, 0.0f};
    if (!rect || !parentRect ||
        !engine::ui::Canvas::ProjectWorld(object->Transform()->Position() + OFFSET_POSITION, screen)) {
        return;  // behind the camera or not under a canvas: stays where it was
    }
    engine::Vector2 local{0.0f, 0.0f};
    if (engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screen, nullptr, local)) {
        rect->anchoredPosition = local;
    }
}

}  // namespace Tarvel
