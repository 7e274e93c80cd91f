#pragma once
// The fixed crosshair: shown exactly while the player's gun may shoot; its place on the screen is
// where every bullet goes. It kicks when a shot is fired.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class GunCursorUI : public engine::Component {
public:
    static inline engine::Ref<GunCursorUI> Instance;

    engine::Ref<engine::GameObject> cursorImage;
    engine::Ref<engine::Animator> anim;
    float kickScale = 0.35f;  // how much larger the sight shows right after a shot

    void Action();
    // The crosshair's centre on the screen, in pixels from the bottom left; false without one.
    bool ScreenPoint(engine::Vector2& out) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float kick = 0.0f;
};
