#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/app/Screen.h"
#include "platform/backends/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Primitives.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIDrawData.h"

using namespace engine;

namespace {

// A window on SDL's offscreen driver with the backend in the world; closed when it goes.
struct OffscreenWindow {
    World world;
    SdlBackend backend{SdlBackendOptions{true, false}};
    bool Open(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!backend.Open(BackendConfig{width, height, false, "test"})) return false;
        world.AddSystem(&backend);
        opened = true;
        return true;
    }
    ~OffscreenWindow() {
        if (!opened) return;
        world.RemoveSystem(&backend);
        backend.Close();
    }
    bool opened = false;
};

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
    OffscreenWindow window;
    if (!window.Open(320, 200)) return 10;
    World& world = window.world;
    SdlBackend& backend = window.backend;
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
    return 0;
}

// The main camera, clearing to pure blue.
Camera* BlueCamera() {
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    return camera;
}

// One frame of `ui` over the blue clear colour in a window of the given size, read back as RGBA
// rows from the top; false when the window or the read-back fails.
bool PaintUI(int width, int height, const UIDrawData& ui, std::vector<std::uint8_t>& px, int& w, int& h) {
    OffscreenWindow window;
    if (!window.Open(width, height)) return false;
    BlueCamera();
    UIRenderSource::Set([&ui]() -> const UIDrawData* { return &ui; });
    window.world.Frame(0.02f);
    const bool read = window.backend.ReadFrame(px, w, h);
    UIRenderSource::Clear();
    return read;
}

int DrawScenario() {
    OffscreenWindow window;
    if (!window.Open(256, 128)) return 10;
    World& world = window.world;
    SdlBackend& backend = window.backend;
    BlueCamera();
    // An unlit red cube filling the middle of the view.
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    red->lit = false;
    Primitives::Create(PrimitiveType::Cube, "cube", red)->transform()->SetPosition({0, 0, 3});
    world.Frame(0.02f);
    if (backend.LastFrame().stats.instances != 1) return 11;
    const std::string path = std::string(::testing::TempDir()) + "/draw-" + std::to_string(getpid()) + ".png";
    if (!backend.WriteScreenshot(path)) return 12;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!backend.ReadFrame(rgba, w, h) || w != 256 || h != 128) return 13;
    auto at = [&](int x, int y) { return &rgba[static_cast<std::size_t>((y * w + x) * 4)]; };
    if (at(128, 64)[0] < 250 || at(128, 64)[2] > 5) return 14;  // the cube
    if (at(3, 3)[2] < 250 || at(3, 3)[0] > 5) return 15;        // the background
    // Read again, and after more frames: the window's buffers were swapped meanwhile.
    for (int i = 0; i < 2; ++i) {
        if (!backend.ReadFrame(rgba, w, h) || at(128, 64)[0] < 250 || at(3, 3)[2] < 250) return 16 + i;
        world.Frame(0.02f);
    }
    // A new resolution: the offscreen buffers keep their size, so the frame is drawn into a
    // target of the new size and still read whole.
    Display::SetResolution(160, 100, false);
    world.Frame(0.02f);
    if (!backend.ReadFrame(rgba, w, h) || w != 160 || h != 100) return 18;
    if (at(80, 50)[0] < 250 || at(80, 50)[2] > 5) return 19;
    if (at(2, 2)[2] < 250 || at(2, 2)[0] > 5) return 20;
    return 0;
}

// Each colour effect on a flat grey view, read back at the centre and a corner.
int EffectsScenario() {
    OffscreenWindow window;
    if (!window.Open(200, 200)) return 10;
    World& world = window.world;
    SdlBackend& backend = window.backend;
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
    auto* bcg = cam->AddComponent<BrightnessContrastGamma>();
    auto* vignette = cam->AddComponent<Vignette>();
    auto* filter = cam->AddComponent<ColorFilter>();
    const struct {
        bool bcg, vignette, filter;
        int centre[3];  // expected, within 6
        bool darkCorner;
    } cases[] = {
        {false, false, false, {128, 128, 128}, false},
        {true, false, false, {204, 204, 204}, false},  // brightness +0.3
        {false, true, false, {128, 128, 128}, true},
        {false, false, true, {147, 0, 0}, false},  // all the way to red: luminance times the colour
    };
    int step = 20;
    for (const auto& c : cases) {
        bcg->SetEnabled(c.bcg);
        bcg->brightness = 0.3f;
        vignette->SetEnabled(c.vignette);
        vignette->intensity = 1.0f;
        filter->SetEnabled(c.filter);
        filter->color = Color(1, 0, 0, 1);
        filter->amount = 1.0f;
        world.Frame(0.02f);
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        if (!backend.ReadFrame(px, w, h)) return step;
        const std::uint8_t* mid = &px[static_cast<std::size_t>((100 * w + 100) * 4)];
        const std::uint8_t* corner = &px[static_cast<std::size_t>((1 * w + 1) * 4)];
        for (int i = 0; i < 3; ++i)
            if (std::abs(mid[i] - c.centre[i]) > 6) return step + 1;
        if (c.darkCorner != (corner[0] + 40 < mid[0])) return step + 2;
        step += 10;
    }
    // Depth of field: a red cube near the camera, focus far behind it; its edge bleeds into the
    // background once blurred, and stays sharp without the effect.
    bcg->SetEnabled(false);
    vignette->SetEnabled(false);
    filter->SetEnabled(false);
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    red->lit = false;
    GameObject* cube = Primitives::Create(PrimitiveType::Cube, "cube", red);
    cube->transform()->SetPosition({0, 0, 3});
    auto* dof = cam->AddComponent<DepthOfField>();
    dof->focusDistance = 60;
    dof->focusRange = 1;
    dof->maxBlur = 1;
    auto edgeRed = [&](bool blurred) {
        dof->SetEnabled(blurred);
        world.Frame(0.02f);
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        backend.ReadFrame(px, w, h);
        // The first background pixel right of the cube's edge on the middle row.
        int x = 100;
        while (x < w - 1 && px[static_cast<std::size_t>((100 * w + x) * 4)] > 200) ++x;
        return static_cast<int>(px[static_cast<std::size_t>((100 * w + x + 1) * 4)]);
    };
    const int sharp = edgeRed(false), soft = edgeRed(true);
    if (sharp > 140) return 60;  // grey background: 128
    if (soft <= sharp + 5) return 61;
    return 0;
}

// Rounded panels and a disc of the UI, filled piece by piece: whole inside, up to their straight
// sides and around their corner arcs, and clear outside the arcs.
int RoundedPanelsScenario() {
    struct Shape {
        UIRect rect;
        float radius;
    };
    const Shape shapes[] = {{{40, 30, 200, 100}, 30}, {{260, 40, 120, 30}, 40}, {{100, 160, 120, 120}, 60}};
    UIDrawData ui;
    for (const Shape& sh : shapes) {
        UIDrawCommand c;
        c.kind = UIDrawCommand::Kind::Rect;
        c.rect = sh.rect;
        c.cornerRadius = sh.radius;
        c.color = Color(1, 0, 0, 1);
        ui.commands.push_back(c);
    }
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    if (!PaintUI(400, 300, ui, px, w, h)) return 10;
    const auto red = [&](float x, float y) {
        const std::uint8_t* p = &px[static_cast<std::size_t>((static_cast<int>(y) * w + static_cast<int>(x)) * 4)];
        return p[0] > 245 && p[2] < 10;
    };
    const auto blue = [&](float x, float y) {
        const std::uint8_t* p = &px[static_cast<std::size_t>((static_cast<int>(y) * w + static_cast<int>(x)) * 4)];
        return p[2] > 245 && p[0] < 10;
    };
    int step = 20;
    for (const Shape& sh : shapes) {
        const UIRect& r = sh.rect;
        const float rad = std::min({sh.radius, r.w * 0.5f - 1, r.h * 0.5f - 1});
        const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
        if (!red(cx, cy)) return step;
        // Two pixels inside each side's middle, and inside each corner's arc near its rim.
        if (!red(cx, r.y + 2) || !red(cx, r.y + r.h - 3) || !red(r.x + 2, cy) || !red(r.x + r.w - 3, cy)) return step + 1;
        const float in = rad * 0.7071f - 3, out = rad * 0.7071f + 3;
        const float ax[] = {r.x + rad, r.x + r.w - rad}, ay[] = {r.y + rad, r.y + r.h - rad};
        for (int k = 0; k < 4; ++k) {
            const float sx = k % 2 ? 1.0f : -1.0f, sy = k / 2 ? 1.0f : -1.0f;
            const float ox = ax[k % 2], oy = ay[k / 2];
            if (!red(ox + sx * in, oy + sy * in)) return step + 2 + k;
            if (rad > 8 && !blue(ox + sx * out, oy + sy * out)) return step + 6 + k;
        }
        step += 10;
    }
    return 0;
}

// Red text on the blue clear colour: the glyphs' strokes are red, the gaps inside their quads
// keep the background (a font texture read with the wrong channels fills whole quads or blacks
// them out), and bold strokes cover more pixels than regular ones.
int TextScenario() {
    UIDrawData ui;
    for (int line = 0; line < 2; ++line) {
        UIDrawCommand c;
        c.kind = UIDrawCommand::Kind::Text;
        c.rect = {0, 20.0f + 90.0f * static_cast<float>(line), 400, 70};
        c.color = Color(1, 0, 0, 1);
        c.text = "HOH";
        c.fontSize = 64;
        c.bold = line == 1;
        ui.commands.push_back(c);
    }
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    if (!PaintUI(400, 200, ui, px, w, h)) return 10;
    const auto at = [&](int x, int y) { return &px[static_cast<std::size_t>((y * w + x) * 4)]; };
    const auto isRed = [&](int x, int y) { return at(x, y)[0] > 240 && at(x, y)[1] < 15 && at(x, y)[2] < 15; };
    const auto isBlue = [&](int x, int y) { return at(x, y)[2] > 240 && at(x, y)[0] < 15 && at(x, y)[1] < 15; };
    int step = 20;
    int strokes[2] = {0, 0};
    for (int line = 0; line < 2; ++line) {
        int red = 0, other = 0, x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 20 + 90 * line; y < 90 + 90 * line; ++y) {
            for (int x = 0; x < w; ++x) {
                if (isRed(x, y)) {
                    ++red;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                } else if (at(x, y)[0] + at(x, y)[2] < 200) {
                    ++other;  // neither colour nor a blend of the two
                }
            }
        }
        if (red < 500) return step;  // the strokes are drawn in the text colour
        if (other > 0) return step + 1;
        // The middle of "HOH" is the hole of the O, and the strokes cover well under half the box.
        if (!isBlue((x0 + x1) / 2, (y0 + y1) / 2)) return step + 2;
        if (red * 2 > (x1 - x0 + 1) * (y1 - y0 + 1)) return step + 3;
        strokes[line] = red;
        step += 10;
    }
    if (strokes[1] <= strokes[0]) return 40;
    return 0;
}

// A wrapped label breaks its words onto further lines within its width; the same text unwrapped
// runs on in one line past it.
int WrappedTextScenario() {
    UIDrawData ui;
    for (int wrapped = 0; wrapped < 2; ++wrapped) {
        UIDrawCommand c;
        c.kind = UIDrawCommand::Kind::Text;
        c.rect = {wrapped ? 220.0f : 10.0f, 10, 160, 380};
        c.color = Color(1, 0, 0, 1);
        c.text = "HOH HOH HOH";
        c.fontSize = 40;
        c.align = UITextAlign::UpperLeft;
        c.wrap = wrapped == 1;
        ui.commands.push_back(c);
    }
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    if (!PaintUI(400, 400, ui, px, w, h)) return 10;
    const auto isRed = [&](int x, int y) {
        const std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
        return p[0] > 200 && p[2] < 60;
    };
    // Rows holding red, and how far right it reaches, for each half of the window.
    int rows[2] = {0, 0}, right[2] = {0, 0};
    for (int half = 0; half < 2; ++half)
        for (int y = 0; y < h; ++y) {
            bool any = false;
            for (int x = half ? 220 : 0; x < (half ? w : 210); ++x)
                if (isRed(x, y)) {
                    any = true;
                    right[half] = std::max(right[half], x);
                }
            rows[half] += any;
        }
    if (rows[0] == 0 || rows[1] == 0) return 20;
    if (rows[1] < rows[0] * 2) return 21;  // three lines of one word, not one line
    if (right[1] > 220 + 160) return 22;   // kept within its width
    if (right[0] < 170) return 23;          // the plain one runs past the same width
    return 0;
}

// A button and a slider; returns the clicks and the slider's last value through the pointers.
void BuildControls(int* clicks, float* value) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* play = GameObject::Create("Play", canvas->transform());
    ui::RectOf(play)->anchoredPosition = {0, 150};
    ui::RectOf(play)->sizeDelta = {160, 60};
    play->AddComponent<ui::Image>();
    play->AddComponent<ui::Button>()->onClick.AddListener([clicks] { ++*clicks; });
    GameObject* volume = GameObject::Create("Volume", canvas->transform());
    ui::RectOf(volume)->sizeDelta = {400, 20};
    volume->AddComponent<ui::Image>();
    volume->AddComponent<ui::Slider>()->onValueChanged.AddListener([value](float v) { *value = v; });
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// A click on the button and a finger dragged along the slider, once as SDL events through the
// window backend and once as a scenario script: both must end the same.
int SdlEventsMatchTheScenario() {
    int sdlClicks = 0, scriptClicks = 0;
    float sdlValue = -1, scriptValue = -1;
    {
        OffscreenWindow window;
        if (!window.Open(800, 600)) return 10;
        World& world = window.world;
        BuildControls(&sdlClicks, &sdlValue);
        auto frame = [&] { world.Frame(1.0f / 60.0f); };
        for (int i = 0; i < 6; ++i) frame();
        PushMouse(SDL_MOUSEMOTION, 400, 150);
        PushMouse(SDL_MOUSEBUTTONDOWN, 400, 150);
        frame();
        PushMouse(SDL_MOUSEBUTTONUP, 400, 150);
        PushFinger(SDL_FINGERDOWN, 0.25f, 0.5f);
        frame();
        for (int i = 1; i <= 30; ++i) {
            PushFinger(SDL_FINGERMOTION, 0.25f + 0.5f * static_cast<float>(i) / 30.0f, 0.5f);
            frame();
        }
        PushFinger(SDL_FINGERUP, 0.75f, 0.5f);
        for (int i = 0; i < 6; ++i) frame();
    }
    {
        World world;
        Screen::width = 800;
        Screen::height = 600;
        BuildControls(&scriptClicks, &scriptValue);
        auto& p = world.Get<ScenarioPlayer>();
        std::string error;
        if (!p.Parse("wait 0.1\ntap Play\ndrag 0.25 0.5 0.75 0.5 for 0.5\nwait 0.1\n", error)) return 20;
        for (int i = 0; i < 200 && !p.Finished(); ++i) world.Frame(1.0f / 60.0f);
        world.Frame(1.0f / 60.0f);
        if (p.Failed()) return 21;
    }
    if (sdlClicks != 1) return 30;
    if (scriptClicks != 1) return 31;
    if (sdlValue < 0.6f) return 32;  // dragged three quarters across a bar centred on the screen
    if (std::fabs(sdlValue - scriptValue) > 0.03f) return 33;
    return 0;
}

}  // namespace

TEST(SdlBackendTest, ClickAndDragAsSdlEventsEndAsTheSameScenarioDoes) {
    EXPECT_EXIT(_exit(SdlEventsMatchTheScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, RoundedPanelsAreWholeInsideAndRoundAtTheCorners) {
    EXPECT_EXIT(_exit(RoundedPanelsScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, TextDrawsItsStrokesInItsColourAndLeavesTheGapsClear) {
    EXPECT_EXIT(_exit(TextScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, WrappedTextBreaksBetweenWordsWithinItsWidth) {
    EXPECT_EXIT(_exit(WrappedTextScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, ColourEffectsChangeThePicture) {
    EXPECT_EXIT(_exit(EffectsScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, FocusLossPausesAndRegainingResumes) {
    EXPECT_EXIT(_exit(FocusScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SdlBackendTest, DrawsACameraViewOffscreenAndWritesIt) {
    EXPECT_EXIT(_exit(DrawScenario()), ::testing::ExitedWithCode(0), "");
}
