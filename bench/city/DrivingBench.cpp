// The city's driving frame, in the "Driving Lab": the highest device tier's street (4 traffic cars,
// 5 people) with the player's car from the garage's choice and the police car's real chase, plus
// the street things that react (props, sheep, beach people, onlookers, coins). One frame without
// rendering: game logic, physics, navigation, animation and the HUD's layout.
//   BM_DrivingChaseFrame   the player driving round the ring road with the police car on their tail
//   BM_DrivingFullSpeed    the sports car flat out along the main road, from the fields west of the
//                          town through it and out east, the population made and taken back round it
// Figures per frame: mean, 99th percentile and maximum of the wall and the thread's CPU time, heap
// allocations and the share of frames that allocate, the live population, and for the chase the
// share of frames the police car was chasing and its mean distance.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/FrameMeter.h"
#include "city/vehicles/CarSpawner.h"
#include "city/vehicles/CopVsCar.h"
#include "content/city/driving/DrivingLab.h"
#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/backends/NullBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// The player's hands on the stick: towards a point, at a wanted speed.
void Steer(const AIVehicle& car, const Vector3& towards, float wanted) {
    const Vector3 local = car.transform()->InverseTransformPoint(towards);
    const float steer = Mathf::Clamp(std::atan2(local.x, local.z) * 2.0f, -1.0f, 1.0f);
    const float throttle = Mathf::Clamp((wanted - car.Car()->ForwardSpeed()) * 0.3f, -1.0f, 1.0f);
    InputFeed::Gamepad(GamepadAxis::LeftX, steer);
    InputFeed::Gamepad(GamepadAxis::LeftY, throttle);
}

// Clockwise round the block north-east of the centre, in the lanes traffic keeps, slowing for the
// corners: east on the north road, south, west on the main road, north.
class LapDriver {
public:
    void Steer(const AIVehicle& car) {
        const Vector3 corners[4] = {{68.25f, 0, 68.25f}, {68.25f, 0, 5.25f}, {1.75f, 0, 5.25f}, {1.75f, 0, 68.25f}};
        const float toCorner = Vec3::Distance(car.transform()->Position(), corners[next]);
        if (toCorner < 7.0f) next = (next + 1) % 4;
        ::Steer(car, corners[next], toCorner < 25.0f ? 6.0f : 12.0f);
    }

private:
    int next = 0;
};

struct DrivingLab {
    NullBackend backend;
    PopulationController* population = nullptr;
    AIVehicle* playerCar = nullptr;
    bool ready = false;

    // The lab with the player at the wheel of car `carId` at `at`, facing `yaw`.
    DrivingLab(World& world, int carId, const Vector3& at, float yaw) {
        Log::SetLevel(LogLevel::Error);
        Random::InitState(1);
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        NavMeshWorld::tilesPerFrame = 16;
        // A folder of its own for the choice of car, so no player's preferences are touched.
        prefsDir = std::filesystem::temp_directory_path() / ("sorvik-driving-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(prefsDir);
        PlayerPrefs::Open(prefsDir.string());
        PlayerPrefs::SetInt("Cars", carId);
        content::vehicles::RegisterVehicleModels();
        content::vehicles::RegisterStreetPeople();
        content::vehicles::RegisterVehicleLab();
        content::driving::RegisterDrivingLab();
        backend.Open({});
        world.AddSystem(&backend);
        SceneManager::LoadScene(content::driving::kDrivingLabScene);
        world.Frame(kFrame);
        world.Frame(kFrame);
        population = GameObject::FindWithTag(PopulationController::kTag)->GetComponent<PopulationController>();
        auto* spawner = GameObject::Find("Car Spawner")->GetComponent<CarSpawner>();
        GameObject* car = spawner->car.Get();
        car->transform()->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
        playerCar = car->GetComponent<AIVehicle>();
        GameObject::FindWithTag("dambul")->GetComponent<VehicleEntry>()->EnterVehicle(playerCar);
        InputFeed::GamepadConnected(true);
        for (int i = 0; i < 60 * 120; ++i) {
            world.Frame(kFrame);
            if (NavMeshWorld::Instance().HasNavMesh() && population->LiveVehicles() >= population->maxVehicles &&
                population->LivePedestrians() >= population->maxPedestrians)
                break;
        }
        ready = NavMeshWorld::Instance().HasNavMesh();
    }
    ~DrivingLab() {
        World::Current().RemoveSystem(&backend);
        backend.Close();
        GameControl::Reset();
        InputFeed::GamepadConnected(false);
        PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(prefsDir, ec);
    }
    std::filesystem::path prefsDir;
};

void BM_DrivingChaseFrame(benchmark::State& state) {
    World world;
    DrivingLab lab(world, 1, {20.0f, 0.05f, 68.25f}, 90.0f);
    if (!lab.ready) {
        state.SkipWithError("the lab's walkable mesh was not built");
        return;
    }
    // The police car behind the player, set on them as a car coming into its sensor sets it. It
    // keeps the player's pace rather than its street speed of 30, so that it follows the player
    // round the block instead of shoving the car out of town (and never falls 30 m behind, which
    // would end the chase); the arrest it would make after 25 s close is
    // taken out, since the arrest's slow motion would make later frames cheaper.
    if (GameObject* arrest = GameObject::FindWithTag("Arrested")) arrest->SetActive(false);
    GameObject* police = Instantiate(Template(content::vehicles::kPoliceCar), {12.0f, 0.05f, 68.25f}, Quat::Euler(0, 90, 0));
    police->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOn;
    auto* cop = police->GetComponent<CopVsCar>();
    cop->speed = 12.0f;
    world.Frame(kFrame);
    cop->OnTriggerEnter(lab.playerCar->GetComponent<BoxCollider>());
    LapDriver driver;
    for (int i = 0; i < 60 * 20; ++i) {
        driver.Steer(*lab.playerCar);
        world.Frame(kFrame);
    }
    bench::FrameMeter meter;
    meter.traceAllocations = std::getenv("DRIVING_BENCH_ALLOC_TRACE") != nullptr;
    double vehicles = 0, pedestrians = 0, chasing = 0, distance = 0;
    for (auto _ : state) {
        driver.Steer(*lab.playerCar);  // outside the measure: it stands for the player's hands
        meter.Measure([&] { world.Frame(kFrame); });
        vehicles += lab.population->LiveVehicles();
        pedestrians += lab.population->LivePedestrians();
        const bool on = police && !police->IsDestroyPending() && cop->GetState() == CopVsCar::State::Chasing;
        chasing += on ? 1.0 : 0.0;
        distance += on ? cop->Distance() : 0.0;
    }
    meter.Report(state);
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["vehicles"] = vehicles / n;
    state.counters["pedestrians"] = pedestrians / n;
    state.counters["chasing_pct"] = 100.0 * chasing / n;
    state.counters["police_distance"] = chasing > 0 ? distance / chasing : 0.0;
}
BENCHMARK(BM_DrivingChaseFrame)->Iterations(12000)->Unit(benchmark::kMillisecond);

void BM_DrivingFullSpeed(benchmark::State& state) {
    World world;
    // The sports car (id 3), eastbound on the main road's outer lane, far out west.
    const float lane = -5.25f;
    DrivingLab lab(world, 3, {-600.0f, 0.05f, lane}, 90.0f);
    if (!lab.ready) {
        state.SkipWithError("the lab's walkable mesh was not built");
        return;
    }
    lab.population->vehicleDespawn = 150.0f;  // the street round the player, not the whole town
    bench::FrameMeter meter;
    double vehicles = 0, pedestrians = 0, topSpeed = 0;
    bool turn = false;
    for (auto _ : state) {
        // Flat out to the end of the ground and back again, through the town each way.
        const Vector3 p = lab.playerCar->transform()->Position();
        // At each end it slows and turns round on the grass.
        if (!turn && p.x > 560.0f) turn = true;
        if (turn && p.x < -560.0f) turn = false;
        const Vector3 goal = turn ? Vector3(-900.0f, 0, -lane) : Vector3(900.0f, 0, lane);
        const bool turning = Vec3::Dot(lab.playerCar->transform()->Forward(), Vec3::Normalize(goal - p)) < 0.9f;
        Steer(*lab.playerCar, goal, turning ? 8.0f : 100.0f);
        meter.Measure([&] { world.Frame(kFrame); });
        vehicles += lab.population->LiveVehicles();
        pedestrians += lab.population->LivePedestrians();
        topSpeed = std::max(topSpeed, static_cast<double>(lab.playerCar->Car()->SpeedKmh()));
    }
    meter.Report(state);
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["vehicles"] = vehicles / n;
    state.counters["pedestrians"] = pedestrians / n;
    state.counters["top_kmh"] = topSpeed;
}
BENCHMARK(BM_DrivingFullSpeed)->Iterations(12000)->Unit(benchmark::kMillisecond);

}  // namespace
