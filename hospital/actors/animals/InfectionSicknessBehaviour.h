#pragma once
// An infection: a sickly green coat and rising bubbles; shown and cured like dirt.
#include "hospital/actors/animals/DirtSicknessBehaviour.h"

namespace Tarvel {

class InfectionSicknessBehaviour : public DirtSicknessBehaviour {};

}  // namespace Tarvel
