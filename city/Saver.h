#pragma once
// The wardrobe screen: four groups of four toggles whose choice is saved under "Mard", "Mard1",
// "Mard2" and "Mard3", and four display buttons that swing the camera to a clothes display and
// back.
#include <array>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
namespace ui {
class Toggle;
}
}  // namespace engine

class Saver : public engine::Component {
public:
    // Editor: shlv1 ... shlv16 are shlv[0] ... shlv[15], in four groups of four.
    std::array<engine::Ref<engine::ui::Toggle>, 16> shlv;
    engine::Ref<engine::Animator> Cloths, Cloths1, Cloths2, Cloths3;

    engine::Ref<engine::Animator> maincamera;  // of the object tagged "MainCamera"
    int saveValue = 0, saveValue1 = 0, saveValue2 = 0, saveValue3 = 0;
    bool newvalue = false;
    engine::Ref<engine::GameObject> _player;  // the object tagged "dambul"

    void Start() override;
    void ActiveToggle() { SaveGroup(0, saveValue); }
    void ActiveToggle1() { SaveGroup(1, saveValue1); }
    void ActiveToggle2() { SaveGroup(2, saveValue2); }
    void ActiveToggle3() { SaveGroup(3, saveValue3); }
    void TrueButton() { Swing("CamerAnim2", "CamerAnim2 0", Cloths); }
    void TrueButton1() { Swing("CamerAnim1", "CamerAnim1 0", Cloths1); }
    void TrueButton2() { Swing("CamerAnim3 0", "CamerAnim3", Cloths2); }
    void TrueButton3() { Swing("CamerAnim4 0", "CamerAnim4", Cloths3); }

private:
    static const char* KeyOf(int group);
    void SaveGroup(int group, int& value);
    void Swing(const char* whenTrue, const char* whenFalse, const engine::Ref<engine::Animator>& display);
};
