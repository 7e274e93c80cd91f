#pragma once
// The bullet counter: 20 icons made from a template when it is created, the first ones shown for
// a segment's bullets, full while unfired and empty once fired. It shows only during a segment.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
struct Image;
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

class UIBulletHolder : public engine::Component {
public:
    static inline engine::Ref<UIBulletHolder> Instance;
    static constexpr int kIcons = 20;

    engine::Template bulletItemUI;
    const engine::Image* imageRemain = nullptr;
    const engine::Image* imageEmpty = nullptr;
    engine::Ref<engine::GameObject> bulletContainer;
    float iconSpacing = 24.0f;  // canvas units between the copies, laid out from the container's left
    std::vector<engine::Ref<engine::ui::Image>> bulletList;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void Setup();
    void UpdateBulletRemain(int remain);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
