#include "city/garage/CarsSaver.h"

#include <string>

#include "city/core/CityPrefs.h"
#include "city/garage/CarDataBase.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
constexpr int kDroneId = 8;
constexpr int kUfoId = 9;
// The UFO is wide: it lands this far along the spawn point's axis.
const Vector3 kUfoOffset{0, 0, 12};
}  // namespace

void CarsSaver::Make(const Template& resource) {
    Transform* at = CarTransMoti.Get();
    if (!at) {
        Log::Warning("[CarsSaver]: no spawn point for \"" + resource.name + "\"");
        return;
    }
    car = Instantiate(resource, at->Position(), at->Rotation());
}

void CarsSaver::MoveHere(const Ref<GameObject>& vehicle, const char* what, const Vector3& offset) {
    Transform* at = CarTransMoti.Get();
    GameObject* v = vehicle.Get();
    if (!at || !v) {
        Log::Warning(std::string("[CarsSaver]: ") + (at ? "no " : "no spawn point for the ") + what);
        return;
    }
    v->transform()->SetPositionAndRotation(at->Position() + offset, at->Rotation());
}

void CarsSaver::DroneTrans() { MoveHere(Drone, "drone", Vec3::zero); }

void CarsSaver::UFOTrans() { MoveHere(UFO, "UFO", kUfoOffset); }

void CarsSaver::TechnicTransform() {
    int id = PlayerPrefs::HasKey(CityPrefs::Cars.name) ? PlayerPrefs::GetInt(CityPrefs::Cars.name, 0) : 0;
    // A saved id the database does not know would ask for a model that does not exist.
    if (const CarDataBase* db = CarDataBase::instance.Get()) id = db->ChosenCar();
    if (id == kDroneId)
        DroneTrans();
    else if (id == kUfoId)
        UFOTrans();
    else
        Make("Car_" + std::to_string(id));
}
