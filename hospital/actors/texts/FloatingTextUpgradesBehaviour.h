#pragma once
// The pop-up of a bought upgrade: its container grows, fades out and rises by `offset` in its
// parent's space; while `fixToTarget` is set it stays over `targetTransform`. At the end it
// deactivates and leaves its parent.
#include "hospital/core/effects/FloatingTextBaseBehaviour.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Tarvel {

class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Transform* containerTransform = nullptr;          // editor
    engine::ui::CanvasGroup* containerCanvasGroup = nullptr;  // editor
    engine::ui::Image* iconImage = nullptr;                   // editor
    engine::ui::Text* floatingText = nullptr;                 // editor
    engine::Vector3 offset{0, 2, 0};
    float time = 1.0f;
    engine::Ease::Type easing = engine::Ease::Type::SineOut;
    float scaleTime = 0.3f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float fadeTime = 1.0f;
    engine::Ease::Type fadeEasing = engine::Ease::Type::QuadIn;
    engine::Transform* targetTransform = nullptr;
    engine::Vector3 targetOffset{0.0f};
    bool fixToTarget = false;

    void Activate(const std::string& text) override;
    void LateUpdate() override;
};

}  // namespace Tarvel
