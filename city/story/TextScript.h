#pragma once
// The story's messages on the phone: a message is typed into the console letter by letter while
// the panel slides in, and the panel slides out 5 s later. Bound to the story's calls (func1 with
// the message's number) and, as a trigger volume, to the places that speak (TextNumber).
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class TypewriterText;
namespace ui {
class Image;
}
}  // namespace engine

class TextScript : public engine::Component {
public:
    static constexpr const char* kSlideIn = "Visable 0";
    static constexpr const char* kSlideOut = "Visable";
    static constexpr float kShownSeconds = 5.0f;

    int TextNumber = 0;
    engine::Ref<engine::TypewriterText> textConsole;
    engine::Ref<engine::GameObject> TextPanel;  // with an animator
    engine::Ref<engine::ui::Image> NkarColor;

    ENGINE_METHODS(TextScript, {"func2", &TextScript::func2})

    // The message a call shows (0 Diana, 2 her sister, 3 the doctor; 1 shows the panel again), or
    // empty; and the one a volume shows (TextNumber 1 to 3), or empty.
    static std::string_view CallMessage(int number);
    static std::string_view PlaceMessage(int number);

    void func1(int number);
    void func2();
    void nkarColor();
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Show(std::string_view message);
};
