#pragma once
// How a camera brain moves from one virtual camera to the next: a cut, or a blend of a given
// length with a linear or an ease-in-out curve.
namespace engine {

struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut };
    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds

    // Blend weight of the incoming camera after `elapsed` seconds, 0..1.
    float Weight(float elapsed) const;
    bool IsCut() const { return style == Style::Cut || time <= 0.0f; }
};

}  // namespace engine
