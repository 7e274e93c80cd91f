#include "content/city/shops/ShopsScenes.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "city/core/Wallet.h"
#include "city/garage/CarDataBase.h"
#include "city/garage/GaragePanel.h"
#include "content/HospitalSettings.h"
#include "content/Outdoors.h"
#include "content/city/shops/GarageScreen.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/WardrobeScreen.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/StateRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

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

void ShopsKeys(Json& j) {
    j["clothes"] = ClothesState();
    // The scene's car database when there is one, else the cars of the settings.
    const CarDataBase* db = CarDataBase::instance.Get();
    const std::vector<CarInfo>& cars = db ? db->cars : ShopSettings::Shared().cars;
    Json owned = Json::array();
    for (const CarInfo& car : cars)
        if (CarDataBase::IsOwned(car)) owned.push_back(car.id);
    j["ownedCars"] = owned;
    const int saved = PlayerPrefs::GetInt("Cars", 0);
    j["chosenCar"] = db ? db->ChosenCar() : (saved >= 0 && static_cast<std::size_t>(saved) < cars.size() ? saved : 0);
    const std::string paint = PlayerPrefs::GetString("Color", "");
    j["carPaint"] = paint.empty() ? Json(nullptr) : Json(paint);
}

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

// The city wallet's debug step while a shop's own scene is up (the hospital has its own).
class ShopsDebug final : public Component {
public:
    void OnEnable() override { DebugCommands::Register("give", "give Money N: adds N to the city wallet", Give); }
    void OnDisable() override { DebugCommands::Unregister("give"); }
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

void BuildGarageScene() {
    OutdoorLook look;
    look.skyTint = 0xDDE3EA;
    look.horizon = 0xF4F6F8;
    look.ground = 0xD9DEE6;
    look.ambient = 0x8A93A3;
    look.sunEuler = {55, 160, 0};
    look.sunColor = 0xFFF6E8;
    look.sunIntensity = 0.75f;
    LightOutdoors(look);
    GarageScreen g = PlaceGarage(Vec3::zero, 0.0f, true);
    g.panel->Open(true);
    GameObject::Create("Shops Debug")->AddComponent<ShopsDebug>();
}

void BuildWardrobeScene() {
    ShopLight();
    Wardrobe w = PlaceWardrobe(Vec3::zero, 0.0f, true);
    w.panel->Open(true);
    GameObject::Create("Shops Debug")->AddComponent<ShopsDebug>();
}

}  // namespace

void RegisterShops() {
    // The cars and clothes are the city's wherever the player is, as the wallet is.
    if (!StateRegistry::Has("shops")) StateRegistry::Add("shops", ShopsKeys);
    ShopSettings::LoadShared(HospitalSettings::DefaultFolder());
    RegisterWardrobeTemplates();
    RegisterGarageTemplates();
    // The lists may only name models that exist: checked once every template is registered.
    ShopSettings::CheckSharedTemplates(ShowcaseModel);
    SceneRegistry::Register(kGarageScene, [](Scene&) { BuildGarageScene(); });
    SceneRegistry::Register(kWardrobeScene, [](Scene&) { BuildWardrobeScene(); });
}

}  // namespace content::city
