#pragma once
// A carrier's arms: the weight of its animator's "Hands" layer, which holds the arms out. Raised at
// once when something is taken, lowered at once or over a short blend when the arms are emptied.
#include "platform/core/Handle.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace Tarvel {

class CarrierHands {
public:
    // Takes the animator's "Hands" layer (none without an animator or layer) and shows the arms'
    // present state on it: a new model keeps the arms as they were.
    void Bind(engine::Animator* animator);
    bool IsEnabled() const { return enabled; }
    // The layer's weight; without a layer 1 while the arms are up, else 0.
    float Weight() const;
    // Nothing when the arms are already so. With a positive duration and a layer the weight blends
    // over that time and the state changes when the blend ends; otherwise both change at once. The
    // blend is bound to `owner`, the carrier's component that holds these hands.
    void Blend(bool raise, float duration, const engine::Object* owner);
    // At once, whatever the state: a pooled carrier starting a new life.
    void Set(bool raise);
    // Ends an unfinished blend where it is.
    void Stop();

private:
    engine::Ref<engine::Animator> animator;
    int layer = -1;
    bool enabled = false;
    engine::TweenCase tween;
};

}  // namespace Tarvel
