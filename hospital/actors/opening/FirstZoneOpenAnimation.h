#pragma once
// The opening animation of the level's first rooms. It keeps the centre of a reveal mask that the
// current look does not use.
#include "hospital/actors/opening/EnvironmentZoneOpenAnimation.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class FirstZoneOpenAnimation : public EnvironmentZoneOpenAnimation {
public:
    engine::Transform* maskCenterTransform = nullptr;  // editor data, read by nothing
};

}  // namespace Tarvel
