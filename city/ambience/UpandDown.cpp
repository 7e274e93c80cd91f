/*
 * Sets the height from the saved start each frame, so the offsets never add up.
 */
#include "city/ambience/UpandDown.h"

#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

void UpandDown::Start() { posOffset = transform()->Position(); }

void UpandDown::Update() {
    tempPos = posOffset;
    // At frequency 1 a full swing takes 2 s, with the top at 0.5 s.
    tempPos.y += amplitude * std::sin(engine::Time::fixedTime * engine::Mathf::PI * frequency);
    transform()->SetPosition(tempPos);
}
