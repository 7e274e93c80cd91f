/*
 * Builds the touch controls under a canvas, a joystick and two buttons, and shows them only while
 * GameControl is in on-screen mode. Everything visible hangs from a panel below the root. The
 * component itself sits on the root, so it keeps updating while the panel is hidden and can bring
 * it back when the mode changes.
 */
#include "platform/kits/vehicles/OnScreenControls.h"

#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/OnScreenButton.h"
#include "platform/kits/vehicles/OnScreenJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace engine {

namespace {

using ui::UIBuilder;

// A disc with a darker rim, so it reads on a bright street as well as on a dark one.
ui::Image* Disc(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, float size,
                Color fill) {
    ui::Image* rim = UIBuilder::CreateImage(parent, name, Color(0.1f, 0.12f, 0.16f, 0.45f), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(rim->gameObject(), anchor, position, {size, size});
    ui::Image* face = UIBuilder::CreateImage(rim->gameObject(), "Face", fill, ui::SpriteBank::Get("circle"));
    // Only the rim takes touches, since the joystick and button components are added to the rim's
    // object and not to the face.
    face->raycastTarget = false;
    // Ten units smaller and centred, which leaves a rim 5 wide all round: a disc of 150 has a face
    // of 140.
    UIBuilder::Place(face->gameObject(), {0.5f, 0.5f}, {0, 0}, {size - 10.0f, size - 10.0f});
    return rim;
}

void Label(GameObject* parent, const std::string& text, int size) {
    ui::Text* t = UIBuilder::CreateText(parent, "Label", text, size, Color(0.12f, 0.14f, 0.2f, 1.0f));
    t->bold = true;
    t->raycastTarget = false;
    ui::RectOf(t->gameObject())->Stretch();
}

}  // namespace

OnScreenControls* OnScreenControls::Build(ui::Canvas* canvas) {
    GameObject* root = UIBuilder::CreateObject(canvas->gameObject(), "On-Screen Controls");
    ui::RectOf(root)->Stretch();
    auto* controls = root->AddComponent<OnScreenControls>();
    GameObject* panel = UIBuilder::CreateObject(root, "Panel");
    ui::RectOf(panel)->Stretch();
    controls->panel = panel;

    ui::Image* pad = Disc(panel, "Joystick", {0, 0}, {48, 48}, 240, Color(1, 1, 1, 0.35f));
    ui::Image* knob = Disc(pad->gameObject(), "Knob", {0.5f, 0.5f}, {0, 0}, 104, Color(1, 1, 1, 0.9f));
    // Disc leaves the rim open to touches, so the knob's is closed here as well; otherwise it
    // would catch those meant for the pad beneath it.
    knob->raycastTarget = false;
    ui::RectOf(knob->gameObject())->pivot = {0.5f, 0.5f};
    controls->joystick = pad->gameObject()->AddComponent<OnScreenJoystick>();
    controls->joystick->knob = ui::RectOf(knob->gameObject());

    ui::Image* jump = Disc(panel, "JumpButton", {1, 0}, {-56, 56}, 150, Color(1.0f, 0.82f, 0.35f, 0.9f));
    Label(jump->gameObject(), "JUMP", 30);
    controls->jumpButton = jump->gameObject()->AddComponent<OnScreenButton>();
    controls->jumpButton->action = OnScreenButton::Action::Jump;

    ui::Image* enter = Disc(panel, "EnterExitButton", {1, 0}, {-72, 236}, 118, Color(0.55f, 0.85f, 1.0f, 0.9f));
    Label(enter->gameObject(), "CAR", 28);
    controls->enterExitButton = enter->gameObject()->AddComponent<OnScreenButton>();
    controls->enterExitButton->action = OnScreenButton::Action::EnterExit;

    // Set at once, so the controls start out matching the mode without waiting for the first
    // Update.
    panel->SetActive(GameControl::controlMode == GameControl::kOnScreen);
    return controls;
}

void OnScreenControls::Update() {
    if (!panel) return;
    const bool show = GameControl::controlMode == GameControl::kOnScreen;
    // Compares first, so the panel is switched only when the mode has really changed.
    if (panel->ActiveSelf() != show) panel->SetActive(show);
}

}  // namespace engine
