#pragma once
// One short-lived pop-up ("+25", "MAX"): shows its text, animates, and deactivates itself, which
// returns it to its pool. Tweens of an earlier life are stopped when it starts again or is switched off.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

class FloatingTextBaseBehaviour : public engine::Component {
public:
    virtual void Activate(const std::string& text) = 0;
    void OnDisable() override { StopTweens(); }

protected:
    void StopTweens() {
        for (auto& c : cases) c.Kill();
        cases.clear();
    }
    engine::TweenCase& Keep(engine::TweenCase c) { return cases.emplace_back(c); }
    void Deactivate() { gameObject()->SetActive(false); }

private:
    std::vector<engine::TweenCase> cases;
};

}  // namespace Tarvel
