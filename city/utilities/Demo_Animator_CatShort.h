#pragma once
// An animation previewer: shows animation number `i` (the animator's int "number") on its model,
// optionally turning it on the spot; Next and Back step through 1..size and put the model back.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class Demo_Animator_CatShort : public engine::Component {
public:
    ENGINE_METHODS(Demo_Animator_CatShort, {"NextAnimation", &Demo_Animator_CatShort::NextAnimation},
                   {"BackAnimation", &Demo_Animator_CatShort::BackAnimation})

    engine::Ref<engine::Animator> anim;
    int i = 0;
    int size = 10;
    bool rot = false;
    engine::Vector3 startpose{0.0f};

    void Start() override;
    void Update() override;
    void NextAnimation();
    void BackAnimation();
};
