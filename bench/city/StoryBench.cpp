// The story's HUD as the city uses it: Diana's message typed on the phone (again and again),
// the waypoint marker leading to a target that circles the camera (ring on screen, arrow off it,
// its distance changing every frame) and the mission's countdown running. Measured as whole
// frames of a world holding only that HUD and a camera (the components, the phone's slide and
// the UI's layout and draw data), and as the story's own updates, with the heap traffic of each.
// The goal: at most 50 us a frame for the typewriter and the marker HUD together.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCounter.h"
#include "city/story/Mission2.h"
#include "city/story/TextScript.h"
#include "city/story/Timeing.h"
#include "content/city/story/StoryHud.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

struct StoryScreen {
    World world;
    content::story::StoryHud hud;
    Mission2* mission = nullptr;
    Transform* bridge = nullptr;
    float angle = 0.0f;

    StoryScreen() {
        Log::SetLevel(LogLevel::Warning);
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        hud = content::story::BuildStoryHud();
        hud.countdown->missionTime = 1.0e6f;  // runs for the whole benchmark
        GameObject* bridgeObject = GameObject::Create("Red Bridge");
        bridge = bridgeObject->transform();
        mission = bridgeObject->AddComponent<Mission2>();
        mission->manager = hud.markers;
        world.Frame(kFrame);  // started
        mission->Mission2_func();
        hud.countdown->StartMission();
        hud.phone->func1(0);
        world.Frame(kFrame);
    }
    // The bridge circles the camera at a changing range; a finished message is typed again.
    void Step() {
        angle += 0.8f * kFrame;
        const float range = 60.0f + 40.0f * std::sin(angle * 3.0f);
        bridge->SetPosition({range * std::sin(angle), 0.0f, range * std::cos(angle)});
        if (!hud.console->IsTyping()) hud.phone->func1(0);
    }
};

void Report(benchmark::State& state, long allocations, long frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_StoryHudFrame(benchmark::State& state) {
    StoryScreen s;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        s.Step();
        const long before = bench::AllocationCount();
        s.world.Frame(kFrame);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_StoryHudFrame)->Unit(benchmark::kMicrosecond);

// The typewriter, the marker HUD and the countdown alone: what the story adds to a frame's logic.
void BM_StoryHudUpdate(benchmark::State& state) {
    StoryScreen s;
    Time::deltaTime = Time::unscaledDeltaTime = kFrame;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        s.Step();
        const long before = bench::AllocationCount();
        s.hud.console->Update();
        s.hud.countdown->Update();
        s.hud.markers->LateUpdate();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_StoryHudUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
