/*
 * Runs the secretary's page from pooled rows. Initialise builds the pools and the upgrade rows
 * once, while ApplyNurseSettings refills the nurse rows for each zone and should run before the
 * page is shown. Showing subscribes to money, upgrade and joystick events, slides the panel in and
 * opens the hire tab; hiding unsubscribes at once but reports the page closed only after the
 * slide. The count of opened nurses is read from the zone whenever it is needed, so the rows
 * follow the zone's state. Row fades and redraws both write a row's alpha, so a redraw stops the
 * fades first.
 */
#include "hospital/actors/secretary/UISecretaryWindow.h"

#include <string>

#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/secretary/DoctorUIPanel.h"
#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradeUIPanel.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvel {

using engine::Ease;
using engine::Tween;

UISecretaryWindow::UISecretaryWindow() = default;

UISecretaryWindow::~UISecretaryWindow() = default;

// The event listeners capture this window as a raw pointer, so a window destroyed while open must
// remove them here.
void UISecretaryWindow::OnDestroy() {
    Unsubscribe();
}

Tarvel::Zone* UISecretaryWindow::Zone() const {
    return dynamic_cast<Tarvel::Zone*>(zone.Get());
}

// Without a zone the count is 0, so callers need no check of their own.
int UISecretaryWindow::OpenedNurses() const {
    Tarvel::Zone* z = Zone();
    return z ? z->GetNurseZoneSettings().OpenedNurses() : 0;
}

void UISecretaryWindow::Initialise() {
    // A tab without a container puts its rows under the window itself.
    engine::Transform* hireContainer =
        tabs.size() > TAB_HIRE && tabs[TAB_HIRE].tabContainerObject ? tabs[TAB_HIRE].tabContainerObject->transform()
                                                                     : transform();
    engine::Transform* upgradeContainer = tabs.size() > TAB_UPGRADES && tabs[TAB_UPGRADES].tabContainerObject
                                              ? tabs[TAB_UPGRADES].tabContainerObject->transform()
                                              : transform();
    if (doctorRowTemplate) {
        doctorUIPool = std::make_unique<Pool>(PoolSettings(doctorRowTemplate, 3, true, hireContainer));
        doctorUIPool->Initialize();
    }
    if (upgradeRowTemplate) {
        upgradesUIPool = std::make_unique<Pool>(PoolSettings(upgradeRowTemplate, 1, true, upgradeContainer));
        upgradesUIPool->Initialize();
    }
    mainPage = UIController::GetPage<UIGame>();
    upgrades.clear();
    upgradeUIPanels.clear();
    // The set of upgrade rows is fixed here: an upgrade that becomes active later gets no row
    // until Initialise runs again.
    for (const auto& upgrade : Upgrades::UpgradesController::ActiveUpgrades()) {
        upgrades.push_back(upgrade.get());
        engine::GameObject* row = upgradesUIPool ? upgradesUIPool->GetPooledObject(true) : nullptr;
        auto* panel = row ? row->GetComponent<UpgradeUIPanel>() : nullptr;
        if (!panel) {
            continue;
        }
        const std::string type(EnumName(upgrade->UpgradeType()));
        row->SetName("Upgrade Row " + type);
        // Unique names, so scripts and the bot can tap each row's buttons.
        if (panel->buttonImage) {
            panel->buttonImage->gameObject()->SetName("UpgradeButton " + type);
        }
        if (panel->adsButtonObject) {
            panel->adsButtonObject->SetName("UpgradeAdButton " + type);
        }
        // The position counts the rows made so far, not the upgrades, so an upgrade skipped above
        // leaves no gap.
        PlaceRow(row, static_cast<int>(upgradeUIPanels.size()));
        panel->Initialise(this, upgrade.get());
        upgradeUIPanels.push_back(panel);
    }
    if (closeButton) {
        // The listener belongs to the button, so it checks a handle in case the window goes first.
        engine::Ref<UISecretaryWindow> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) {
                self->CloseButton();
            }
        });
    }
}

void UISecretaryWindow::PlaceRow(engine::GameObject* row, int index) const {
    if (auto* rect = row->GetComponent<engine::ui::RectTransform>()) {
        // Anchors and pivot at the top centre make the offset run down from the container's top
        // edge: at a spacing of 130, row 2 sits at y = -260.
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, -rowSpacing * static_cast<float>(index)};
    }
}

// Replaces the rows of the zone shown before. A null zone, or no row template, leaves the hire tab
// empty.
void UISecretaryWindow::ApplyNurseSettings(Tarvel::Zone* owner) {
    zone = owner;
    nurseZoneSettings = owner ? &owner->GetNurseZoneSettings() : nullptr;
    if (doctorUIPool) {
        doctorUIPool->ReturnToPoolEverything();
    }
    // These pointers refer to rows just handed back to the pool, so they must be dropped before
    // the rows are given out again.
    doctorUIPanels.clear();
    if (!nurseZoneSettings || !doctorUIPool) {
        return;
    }
    const auto& list = nurseZoneSettings->NurseSettingsList();
    for (int id = 0; id < static_cast<int>(list.size()); ++id) {
        engine::GameObject* row = doctorUIPool->GetPooledObject(true);
        auto* panel = row ? row->GetComponent<DoctorUIPanel>() : nullptr;
        if (!panel) {
            continue;
        }
        row->SetName("Nurse Row " + std::to_string(id));
        if (panel->buttonImage) {
            panel->buttonImage->gameObject()->SetName("HireButton " + std::to_string(id));
        }
        if (panel->adsButtonObject) {
            panel->adsButtonObject->SetName("HireAdButton " + std::to_string(id));
        }
        // Both the position and the id come from the nurse's place in the list, because the id is
        // later compared with the zone's opened count.
        PlaceRow(row, id);
        panel->Initialise(this, id, list[static_cast<std::size_t>(id)], nurseZoneSettings->OpenedNurses());
        doctorUIPanels.push_back(panel);
    }
}

// Takes no money itself; a caller that charges for the nurse does so after a true result.
bool UISecretaryWindow::OnNursePurchased() {
    Tarvel::Zone* owner = Zone();
    if (!owner || !owner->HireNextNurse()) {
        return false;
    }
    engine::Ref<UISecretaryWindow> self(this);
    // PurchaseButton pays only after this returns, so waiting a frame lets the rows judge the next
    // price against the money that is left.
    Tween::NextFrame(
        [self] {
            if (self) {
                self->RedrawPanels();
            }
        },
        this);
    return true;
}

void UISecretaryWindow::RedrawPanels() {
    // A fade still running would end on the alpha the row had before (a nurse hired mid-fade
    // would leave the next row faded out as if not for sale): the rows take their alpha now.
    const bool fading = !rowFades.empty();
    // The list is tested before this call because the call empties it.
    StopRowFades();
    const int opened = OpenedNurses();
    for (DoctorUIPanel* panel : doctorUIPanels) {
        panel->Redraw(opened);
    }
    for (UpgradeUIPanel* panel : upgradeUIPanels) {
        panel->Redraw();
        // Killing a fade leaves the alpha where it was, say 0.4. Nurse rows set their own alpha in
        // Redraw; upgrade rows are put back to 1 here.
        if (fading && panel->CanvasGroup()) {
            panel->CanvasGroup()->alpha = 1.0f;
        }
    }
}

void UISecretaryWindow::StopRowFades() {
    for (engine::TweenCase& fade : rowFades) {
        fade.Kill();
    }
    rowFades.clear();
}

void UISecretaryWindow::Subscribe() {
    // The flag keeps a second show from adding the same listeners twice, which would redraw the
    // rows twice per event.
    if (subscribed) {
        return;
    }
    subscribed = true;
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Add(
        [this](UpgradeType, Upgrades::BaseUpgrade*) { RedrawPanels(); }, this);
    // Touching the joystick means the player wants to move, so the page gets out of the way.
    FloatingJoystick::OnJoystickTouched().Add([this] { UIController::HidePage(this); }, this);
    CurrenciesController::OnCurrencyAmountChanged().Add([this](Currency::Type, int, int) { RedrawPanels(); }, this);
}

void UISecretaryWindow::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    // Removal goes by owner, so the listeners in Subscribe must be added with this window as
    // theirs.
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.RemoveOwner(this);
    FloatingJoystick::OnJoystickTouched().RemoveOwner(this);
    CurrenciesController::OnCurrencyAmountChanged().RemoveOwner(this);
}

void UISecretaryWindow::PlayShowAnimation() {
    Subscribe();
    if (mainPage && mainPage->Joystick()) {
        // The joystick's input is reset so that a drag in progress does not keep steering the
        // player behind the window.
        mainPage->Joystick()->HideAndResetInput();
        mainPage->Joystick()->MakeTransparent();
    }
    if (fadeImage) {
        // Only the alpha is cleared, so the dimmer keeps its tint while it fades from 0 to 0.25.
        engine::Color c = fadeImage->color;
        c.a = 0.0f;
        fadeImage->color = c;
        Tween::DoFade(fadeImage, kFadeAlpha, kSlideTime);
    }
    if (panelRectTransform) {
        panelRectTransform->anchoredPosition = HIDE_POSITION;
        Tween::DoAnchoredPosition(panelRectTransform, DEFAULT_POSITION, kSlideTime).SetEasing(Ease::Type::CircOut);
    }
    // The hire tab is always first, whichever tab was open last time.
    ActivateTab(TAB_HIRE, true);
    Tarvel::Zone* owner = Zone();
    engine::Trace::Event("secretaryWindow", {{"open", true}, {"inZone", owner ? owner->ID() : -1}});
    UIController::OnPageOpened(this);
}

void UISecretaryWindow::PlayHideAnimation() {
    // Listeners go before the slide starts, so money or joystick events during it neither redraw
    // the rows nor ask to hide the page again.
    Unsubscribe();
    if (fadeImage) {
        Tween::DoFade(fadeImage, 0.0f, kSlideTime);
    }
    engine::Trace::Event("secretaryWindow", {{"open", false}});
    auto closed = [self = engine::Ref<UISecretaryWindow>(this)] {
        if (!self) {
            return;
        }
        // With -1 no tab counts as current, so the next opening sets up the containers, pictures
        // and colours afresh.
        self->currentTab = -1;
        UIController::OnPageClosed(self.Get());
    };
    // With no panel there is no slide to wait for, so the page is reported closed right away.
    if (!panelRectTransform) {
        closed();
        return;
    }
    Tween::DoAnchoredPosition(panelRectTransform, HIDE_POSITION, kSlideTime)
        .SetEasing(Ease::Type::CircIn)
        .OnComplete(std::move(closed));
}

void UISecretaryWindow::CloseButton() {
    HospitalSounds::Play(HospitalSounds::kButton);
    UIController::HidePage(this);
}

void UISecretaryWindow::TabButton(int tabIndex) {
    HospitalSounds::Play(HospitalSounds::kButton);
    ActivateTab(tabIndex, true);
}

void UISecretaryWindow::ActivateTab(int tabIndex, bool animation) {
    // Containers and button looks change only for a different tab; choosing the current one again
    // still redraws its rows and replays their fade.
    if (tabIndex != currentTab) {
        for (const Tab& tab : tabs) {
            if (tab.tabContainerObject) {
                tab.tabContainerObject->SetActive(false);
            }
            if (tab.tabImage) {
                tab.tabImage->sprite = tabDisabledSprite;
            }
            if (tab.tabText) {
                tab.tabText->color = tabDisabledColor;
            }
        }
        // An index outside the list selects nothing and leaves every tab in its disabled look.
        if (tabIndex >= 0 && tabIndex < static_cast<int>(tabs.size())) {
            const Tab& chosen = tabs[static_cast<std::size_t>(tabIndex)];
            if (chosen.tabContainerObject) {
                chosen.tabContainerObject->SetActive(true);
            }
            if (chosen.tabImage) {
                chosen.tabImage->sprite = tabSelectedSprite;
            }
            if (chosen.tabText) {
                chosen.tabText->color = tabSelectedColor;
            }
        }
    }
    currentTab = tabIndex;
    // The rows fade in one after another; a row's own alpha says whether it is for sale yet.
    StopRowFades();
    auto show = [this, animation](engine::ui::CanvasGroup* group, int index, float alpha) {
        if (!group) {
            return;
        }
        if (!animation) {
            group->alpha = 1.0f;
            return;
        }
        group->alpha = 0.0f;
        // Each row starts 0.09 s after the one above: row 3 waits 0.2 + 3 * 0.09 = 0.47 s and is
        // fully in at 1.07 s.
        rowFades.push_back(Tween::DoFade(group, alpha, kRowFadeTime)
                               .SetDelay(kRowDelay + kRowDelayStep * static_cast<float>(index))
                               .SetEasing(Ease::Type::SineOut));
    };
    if (tabIndex == TAB_UPGRADES) {
        for (std::size_t i = 0; i < upgradeUIPanels.size(); ++i) {
            upgradeUIPanels[i]->Redraw();
            show(upgradeUIPanels[i]->CanvasGroup(), static_cast<int>(i), 1.0f);
        }
    } else if (tabIndex == TAB_HIRE) {
        const int opened = OpenedNurses();
        for (std::size_t i = 0; i < doctorUIPanels.size(); ++i) {
            DoctorUIPanel* panel = doctorUIPanels[i];
            // Redraw sets the row's final alpha at once, so it has to come before show, which
            // drops the alpha to 0 and fades back up to that value.
            panel->Redraw(opened);
            show(panel->CanvasGroup(), static_cast<int>(i), panel->GetPanelAlpha(opened));
        }
    }
}

}  // namespace Tarvel
