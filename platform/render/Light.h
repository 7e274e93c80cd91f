#pragma once
// A light: the directional sun (its forward is the direction the light travels) or a point light.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

enum class LightType : unsigned char { Directional, Point };
enum class LightShadows : unsigned char { None, Hard, Soft };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights
    LightShadows shadows = LightShadows::Soft;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
};

}  // namespace engine
