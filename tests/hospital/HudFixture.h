/*
 * Sets up a new world before a test, with an event system, a canvas and a page controller, and
 * steps it in frames of one sixtieth of a second. Joystick touches and log texts are gathered by
 * handlers that capture the fixture, so TearDown has to take them off before it dies. A test calls
 * MakeJoystick with a parent object, then Initialise on the result, and then feeds input and runs
 * frames.
 */
#pragma once
// A hospital screen of 800 x 600: a page controller on the main canvas, with a floating joystick
// over the lower half (background of radius 100 resting at (150, 150)), and helpers that feed the
// mouse, keys and a gamepad the way the backend does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/core/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/MouseFeed.h"

namespace hudtest {

using namespace engine;
using namespace Tarvel;
using engine::ui::Image;

class HudFixture : public ::testing::Test, public uitest::MouseFeed<HudFixture> {
    // The mouse feed is a base class templated on this fixture, and it needs friendship to reach
    // the protected members below.
    friend class uitest::MouseFeed<HudFixture>;

protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Time::Reset();
        // The size is set before the canvas exists, so layout has 800 x 600 to work with from the
        // start.
        Screen::width = 800;
        Screen::height = 600;
        token = Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, LogType) { log.push_back(text); });
        world.Get<ui::EventSystem>();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        controller = canvasObject->AddComponent<UIController>();
        touches = FloatingJoystick::OnJoystickTouched().Add([this] { ++touchDowns; });
    }
    void TearDown() override {
        FloatingJoystick::OnJoystickTouched().Remove(touches);
        // Dispatched while the handler is still attached, so messages left in the queue end up in
        // this test's log.
        Log::DispatchQueued();
        Log::MessageReceived().Remove(token);
    }

    // With both anchors and the pivot at (0, 0), pos is the offset between the lower left corners
    // of parent and child, and size is the plain width and height. The joystick background, placed
    // at (150, 150) with size 200, covers 150 to 350 on both axes of its parent.
    static ui::RectTransform* Place(GameObject* go, Vector2 pos, Vector2 size) {
        auto* rt = ui::RectOf(go);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }

    // The joystick as the game page holds it; Initialise is the test's to call.
    FloatingJoystick* MakeJoystick(GameObject* parent) {
        GameObject* area = GameObject::Create("Joystick", parent->transform());
        Place(area, {0, 0}, {800, 300});
        // Alpha 0 keeps the image invisible while it still takes the touches.
        area->AddComponent<Image>()->color = Color(1, 1, 1, 0);  // the touch area
        GameObject* bg = GameObject::Create("Background", area->transform());
        Place(bg, {150, 150}, {200, 200});
        GameObject* knob = GameObject::Create("Handle", bg->transform());
        Place(knob, {40, 40}, {80, 80});
        hint = GameObject::Create("Pointer", area->transform());
        animator = area->AddComponent<Animator>();
        auto* j = area->AddComponent<FloatingJoystick>();
        j->backgroundImage = bg->AddComponent<Image>();
        j->handleImage = knob->AddComponent<Image>();
        // Neither picture may catch the pointer, or it would cover part of the touch area beneath
        // it.
        j->backgroundImage->raycastTarget = j->handleImage->raycastTarget = false;
        j->pointerObject = hint;
        // The four colours all differ, so a test can tell from a colour alone which image is in
        // which state.
        j->backgroundActiveColor = Color(1, 0, 0, 1);
        j->backgroundDisableColor = Color(0, 0, 1, 0.5f);
        j->handleActiveColor = Color(1, 1, 0, 1);
        j->handleDisableColor = Color(0, 1, 1, 0.5f);
        return j;
    }

    void Frame() { world.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // No camera is passed, because the fixture gives its canvas none.
    static Vector2 ScreenOf(const ui::RectTransform* rt) {
        return ui::RectTransformUtility::WorldToScreenPoint(nullptr, rt);
    }
    // Matches any part of a message, so a test need not spell out the whole text.
    bool Logged(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    World world;
    GameObject* canvasObject = nullptr;
    UIController* controller = nullptr;
    GameObject* hint = nullptr;
    Animator* animator = nullptr;
    int touchDowns = 0;
    std::vector<std::string> log;
    Event<const std::string&, const std::string&, LogType>::Token token = 0;
    Event<>::Token touches = 0;
};

}  // namespace hudtest
