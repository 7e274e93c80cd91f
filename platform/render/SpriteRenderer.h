#pragma once
// A world-space icon: a picture drawn as a billboard that always faces the camera.
#include "platform/render/Renderer.h"

namespace engine {

struct Image;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() { kind = Kind::Sprite; }
    const Image* sprite = nullptr;
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};  // world units, before the transform's scale
    bool flipX = false, flipY = false;

    Bounds WorldBounds() const override;
};

}  // namespace engine
