#pragma once
// The secretary's window, one page filled for whichever zone's desk opened it: a dimmer, a panel
// that slides up, and two tabs, the zone's nurses in hiring order and the hospital's upgrades. Money
// earned and upgrades bought while it is open redraw the rows; touching the joystick or the close
// button slides it away.
#include <memory>
#include <vector>

#include "hospital/core/ui/UIPage.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Template.h"
#include "platform/tween/TweenCase.h"

namespace engine {
struct Image;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Tarvel {

class DoctorUIPanel;
class NurseZoneSettings;
class Pool;
class UIGame;
class UpgradeUIPanel;
class Zone;
namespace Upgrades {
class BaseUpgrade;
}

class UISecretaryWindow : public UIPage {
public:
    static constexpr int TAB_HIRE = 0;
    static constexpr int TAB_UPGRADES = 1;
    static constexpr float kFadeAlpha = 0.25f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kRowFadeTime = 0.6f;
    static constexpr float kRowDelay = 0.2f;
    static constexpr float kRowDelayStep = 0.09f;
    const engine::Vector2 DEFAULT_POSITION{0.0f, 70.0f};
    const engine::Vector2 HIDE_POSITION{0.0f, -2000.0f};

    struct Tab {
        engine::ui::Image* tabImage = nullptr;
        engine::ui::Text* tabText = nullptr;
        engine::GameObject* tabContainerObject = nullptr;
    };

    // Editor data.
    engine::ui::Image* fadeImage = nullptr;
    engine::ui::RectTransform* panelRectTransform = nullptr;
    engine::ui::Button* closeButton = nullptr;
    const engine::Image* tabSelectedSprite = nullptr;
    const engine::Image* tabDisabledSprite = nullptr;
    engine::Color tabSelectedColor{1, 1, 1, 1};
    engine::Color tabDisabledColor{1, 1, 1, 1};
    std::vector<Tab> tabs;  // [0] hire, [1] upgrades
    engine::Template doctorRowTemplate;
    engine::Template upgradeRowTemplate;
    float rowSpacing = 130.0f;  // rows stand this far apart, top down, in their tab's container

    UISecretaryWindow();
    ~UISecretaryWindow() override;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Fills the hire tab with the zone's nurses, in hiring order.
    void ApplyNurseSettings(Zone* zone);
    // The next nurse of the zone is hired (through the zone's list); every row redraws a frame
    // later. False, with a log line, when the zone has nobody left to hire.
    bool OnNursePurchased();
    void ActivateTab(int tabIndex, bool animation);
    // A tab's button: its tab, with the button sound.
    void TabButton(int tabIndex);
    void CloseButton();
    void RedrawPanels();

    int CurrentTab() const { return currentTab; }
    Tarvel::Zone* Zone() const;
    int OpenedNurses() const;
    const std::vector<DoctorUIPanel*>& DoctorPanels() const { return doctorUIPanels; }
    const std::vector<UpgradeUIPanel*>& UpgradePanels() const { return upgradeUIPanels; }

    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void PlaceRow(engine::GameObject* row, int index) const;
    void StopRowFades();

    UIGame* mainPage = nullptr;
    engine::Ref<engine::Component> zone;
    NurseZoneSettings* nurseZoneSettings = nullptr;  // the zone's, read through the zone's handle
    std::vector<DoctorUIPanel*> doctorUIPanels;      // pooled rows: live as long as the window
    std::unique_ptr<Pool> doctorUIPool;
    std::vector<UpgradeUIPanel*> upgradeUIPanels;
    std::unique_ptr<Pool> upgradesUIPool;
    std::vector<Upgrades::BaseUpgrade*> upgrades;
    int currentTab = -1;
    std::vector<engine::TweenCase> rowFades;  // the rows fading in as their tab opens
    bool subscribed = false;
};

}  // namespace Tarvel
