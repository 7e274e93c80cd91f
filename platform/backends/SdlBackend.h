#pragma once
// The windowed backend: an SDL2 window with an OpenGL 3.3 core context, the sound device, and
// the translation of SDL's events into the input feed. Offscreen (SDL's offscreen video
// driver, EGL without a display) it draws the same frames for screenshots, with no sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderFrame.h"

namespace engine {

class GLRenderer;
class UIPainter;

struct SdlBackendOptions {
    bool offscreen = false;  // draw without showing a window; no sound device
    bool audio = true;
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;

    bool Open(const BackendConfig& config) override;
    void Close() override;
    bool IsHeadless() const override { return options.offscreen; }
    bool QuitRequested() const override { return quit; }
    bool WriteScreenshot(const std::string& path) override;
    int Width() const override { return width; }
    int Height() const override { return height; }

    void OnFrameBegin() override;
    void OnRender() override;

    void SetFullScreen(bool on);
    // Waits for the GPU to finish the frame (benchmarks measure whole frames with it).
    void Finish() const;
    // The last drawn frame as RGBA rows from the top; false before the first frame.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& w, int& h);
    // Why Open failed, in a few words.
    const std::string& LastError() const { return lastError; }
    // The frame drawn last (for tests and the benchmark).
    const RenderFrame& LastFrame() const { return frame; }
    // Milliseconds of CPU spent collecting and submitting the last frame.
    double LastCollectMs() const { return collectMs; }
    double LastSubmitMs() const { return submitMs; }
    double LastRenderSeconds() const override { return renderSeconds; }
    double LastMergeMs() const;
    std::size_t LastTriangleCount() const;

private:
    void PumpEvents();
    void UpdateSize();
    bool DrawToWindow() const;

    SdlBackendOptions options;
    void* window = nullptr;
    void* glContext = nullptr;
    unsigned audioDevice = 0;
    std::vector<void*> controllers;
    std::unique_ptr<GLRenderer> gl;
    std::unique_ptr<UIPainter> ui;
    RenderCollector collector;
    RenderFrame frame;
    int width = 0, height = 0;
    int openWidth = 0, openHeight = 0;  // the size the window's buffers were made with
    double renderSeconds = 0.0;
    bool drawn = false;                 // a frame was drawn since the window opened
    bool swapped = false;               // and the buffers were swapped since it was drawn
    bool quit = false;
    bool focused = true;
    std::string lastError;
    double collectMs = 0, submitMs = 0;
};

}  // namespace engine
