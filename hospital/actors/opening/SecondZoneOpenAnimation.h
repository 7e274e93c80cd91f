#pragma once
// The opening animation of the level's later rooms: the same swap, shrink and pop-in as the first
// rooms' animation.
#include "hospital/actors/opening/EnvironmentZoneOpenAnimation.h"

namespace Tarvel {

class SecondZoneOpenAnimation : public EnvironmentZoneOpenAnimation {};

}  // namespace Tarvel
