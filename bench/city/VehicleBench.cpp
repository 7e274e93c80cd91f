// The vehicle kit's frame: the "Vehicle Lab" with the player driving its car round the ring road
// and a police car chasing it the way the city's chase does (its body steered straight at the
// player at a set speed), with a population of traffic and pedestrians kept round them. One
// frame without rendering: game logic, physics, navigation, animation and the HUD's layout.
//   BM_VehicleFrame/V/P   V traffic cars and P pedestrians at most; /4/5 is the highest device
//                         tier's population; /0/0, /40/0 and /0/40 give the cost of a car and of a
//                         person; /40/40 the stress case.
// Figures per frame: mean, 99th percentile and maximum of the wall and the thread's CPU time, heap
// allocations and the share of frames that allocate, the live population and the traffic's mean
// speed. VEHICLE_BENCH_ALLOC_TRACE=1 prints the call stacks of the measured frames' allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>


#include "bench/FrameMeter.h"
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
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// The city's police chase in miniature: the height held, turned towards the target, driven at a
// set speed, every physics step; here it eases off close behind, so that it follows the player
// round the town rather than shoving a car stuck in traffic out of it.
class Chaser final : public Component {
public:
    Transform* target = nullptr;
    float speed = 16.0f;
    float turning = 8.0f;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        if (!body || !target) return;
        body->constraints = RigidbodyConstraints::FreezePositionY;
        const Vector3 u = Vec3::Normalize(transform()->Position() - target->Position());
        const Vector3 f = transform()->Forward();
        const float gap = Vec3::Distance(transform()->Position(), target->Position());
        body->SetAngularVelocity({0.0f, turning * (u.z * f.x - u.x * f.z), 0.0f});
        body->SetVelocity(f * std::min(speed, std::max(0.0f, gap - 9.0f) * 2.0f));
    }
};

// The player's hands on the stick: anticlockwise round the ring road, in its outer lanes (traffic
// keeps right).
class RingDriver {
public:
    explicit RingDriver(const AIVehicle* car) : car(car) {}
    void Steer() {
        const Transform* t = car->transform();
        const Vector3 p = t->Position();
        // Corners of the ring at the middle of the outer lanes; the next one along, slowing for it.
        const float r = 70.0f + 1.75f;
        const Vector3 corners[4] = {{r, 0, -r}, {r, 0, r}, {-r, 0, r}, {-r, 0, -r}};
        const float toCorner = Vec3::Distance(p, corners[next]);
        if (toCorner < 7.0f) next = (next + 1) % 4;
        const Vector3 local = t->InverseTransformPoint(corners[next]);
        const float steer = Mathf::Clamp(std::atan2(local.x, local.z) * 2.0f, -1.0f, 1.0f);
        const float speed = car->Car()->ForwardSpeed();
        const float wanted = toCorner < 25.0f ? 6.0f : 12.0f;
        const float throttle = Mathf::Clamp((wanted - speed) * 0.3f, -1.0f, 0.8f);
        InputFeed::Gamepad(GamepadAxis::LeftX, steer);
        InputFeed::Gamepad(GamepadAxis::LeftY, throttle);
    }

private:
    const AIVehicle* car;
    int next = 1;  // the player starts northbound on the east side
};

struct Lab {
    NullBackend backend;
    PopulationController* population = nullptr;
    AIVehicle* playerCar = nullptr;
    bool ready = false;

    Lab(World& world, int vehicles, int pedestrians) {
        Log::SetLevel(LogLevel::Error);
        Random::InitState(1);
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        NavMeshWorld::tilesPerFrame = 16;
        content::vehicles::RegisterVehicleModels();
        content::vehicles::RegisterStreetPeople();
        content::vehicles::RegisterVehicleLab();
        backend.Open({});
        world.AddSystem(&backend);
        SceneManager::LoadScene(content::vehicles::kVehicleLabScene);
        world.Frame(kFrame);
        population = GameObject::FindWithTag(PopulationController::kTag)->GetComponent<PopulationController>();
        population->maxVehicles = vehicles;
        population->maxPedestrians = pedestrians;
        // Room for a crowd: spawns anywhere in the town, nothing taken away for being far.
        population->vehicleSpawnMin = 20.0f;
        population->vehicleSpawnMax = 400.0f;
        population->vehicleDespawn = 500.0f;
        population->pedestrianSpawnMin = 8.0f;
        population->pedestrianSpawnMax = 400.0f;
        population->pedestrianDespawn = 500.0f;
        population->minVehicleGap = vehicles > 20 ? 8.0f : 12.0f;

        // The player at the wheel on the ring road, the police car behind.
        GameObject* player = GameObject::FindWithTag("dambul");
        GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(1)), {71.75f, 0.05f, -40.0f},
                                      Quat::identity);
        playerCar = car->GetComponent<AIVehicle>();
        car->GetComponent<SelfDestruct>()->SetEnabled(false);
        player->GetComponent<VehicleEntry>()->EnterVehicle(playerCar);
        GameObject* police = Instantiate(Template(content::vehicles::kPoliceCar), {71.75f, 0.05f, -60.0f}, Quat::identity);
        police->GetComponent<SelfDestruct>()->SetEnabled(false);
        police->GetComponent<AIVehicle>()->SetStatus(VehicleStatus::EmptyOn);
        police->transform()->Find(content::vehicles::kLightBar)->gameObject()->SetActive(true);
        police->AddComponent<Chaser>()->target = car->transform();
        InputFeed::GamepadConnected(true);
        // The lab's car park (its line-up and waiting car) is a display, not part of the street's
        // population measured here.
        GameObject::Find("Car Park")->SetActive(false);
        GameObject::Find(content::vehicles::kLabCar)->SetActive(false);

        // Until the mesh is built and the population is full, then a minute more to settle.
        RingDriver driver(playerCar);
        for (int i = 0; i < 60 * 120; ++i) {
            driver.Steer();
            world.Frame(kFrame);
            if (NavMeshWorld::Instance().HasNavMesh() && population->LiveVehicles() >= vehicles &&
                population->LivePedestrians() >= pedestrians)
                break;
        }
        for (int i = 0; i < 60 * 60; ++i) {
            driver.Steer();
            world.Frame(kFrame);
        }
        ready = NavMeshWorld::Instance().HasNavMesh();
    }
    ~Lab() {
        World::Current().RemoveSystem(&backend);
        backend.Close();
        GameControl::Reset();
        InputFeed::GamepadConnected(false);
    }
};

void BM_VehicleFrame(benchmark::State& state) {
    World world;
    Lab lab(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!lab.ready) {
        state.SkipWithError("the lab's walkable mesh was not built");
        return;
    }
    RingDriver driver(lab.playerCar);
    bench::FrameMeter meter;
    meter.traceAllocations = std::getenv("VEHICLE_BENCH_ALLOC_TRACE") != nullptr;
    double vehicles = 0, pedestrians = 0, trafficSpeed = 0, trafficSamples = 0;
    for (auto _ : state) {
        driver.Steer();  // outside the measure: it stands for the player's hands
        meter.Measure([&] { world.Frame(kFrame); });
        vehicles += lab.population->LiveVehicles();
        pedestrians += lab.population->LivePedestrians();
        for (const AIVehicle* car : AIVehicle::All())
            if (car->vehicleStatus == VehicleStatus::AI) {
                trafficSpeed += std::fabs(car->Car()->ForwardSpeed());
                ++trafficSamples;
            }
    }
    meter.Report(state);
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["vehicles"] = vehicles / n;
    state.counters["pedestrians"] = pedestrians / n;
    // How fast the traffic really moves (m/s), so a jam cannot pass for a cheap frame.
    state.counters["traffic_mps"] = trafficSamples > 0 ? trafficSpeed / trafficSamples : 0.0;
}
BENCHMARK(BM_VehicleFrame)
    ->Args({4, 5})
    ->Args({0, 0})
    ->Args({40, 0})
    ->Args({0, 40})
    ->Args({40, 40})
    ->Iterations(12000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
