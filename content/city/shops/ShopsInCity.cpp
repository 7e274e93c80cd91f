#include "content/city/shops/ShopsInCity.h"

#include "city/clothes/PlayerClothes.h"
#include "city/garage/GamePanel.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace content::city {

using namespace engine;

PlayerClothes* DressFigure(GameObject& figure) {
    auto* rig = figure.GetComponentInChildren<ProceduralRig>(true);
    if (!rig || rig->Kind() != RigKind::Person) {
        Log::Warning("[Clothes]: \"" + figure.Name() + "\" has no person's rig to dress");
        return nullptr;
    }
    if (!rig->Skin()) {
        // Clothes take the body's bones, which only a skinned body hands on.
        rig->skinnedBody = true;
        rig->Build(RigKind::Person);
    }
    auto* clothes = figure.GetComponent<PlayerClothes>();
    if (!clothes) clothes = figure.AddComponent<PlayerClothes>();
    clothes->playerSkin = rig->Skin();
    return clothes;
}

CityShops PlaceShopsInCity(const Vector3& garageDoor, float yaw) {
    CityShops shops;
    const Vector3 below = garageDoor - Vector3(0, kShopsDepth, 0);
    shops.garage = PlaceGarage(below, yaw, false);
    shops.wardrobe = PlaceWardrobe(below + Quat::Euler(0, yaw, 0) * Vector3(60, 0, 0), yaw, false);
    shops.hud = GameObject::Create("Shops HUD")->AddComponent<GamePanel>();
    shops.hud->panels = {shops.garage.openButton, shops.wardrobe.openButton};
    if (GameObject* player = GameObject::FindWithTag("dambul")) shops.playerClothes = DressFigure(*player);
    return shops;
}

}  // namespace content::city
