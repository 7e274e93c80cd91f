/*
 * Applies the drag of the first moving finger each frame and ignores the rest; a delta x of 50
 * pixels gives -5 degrees at the default rate.
 */
#include "city/onfoot/TouchRotate.h"

#include "platform/scene/Transform.h"

using namespace engine;

void TouchRotate::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        touch = Input::GetTouch(i);
        if (touch.phase != TouchPhase::Moved) continue;
        rotationY = -touch.deltaPosition.x * rotateSpeedModifer;
        transform()->SetRotation(Quat::Euler(0, rotationY, 0) * transform()->Rotation());
        return;
    }
}
