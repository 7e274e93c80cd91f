#pragma once
// Dresses the figure it sits on from the saved choice of each slot: an item is made from its
// template beside the body and takes the body's bones, so the figure's rig poses it. Follows
// GlobalEvent::updateClothes while enabled, so a choice in the wardrobe shows at once.
#include <array>

#include "city/clothes/ClothesDataBase.h"
#include "platform/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

class PlayerClothes : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> playerSkin;  // editor: the body
    // The item instance worn in each slot, or empty.
    std::array<engine::Ref<engine::GameObject>, ClothesDataBase::kSlots> clothesDonned;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateFullClothes();
    // Wears what the slot's saved value names; a value that names no item of the catalogue
    // leaves the slot bare, with a log line (the saved value is kept).
    void UpdateClothes(int clothesN);
    void Wearing(int clothesN, int clothesPref);
    void DestroyClothes(int clothesN);

    // The template name of what a slot wears, empty when bare.
    const std::string& WornName(int clothesN) const;

private:
    std::array<std::string, ClothesDataBase::kSlots> wornNames;
};
