#pragma once
// A flip-book for lit signs: steps through its frames at `speed` frames a second, showing each as
// both the material's main texture and its glow ("_Illum").
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class LightAnimator : public engine::Component {
public:
    float speed = 1.0f;  // frames per second
    engine::MaterialPtr material;
    std::vector<const engine::Image*> textures;
    float frameTime = 0.0f;

    void Update() override;
};
