#include "content/city/shops/ShopsInCity.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "city/core/Wallet.h"
#include "city/garage/GamePanel.h"
#include "city/garage/GaragePanel.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace content::city {

using namespace engine;

namespace {

bool Give(const std::vector<std::string>& args, std::string& error) {
    int amount = 0;
    try {
        std::size_t used = 0;
        amount = args.size() == 2 ? std::stoi(args[1], &used) : 0;
        if (args.size() != 2 || used != args[1].size()) throw std::invalid_argument("amount");
    } catch (...) {
        error = "expected: give Money N";
        return false;
    }
    if (amount < 0) {
        error = "the city wallet only takes money in";
        return false;
    }
    Wallet::AddCoint(amount);
    return true;
}

// The city wallet's debug step while its scene is up; a scene that has its own keeps it.
class CityWalletStep final : public Component {
public:
    void OnEnable() override {
        registered = !DebugCommands::Has("give");
        if (registered) DebugCommands::Register("give", "give Money N: adds N to the city wallet", Give);
    }
    void OnDisable() override {
        if (registered) DebugCommands::Unregister("give");
        registered = false;
    }

private:
    bool registered = false;
};

}  // namespace

void AddCityWalletStep() { GameObject::Create("City Wallet Step")->AddComponent<CityWalletStep>(); }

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

namespace {
// The scene's other screen canvases (the HUD, the other shop's): hidden while a shop is open,
// so only the shop's own screen shows over its room. Only those showing from the start: a screen
// that waits hidden (a pause menu) would be shown when the shop closes.
void HideOthersWhileOpen(std::vector<Ref<GameObject>>& closeObjects, GameObject* ownUi) {
    const GameObject* own = ownUi ? ownUi->transform()->Root()->gameObject() : nullptr;
    for (ui::Canvas* c : FindObjectsOfType<ui::Canvas>(true))
        if (c->isRootCanvas() && !c->IsWorldSpace() && c->gameObject() != own && !c->gameObject()->transform()->Parent() &&
            c->gameObject()->ActiveSelf())
            closeObjects.emplace_back(c->gameObject());
}
}  // namespace

CityShops PlaceShopsInCity(const Vector3& garageDoor, float yaw) {
    CityShops shops;
    const Vector3 below = garageDoor - Vector3(0, kShopsDepth, 0);
    shops.garage = PlaceGarage(below, yaw, false);
    shops.wardrobe = PlaceWardrobe(below + Quat::Euler(0, yaw, 0) * Vector3(60, 0, 0), yaw, false);
    HideOthersWhileOpen(shops.garage.panel->closeObjects, shops.garage.openButton);
    HideOthersWhileOpen(shops.wardrobe.panel->closeObjects, shops.wardrobe.openButton);
    shops.hud = GameObject::Create("Shops HUD")->AddComponent<GamePanel>();
    shops.hud->panels = {shops.garage.openButton, shops.wardrobe.openButton};
    if (GameObject* player = GameObject::FindWithTag("dambul")) shops.playerClothes = DressFigure(*player);
    AddCityWalletStep();
    return shops;
}

}  // namespace content::city
