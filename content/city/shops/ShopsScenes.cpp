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
#include "content/city/shops/ShopsInCity.h"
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

// Indoor light: the sky colour stands for the walls, seen where the room has none.
void ShopLight(unsigned walls, unsigned floor, unsigned ambient, float sunYaw) {
    OutdoorLook look;
    look.skyTint = walls;
    look.horizon = 0xFFF6F2;
    look.ground = floor;
    look.ambient = ambient;
    look.sunEuler = {52, sunYaw, 0};
    look.sunColor = 0xFFF3E4;
    look.sunIntensity = 0.72f;
    LightOutdoors(look);
}

void BuildGarageScene() {
    ShopLight(0xDDE3EA, 0xD9DEE6, 0x8A93A3, 160);
    GarageScreen g = PlaceGarage(Vec3::zero, 0.0f, true);
    g.panel->Open(true);
    AddCityWalletStep();
}

void BuildWardrobeScene() {
    ShopLight(0xF6D5DF, 0xE9D8C4, 0x9A8F9E, 150);
    Wardrobe w = PlaceWardrobe(Vec3::zero, 0.0f, true);
    w.panel->Open(true);
    AddCityWalletStep();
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
