#include "content/city/shops/ShopsScenes.h"

#include <nlohmann/json.hpp>

#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "city/core/Wallet.h"
#include "content/HospitalSettings.h"
#include "content/Outdoors.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/WardrobeScreen.h"
#include "platform/input/DebugCommands.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace content::city {
namespace {

using namespace engine;
using Json = nlohmann::json;

// The figure whose clothes the state reports: the city's player when there is one.
const PlayerClothes* Dressed() {
    if (GameObject* player = GameObject::FindWithTag("dambul"))
        if (auto* c = player->GetComponentInChildren<PlayerClothes>()) return c;
    const auto all = FindObjectsOfType<PlayerClothes>();
    return all.empty() ? nullptr : all.front();
}

Json ClothesState() {
    static const char* const kSlots[] = {"Head", "Torso", "Pants", "Shoes"};
    const PlayerClothes* figure = Dressed();
    Json slots = Json::array();
    for (int n = 0; n < ClothesDataBase::kSlots; ++n) {
        const std::string worn = figure ? figure->WornName(n) : "";
        slots.push_back({{"slot", kSlots[n]},
                         {"saved", PlayerPrefs::GetInt(ClothesDataBase::SlotKey(n), 0)},
                         {"worn", worn.empty() ? Json(nullptr) : Json(worn)}});
    }
    return slots;
}

Json ShopsJson() {
    Json j;
    j["clothes"] = ClothesState();
    j["wallet"] = Wallet::GetCoint();
    return j;
}

// Publishes the shops' scene state while the scene is up.
class ShopsDebug final : public Component {
public:
    void OnEnable() override {
        DebugCommands::SetStateProvider([] {
            Json state = ShopsJson();
            state["scene"] = SceneManager::ActiveSceneName();
            state["time"] = Time::time;
            state["timeScale"] = Time::timeScale;
            return state.dump();
        });
    }
    void OnDisable() override { DebugCommands::SetStateProvider({}); }
};

void ShopLight() {
    OutdoorLook look;
    look.skyTint = 0xF6D5DF;
    look.horizon = 0xFFF4F0;
    look.ground = 0xE9D8C4;
    look.ambient = 0x9A8F9E;
    look.sunEuler = {50, 150, 0};
    look.sunColor = 0xFFF1E0;
    look.sunIntensity = 0.7f;
    LightOutdoors(look);
}

void BuildWardrobeScene() {
    ShopLight();
    Wardrobe w = PlaceWardrobe(Vec3::zero, 0.0f, true);
    w.panel->Open(true);
    GameObject::Create("Shops Debug")->AddComponent<ShopsDebug>();
}

}  // namespace

std::string ShopsStateMembers() { return ShopsJson().dump(); }

void RegisterShops() {
    ShopSettings::LoadShared(HospitalSettings::DefaultFolder());
    RegisterWardrobeTemplates();
    SceneRegistry::Register(kWardrobeScene, [](Scene&) { BuildWardrobeScene(); });
}

}  // namespace content::city
