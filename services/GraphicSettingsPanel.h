#pragma once
// The settings window's graphics choice: two buttons, low (0) and high (1). The chosen one is
// drawn in the active colour, the level is saved as "Graph", and every GraphicSettings in the
// scene applies it at once.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class GraphicSettingsPanel : public engine::Component {
public:
    // Editor.
    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::ui::Image> lowImage;
    engine::Ref<engine::ui::Image> hightImage;
    engine::Ref<engine::ui::Text> lowText;
    engine::Ref<engine::ui::Text> hightText;
    engine::Color activeColor{1, 1, 1, 1};
    engine::Color noActiveColor{0.5f, 0.5f, 0.5f, 1};

    int saveValue = 0;

    void Start() override;

    void Graphics(int n);
    void UseSetting();
    void Open(bool active);
    void Private();
};
