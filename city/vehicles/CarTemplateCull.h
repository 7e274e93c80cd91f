#pragma once
// Shows one car at its place (a display, a turntable): each SpawnCar(id) replaces the last one
// with "Car_{id}", made as its child and kept (its self-destruct off).
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CarTemplateCull : public engine::Component {
public:
    engine::Ref<engine::GameObject> car;  // the car it made last

    void SpawnCar(int id);
};
