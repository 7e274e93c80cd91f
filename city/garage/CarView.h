#pragma once
// One car's tile in the garage: its name, its price badge while the car is not owned, a
// background that marks the chosen car, and an outline while it is the car clicked. The tile's
// place among its siblings is the car's id.
#include "city/garage/CarInfo.h"
#include "platform/scene/Component.h"

namespace engine {
struct Image;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class CarView : public engine::Component {
public:
    // Editor.
    engine::Ref<engine::ui::Text> priceText, nameText;
    engine::Ref<engine::GameObject> priceObject;  // the price badge
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::ui::Image> panelImage;
    const engine::Image* activeSprite = nullptr;
    const engine::Image* noActiveSprite = nullptr;

    CarInfo carInfo;

    void Start() override;
    void CheckBuy();
    void CheckActive();
    void Chose(bool active);

    int SiblingIndex() const;
};
