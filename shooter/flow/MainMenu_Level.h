#pragma once
// One button of the level-select grid. Its number is its object's name; a level beyond the highest
// unlocked one is locked, and the highest unlocked one (the next to beat) has its own background.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class MainMenu_Level : public engine::Component {
public:
    int levelNumber = 0;
    engine::Ref<engine::ui::Text> TextLevel;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> backgroundNormal;
    engine::Ref<engine::GameObject> backgroundInActive;

    void LoadScene();
    bool IsLocked() const { return locked; }

    void Start() override;

private:
    bool locked = true;
};
