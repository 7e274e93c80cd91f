#pragma once
// One row of the secretary's upgrade list: the upgrade's icon, name and level, its next price on
// the buy button (greyed out while the money is short) and an advertisement button, or the max
// mark at the last stage. The window that holds the rows redraws them; a row does not redraw itself.
#include "platform/scene/Component.h"

namespace engine {
struct Image;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Tarvel {

class UISecretaryWindow;
namespace Upgrades {
class BaseUpgrade;
}

class UpgradeUIPanel : public engine::Component {
public:
    static constexpr const char* LEVEL = "LVL {0}";

    // Editor data.
    engine::ui::Image* iconImage = nullptr;
    engine::ui::Image* buttonImage = nullptr;  // the buy button (shown and hidden with its object)
    const engine::Image* buttonActiveSprite = nullptr;
    const engine::Image* buttonDisableSprite = nullptr;
    engine::GameObject* adsButtonObject = nullptr;
    engine::GameObject* maxObject = nullptr;
    engine::ui::Text* priceText = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::ui::Text* nameText = nullptr;

    void Initialise(UISecretaryWindow* window, Upgrades::BaseUpgrade* upgrade);
    void Redraw();
    // The buy button: the next stage for its price in money; nothing without the money or at the end.
    void PurchaseButton();
    // The advertisement button: the next stage for a watched rewarded ad; refused at the last stage.
    void PurchaseAdButton();

    engine::ui::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    Upgrades::BaseUpgrade* Upgrade() const { return upgrade; }
    UISecretaryWindow* SecretaryWindow() const { return uiSecretaryWindow; }
    // "LVL " followed by level + 1.
    static std::string LevelText(int level);

private:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::CanvasGroup* priceCanvasGroup = nullptr;
    Upgrades::BaseUpgrade* upgrade = nullptr;  // owned by the upgrades settings, alive all game
    UISecretaryWindow* uiSecretaryWindow = nullptr;
};

}  // namespace Tarvel
