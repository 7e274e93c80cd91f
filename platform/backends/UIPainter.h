#pragma once
// Paints a frame's UI draw commands with Dear ImGui's draw lists and a DejaVu font atlas:
// rounded and outlined rects, images with linear and radial fills, and aligned text.
#include <string>

namespace engine {

struct UIDrawData;
class GLRenderer;

class UIPainter {
public:
    UIPainter() = default;
    ~UIPainter();
    UIPainter(const UIPainter&) = delete;
    UIPainter& operator=(const UIPainter&) = delete;

    // Needs a current GL context; false with a log line.
    bool Init(const std::string& glslVersion = "#version 330 core");
    void Shutdown();
    void Paint(const UIDrawData& data, int width, int height, GLRenderer& gl);

private:
    void* context = nullptr;
    void* regular = nullptr;
    void* bold = nullptr;
    unsigned int fontTexture = 0;  // the atlas, one channel
    bool ready = false;
};

}  // namespace engine
