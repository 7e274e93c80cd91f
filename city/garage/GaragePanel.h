#pragma once
// The garage screen: car tiles to browse, the chosen one shown on the turntable, a buy button
// that spends the wallet when it holds the price, and a select button that makes an owned car
// the one the city spawns. On the first garage ever opened, car 0 is given and chosen.
#include <string>
#include <vector>

#include "city/garage/CarInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/TransformRef.h"

class CarView;

namespace engine::ui {
class Text;
}

class GaragePanel : public engine::Component {
public:
    // Editor.
    std::vector<engine::Ref<engine::GameObject>> closeObjects, openObjects;
    engine::Ref<engine::GameObject> select;  // may be empty
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::ui::Text> priceText;
    std::vector<engine::Ref<CarView>> cars;
    engine::TransformRef showcase;  // where the shown car stands (the turntable); this object when empty
    // The models of the two vehicles that are not "Car_{0}" resources: the drone (8) and the UFO (9).
    engine::Template droneTemplate, ufoTemplate;

    // Code.
    CarInfo choseCarInfo;
    engine::Ref<CarView> choseCar;    // the tile last clicked
    engine::Ref<engine::GameObject> car;  // the showcase car
    int spawnId = -1;

    void Start() override;
    void Open(bool active);
    void ClickCar(CarView* carView);
    void Select();
    void BuyItem();

    // The model shown for a car id: "Car_{0}", or the drone's or the UFO's.
    engine::Template ShowcaseTemplate(int id) const;

private:
    void Showcase(int id);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};
