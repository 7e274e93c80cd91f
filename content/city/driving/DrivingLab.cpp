#include "content/city/driving/DrivingLab.h"

#include <string>
#include <vector>

#include "content/city/driving/DrivingContent.h"
#include "content/city/driving/DrivingPlacement.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleLook.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace content::driving {

namespace {

using namespace engine;
using vehicles::Mat;

// The Vehicle Lab's layout: junctions 70 m apart at -70, 0, 70; the north row and the columns one
// lane (3.5 m) each way, the middle row two; pavements raised 0.12 m.
constexpr float kKerb = 0.12f;
constexpr float kRoad = 0.05f;

GameObject* Slab(Transform* parent, const std::string& name, float x0, float z0, float x1, float z1, float top,
                 unsigned rgb, bool solid) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, Mat(name, rgb), parent);
    go->transform()->SetPosition({(x0 + x1) * 0.5f, top - 0.15f, (z0 + z1) * 0.5f});
    go->transform()->SetLocalScale({x1 - x0, 0.3f, z1 - z0});
    go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

// West of the town: a fenced meadow, walkable for the sheep (it joins the town's walkable mesh).
void BuildMeadow(Transform* walkways, Transform* world) {
    const float x0 = -140, x1 = -95, z0 = -35, z1 = 35;
    Slab(walkways, "Meadow", x0, z0, x1, z1, 0.06f, 0x9BD47A, true);
    auto* r = GameObject::Create("Meadow Fence", world)->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Fence Wood", 0xC89B6D)});
    const vehicles::Model fence{r};
    for (float x = x0; x <= x1; x += 5.0f)
        for (float z : {z0, z1}) fence.Box({x, 0.6f, z}, {0.18f, 1.2f, 0.18f}, 0);
    for (float z = z0; z <= z1; z += 5.0f)
        for (float x : {x0, x1}) fence.Box({x, 0.6f, z}, {0.18f, 1.2f, 0.18f}, 0);
    for (float z : {z0, z1}) fence.Box({(x0 + x1) * 0.5f, 0.85f, z}, {x1 - x0, 0.12f, 0.08f}, 0);
    for (float x : {x0, x1}) fence.Box({x, 0.85f, (z0 + z1) * 0.5f}, {0.08f, 0.12f, z1 - z0}, 0);
    PlaceSheep({-117.5f, 0.06f, 0.0f}, 14.0f, 8, world);
}

// South of the town: sand, the sea beyond it, people on their towels.
void BuildBeach(Transform* world) {
    Slab(world, "Sand", -80, -150, 80, -96, 0.04f, 0xF4DFA6, true);
    Slab(world, "Sea", -800, -800, 800, -150, 0.02f, 0x3FA7D6, false);
    Slab(world, "Surf", -80, -153, 80, -150, 0.05f, 0xE8F6FF, false);
    PlaceBeachPeople({-30, 0.04f, -122}, {30, 0.04f, -126}, world);
}

void BuildLapMarks(Transform* world) {
    // Round the north-east block clockwise, in the lanes traffic keeps (right of the way).
    const Vector3 marks[kLapMarks] = {{30, kRoad, 68.25f}, {68.25f, kRoad, 68.25f}, {68.25f, kRoad, 35},
                                      {68.25f, kRoad, 5.25f}, {35, kRoad, 5.25f},   {1.75f, kRoad, 5.25f},
                                      {1.75f, kRoad, 35},     {1.75f, kRoad, 68.25f}, {30, kRoad, 68.25f}};
    for (int i = 0; i < kLapMarks; ++i) {
        GameObject* m = GameObject::Create("Lap " + std::to_string(i + 1), world);
        m->transform()->SetPosition(marks[i]);
    }
    // West along the north road, then south down the west road past the parked police car.
    const Vector3 west[] = {{-40, kRoad, 71.75f}, {-71.75f, kRoad, 68.25f}, {-71.75f, kRoad, 20}, {-71.75f, kRoad, -40}};
    for (int i = 0; i < 4; ++i) {
        GameObject* m = GameObject::Create("West " + std::to_string(i + 1), world);
        m->transform()->SetPosition(west[i]);
    }
}

void BuildDrivingLab(Scene& scene) {
    const SceneBuilder* town = SceneRegistry::Find(vehicles::kVehicleLabScene);
    if (!town) {
        Log::Error("[Driving]: the Vehicle Lab's town is not registered");
        return;
    }
    (*town)(scene);
    // The lab's own waiting car gives way to the player's car from the garage's choice.
    if (GameObject* labCar = GameObject::Find(vehicles::kLabCar)) {
        labCar->SetActive(false);
        Destroy(labCar);
    }
    // The car park keeps only the drone and the UFO, the two vehicles that live in the scene: the
    // player's car comes from the garage's choice, and a police car there would start a chase.
    if (GameObject* park = GameObject::Find("Car Park")) {
        std::vector<GameObject*> gone;
        for (Transform* t : park->transform()->Children()) {
            const std::string& name = t->gameObject()->Name();
            const bool special = name == vehicles::kDrone || name == vehicles::kUfo || name == "Sign Drone" || name == "Sign UFO";
            if (!special && (t->gameObject()->GetComponent<AIVehicle>() || name.rfind("Sign ", 0) == 0)) gone.push_back(t->gameObject());
        }
        for (GameObject* go : gone) {
            go->SetActive(false);
            Destroy(go);
        }
    }
    if (GameObject* title = GameObject::Find("Title"))
        if (auto* text = title->GetComponent<ui::Text>()) text->text = "DRIVING LAB";
    if (GameObject* ai = GameObject::FindWithTag(PopulationController::kTag))
        if (auto* population = ai->GetComponent<PopulationController>()) {
            population->maxVehicles = kLabVehicles;
            population->maxPedestrians = kLabPedestrians;
        }

    GameObject* player = GameObject::FindWithTag("dambul");
    Transform* park = GameObject::Find("Car Park") ? GameObject::Find("Car Park")->transform() : nullptr;
    DrivingPoints points;
    points.player = player ? player->transform() : nullptr;
    points.carStart = {8.0f, kRoad, 82.5f};
    points.carStartYaw = 90.0f;
    points.carAfterGarage = {-8.0f, kRoad, 82.5f};
    points.carAfterGarageYaw = 90.0f;
    points.safePoint = {-4.0f, kKerb + 0.05f, 76.5f};
    points.drone = park ? park->Find(vehicles::kDrone) : nullptr;
    points.ufo = park ? park->Find(vehicles::kUfo) : nullptr;
    const DrivingScene driving = PlaceDriving(points);

    Transform* world = GameObject::Create("Street Life")->transform();
    const float northKerb = 70.0f + 3.5f + 0.7f, southKerb = 70.0f - 3.5f - 0.7f;
    PlaceProps(kLampPost, {{20, kKerb, northKerb}, {40, kKerb, northKerb}, {60, kKerb, northKerb}, {-20, kKerb, northKerb},
                           {-40, kKerb, northKerb}},
               0.0f, world);
    PlaceProps(kBin, {{50, kKerb, southKerb}, {-30, kKerb, southKerb}}, 0.0f, world);
    PlaceProps(kSignPost, {{73.5f + 0.7f, kKerb, 40}, {-73.5f - 0.7f, kKerb, 30}}, 90.0f, world);
    PlaceProps(kBollard, {{10, kKerb, southKerb}, {14, kKerb, southKerb}}, 0.0f, world);
    PlaceCoins({{-20, kRoad, 71.75f}, {-35, kRoad, 71.75f}, {68.25f, kRoad, 52}, {68.25f, kRoad, 22}, {20, kRoad, 5.25f}}, world);
    PlaceRoutePoint(driving, {68.25f, kRoad, 40}, {{35, kRoad, -1.75f}, {-35, kRoad, -1.75f}, {-68.25f, kRoad, 35}}, world);
    PlaceOnlookers({{-7, kKerb, 77}, {77, kKerb, 77}, {-77, kKerb, -77}}, world);
    // A police car parked at the west road's kerb: driving by it starts a chase.
    PlacePolice({-78.0f, kKerb + 0.05f, 40}, 180.0f, false);
    BuildLapMarks(world);
    if (GameObject* walkways = GameObject::Find("Walkways")) BuildMeadow(walkways->transform(), world);
    BuildBeach(world);
}

}  // namespace

void RegisterDrivingLab() {
    RegisterDrivingContent();
    RegisterDrivingCommands();
    SceneRegistry::Register(kDrivingLabScene, BuildDrivingLab);
}

}  // namespace content::driving
