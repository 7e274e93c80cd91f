#pragma once
// Cured and hopped off: walks to a spot in the walking area and stands there for its visitor.
#include "hospital/actors/animals/AnimalStateBehaviour.h"

namespace engine {
class NavMeshAgent;
}

namespace Tarvel {

class AnimalLeavingStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    void OnStateRegistered() override;
    void OnStateActivated() override;
    void Tick() override;

private:
    engine::NavMeshAgent* navMeshAgent = nullptr;
};

}  // namespace Tarvel
