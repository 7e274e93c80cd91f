#pragma once
// One state of an actor's state machine: entry, exit and per-frame behaviour, plus the trigger events
// the owner forwards to whichever state is active.
namespace engine {
class Collider;
}

namespace Tarvel {

class BaseStateBehaviour {
public:
    BaseStateBehaviour() = default;
    BaseStateBehaviour(const BaseStateBehaviour&) = delete;
    BaseStateBehaviour& operator=(const BaseStateBehaviour&) = delete;
    virtual ~BaseStateBehaviour() = default;

    virtual void OnStateRegistered() = 0;
    virtual void OnStateActivated() = 0;
    virtual void OnStateDisabled() = 0;
    virtual void OnBodyEntered(engine::Collider* other) {}
    virtual void OnBodyLeft(engine::Collider* other) {}
    virtual void Tick() = 0;
};

}  // namespace Tarvel
