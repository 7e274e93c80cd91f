// Cost of laying out and drawing a full HUD each frame, among the objects of a large scene, and
// of hit-testing a touch against it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UISystem.h"

namespace {
using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

// A HUD as the game's pages have it: counters, buttons, sliders, toggles and icons.
void BuildHud(int sceneObjects) {
    // A fixed size, so the layout is the same on every machine; the positions below are chosen for
    // it.
    Screen::width = 1280;
    Screen::height = 720;
    // Plain objects outside the canvas: they add nothing to draw and only make the scene larger.
    for (int i = 0; i < sceneObjects; ++i) {
        GameObject::Create("Prop" + std::to_string(i));
    }
    Canvas* canvas = UIBuilder::CreateCanvas("Hud");
    GameObject* root = canvas->gameObject();
    for (int i = 0; i < 40; ++i) {
        Button* b = UIBuilder::CreateButton(root, "Button" + std::to_string(i), "Buy " + std::to_string(i));
        const int column = i % 8, row = i / 8;  // a grid of eight columns
        // Button 13 is in column 5, row 1, and so at (770, 100); the steps of 150 and 80 leave
        // gaps of 10 and 20 between buttons.
        UIBuilder::Place(b->gameObject(), {0, 0},
                         {20.0f + 150.0f * static_cast<float>(column), 20.0f + 80.0f * static_cast<float>(row)},
                         {140, 60});
    }
    for (int i = 0; i < 10; ++i) {
        Slider* s = UIBuilder::CreateSlider(root, "Slider" + std::to_string(i));
        // The offsets are negative because the anchor is at 1; ten sliders run from -20 to -380.
        UIBuilder::Place(s->gameObject(), {1, 1}, {-20, -20.0f - 40.0f * i}, {300, 24});
        Toggle* t = UIBuilder::CreateToggle(root, "Toggle" + std::to_string(i), "Option");
        UIBuilder::Place(t->gameObject(), {0, 1}, {20, -20.0f - 50.0f * i}, {220, 40});
    }
    const char* icons[] = {"coin", "soap", "syringe", "pill", "lock", "heart", "arrow", "star"};
    for (int i = 0; i < 100; ++i) {
        Image* img = UIBuilder::CreateImage(root, "Icon" + std::to_string(i), {1, 1, 1, 1},
                                            SpriteBank::Get(icons[i % 8]));
        img->type = Image::Type::Filled;
        // Ranges from 0.05 to 0.95, so no icon is quite empty or full; icon 13 gets 0.35.
        img->fillAmount = static_cast<float>(i % 10) / 10.0f + 0.05f;
        // A step of 10 with a width of 48 makes neighbouring icons overlap.
        UIBuilder::Place(img->gameObject(), {0.5f, 0.5f}, {-500.0f + 10.0f * i, 0}, {48, 48});
    }
}

// The argument is the number of objects besides the HUD; comparing 0 with 2000 shows whether a
// build gets slower with the size of the scene.
void BM_UIBuildFullHud(benchmark::State& state) {
    World world;
    BuildHud(static_cast<int>(state.range(0)));
    auto& ui = UISystem::Get();
    std::size_t commands = 0;
    for (auto _ : state) {
        ui.Build();
        commands = ui.DrawData().commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_UIBuildFullHud)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_UIRaycast(benchmark::State& state) {
    World world;
    BuildHud(2000);
    auto& ui = UISystem::Get();
    for (auto _ : state) {
        // The centre of the 1280x720 screen, around which the icon row is placed.
        benchmark::DoNotOptimize(ui.Raycast({640, 360}));
    }
}
BENCHMARK(BM_UIRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
