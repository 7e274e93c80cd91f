// What clothes cost: gathering the frame's draws for people whose shapes follow their skeleton
// (a skinned body and four items, each part placed on its bone every frame) beside the same people
// with a renderer on every part; and a whole frame of the wardrobe, figure dressed, camera on a
// slot. Headless: the collector's work is timed, not the GPU's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/FrameMeter.h"
#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/ShopsScenes.h"
#include "content/city/shops/WardrobeScreen.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPeople = 20;

// The saved choices live in a folder of the run's own, removed when it ends.
struct BenchData {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sorvik-shops-bench-" + std::to_string(::getpid()));
    BenchData() {
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open(dir.string());
    }
    ~BenchData() {
        PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void Setup() {
    static BenchData data;
    static const bool done = [] {
        Log::SetLevel(LogLevel::Warning);
        content::vehicles::RegisterVehicleModels();
        content::city::RegisterShops();
        return true;
    }();
    (void)done;
}

// Twenty people in a row in front of the camera, dressed in one item a slot (or as they come).
void People(bool dressed) {
    const auto& catalogue = content::city::ShopSettings::Shared().clothes;
    auto* db = GameObject::Create("Clothes Database")->AddComponent<ClothesDataBase>();
    for (std::size_t n = 0; n < catalogue.size(); ++n)
        for (const std::string& item : catalogue[n]) db->clothes[n].clothesPref.emplace_back(item);
    for (int slot = 0; slot < ClothesDataBase::kSlots; ++slot) PlayerPrefs::SetInt(ClothesDataBase::SlotKey(slot), dressed ? 2 : 0);
    for (int i = 0; i < kPeople; ++i) {
        GameObject* person = GameObject::Create("Person " + std::to_string(i));
        person->transform()->SetPosition({static_cast<float>(i % 5) * 1.2f - 2.4f, 0, 6.0f + static_cast<float>(i / 5) * 1.5f});
        auto* rig = person->AddComponent<ProceduralRig>();
        rig->skinnedBody = dressed;
        rig->Build(RigKind::Person);
        if (dressed) person->AddComponent<PlayerClothes>()->playerSkin = rig->Skin();
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 1.6f, 0});
}

void CollectPeople(benchmark::State& state, bool dressed) {
    Setup();
    World world;
    People(dressed);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    RenderCollector collector;
    RenderFrame frame;
    collector.Collect(frame);
    bench::FrameMeter meter;
    for (auto _ : state) meter.Measure([&] { collector.Collect(frame); });
    meter.Report(state);
    state.counters["instances"] = frame.stats.instances;
}

void BM_CollectTwentyDressedPeople(benchmark::State& state) { CollectPeople(state, true); }
BENCHMARK(BM_CollectTwentyDressedPeople)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_CollectTwentyPeopleWithPartRenderers(benchmark::State& state) { CollectPeople(state, false); }
BENCHMARK(BM_CollectTwentyPeopleWithPartRenderers)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A frame of the wardrobe (logic, poses, the camera's move) and the gathering of its draws.
void BM_WardrobeFrame(benchmark::State& state) {
    Setup();
    World world;
    for (int slot = 0; slot < ClothesDataBase::kSlots; ++slot) PlayerPrefs::SetInt(ClothesDataBase::SlotKey(slot), 3);
    content::city::Wardrobe w = content::city::PlaceWardrobe(Vec3::zero, 0, true);
    w.panel->Open(true);
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    w.panel->OpenClothes(1);
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    RenderCollector collector;
    RenderFrame frame;
    collector.Collect(frame);
    bench::FrameMeter meter;
    for (auto _ : state)
        meter.Measure([&] {
            world.Frame(kFrame);
            collector.Collect(frame);
        });
    meter.Report(state);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_WardrobeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
