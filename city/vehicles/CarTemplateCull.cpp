/*
 * Swaps the displayed car by destroying the previous one and making the new one as a child, so
 * that it follows this object's movement.
 */
#include "city/vehicles/CarTemplateCull.h"

#include <string>

#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/scene/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

using namespace engine;

void CarTemplateCull::SpawnCar(int id) {
    if (GameObject* previous = car.Get()) Destroy(previous);
    // The id is not checked here as CarSpawner::ValidCarId does, so the caller must pass one that
    // has a resource.
    car = Instantiate(Resources::Load("Car_" + std::to_string(id)), transform()->Position(), transform()->Rotation(), transform());
    if (GameObject* made = car.Get())
        if (auto* selfDestruct = made->GetComponent<SelfDestruct>()) selfDestruct->SetEnabled(false);
}
