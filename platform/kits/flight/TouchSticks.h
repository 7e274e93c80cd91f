#pragma once
// Two invisible sticks for flying on a touch screen: a finger put down on the left half of the
// screen is the left stick, one on the right half the right stick. Each reads how far its finger
// has moved from where it went down, over `radius` (a fraction of the screen's height), within
// the unit circle. A finger that goes down on the UI (a button) is left to the UI.
#include "platform/core/Math.h"

namespace engine {

class TouchSticks {
public:
    float radius = 0.12f;

    // Once a frame, after the input has advanced.
    void Update();
    void Release();
    Vector2 Left() const { return left.value; }
    Vector2 Right() const { return right.value; }
    bool Held() const { return left.finger >= 0 || right.finger >= 0; }

private:
    struct Stick {
        int finger = -1;
        Vector2 origin{0.0f};
        Vector2 value{0.0f};
    };
    Stick left, right;
};

}  // namespace engine
