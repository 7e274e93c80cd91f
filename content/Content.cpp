#include "content/Content.h"

#include "content/ConsentScene.h"
#include "content/GameControls.h"
#include "content/city/driving/DrivingLab.h"
#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleModels.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "content/city/FairgroundScene.h"
#include "content/city/shops/ShopsScenes.h"
#include "content/LookBook.h"
#include "content/city/flow/FlowScenes.h"
#include "content/city/story/StoryContent.h"
#include "city/flow/FlowState.h"
#include "city/story/StoryState.h"
#include "city/intro/IntroState.h"
#include "city/onfoot/OnFootState.h"
#include "content/city/onfoot/OnFootScenes.h"
#include "content/kits/KitsLab.h"
#include "content/Sandbox.h"
#include "content/ServicesContent.h"
#include "content/city/CityScene.h"
#include "content/shooter/ShooterContent.h"
#include "hospital/start/GameController.h"
#include "platform/scene/SceneManager.h"

namespace content {

void RegisterSaveNames() {
    Tarvel::GameController::RegisterSaveNames();
}

void RegisterAll() {
    // Settings are checked at start, so a broken file shows in the log before anything uses it.
    HospitalSettings::LoadShared();
    RegisterSaveNames();
    DefineGameControls();
    RegisterConsentScene();
    RegisterHospitalScenes();
    flow::RegisterFlowScenes();
    story::RegisterStoryContent();
    ::city::RegisterFlowState();
    ::city::RegisterStoryState();
    city::RegisterCityScenes();
    ::city::RegisterOnFootState();
    ::city::RegisterIntroState();
    onfoot::RegisterOnFootScenes();
    RegisterSandbox();
    RegisterLookBook();
    RegisterKitsLab();
    city::RegisterFairgroundScene();
    RegisterServicesScene();
    RegisterShooterContent();
    vehicles::RegisterVehicleModels();
    vehicles::RegisterStreetPeople();
    vehicles::RegisterVehicleLab();
    driving::RegisterDrivingLab();
    city::RegisterShops();
    // The build order: a scene's build index is its place here (README lists it).
    // The consent screen opens the game. Index 1 and 3 are where the pause menu's start and
    // pilot buttons go by index: the first hub and the city's hub. The hospital's main scene
    // follows the city scene that holds its entrance: the loading facility enters it as the
    // next scene in this list.
    std::vector<std::string> order = {"Consent", "DepiStart", "Startgame", "Depi City", kCityScene, kHospitalScene,
                                      kHospitalLevelScene, "City Night", "Menu", "Depi Tun", "Home", "Depi Gymn",
                                      "Gymn", "DepiMetro", "Metro", "Init", "Depi Pub", "Pub", "DepiClub2", "Club2",
                                      "Depi Parfume Shop", "Parfume Shop", "HomeScene", "Sandbox", "Look Book",
                                      kKitsLabScene, "Fairground", kServicesScene};
    for (auto& name : ShooterBuildOrder()) order.push_back(std::move(name));
    order.emplace_back(vehicles::kVehicleLabScene);
    order.emplace_back(driving::kDrivingLabScene);
    order.emplace_back(city::kGarageScene);
    order.emplace_back(city::kWardrobeScene);
    engine::SceneRegistry::SetBuildOrder(std::move(order));
}

}  // namespace content
