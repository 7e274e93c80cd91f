// The fairground's game logic per frame: the sixteen rides animating on their own, and the whole
// fairground (rides, lamps, stalls, doors, detail levels, the cat show) around them. Headless: no
// drawing is timed here. Target: at most 100 us a frame for the sixteen rides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "city/rides/RideAnimator.h"
#include "content/city/FairgroundContent.h"
#include "content/city/FairgroundRides.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void AllRidesOn() {
    for (RideAnimator* r : FindObjectsOfType<RideAnimator>()) r->SetEnabled(true);
}

// Frames of the world, with the mean, 99th percentile and worst frame in microseconds.
void TimeFrames(benchmark::State& state, World& world) {
    for (int i = 0; i < 120; ++i) world.Frame(kFrame);  // past the starts and the first lift waits
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    state.counters["mean_us"] = sum / static_cast<double>(us.size());
    state.counters["p99_us"] = us[static_cast<std::size_t>(static_cast<double>(us.size() - 1) * 0.99)];
    state.counters["max_us"] = us.back();
}

void BM_SixteenRidesFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    content::city::RegisterFairgroundRides();
    float x = 0;
    for (const content::city::RideInfo& info : content::city::kRides) {
        GameObject* ride = Instantiate(Template(std::string(info.templateName)));
        ride->transform()->SetPosition({x, 0, 0});
        x += 40;
    }
    AllRidesOn();
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    TimeFrames(state, world);
}
BENCHMARK(BM_SixteenRidesFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_WholeFairgroundFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    content::city::BuildFairground(Vec3::zero);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 90, -200});
    AllRidesOn();
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    TimeFrames(state, world);
}
BENCHMARK(BM_WholeFairgroundFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
