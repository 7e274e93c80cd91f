#include "city/ambience/Rotateobject.h"

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

void Rotateobject::Start() {
    // [0, 360): the float range includes its ends, so draw whole thousandths below 360.
    transform()->Rotate({0, static_cast<float>(engine::Random::Range(0, 360000)) / 1000.0f, 0});
}

void Rotateobject::Update() { transform()->Rotate({0, speed * engine::Time::deltaTime, 0}); }
