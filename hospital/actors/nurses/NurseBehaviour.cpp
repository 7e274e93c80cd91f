/*
 * Joins a nurse's body to its work: frame and trigger callbacks go to the active state of the
 * state machine, while this class keeps what the states draw on, namely the carried stack, the
 * walking and the choice of a table. Awake finds the components and prepares the carrier, and
 * Initialise then starts a new life for a zone. The life counter goes up at each Initialise and
 * each OnDisable, so a late nav mesh callback can tell that its own life is over.
 */
#include "hospital/actors/nurses/NurseBehaviour.h"

#include <algorithm>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/actors/nurses/NurseStateMachineController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
constexpr float kItemGrowDuration = 0.2f;
}  // namespace

NurseBehaviour::NurseBehaviour() = default;

engine::Animator* NurseBehaviour::VisitorAnimator() const {
    return visitorAnimator.Get();
}
engine::NavMeshAgent* NurseBehaviour::NavMeshAgent() const {
    return navMeshAgent.Get();
}
NurseBehaviour::~NurseBehaviour() = default;

void NurseBehaviour::Awake() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
    // The nurse's stack rides on its carrying container: carried things are parented to their
    // holders (the nurse's own), and a flying cat turns to its holder on the way.
    CarrierStack::Settings carrying;
    carrying.parentToHolders = true;
    carrying.itemGrowDuration = kItemGrowDuration;
    carrying.turnAnimalsInFlight = true;
    carrier.Initialise(this, carrying);
    carrier.SetContainer(carryingContainer);
    carrier.Hands().Bind(visitorAnimator.Get());
}

void NurseBehaviour::Initialise(Tarvel::Zone* owner) {
    ++lifeIndex;
    reservedAnimal = nullptr;
    zone = owner;
    // The handle sits beside the raw pointer so that a zone that has gone away is noticed before
    // the pointer is used.
    zoneRef = owner;
    carrier.SetContainer(carryingContainer);
    carrier.Clear();
    carrier.Hands().Set(false);  // whatever the pooled copy held
    // A nurse hired after a speed upgrade walks at the upgraded speed from the start.
    RecalculateMoveSpeed();
    // The agent stays off until the nav mesh callback below places it on the mesh.
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    // A new machine for each life, so no state carries over from the last one. It must exist
    // before the nav mesh callback is registered, because that callback reads CurrentState.
    nurseStateMachineController = std::make_unique<NurseStateMachineController>();
    nurseStateMachineController->Initialise(this, NurseState::Waiting);
    engine::Ref<NurseBehaviour> self(this);
    const int life = lifeIndex;
    // The callback may come late, when the nurse is destroyed, disabled or already in another
    // life, so it holds a handle and the life number instead of a bare pointer. If life 3
    // registers it, OnDisable makes the count 4 and the next Initialise 5, and the callback of
    // life 3 returns without touching the agent.
    engine::NavMeshController::InvokeOrSubscribe([self, life] {
        NurseBehaviour* nurse = self.Get();
        if (!nurse || nurse->lifeIndex != life || !nurse->gameObject()->ActiveInHierarchy()) {
            return;
        }
        if (engine::NavMeshAgent* agent = nurse->navMeshAgent.Get()) {
            agent->SetEnabled(true);
            agent->Warp(nurse->transform()->Position());
            // Waiting keeps the agent off until there is work; only walking states switch it on.
            if (nurse->StateMachine()->CurrentState() == NurseState::Waiting) {
                agent->SetEnabled(false);
            }
        }
    });
}

// Writes the upgrade's values outright instead of adding to the old ones, so it can be called
// again at any time. The animator's multiplier is set together with the agent's speed to keep the
// steps in line with the pace.
void NurseBehaviour::RecalculateMoveSpeed() {
    const float speed = LevelSystem::LevelServices::NurseMovementSpeed();
    if (speed <= 0.0f) {
        return;  // no upgrade values (no level running): the template's agent values stay
    }
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->acceleration = LevelSystem::LevelServices::NurseAcceleration();
        agent->speed = speed;
        agent->angularSpeed = LevelSystem::LevelServices::NurseAngularSpeed();
    }
    if (engine::Animator* animator = visitorAnimator.Get()) {
        animator->SetFloat(MOVEMENT_MULTIPLIER_HASH, LevelSystem::LevelServices::NurseBlendTreeMultiplier());
    }
}

void NurseBehaviour::Update() {
    // There is no state machine between Awake and the first Initialise, so callbacks in that time
    // do nothing.
    if (nurseStateMachineController) {
        if (BaseStateBehaviour* state = nurseStateMachineController->ActiveStateBehaviour()) {
            state->Tick();
        }
    }
}

void NurseBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (nurseStateMachineController) {
        if (BaseStateBehaviour* state = nurseStateMachineController->ActiveStateBehaviour()) {
            state->OnBodyEntered(other);
        }
    }
}

void NurseBehaviour::OnTriggerExit(engine::Collider* other) {
    if (nurseStateMachineController) {
        if (BaseStateBehaviour* state = nurseStateMachineController->ActiveStateBehaviour()) {
            state->OnBodyLeft(other);
        }
    }
}

void NurseBehaviour::OnDisable() {
    // Cancels a nav mesh callback still waiting, even if the object is enabled again before it
    // arrives.
    ++lifeIndex;
    carrier.EndLife();
    carrier.Hands().Stop();
}

// Gives the agent its destination and starts the run animation; it does not switch the agent on.
// The opposite trigger is reset first, since an animator trigger stays set until a transition uses
// it and a leftover Idle could cut the run short.
void NurseBehaviour::SetTargetPosition(const engine::Vector3& target) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetDestination(target);
    }
    movementTarget = target;
    if (engine::Animator* animator = visitorAnimator.Get()) {
        animator->ResetTrigger(IDLE_HASH);
        animator->SetTrigger(RUN_HASH);
    }
    isMoving = true;
}

// Changes only the flag and the animation; the agent keeps its destination. The early return keeps
// repeated stops from setting the Idle trigger again.
void NurseBehaviour::StopMovement() {
    if (!isMoving) {
        return;
    }
    isMoving = false;
    if (engine::Animator* animator = visitorAnimator.Get()) {
        animator->ResetTrigger(RUN_HASH);
        animator->SetTrigger(IDLE_HASH);
    }
}

ItemStorageCase* NurseBehaviour::AddItem(Item::Type itemType) {
    return carrier.AddItem(itemType, ItemController::GetItem(itemType));
}

// Checks the reservation afresh at each call and leaves the stored pointer alone: it reads as null
// once the animal is cured, is no longer busy, or is in any state but PlacedOnTable.
Tarvel::AnimalBehaviour* NurseBehaviour::ReservedAnimal() const {
    Tarvel::AnimalBehaviour* animal = reservedAnimal;
    if (!animal || animal->IsCured() || !animal->IsBusy() || !animal->AnimalStateMachineController() ||
        animal->AnimalStateMachineController()->CurrentState() != AnimalState::PlacedOnTable) {
        return nullptr;
    }
    return animal;
}

// Gathers the carried types, then every free table that accepts at least one of them, and draws
// one. Each call draws anew, also through HasFreeTableForCarriedAnimal, so two calls may name
// different tables and a caller should keep the one it got.
TableBehaviour* NurseBehaviour::GetRandomFreeTableForCarriedAnimal() const {
    if (!zone || !zoneRef) {
        return nullptr;
    }
    std::vector<Animal::Type>& carried = carriedTypesScratch;
    carried.clear();
    for (const AnimalStorageCase& c : carrier.Animals()) {
        if (c.animalBehaviour) {
            carried.push_back(c.animalBehaviour->Animal()->AnimalType());
        }
    }
    if (carried.empty()) {
        return nullptr;
    }
    std::vector<TableBehaviour*>& candidates = tableCandidatesScratch;
    candidates.clear();
    for (const auto& tableZone : zone->tableZones) {
        // Zones without tables are skipped here, and so is an empty handle, as casting null gives
        // null.
        const auto* area = dynamic_cast<const IZoneTableArea*>(tableZone.Get());
        if (!area) {
            continue;
        }
        for (int i = 0; i < area->TablesAmount(); ++i) {
            IZoneTable* zoneTable = area->TableAt(i);
            auto* table = dynamic_cast<TableBehaviour*>(zoneTable);
            // The table is tested first, so a null from TableAt never reaches IsFree.
            if (!table || !zoneTable->IsFree()) {
                continue;
            }
            const auto& allowed = table->AllowedAnimalTypes();
            // One match is enough and a table is added once, so carrying three animals of one type
            // does not raise the chance of the tables that take it.
            const bool accepts = std::any_of(carried.begin(), carried.end(), [&](Animal::Type type) {
                return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
            });
            if (accepts) {
                candidates.push_back(table);
            }
        }
    }
    // Has to return before the draw, as an empty list has no index to pick.
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Tarvel
