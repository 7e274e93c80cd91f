#include "content/Content.h"

#include "content/ConsentScene.h"
#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleModels.h"
#include "content/DepiStartPlaceholder.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "content/city/FairgroundScene.h"
#include "content/LookBook.h"
#include "content/kits/KitsLab.h"
#include "content/Sandbox.h"
#include "content/ServicesContent.h"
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
    RegisterConsentScene();
    RegisterDepiStartPlaceholder();
    RegisterHospitalScenes();
    RegisterSandbox();
    RegisterLookBook();
    RegisterKitsLab();
    city::RegisterFairgroundScene();
    RegisterServicesScene();
    RegisterShooterContent();
    vehicles::RegisterVehicleModels();
    vehicles::RegisterStreetPeople();
    vehicles::RegisterVehicleLab();
    // The build order: a scene's build index is its place here.
    // The hospital's main scene follows the city scene that holds its entrance: the loading
    // facility enters it as the next scene in this list.
    std::vector<std::string> order = {"Consent",   "DepiStart", kCityScene,    kHospitalScene, kHospitalLevelScene,
                                      "Sandbox",   "Look Book", kKitsLabScene, "Fairground",   kServicesScene};
    for (auto& name : ShooterBuildOrder()) order.push_back(std::move(name));
    order.emplace_back(vehicles::kVehicleLabScene);
    engine::SceneRegistry::SetBuildOrder(std::move(order));
}

}  // namespace content
