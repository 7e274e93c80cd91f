#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/app/Screen.h"
#include "platform/backends/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

// Records what the window tells the game.
class FocusProbe final : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {}
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// The GL driver keeps a few allocations past shutdown, so the scenarios run in a child that
// leaves with _exit: its exit code is the verdict (0 passed, else the failing step).
int FocusScenario() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    World world;
    SdlBackend backend(SdlBackendOptions{true, false});
    if (!backend.Open(BackendConfig{320, 200, false, "test"})) return 10;
    world.AddSystem(&backend);
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    world.Frame(0.02f);
    if (Screen::width != 320 || Screen::height != 200) return 11;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    world.Frame(0.02f);
    if (!world.Paused()) return 12;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // a repeat changes nothing
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    world.Frame(0.02f);
    if (world.Paused()) return 13;
    if (probe->seen != std::vector<std::string>{"blur", "pause", "resume", "focus"}) return 14;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world.Frame(0.02f);
    if (!backend.QuitRequested()) return 15;
    world.RemoveSystem(&backend);
    backend.Close();
    return 0;
}

int DrawScenario() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    World world;
    SdlBackend backend(SdlBackendOptions{true, false});
    if (!backend.Open(BackendConfig{256, 128, false, "test"})) return 10;
    world.AddSystem(&backend);
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    // An unlit red cube filling the middle of the view.
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    red->lit = false;
    Primitives::Create(PrimitiveType::Cube, "cube", red)->transform()->SetPosition({0, 0, 3});
    world.Frame(0.02f);
    if (backend.LastFrame().stats.instances != 1) return 11;
    const std::string path = std::string(::testing::TempDir()) + "/draw.png";
    if (!backend.WriteScreenshot(path)) return 12;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!backend.ReadFrame(rgba, w, h) || w != 256 || h != 128) return 13;
    auto at = [&](int x, int y) { return &rgba[static_cast<std::size_t>((y * w + x) * 4)]; };
    if (at(128, 64)[0] < 250 || at(128, 64)[2] > 5) return 14;  // the cube
    if (at(3, 3)[2] < 250 || at(3, 3)[0] > 5) return 15;        // the background
    world.RemoveSystem(&backend);
    backend.Close();
    return 0;
}

}  // namespace

TEST(SdlBackendTest, FocusLossPausesAndRegainingResumes) {
    EXPECT_EXIT(_exit(FocusScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, DrawsACameraViewOffscreenAndWritesIt) {
    EXPECT_EXIT(_exit(DrawScenario()), ::testing::ExitedWithCode(0), "");
}
