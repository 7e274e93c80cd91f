#include "content/city/onfoot/ViewTurnKeys.h"

#include "platform/input/InputBindings.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/time/Time.h"

namespace content::onfoot {

using namespace engine;

void ViewTurnKeys::Update() {
    auto* orbit = GetComponent<OrbitCamera>();
    if (!orbit || !orbit->Enabled() || !orbit->rotateInput) return;
    // Unscaled: the view turns at one pace whatever the game's speed.
    const float turn = InputBindings::Axis(rightAction, leftAction) * degreesPerSecond * Time::unscaledDeltaTime;
    if (turn != 0.0f) orbit->Rotate(turn, 0.0f);
}

}  // namespace content::onfoot
