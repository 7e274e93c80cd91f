/*
 * Keeps one current vehicle in car, with choseCar telling how that vehicle is to be given back.
 * SpawnCar removes the old one, reads the saved id, then makes or moves the new one and announces
 * it through OnCarSpawned. ReleaseCar empties car without removing anything, so the next SpawnCar
 * leaves that vehicle alone.
 */
#include "city/vehicles/CarSpawner.h"

#include <string>

#include "city/core/CityPrefs.h"
#include "city/core/GlobalEvent.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"

using namespace engine;

namespace {
std::string CarResource(int id) { return "Car_" + std::to_string(id); }
}  // namespace

// The function-local static is built on first use, so listeners can subscribe whatever order
// static objects are initialised in.
Event<GameObject*>& CarSpawner::OnCarSpawned() {
    static Event<GameObject*> e;
    return e;
}

void CarSpawner::OnEnable() {
    selectToken = GlobalEvent::selectCar.Add([this] { SpawnCar(); }, this);
}

void CarSpawner::OnDisable() { GlobalEvent::selectCar.Remove(selectToken); }

// The home positions must be stored before SpawnCar, which may move the drone or the UFO away from
// them. The move to carTrans comes after OnCarSpawned was raised, so listeners are told of the
// vehicle while it still stands at the spawn point.
void CarSpawner::Start() {
    if (drone) startDronePosition = drone->Position();
    if (ufo) startUfoPosition = ufo->Position();
    SpawnCar();
    if (GameObject* c = car.Get(); c && carTrans) c->transform()->SetPositionAndRotation(carTrans->Position(), carTrans->Rotation());
}

// SpawnCar uses drone and ufo without a null check because this lets 8 and 9 through only when
// their object is set. A saved 9 without a ufo gives 0, and so does 12 or -1.
int CarSpawner::ValidCarId(int saved) const {
    if (saved >= 0 && saved < kOrdinaryCars && Resources::Exists(CarResource(saved))) return saved;
    if (saved == kDroneId && drone) return saved;
    if (saved == kUfoId && ufo) return saved;
    Log::Warning("[Cars]: saved car " + std::to_string(saved) + " is not in the car database; car 0 instead");
    return 0;
}

void CarSpawner::ReleaseCar() {
    // No longer the player's: left in the street, it goes in time as any car left standing does.
    if (GameObject* current = car.Get(); current && choseCar != kDroneId && choseCar != kUfoId)
        if (auto* selfDestruct = current->GetComponent<SelfDestruct>()) selfDestruct->SetEnabled(true);
    car = nullptr;
}

// Reads choseCar as the id of the outgoing vehicle, so it must run before SpawnCar assigns the new
// one. The drone and the UFO are only moved back, since a later choice needs the same objects
// again.
void CarSpawner::RemoveCurrent() {
    GameObject* current = car.Get();
    if (!current) return;
    if (choseCar == kUfoId && ufo) {
        ufo->SetPosition(startUfoPosition);
    } else if (choseCar == kDroneId && drone) {
        drone->SetPosition(startDronePosition);
    } else if (auto* vehicle = current->GetComponent<AIVehicle>()) {
        // Puts a player who sits in it out beside it first: the player rides as the car's child.
        vehicle->DestroyVehicleNow();
    } else {
        Destroy(current);
    }
    car = nullptr;
}

void CarSpawner::SpawnCar() {
    RemoveCurrent();
    choseCar = PlayerPrefs::HasKey(CityPrefs::Cars.name) ? ValidCarId(PlayerPrefs::GetInt(CityPrefs::Cars.name)) : 0;
    const Vector3 at = carTransMoti ? carTransMoti->Position() : transform()->Position();
    const Quaternion facing = carTransMoti ? carTransMoti->Rotation() : transform()->Rotation();
    if (choseCar == kDroneId) {
        drone->SetPosition(at);
        car = drone->gameObject();
    } else if (choseCar == kUfoId) {
        ufo->SetPosition(at + Vector3(0, 0, 12));
        car = ufo->gameObject();
    } else {
        car = Instantiate(Resources::Load(CarResource(choseCar)), at, facing);
        // The player's own car stays where it was left, however long nobody looks at it.
        if (GameObject* made = car.Get())
            if (auto* selfDestruct = made->GetComponent<SelfDestruct>()) selfDestruct->SetEnabled(false);
    }
    // Raised last, so listeners already find car and choseCar updated.
    OnCarSpawned().Invoke(car.Get());
}
