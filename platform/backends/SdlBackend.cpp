/*
 * Runs an SDL window with an OpenGL context as the program's display, input source and sound
 * output. Open brings up SDL, the window, the context, the renderer, the UI painter and then
 * audio; Close takes them down again. In a frame, OnFrameBegin applies a pending display request
 * and turns queued events into InputFeed calls, then OnRender collects the scene into `frame`,
 * draws it and swaps. `frame` outlives the swap so that ReadFrame, and through it WriteScreenshot,
 * can draw it again. `width` and `height` are in drawable pixels and serve both drawing and
 * pointer scaling.
 */
#include "platform/backends/SdlBackend.h"

#include <string_view>

#include <SDL.h>
#include <stb_image_write.h>

#include <chrono>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioOutput.h"
#include "platform/backends/GLRenderer.h"
#include "platform/backends/SdlKeys.h"
#include "platform/backends/UIPainter.h"
#include "platform/core/Log.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Display.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/World.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

// SDL calls this on its audio thread, alongside the game's frame. `len` is in bytes while Mix
// takes sample frames: with two channels, 4096 bytes would be 4096 / (4 * 2) = 512 frames.
void AudioCallback(void*, Uint8* stream, int len) {
    AudioOutput::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * AudioOutput::kChannels));
}

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A variable that is set but empty counts as unset.
bool HasEnv(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the clamp
// keeps the range symmetric.
float AxisValue(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// First: the frame's window events must reach the input system before it advances its states.
// Drawing needs no later slot, as every system finishes its frame work before OnRender.
SdlBackend::SdlBackend(SdlBackendOptions o) : options(o) { order = -300; }

SdlBackend::~SdlBackend() { Close(); }

// On failure the reason is in lastError and nothing stays open. Up to the window's creation that
// takes a direct SDL_Quit; from then on Close does it, since Close shuts SDL down only when
// `window` is set.
bool SdlBackend::Open(const BackendConfig& config) {
    if (!options.offscreen && !HasEnv("SDL_VIDEODRIVER")) {
        // Pick the window system ourselves: left alone, SDL probes for a compositor noisily.
        if (!HasEnv("WAYLAND_DISPLAY") && !HasEnv("DISPLAY")) {
            lastError = "neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        // DISPLAY must be set to get here without WAYLAND_DISPLAY, so X11 is the one choice left.
        // With a Wayland display the driver is left to SDL.
        if (!HasEnv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    Uint32 flags = SDL_INIT_VIDEO;
    if (!options.offscreen) flags |= SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(flags) != 0) {
        lastError = SDL_GetError();
        return false;
    }
    // Without a display SDL may fall back to a driver that shows nothing; a window nobody can
    // see is no window. Asking for such a driver by name (as tests do) is still honoured.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!options.offscreen && driver && (!asked || !*asked) &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        lastError = std::string("only the invisible '") + driver + "' video driver is available";
        SDL_Quit();
        return false;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn straight into the window's buffers, which need depth and stencil; a
    // system that has no such buffers gets a window without them, and a target of our own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 wflags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) wflags |= SDL_WINDOW_RESIZABLE;
    else wflags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen && !options.offscreen) wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, wflags);
    if (!w) {
        // The sizes are minimums, so zero lets SDL accept a buffer format without depth or
        // stencil.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, wflags);
    }
    if (!w) {
        // The text is copied before the cleanup, because later SDL calls may replace it.
        lastError = SDL_GetError();
        SDL_Quit();
        return false;
    }
    // Stored before the context is made, so that Close can destroy the window if that fails.
    window = w;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        lastError = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        Close();
        return false;
    }
    glContext = ctx;
    SDL_GL_MakeCurrent(w, ctx);
    // Applies to the current context, hence after SDL_GL_MakeCurrent. Offscreen there is no
    // display to wait for, so swaps are not synchronised.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : QualitySettings::vSyncCount);
    gl = std::make_unique<GLRenderer>();
    ui = std::make_unique<UIPainter>();
    // Both create GL objects and need the context made current above. If the renderer fails, the
    // painter's Init is skipped, and its Shutdown then returns at once for lack of an ImGui
    // context.
    if (!gl->Init() || !ui->Init()) {
        lastError = "the renderer could not start (see the log)";
        Close();
        return false;
    }
    // The drawable may differ from config.width and config.height on a high-density screen, so the
    // size is measured first and that is what DrawToWindow later compares with.
    UpdateSize();
    openWidth = width;
    openHeight = height;
    SDL_DisplayMode mode;
    // Screen keeps its earlier refresh rate when the display reports none, and likewise its dpi
    // below.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(w), &mode) == 0 && mode.refresh_rate > 0)
        Screen::refreshRate = mode.refresh_rate;
    if (float ddpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Screen::dpi = ddpi;
    Screen::fullScreen = config.fullscreen && !options.offscreen;

    // Sound is optional: a failure here leaves audioDevice at 0 and is logged, and Open still
    // succeeds.
    if (options.audio && !options.offscreen) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{}, have{};
            want.freq = AudioOutput::kSampleRate;
            want.format = AUDIO_F32SYS;
            want.channels = AudioOutput::kChannels;
            // Sample frames per callback, which sets the delay: at 48 kHz, 512 frames would last
            // about 10.7 ms.
            want.samples = 512;
            want.callback = AudioCallback;
            audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if it must
        }
        if (audioDevice == 0) {
            Log::Warning(std::string("[Audio] no sound device, playing silently: ") + SDL_GetError());
        } else {
            // SDL opens a device paused, so AudioOutput learns of it before the first callback
            // asks for samples.
            AudioOutput::SetDeviceOpen(true);
            SDL_PauseAudioDevice(audioDevice, 0);
        }
    }
    if (audioDevice == 0) AudioOutput::SetDeviceOpen(false);
    // SDL_TEXTINPUT events, which PumpEvents forwards, arrive only while text input is on.
    if (!options.offscreen) SDL_StartTextInput();
    Display::SetWindowed(true);
    return true;
}

// Takes things down in reverse dependency: the audio callback stops first, GL objects go while
// their context exists, then the context, the window and SDL itself. Handles are tested and
// cleared, so the destructor can call it again after an explicit Close.
void SdlBackend::Close() {
    if (window) Display::SetWindowed(false);
    // After a reopen, ReadFrame has to wait for a new frame instead of using one from the old
    // window.
    drawn = swapped = false;
    if (audioDevice) {
        SDL_CloseAudioDevice(audioDevice);
        audioDevice = 0;
        AudioOutput::SetDeviceOpen(false);
    }
    for (void* c : controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    controllers.clear();
    // Shutdown deletes GL textures, which needs the context that is deleted a few lines down.
    if (ui) ui->Shutdown();
    if (gl) gl->Shutdown();
    ui.reset();
    gl.reset();
    if (glContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext));
    glContext = nullptr;
    if (window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window));
        window = nullptr;
        SDL_Quit();
    }
}

// Needs a window. This is the size in pixels, not window coordinates: an 800x600 window on a
// double-density screen gives 1600x1200.
void SdlBackend::UpdateSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &w, &h);
    width = w;
    height = h;
    Screen::width = w;
    Screen::height = h;
}

// Switches an open, visible window between windowed and full screen; offscreen or closed, it does
// nothing.
void SdlBackend::SetFullScreen(bool on) {
    if (!window || options.offscreen) return;
    auto* w = static_cast<SDL_Window*>(window);
    const FullScreenMode& tier = QualitySettings::fullScreenMode;
    Uint32 flag = on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // Full screen takes the quality settings' mode (the device tier's) when the display has one
    // near it; otherwise the desktop's own.
    if (on && tier.width > 0 && tier.height > 0) {
        SDL_DisplayMode want{};
        want.w = tier.width;
        want.h = tier.height;
        want.refresh_rate = tier.refreshRate;
        SDL_DisplayMode got{};
        // SDL looks only among modes at least as large as the one wanted and returns null if there
        // is none: asking for 3840x2160 on a display that ends at 1920x1080 leaves the desktop
        // flag in place. The window's mode is set before the switch below, which uses it.
        if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(w), &want, &got) && SDL_SetWindowDisplayMode(w, &got) == 0) {
            flag = SDL_WINDOW_FULLSCREEN;
            if (got.refresh_rate > 0) Screen::refreshRate = got.refresh_rate;
        }
    }
    SDL_SetWindowFullscreen(w, flag);
    Screen::fullScreen = on;
    // Measured at once, so that the next draw does not depend on the resize event having been
    // handled.
    UpdateSize();
}

void SdlBackend::OnFrameBegin() {
    if (auto r = Display::TakeRequest(); r && window) {
        // A window takes the size; full screen keeps the desktop's mode, so the refresh rate
        // stays the display's and Screen reports what is true.
        auto* w = static_cast<SDL_Window*>(window);
        // SDL_SetWindowSize is for windowed mode, as a full-screen window follows its display
        // mode; so full screen is left first, even if it is entered again below.
        SDL_SetWindowFullscreen(w, 0);
        SDL_SetWindowSize(w, r->resolution.width, r->resolution.height);
        Screen::fullScreen = false;
        UpdateSize();
        if (r->fullScreen && !options.offscreen) {
            // SetFullScreen reads its wanted mode from here, so the request is stored before the
            // call.
            QualitySettings::fullScreenMode = {r->resolution.width, r->resolution.height, r->resolution.refreshRate, true};
            SetFullScreen(true);
        }
    }
    // Runs after the request, so that pointer positions are scaled with the new size.
    PumpEvents();
}

// Empties SDL's queue, passing input to InputFeed in the order it happened.
void SdlBackend::PumpEvents() {
    if (!window) return;
    auto* w = static_cast<SDL_Window*>(window);
    // Window coordinates to drawable pixels (they differ on high-density screens).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    // With a 1600-pixel drawable in an 800-wide window sx is 2, and a pointer at x = 100 is
    // reported at 200. The max avoids dividing by zero.
    const float sx = static_cast<float>(width) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(height) / static_cast<float>(std::max(wh, 1));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            // `focused` filters out repeats, so the world hears of each change once. Gaining focus
            // mirrors losing it: focus goes before pause on the way out, and pause lifts before
            // focus on the way in.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused) {
                focused = false;
                World::Current().SetApplicationFocus(false);
                World::Current().SetApplicationPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused) {
                focused = true;
                World::Current().SetApplicationPause(false);
                World::Current().SetApplicationFocus(true);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateSize();
            }
            break;
        case SDL_KEYDOWN:
            // Ignoring repeats keeps a held F11 from flipping back and forth. The key still goes
            // on to the feed like others.
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullScreen(!Screen::fullScreen);
            if (!e.key.repeat)
                if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyUp(k);
            break;
        case SDL_TEXTINPUT: InputFeed::Text(e.text.text); break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are dropped here and below, or one
            // finger would act as both a touch and a mouse.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                InputFeed::MouseMove(static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches below
            // The feed numbers left 0, right 1 and middle 2, while SDL's order has middle before
            // right. Other buttons become -1 and are dropped.
            const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                          : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b >= 0)
                InputFeed::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x) * sx,
                                       static_cast<float>(e.button.y) * sy);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                InputFeed::MouseWheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            // SDL's finger id has 64 bits; the mask keeps the low 31, so the int is never
            // negative. Positions come as fractions of the window: 0.5 in a drawable 1280 wide is
            // 640.
            InputFeed::Touch(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase,
                             e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event but an instance id in the removal event, so
            // removal has to search by id. A controller that cannot be opened is not reported.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                controllers.push_back(c);
                InputFeed::GamepadConnected(true);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers.begin(); it != controllers.end(); ++it) {
                auto* c = static_cast<SDL_GameController*>(*it);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which) {
                    SDL_GameControllerClose(c);
                    controllers.erase(it);
                    // erase has invalidated `it`, so the loop must end here. This leaves only the
                    // for loop, and the connection state below is still sent.
                    break;
                }
            }
            // Stays true while another controller is open.
            InputFeed::GamepadConnected(!controllers.empty());
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // Sticks reach the feed with +y up, as the game's axes read; SDL reports +y down.
            const float v = AxisValue(e.caxis.value);
            switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX: InputFeed::Gamepad(GamepadAxis::LeftX, v); break;
            // A stick pushed fully up reads -32768, which AxisValue makes -1 and the sign change
            // +1.
            case SDL_CONTROLLER_AXIS_LEFTY: InputFeed::Gamepad(GamepadAxis::LeftY, -v); break;
            case SDL_CONTROLLER_AXIS_RIGHTX: InputFeed::Gamepad(GamepadAxis::RightX, v); break;
            case SDL_CONTROLLER_AXIS_RIGHTY: InputFeed::Gamepad(GamepadAxis::RightY, -v); break;
            // Triggers rest at 0 and have no negative side, so anything below is cut off.
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT: InputFeed::Gamepad(GamepadAxis::TriggerLeft, std::max(v, 0.0f)); break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: InputFeed::Gamepad(GamepadAxis::TriggerRight, std::max(v, 0.0f)); break;
            default: break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (KeyCode k = KeyFromControllerButton(e.cbutton.button); k != KeyCode::None) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN) InputFeed::KeyDown(k);
                else InputFeed::KeyUp(k);
            }
            break;
        default: break;
        }
    }
}

// Collects, draws and swaps one frame, timing the steps. The times are CPU time between calls, so
// they don't tell when the GPU is done; Finish waits for that.
void SdlBackend::OnRender() {
    if (!window || !gl) return;
    const auto t0 = std::chrono::steady_clock::now();
    collector.Collect(frame);
    // Without a registered source, the UI system's draw data is the frame's UI.
    if (!frame.ui)
        if (auto* uiSystem = World::Current().Find<ui::UISystem>()) frame.ui = &uiSystem->DrawData();
    collectMs = MsSince(t0);
    const auto t1 = std::chrono::steady_clock::now();
    gl->Draw(frame, width, height, ui.get(), DrawToWindow());
    submitMs = MsSince(t1);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
    // Includes the swap, and so any wait for vertical sync, unlike collectMs and submitMs.
    renderSeconds = MsSince(t0) / 1000.0;
    drawn = true;
    // Tells ReadFrame that the back buffer no longer holds this frame.
    swapped = true;
}

// A visible window always qualifies. Offscreen, a window opened at 1280x720 and later resized to
// 1920x1080 does not, until its size matches again.
bool SdlBackend::DrawToWindow() const {
    // The offscreen driver's buffers keep the size they were made with.
    return !options.offscreen || (width == openWidth && height == openHeight);
}

// Without a renderer, before Open or after Close, the figures are 0.
double SdlBackend::LastMergeMs() const { return gl ? gl->LastMergeMs() : 0.0; }
std::size_t SdlBackend::LastTriangleCount() const { return gl ? gl->LastTriangleCount() : 0; }

void SdlBackend::Finish() const {
    if (gl) gl->Finish();
}

// Needs an open renderer and a frame drawn since Open.
bool SdlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    if (!gl || !drawn) return false;
    // A frame drawn into the window is gone from its back buffer once swapped: the last frame
    // is drawn there again, unchanged, with the UI it showed (the UI's draw data is only
    // rebuilt in the next frame's late update).
    if (swapped) {
        // frame.ui points at draw data owned elsewhere, so it is looked up again instead of
        // reusing the pointer from OnRender; with no source left it becomes null.
        if (const UIDrawData* current = UIRenderSource::Current()) frame.ui = current;
        else if (auto* uiSystem = World::Current().Find<ui::UISystem>()) frame.ui = &uiSystem->DrawData();
        else frame.ui = nullptr;
        gl->Draw(frame, width, height, ui.get(), DrawToWindow());
        // No swap follows the redraw, so a second read before the next OnRender takes the pixels
        // without drawing again.
        swapped = false;
    }
    return gl->ReadPixels(rgba, w, h);
}

bool SdlBackend::WriteScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) {
        Log::Error("[Render] no frame drawn yet; no screenshot written to " + path);
        return false;
    }
    // Four channels without padding make a row w * 4 bytes. stb returns 0 when it fails.
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        Log::Error("[Render] cannot write the screenshot " + path);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace engine
