#pragma once
// A caption that appears 2 s after its scene starts and is gone after 10 s.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class TextTimer : public engine::Component {
public:
    static constexpr float kShowAfter = 2.0f;
    static constexpr float kGoneAfter = 10.0f;

    engine::Ref<engine::GameObject> Txt;  // with a text label

    ENGINE_METHODS(TextTimer, {"ShowText", &TextTimer::ShowText})

    void Start() override;
    void ShowText();
};
