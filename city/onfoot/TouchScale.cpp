/*
 * Turns the mouse wheel or a two-finger pinch into a change of field of view through Zoom, which
 * clamps the result.
 */
#include "city/onfoot/TouchScale.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace engine;

void TouchScale::Start() {
    // A camera assigned beforehand wins over the one on this object.
    if (!cam)
        if (auto* c = GetComponent<Camera>()) cam = c;
}

void TouchScale::Zoom(float amount) {
    if (Camera* c = cam.Get()) c->fieldOfView = Mathf::Clamp(c->fieldOfView + amount, ZoomMinBound, ZoomMaxBound);
}

void TouchScale::Update() {
    Camera* c = cam.Get();
    if (!c) return;
    if (!Input::touchSupported()) {
        const float wheel = Input::GetAxis("Mouse ScrollWheel");
        if (wheel != 0.0f) Zoom(wheel * MouseZoomSpeed);
    } else if (Input::touchCount() == 2) {
        const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        // Subtracting each finger's delta recovers the previous frame's gap. From 200 pixels apart
        // to 150, the change is 50 * 0.1 = 5 degrees wider.
        const float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = Vec2::Distance(a.position, b.position);
        Zoom((before - now) * TouchZoomSpeed);
    }
    if (c->fieldOfView < ZoomMinBound) c->fieldOfView = 110.0f;
    if (c->fieldOfView > ZoomMaxBound) c->fieldOfView = 170.0f;
}
