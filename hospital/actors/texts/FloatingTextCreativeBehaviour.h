#pragma once
// As FloatingTextBehaviour, for labels that carry rich text (colours and sizes in the text).
#include "hospital/actors/texts/FloatingTextBehaviour.h"

namespace Tarvel {

class FloatingTextCreativeBehaviour : public FloatingTextBehaviour {};

}  // namespace Tarvel
