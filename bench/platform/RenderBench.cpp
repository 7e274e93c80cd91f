// The renderer's cost per frame: collecting (culling and batching) a scene of primitives on
// the CPU alone, and whole frames at 1280x720 with a full HUD through the offscreen GL path
// (Mesa's software rasteriser on a machine without a GPU).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "bench/platform/RenderBenchHud.h"
#include "platform/app/Screen.h"
#include "platform/backends/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
using namespace engine;


// A hospital-like floor: rows of rooms with tables, beds, visitors and props, all primitives,
// seen from high above at about 45 degrees.
void BuildScene(int objects) {
    RenderSettings::Reset();
    auto sky = Material::Create("Sky");
    sky->SetColor("_SkyTint", Color(0.5f, 0.78f, 0.95f, 1));
    sky->SetColor("_HorizonColor", Color(0.9f, 0.96f, 1, 1));
    RenderSettings::skybox = sky;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->fieldOfView = 50;
    cam->transform()->SetPosition({0, 30, -30});
    cam->transform()->LookAt(Vector3(0, 0, 5));
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, 30, 0});
    for (int i = 0; i < 4; ++i) {
        GameObject* l = GameObject::Create("Lamp");
        l->transform()->SetPosition({-15.0f + 10.0f * static_cast<float>(i), 3, 5});
        auto* pl = l->AddComponent<Light>();
        pl->type = LightType::Point;
        pl->range = 8;
    }
    Primitives::Create(PrimitiveType::Plane, "Floor", Material::Create("Floor", Color(0.96f, 0.94f, 0.9f, 1)))
        ->transform()->SetLocalScale({8, 1, 8});
    std::vector<MaterialPtr> palette;
    for (int i = 0; i < 16; ++i)
        palette.push_back(Material::Create("P" + std::to_string(i),
                                           Color(0.6f + 0.025f * static_cast<float>(i), 0.7f, 0.95f - 0.02f * static_cast<float>(i), 1)));
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder};
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(objects))));
    for (int i = 0; i < objects; ++i) {
        const float x = -36.0f + 72.0f * static_cast<float>(i % side) / static_cast<float>(side);
        const float z = -20.0f + 60.0f * static_cast<float>(i / side) / static_cast<float>(side);
        GameObject* go = Primitives::Create(types[i % 4], "", palette[static_cast<std::size_t>(i % 16)]);
        go->transform()->SetPosition({x, 0.5f, z});
        go->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    }
}

void BM_RenderCollect(benchmark::State& state) {
    Screen::width = 1280;
    Screen::height = 720;
    World world;
    BuildScene(static_cast<int>(state.range(0)));
    world.Frame(1.0f / 60.0f);
    RenderCollector collector;
    RenderFrame frame;
    for (auto _ : state) {
        collector.Collect(frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    state.counters["instances"] = frame.stats.instances;
    state.counters["batches"] = frame.stats.batches;
}
BENCHMARK(BM_RenderCollect)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Whole frames; with `moving`, the camera drifts a little every frame, so nothing baked for
// the last frame can be kept (as when the player walks or the view pans).
void RenderFrames(benchmark::State& state, bool moving) {
    World world;
    SdlBackend backend(SdlBackendOptions{true, false});
    if (!render_bench::OpenOffscreen(state, backend, world)) return;
    BuildScene(static_cast<int>(state.range(0)));
    const UIDrawData hud = render_bench::Hud(1280, 720);
    UIRenderSource::Set([&hud]() -> const UIDrawData* { return &hud; });
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60.0f);  // uploads and first-use costs
    backend.Finish();
    double collect = 0, submit = 0, merge = 0;
    Transform* cam = Camera::main()->transform();
    float t = 0;
    const double cpu0 = render_bench::ProcessCpuMs();
    for (auto _ : state) {
        if (moving) {
            t += 1.0f / 60.0f;
            cam->SetPosition({3.0f * std::sin(t), 30, -30 + 2.0f * std::cos(t)});
            cam->LookAt(Vector3(0, 0, 5));
        }
        world.Frame(1.0f / 60.0f);
        backend.Finish();
        collect += backend.LastCollectMs();
        submit += backend.LastSubmitMs();
        merge += backend.LastMergeMs();
    }
    // For looking at the scene: RENDER_BENCH_SHOTS=DIR writes each case's last frame there.
    if (const char* dir = std::getenv("RENDER_BENCH_SHOTS"))
        backend.WriteScreenshot(std::string(dir) + "/render-bench-" + (moving ? "moving-" : "") +
                                std::to_string(state.range(0)) + ".png");
    const double cpuAll = render_bench::ProcessCpuMs() - cpu0;
    const double n = static_cast<double>(state.iterations());
    state.counters["all_threads_cpu_ms"] = cpuAll / n;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["collect_ms"] = collect / n;
    state.counters["submit_ms"] = submit / n;  // merge plus the GL calls, until they return
    state.counters["merge_ms"] = merge / n;
    state.counters["instances"] = backend.LastFrame().stats.instances;
    state.counters["batches"] = backend.LastFrame().stats.batches;
    state.counters["triangles"] = static_cast<double>(backend.LastTriangleCount());
    UIRenderSource::Clear();
    world.RemoveSystem(&backend);
    backend.Close();
}
void BM_RenderFrameOffscreen(benchmark::State& state) { RenderFrames(state, false); }
BENCHMARK(BM_RenderFrameOffscreen)->Arg(0)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderFrameOffscreenMovingCamera(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderFrameOffscreenMovingCamera)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
