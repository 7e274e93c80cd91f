#pragma once
// Tween-on-enable of an object's local scale.
#include "hospital/actors/texts/DoTween.h"

namespace Tarvel {

class DoScaleTween : public DoTween<engine::Transform, engine::Vector3> {
public:
    engine::Vector3 TargetValue() override;
    void SetTargetValue(const engine::Vector3& value) override;

protected:
    engine::TweenCase StartTween(const engine::Vector3& end) override;
};

}  // namespace Tarvel
