#pragma once
// One nurse row of the secretary's hire tab: the nurse's picture, title and price. Only the next
// nurse to hire has its buy button (greyed out while the money is short) and its advertisement
// button; hired ones show their hired mark, later ones wait faded out.
#include "hospital/core/zones/NurseSettings.h"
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

class DoctorUIPanel : public engine::Component {
public:
    static constexpr float kLaterAlpha = 0.6f;

    // Editor data.
    engine::ui::Image* buttonImage = nullptr;  // the buy button (shown and hidden with its object)
    const engine::Image* buttonActiveSprite = nullptr;
    const engine::Image* buttonDisableSprite = nullptr;
    engine::GameObject* adsButtonObject = nullptr;
    engine::GameObject* hiredObject = nullptr;
    engine::ui::Text* priceText = nullptr;
    engine::ui::Text* nameText = nullptr;
    engine::ui::Image* iconImage = nullptr;

    void Initialise(UISecretaryWindow* window, int id, const NurseSettings& settings, int openedIndex);
    void Redraw(int openedIndex);
    // 0.6 for rows beyond the next hire, else 1.
    float GetPanelAlpha(int openedIndex) const;
    // The buy button: the nurse for its price, when it is the next one and the money is there.
    void PurchaseButton();
    // The advertisement button: the nurse for a rewarded ad watched to the end.
    void PurchaseAdButton();

    engine::ui::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    int ID() const { return id; }
    int Price() const { return price; }
    const NurseSettings& Settings() const { return nurseSettings; }

private:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::CanvasGroup* priceCanvasGroup = nullptr;
    int id = 0;
    int price = 0;
    int openedNurses = 0;  // as last drawn
    NurseSettings nurseSettings;
    UISecretaryWindow* uiSecretaryWindow = nullptr;  // the one window: outlives its rows
};

}  // namespace Tarvel
