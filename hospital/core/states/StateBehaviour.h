#pragma once
// A state that knows its machine (T is the concrete machine type); per-owner state bases derive from it
// and reach their owner through the machine's ParentBehaviour.
#include "hospital/core/states/BaseStateBehaviour.h"

namespace Tarvel {

template <class T>
class StateBehaviour : public BaseStateBehaviour {
public:
    explicit StateBehaviour(T* stateMachineController) : stateMachineController(stateMachineController) {}

    T* StateMachineController() const { return stateMachineController; }

protected:
    T* stateMachineController;  // the machine owns its states, so it outlives them
};

}  // namespace Tarvel
