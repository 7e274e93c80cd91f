#pragma once
// A pop-up that grows with an easing (not a curve) while it rises by `offset`, then leaves.
#include "hospital/actors/texts/FloatingTextBehaviour.h"

namespace Tarvel {

class FloatingTextFollowBehaviour : public FloatingTextBehaviour {
public:
    engine::Ease::Type scaleEasing = engine::Ease::Type::BackOut;

    void Activate(const std::string& text) override { Rise(text, false, scaleEasing); }
};

}  // namespace Tarvel
