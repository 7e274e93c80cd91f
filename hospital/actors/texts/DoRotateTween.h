#pragma once
// Tween-on-enable of an object's rotation, as Euler angles in degrees (a pass to +360 spins once).
#include "hospital/actors/texts/DoTween.h"

namespace Tarvel {

class DoRotateTween : public DoTween<engine::Transform, engine::Vector3> {
public:
    engine::Vector3 TargetValue() override;
    void SetTargetValue(const engine::Vector3& value) override;

protected:
    engine::TweenCase StartTween(const engine::Vector3& end) override;
};

}  // namespace Tarvel
