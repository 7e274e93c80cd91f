// The cost the message typewriter and the waypoint-marker HUD add to a frame: a world holding
// just a camera, a typed message and the markers, with the target circling the camera so that
// the markers go from ring to edge arrow and their distance changes every frame. Measured as
// whole frames (the components plus the UI's layout and draw data for them) and as the two
// components' own updates, with the heap traffic of each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/app/Screen.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/UIBuilder.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
const char* kMessage =
    "Hello! Please come to the bridge quickly, something has happened there. Follow the marker and hurry up!";

struct Hud {
    World world;
    TypewriterText* typer = nullptr;
    WaypointMarkerHud* markers = nullptr;
    Transform* target = nullptr;
    float angle = 0.0f;

    explicit Hud(int markerCount) {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Phone");
        ui::Text* label = ui::UIBuilder::CreateText(canvas->gameObject(), "Message", "", 24);
        ui::UIBuilder::Place(label->gameObject(), {0.5f, 1}, {0, -20}, {640, 120});
        typer = label->gameObject()->AddComponent<TypewriterText>();
        typer->charactersPerSecond = 30.0f;
        target = GameObject::Create("Target")->transform();
        markers = GameObject::Create("Markers")->AddComponent<WaypointMarkerHud>();
        for (int i = 0; i < markerCount; ++i) {
            markers->markers.emplace_back();
            markers->markers.back().m_Target = target;
            markers->markers.back().offset = {0, 2.0f + static_cast<float>(i), 0};
        }
        typer->Type(kMessage);
        Step();
        world.Frame(kFrame);
    }
    // The target circles the camera at a changing range; a finished message starts again.
    void Step() {
        angle += 0.8f * kFrame;
        const float range = 60.0f + 40.0f * std::sin(angle * 3.0f);
        target->SetPosition({range * std::sin(angle), 0.0f, range * std::cos(angle)});
        if (!typer->IsTyping()) typer->Type(kMessage);
    }
};

void Report(benchmark::State& state, long allocations, long frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_TypewriterAndMarkersFrame(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        hud.Step();
        const long before = bench::AllocationCount();
        hud.world.Frame(kFrame);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_TypewriterAndMarkersFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_TypewriterAndMarkersUpdate(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    Time::deltaTime = Time::unscaledDeltaTime = kFrame;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        hud.Step();
        const long before = bench::AllocationCount();
        hud.typer->Update();
        hud.markers->LateUpdate();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_TypewriterAndMarkersUpdate)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
