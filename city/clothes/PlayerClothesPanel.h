#pragma once
// The wardrobe screen: slot buttons open a slot's list of items with the worn one outlined and
// swing the wardrobe camera to that part of the figure; choosing an item puts it on, choosing it
// again takes it off. Items cost nothing. The choice is saved per slot.
#include <array>
#include <string>
#include <vector>

#include "city/clothes/ClothesDataBase.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

class PlayerClothesPanel : public engine::Component {
public:
    struct Clothes {
        engine::Ref<engine::GameObject> clothesScroll;                 // the slot's list of items
        std::vector<engine::Ref<engine::GameObject>> clothesChose;     // one outline per item
    };

    // Editor.
    std::vector<engine::Ref<engine::GameObject>> closeObjects, openObjects;
    engine::Ref<engine::GameObject> clothesPanel;  // the item lists
    engine::Ref<engine::GameObject> buttonPanel;   // the slot buttons
    engine::Ref<engine::ui::Text> nameClothesText;
    engine::Ref<engine::Animator> mainCamera;  // the wardrobe camera; may be empty
    std::vector<Clothes> clothes;              // one per slot

    // Code.
    std::array<std::string, ClothesDataBase::kSlots> nameClothes{"Head", "Torso", "Pants", "Shoes"};
    bool open = false;      // the camera is on a slot
    int openN = 0;          // the slot open in the list
    int wearingClothes = 0;  // the open slot's saved value

    void Open(bool active);
    void OpenClothes(int n);
    void Back();
    void WearingHead(int n) { Wearing(0, n); }
    void WearingTorso(int n) { Wearing(1, n); }
    void WearingPants(int n) { Wearing(2, n); }
    void WearingShoes(int n) { Wearing(3, n); }
    void Wearing(int slot, int n);

private:
    void RefreshOutlines();
    void MoveCamera(int slot);
};
