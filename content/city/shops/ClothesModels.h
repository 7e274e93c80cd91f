#pragma once
// The wardrobe's items as templates: five hats, five tops, five trousers and five pairs of shoes,
// each one skinned renderer whose shapes follow the joints of the procedural person they are
// made for (bone i is ProceduralRig joint i), so they move with whoever wears them. Each item has
// an icon of its own shape for the wardrobe's buttons.
#include <string>
#include <vector>

namespace engine {
struct Image;
}

namespace content::city {

struct ClothesItem {
    const char* name;  // the template's name and the button's label
    int slot;          // 0 head, 1 torso, 2 pants, 3 shoes
};

// Every item, slot by slot in button order.
const std::vector<ClothesItem>& ClothesItems();
// The icon drawn for an item (or for a slot's button, by the slot's title); null, logged, for
// a name that has none.
const engine::Image* ClothesIcon(const std::string& name);

void RegisterClothesModels();

}  // namespace content::city
