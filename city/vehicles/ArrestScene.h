#pragma once
// The arrest scene, on the object tagged "Arrested": shown when its timeline player (a wreck) or
// its animator (the police) is switched on. It offers to go on: the player on foot at a safe
// point, the chase called off, the time scale the city had before, and a fresh car from the
// garage's choice waiting at the spawner's point.
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class PlayableDirector;
namespace ui {
class Text;
}
}  // namespace engine

class CarSpawner;
class CarKyanq;

class ArrestScene : public engine::Component {
public:
    static constexpr const char* kTag = "Arrested";
    static constexpr float kSlowMotion = 0.5f;

    // Editor.
    engine::GameObject* panel = nullptr;  // the dialog with its GO ON button
    engine::ui::Text* message = nullptr;
    engine::Transform* safePoint = nullptr;
    CarSpawner* spawner = nullptr;
    CarKyanq* damageBar = nullptr;

    bool Showing() const { return showing; }
    float ResumeTimeScale() const { return resumeTimeScale; }
    // The GO ON button.
    void GoOn();

    void Awake() override;
    void Update() override;

private:
    void Show(bool wrecked);
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<engine::Animator> animator;
    bool showing = false;
    float resumeTimeScale = 1.0f;
};
