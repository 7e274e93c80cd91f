/*
 * Draws one nurse row and sells that nurse for money or for a rewarded ad. Initialise fills the
 * row, and Redraw then compares the row's id with the zone's count of opened nurses to pick its
 * look. Both purchase buttons check the id against the window's current count, not the drawn one,
 * before they act. Hiring itself is left to the window or the zone, so the row never changes the
 * count directly.
 */
#include "hospital/actors/secretary/DoctorUIPanel.h"

#include "hospital/actors/secretary/UISecretaryWindow.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrenciesHelper.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

namespace Tarvel {

namespace {
// The bank logs unknown names; a nurse whose picture the bank lacks keeps the row's own.
const engine::Image* KnownSprite(const std::string& name) {
    // Searching the list of names first means Get is only asked for a picture the bank has.
    for (const std::string& known : engine::ui::SpriteBank::Names()) {
        if (known == name) {
            return engine::ui::SpriteBank::Get(name);
        }
    }
    return nullptr;
}
}  // namespace

void DoctorUIPanel::Initialise(UISecretaryWindow* window, int rowId, const NurseSettings& settings,
                               int openedIndex) {
    uiSecretaryWindow = window;
    id = rowId;
    nurseSettings = settings;
    price = settings.price;
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    priceCanvasGroup = priceText ? priceText->gameObject()->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    // Redraw reads the id, the price and both canvas groups, so it has to come after they are set.
    Redraw(openedIndex);
    if (priceText) {
        priceText->text = CurrenciesHelper::Format(price);
    }
    if (nameText) {
        nameText->text = settings.title;
    }
    if (iconImage && !settings.preview.empty()) {
        if (const engine::Image* sprite = KnownSprite(settings.preview)) {
            iconImage->sprite = sprite;
        }
    }
}

// With one nurse opened, rows 0 and 1 get 1 and row 2 gets 0.6, because 2 > 1.
float DoctorUIPanel::GetPanelAlpha(int openedIndex) const {
    return id > openedIndex ? kLaterAlpha : 1.0f;
}

void DoctorUIPanel::Redraw(int openedIndex) {
    openedNurses = openedIndex;
    // Ids count from 0, so the opened count is also the id of the next nurse: with 2 opened, rows
    // 0 and 1 are hired and row 2 is for sale.
    const bool hired = id < openedIndex;
    const bool next = id == openedIndex;
    if (buttonImage) {
        buttonImage->gameObject()->SetActive(next);
    }
    if (adsButtonObject) {
        adsButtonObject->SetActive(next);
    }
    if (hiredObject) {
        hiredObject->SetActive(hired);
    }
    if (next) {
        const bool affordable = CurrenciesController::HasAmount(Currency::Type::Money, price);
        if (buttonImage) {
            buttonImage->sprite = affordable ? buttonActiveSprite : buttonDisableSprite;
        }
        if (priceCanvasGroup) {
            priceCanvasGroup->alpha = affordable ? 1.0f : kLaterAlpha;
        }
    }
    if (canvasGroup) {
        canvasGroup->alpha = GetPanelAlpha(openedIndex);
    }
}

void DoctorUIPanel::PurchaseButton() {
    // Only the next nurse is for sale, whatever button a stale row still shows.
    if (!uiSecretaryWindow || id != uiSecretaryWindow->OpenedNurses()) {
        return;
    }
    if (!CurrenciesController::HasAmount(Currency::Type::Money, price)) {
        return;
    }
    // The hire comes before the charge because only its result tells whether there is anything to
    // pay for.
    if (!uiSecretaryWindow->OnNursePurchased()) {
        return;  // refused (logged): nothing is paid
    }
    // A negative price is charged as 0, so a hire can't add money.
    CurrenciesController::Substract(Currency::Type::Money, price < 0 ? 0 : price, true);
    HospitalSounds::Play(HospitalSounds::kButton);
}

void DoctorUIPanel::PurchaseAdButton() {
    if (!uiSecretaryWindow || id != uiSecretaryWindow->OpenedNurses()) {
        return;
    }
    HospitalSounds::Play(HospitalSounds::kButton);
    Ads* ads = Ads::instance.Get();
    if (!ads) {
        engine::Log::Warning("[Secretary]: No ad service in this scene; the ad button does nothing.");
        return;
    }
    // The reward comes after the ad closes: the window may show another zone by then, so the
    // nurse goes to the zone this row was shown for, and only while it is still the next one.
    engine::Ref<engine::Component> zoneRef(uiSecretaryWindow->Zone());
    const int expected = id;
    // Handles, not raw pointers, go into the callback, since the window or the zone may be
    // destroyed before the ad ends.
    engine::Ref<engine::Component> windowRef(uiSecretaryWindow);
    ads->ShowAdsReward([zoneRef, expected, windowRef] {
        auto* zone = dynamic_cast<Tarvel::Zone*>(zoneRef.Get());
        // If row 2 started the ad and nurse 2 was bought meanwhile, the count is 3 and no further
        // nurse is given.
        if (!zone || zone->GetNurseZoneSettings().OpenedNurses() != expected) {
            return;
        }
        // Going through the window also schedules a redraw of its rows; a zone that is not on
        // display only needs the hire.
        if (auto* window = dynamic_cast<UISecretaryWindow*>(windowRef.Get()); window && window->Zone() == zone) {
            window->OnNursePurchased();
        } else {
            zone->HireNextNurse();
        }
    });
}

}  // namespace Tarvel
