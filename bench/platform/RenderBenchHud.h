#pragma once
// What the renderer benchmarks share: a window on the offscreen driver, a full HUD of panels,
// counters, buttons, a joystick and icons at 1280x720 (alone or over a scene's own UI), and the
// CPU time of every thread in the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "platform/backends/SdlBackend.h"
#include "platform/core/Image.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"
#include "platform/ui/UIDrawData.h"
#include "platform/ui/UISystem.h"

namespace render_bench {
using namespace engine;

// Opens `backend` as a 1280x720 window on SDL's offscreen driver (EGL on llvmpipe) and puts it in
// the world's loop; false, with the benchmark skipped, where there is no GL for it.
inline bool OpenOffscreen(benchmark::State& state, SdlBackend& backend, World& world) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!backend.Open(BackendConfig{1280, 720, false, "bench"})) {
        state.SkipWithError(("no offscreen GL: " + backend.LastError()).c_str());
        return false;
    }
    world.AddSystem(&backend);
    return true;
}

// CPU time of every thread in the process (the rasteriser's workers too), in milliseconds:
// the work a frame costs, which a loaded machine stretches less than the wall clock.
inline double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
           (static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3);
}

// A full HUD: panels, counters, a joystick, buttons, icons and labels.
inline UIDrawData Hud(int w, int h) {
    UIDrawData d;
    static Image icon = [] {
        Image img;
        img.width = img.height = 32;
        img.rgba.assign(32 * 32 * 4, 255);
        img.id = Image::NextId();
        return img;
    }();
    auto add = [&](UIDrawCommand::Kind k, UIRect r, float radius, const char* text, float size) {
        UIDrawCommand c;
        c.kind = k;
        c.rect = r;
        c.cornerRadius = radius;
        c.color = Color(1, 0.7f, 0.3f, 0.9f);
        if (k == UIDrawCommand::Kind::Image) c.image = &icon;
        if (text) c.text = text, c.fontSize = size;
        d.commands.push_back(c);
    };
    for (int i = 0; i < 6; ++i) {
        const float x = 20.0f + 200.0f * static_cast<float>(i);
        add(UIDrawCommand::Kind::Rect, {x, 20, 180, 56}, 20, nullptr, 0);
        add(UIDrawCommand::Kind::Image, {x + 6, 26, 44, 44}, 0, nullptr, 0);
        add(UIDrawCommand::Kind::Text, {x + 56, 20, 120, 56}, 0, "12.5K", 30);
    }
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(w) - 260.0f, y = static_cast<float>(h) - 100.0f - 90.0f * static_cast<float>(i);
        add(UIDrawCommand::Kind::Rect, {x, y, 240, 76}, 24, nullptr, 0);
        add(UIDrawCommand::Kind::Text, {x, y, 240, 76}, 0, "UPGRADE", 34);
    }
    add(UIDrawCommand::Kind::Rect, {60, static_cast<float>(h) - 260, 200, 200}, 100, nullptr, 0);
    add(UIDrawCommand::Kind::Rect, {120, static_cast<float>(h) - 200, 80, 80}, 40, nullptr, 0);
    for (int i = 0; i < 10; ++i) {
        UIDrawCommand c;
        c.kind = UIDrawCommand::Kind::Image;
        c.image = &icon;
        c.rect = {400.0f + 60.0f * static_cast<float>(i), 300, 48, 48};
        c.fill = UIFillMethod::Radial360;
        c.fillAmount = 0.1f * static_cast<float>(i);
        d.commands.push_back(c);
        add(UIDrawCommand::Kind::Text, {400.0f + 60.0f * static_cast<float>(i), 350, 48, 20}, 0, "+25", 18);
    }
    return d;
}

// While it lives, the frames show the scene's own UI with the full HUD over it, as a phone's
// screen has it.
class SceneUiWithHud {
public:
    SceneUiWithHud() : hud(Hud(1280, 720)) {
        UIRenderSource::Set([this]() -> const UIDrawData* {
            combined.commands = ui::UISystem::Get().DrawData().commands;
            combined.commands.insert(combined.commands.end(), hud.commands.begin(), hud.commands.end());
            return &combined;
        });
    }
    ~SceneUiWithHud() { UIRenderSource::Clear(); }
    SceneUiWithHud(const SceneUiWithHud&) = delete;
    SceneUiWithHud& operator=(const SceneUiWithHud&) = delete;

private:
    UIDrawData hud, combined;
};

}  // namespace render_bench
