#pragma once
// Feeds the mouse to a test fixture the way the backend does: points in screen space (origin bottom
// left) turned into window pixels, each press, move and release followed by one frame of the
// fixture (its Frame()).
#include "platform/app/Screen.h"
#include "platform/core/Math.h"
#include "platform/input/InputFeed.h"

namespace uitest {

template <class Fixture>
class MouseFeed {
public:
    static float WinY(float screenY) { return static_cast<float>(engine::Screen::height) - screenY; }
    void Press(engine::Vector2 s) {
        engine::InputFeed::MouseMove(s.x, WinY(s.y));
        engine::InputFeed::MouseButton(0, true, s.x, WinY(s.y));
        Self().Frame();
    }
    void MoveTo(engine::Vector2 s) {
        engine::InputFeed::MouseMove(s.x, WinY(s.y));
        Self().Frame();
    }
    void Release(engine::Vector2 s) {
        engine::InputFeed::MouseButton(0, false, s.x, WinY(s.y));
        Self().Frame();
    }
    void Click(engine::Vector2 s) {
        Press(s);
        Release(s);
    }

private:
    Fixture& Self() { return static_cast<Fixture&>(*this); }
};

}  // namespace uitest
