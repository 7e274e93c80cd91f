/*
 * Fills one row of the upgrade list and turns its two buttons into requests to UpgradesController.
 * Initialise binds the row to an upgrade and must come first, since Redraw and both buttons do
 * nothing without one. Redraw reads level, price and money afresh, so the row shows the state at
 * its last call. The buttons check the upgrade again before acting, and the controller does the
 * paying and the raising.
 */
#include "hospital/actors/upgrades/UpgradeUIPanel.h"

#include <string>

#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrenciesHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

namespace Tarvel {

namespace {
constexpr const char* kTag = "[Upgrades]: ";

// The bank logs unknown names; an upgrade whose icon the bank lacks keeps the row's own picture.
const engine::Image* KnownSprite(const std::string& name) {
    for (const std::string& known : engine::ui::SpriteBank::Names()) {
        if (known == name) {
            return engine::ui::SpriteBank::Get(name);
        }
    }
    return nullptr;
}
}  // namespace

// Levels count from 0 but show from 1, so level 0 reads "LVL 1". LEVEL must contain "{0}": without
// it find gives npos and replace throws.
std::string UpgradeUIPanel::LevelText(int level) {
    std::string text = LEVEL;
    text.replace(text.find("{0}"), 3, std::to_string(level + 1));
    return text;
}

void UpgradeUIPanel::Initialise(UISecretaryWindow* window, Upgrades::BaseUpgrade* value) {
    uiSecretaryWindow = window;
    upgrade = value;
    // Both groups are fetched before Redraw, which sets their alpha.
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    priceCanvasGroup = priceText ? priceText->gameObject()->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    Redraw();
    if (!upgrade) {
        return;
    }
    if (nameText) {
        nameText->text = upgrade->Title();
    }
    if (iconImage) {
        if (const engine::Image* sprite = KnownSprite(upgrade->Icon())) {
            iconImage->sprite = sprite;
        }
    }
}

void UpgradeUIPanel::Redraw() {
    if (!upgrade) {
        return;
    }
    const int stages = upgrade->UpgradesCount();
    const int level = upgrade->UpgradeLevel();
    // With 3 stages, level 1 has a next one (2 < 3) and level 2 has not, so there the buttons give
    // way to the max mark.
    const bool hasNext = level + 1 < stages;
    if (buttonImage) {
        buttonImage->gameObject()->SetActive(hasNext);
    }
    if (adsButtonObject) {
        adsButtonObject->SetActive(hasNext);
    }
    if (maxObject) {
        maxObject->SetActive(!hasNext);
    }
    // At the last stage GetUpgradeCost would return -1, so the price is left alone there.
    if (hasNext) {
        const int price = upgrade->GetUpgradeCost(level + 1);
        const bool affordable = CurrenciesController::HasAmount(Currency::Type::Money, price);
        if (buttonImage) {
            buttonImage->sprite = affordable ? buttonActiveSprite : buttonDisableSprite;
        }
        if (priceCanvasGroup) {
            priceCanvasGroup->alpha = affordable ? 1.0f : 0.6f;
        }
        if (priceText) {
            priceText->text = CurrenciesHelper::Format(price);
        }
    }
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
    }
    if (levelText) {
        levelText->text = LevelText(level);
    }
}

void UpgradeUIPanel::PurchaseButton() {
    if (!upgrade || upgrade->IsMaxedOut()) {
        return;
    }
    const int price = upgrade->GetUpgradeCost(upgrade->UpgradeLevel() + 1);
    // The button may still look active although the money was spent after the last Redraw, so the
    // balance is read again.
    if (!CurrenciesController::HasAmount(Currency::Type::Money, price)) {
        return;
    }
    HospitalSounds::Play(HospitalSounds::kButton);
    Upgrades::UpgradesController::PurchaseNextStage(upgrade);
}

void UpgradeUIPanel::PurchaseAdButton() {
    // At the last stage there is nothing an ad could give.
    if (!upgrade || upgrade->IsMaxedOut()) {
        return;
    }
    HospitalSounds::Play(HospitalSounds::kButton);
    Ads* ads = Ads::instance.Get();
    if (!ads) {
        engine::Log::Warning(std::string(kTag) + "No ad service in this scene; the ad button does nothing.");
        return;
    }
    // Found again by type when the ad rewards: the hospital may have been left meanwhile. A stage
    // bought while the ad played can leave the reward refused at the end of the list.
    const UpgradeType type = upgrade->UpgradeType();
    // The callback captures only the type, by value, so it does not depend on this row still
    // existing when the ad ends.
    ads->ShowAdsReward([type] {
        // Once the initialised controller is destroyed the registry is empty, and the lookup below
        // would only log an error.
        if (!Upgrades::UpgradesController::Instance()) {
            return;
        }
        Upgrades::UpgradesController::UnlockNextStageForFree(
            Upgrades::UpgradesController::GetUpgradeByType(type));
    });
}

}  // namespace Tarvel
