/*
 * Looks up the district at the tagged player's position each frame and rewrites the label only
 * when that district differs from the last one shown.
 */
#include "content/city/DistrictLabel.h"

#include "content/city/CityLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace content::city {

void DistrictLabel::Update() {
    if (!player) player = engine::GameObject::FindWithTag("dambul");
    engine::ui::Text* t = label.Get();
    if (!player || !t) return;
    const engine::Vector3 p = player->transform()->Position();
    const District* d = CityLayout::Get().DistrictAt(p.x, p.z);
    if (d == shown) return;
    shown = d;
    t->text = d ? d->name : "";
}

}  // namespace content::city
