#pragma once
// The rowing gauge of the intro: it falls a little every physics step, the rowing button lifts it.
// Falling to nothing lets the helicopter go (the story's func14) and starts over; reaching 0.9
// plays the girl's jump and the end, once.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class GameStart1;

namespace engine::ui {
class Slider;
}

class NavjiSlider : public engine::Component {
public:
    static constexpr float kStartValue = 0.893f;
    static constexpr float kFallPerSecond = 0.06f;
    static constexpr float kPressPerSecond = 2.5f;  // one press lifts it by one step of this rate
    static constexpr float kGoal = 0.9f;

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::GameObject> NavTimeLine, CatEndTimeLine;
    engine::Ref<GameStart1> gameStart1;

    bool Finished() const { return finished; }

    void Start() override;
    void FixedUpdate() override;
    void ButtonClicPlus();

private:
    bool finished = false;
};
