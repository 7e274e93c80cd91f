#pragma once
// The story's screen: the phone whose messages are typed in as it slides in from the left, the
// incoming calls (Diana's, the doctor's) with their answer buttons, the desert's mission button,
// the mission countdown with its failure card, and the waypoint marker HUD. Built once per scene
// that tells the story; the scene wires what the buttons do.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class TextScript;
class Timeing;

namespace engine {
class GameObject;
class TypewriterText;
class WaypointMarkerHud;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::story {

struct StoryHud {
    engine::GameObject* canvas = nullptr;
    engine::WaypointMarkerHud* markers = nullptr;
    engine::GameObject* panel = nullptr;        // the phone, with the slide's animator
    engine::TypewriterText* console = nullptr;  // its message
    engine::ui::Text* caller = nullptr;         // who the message is from
    engine::ui::Image* picture = nullptr;       // the caller's picture, green once connected
    TextScript* phone = nullptr;                // the calls' messages (TextNumber 0)
    engine::GameObject* dianaCall = nullptr;    // "Zang"
    engine::GameObject* doctorCall = nullptr;   // "Zang2"
    engine::ui::Button* answerDiana = nullptr;
    engine::ui::Button* answerDoctor = nullptr;
    engine::ui::Button* missionButton = nullptr;  // "Mission_Button"
    engine::GameObject* timeText = nullptr;        // the countdown's label and animator
    engine::GameObject* missionFailed = nullptr;
    engine::ui::Button* retry = nullptr;
    Timeing* countdown = nullptr;
};

StoryHud BuildStoryHud(int sortingOrder = 30);

// Sets who speaks on the phone (the name over the message and the picture's colour and letter).
void SetCaller(const StoryHud& hud, const std::string& name, unsigned rgb);

// Slides the phone by its animator's state: in on "Visable 0", out on "Visable", away otherwise.
class PanelSlide : public engine::Component {
public:
    // The panel's right edge from the screen's (its pivot is there).
    engine::Vector2 shown{24.0f, 20.0f};
    engine::Vector2 hidden{-440.0f, 20.0f};
    float seconds = 0.35f;
    void LateUpdate() override;
};

// Rocks a ringing phone's icon from side to side while it is shown.
class Ringing : public engine::Component {
public:
    float degrees = 14.0f, rate = 18.0f;
    void Update() override;

private:
    float phase = 0.0f;
};

}  // namespace content::story
