/*
 * Runs a nurse's work as a set of states: each one starts its walk in OnStateActivated, polls for
 * arrival in Tick and hands over through SetState. Animals move from the waiting place to a table
 * by PickingAnimal and then DeliveringAnimal; items move from a dispenser to an animal on a table
 * by PickingItem and then DeliveringItem. What has to outlive a state, the carried animals and the
 * reserved animal, is kept on the NurseBehaviour. The target of an item delivery is the exception:
 * PickingItem pushes it into the DeliveringItem state before switching. When nothing can be done,
 * the states fall back to ReturnToWaiting or Waiting, and Waiting looks for work again after a
 * random delay.
 */
#include "hospital/actors/nurses/NurseStateMachineController.h"

#include <memory>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/actors/nurses/NurseBehaviour.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/sickness/Sickness.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
constexpr float kLookDuration = 0.15f;
// Compared with a squared speed, so the limit is about 1.41 units per second: a velocity of (1, 0,
// 1) gives 2 and still counts as stopped.
constexpr float kStoppedSpeedSqr = 2.0f;

AnimalBehaviour* AsAnimal(IZoneAnimal* animal) {
    return dynamic_cast<AnimalBehaviour*>(animal);
}

// A null animal, or one without a state machine, counts as not on a table, so the item states can
// pass their target without checking it first.
bool IsOnTable(AnimalBehaviour* animal) {
    return animal && animal->AnimalStateMachineController() &&
           animal->AnimalStateMachineController()->CurrentState() == AnimalStateMachineController::State::PlacedOnTable;
}
}  // namespace

// Disabled is the one NurseState value that gets no behaviour here. DeliveringItem must stay
// paired with DeliverItemStateBehaviour, because PickItemStateBehaviour casts to that type without
// a check.
void NurseStateMachineController::RegisterStates() {
    RegisterState<WaitingStateBehaviour>(State::Waiting, this);
    RegisterState<ReturnToWaitingStateBehaviour>(State::ReturnToWaiting, this);
    RegisterState<PickAnimalStateBehaviour>(State::PickingAnimal, this);
    RegisterState<DeliverAnimalStateBehaviour>(State::DeliveringAnimal, this);
    RegisterState<PickItemStateBehaviour>(State::PickingItem, this);
    RegisterState<DeliverItemStateBehaviour>(State::DeliveringItem, this);
}

// ---- shared ----

void NurseStateBehaviour::OnStateRegistered() {
    // Fetched once at registration, so the nurse must already be able to hand out its agent and
    // animator by then.
    NurseBehaviour* nurse = Nurse();
    navMeshAgent = nurse->NavMeshAgent();
    animator = nurse->VisitorAnimator();
    nurseTransform = nurse->transform();
}

// The remaining distance means nothing while a path is still being computed, hence the PathPending
// test before it. With reach 4.5, a remaining distance of 4 and a velocity of (1, 0, 0.5), the
// squared speed is 1.25 and the nurse has arrived; at (2, 0, 0) it is 4, so she has not, unless
// the agent no longer has a path.
bool NurseStateBehaviour::Arrived(float reach) const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    return agent && agent->IsActiveAndEnabled() && !agent->PathPending() && agent->RemainingDistance() <= reach &&
           (!agent->HasPath() || engine::Vec3::SqrMagnitude(agent->Velocity()) <= kStoppedSpeedSqr);
}

void NurseStateBehaviour::Walk(const engine::Vector3& destination) {
    SetRun(true);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        // Waiting leaves the agent disabled, so it is switched on before it is given a
        // destination.
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
        agent->SetDestination(destination);
    }
}

void NurseStateBehaviour::SetRun(bool value) {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(NurseBehaviour::RUN_HASH, value);
    }
}

void NurseStateBehaviour::AbandonReservedAnimal() {
    NurseBehaviour* nurse = Nurse();
    nurse->RemoveItems(true);
    // With the reservation left in place, Waiting and ChooseNextJob would send the nurse to fetch
    // an item for this animal again.
    nurse->SetReservedAnimal(nullptr);
    stateMachineController->SetState(NurseState::ReturnToWaiting);
}

// The coin matters only when both kinds of work exist: a draw of 0.3 then takes the waiting animal
// and 0.7 the item. With one kind available, both branches end at that kind. Only the state is
// chosen here; the next state asks the zone for its target itself.
void NurseStateBehaviour::ChooseNextJob() {
    Zone* zone = Nurse()->Zone();
    const bool waiting = zone && zone->GetFreeWaitingAnimal() != nullptr;
    // A reserved animal counts as item work even if the zone reports none, because PickingItem
    // looks at the reservation first.
    const bool onTable = Nurse()->ReservedAnimal() || (zone && zone->HasRequiredItem());
    NurseState next = NurseState::ReturnToWaiting;
    if (engine::Random::value() < 0.5f) {
        next = waiting ? NurseState::PickingAnimal : onTable ? NurseState::PickingItem : next;
    } else {
        next = onTable ? NurseState::PickingItem : waiting ? NurseState::PickingAnimal : next;
    }
    stateMachineController->SetState(next);
}

// ---- Waiting ----

void WaitingStateBehaviour::OnStateActivated() {
    // ReturnToWaiting does nothing when it is disabled, so its running animation is ended here.
    SetRun(false);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    actionTime = engine::Time::time + engine::Random::Range(MIN_DELAY_BEFORE_ACTION, MAX_DELAY_BEFORE_ACTION);
}

void WaitingStateBehaviour::Tick() {
    if (engine::Time::time <= actionTime) {
        return;
    }
    // Set again before anything is decided, so a check that finds no work waits another 2 to 5
    // seconds instead of repeating every frame. At time 10 with a draw of 3, the next check comes
    // once the time has passed 13.
    actionTime = engine::Time::time + engine::Random::Range(MIN_DELAY_BEFORE_ACTION, MAX_DELAY_BEFORE_ACTION);
    NurseBehaviour* nurse = Nurse();
    Zone* zone = nurse->Zone();
    if (!zone) {
        return;
    }
    // Carrying comes first: a nurse who returned here for lack of a table still holds her animal
    // and may only look for a table. Testing for a free table before the switch keeps her from
    // bouncing between this state and DeliveringAnimal. With empty arms, item work goes before
    // waiting animals, without a coin.
    if (nurse->IsAnimalCarrying()) {
        if (nurse->HasFreeTableForCarriedAnimal()) {
            stateMachineController->SetState(NurseState::DeliveringAnimal);
        }
    } else if (nurse->ReservedAnimal() || zone->HasRequiredItem()) {
        stateMachineController->SetState(NurseState::PickingItem);
    } else if (zone->GetFreeWaitingAnimal()) {
        stateMachineController->SetState(NurseState::PickingAnimal);
    }
}

void WaitingStateBehaviour::OnBodyEntered(engine::Collider* other) {
    if (!other) {
        return;
    }
    engine::Rigidbody* body = other->attachedRigidbody();
    // The tag may sit on the collider's own object or on the object of the body it belongs to.
    const bool player =
        other->gameObject()->CompareTag("Player") || (body && body->gameObject()->CompareTag("Player"));
    if (!player) {
        return;
    }
    // An earlier turn may still be running, and two tweens would pull the same rotation in
    // different directions.
    rotationTweenCase.Kill();
    if (engine::Transform* t = nurseTransform) {
        engine::Vector3 look = other->transform()->Position();
        // The point is brought to the nurse's own height, so that she turns about the vertical
        // axis only and does not tilt towards the player.
        look.y = t->Position().y;
        rotationTweenCase = engine::Tween::DoLookAt(t, look, kLookDuration);
    }
}

// ---- ReturnToWaiting ----

void ReturnToWaitingStateBehaviour::OnStateActivated() {
    Zone* zone = Nurse()->Zone();
    // Without a zone the destination is where the nurse already stands.
    Walk(zone ? zone->GetNurseSpawnPosition() : Nurse()->transform()->Position());
}

void ReturnToWaitingStateBehaviour::Tick() {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    // The agent halts at its stopping distance from the target, so that distance is the reach to
    // test. The 0 only avoids reading a null agent; Arrived is false without one.
    if (Arrived(agent ? agent->stoppingDistance : 0.0f)) {
        stateMachineController->SetState(NurseState::Waiting);
    }
}

// ---- PickingAnimal ----

void PickAnimalStateBehaviour::OnStateActivated() {
    ChooseTarget();
}

// Runs on activation and again from Tick when the target has been picked by another. The old
// target is dropped first, so on the way out through ReturnToWaiting no stale animal is left
// behind.
void PickAnimalStateBehaviour::ChooseTarget() {
    isAnimalFound = false;
    targetAnimalBehaviour = nullptr;
    Zone* zone = Nurse()->Zone();
    AnimalBehaviour* animal = zone ? AsAnimal(zone->GetFreeWaitingAnimal()) : nullptr;
    if (!animal) {
        stateMachineController->SetState(NurseState::ReturnToWaiting);
        return;
    }
    isAnimalFound = true;
    targetAnimalBehaviour = animal;
    // Marked as soon as it is chosen, while the nurse still has to walk to it.
    animal->MarkAsBusy();
    SetRun(true);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    UpdateDestination();
}

void PickAnimalStateBehaviour::UpdateDestination() {
    // Despite its name this holds the time of the next update: set at time 10 it becomes 10.5, and
    // Tick sends a new destination once that has passed. An animal that moves is followed this way
    // without a path request every frame.
    lastCalculationTime = engine::Time::time + PATH_CALCULATION_COOLDOWN;
    if (targetAnimalBehaviour && !targetAnimalBehaviour->IsPicked()) {
        if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
            agent->SetDestination(targetAnimalBehaviour->transform()->Position());
        }
    }
}

void PickAnimalStateBehaviour::Tick() {
    // The flag also guards the pointer: the lines below use the target without a null check.
    if (!isAnimalFound) {
        return;
    }
    if (targetAnimalBehaviour->IsPicked()) {
        ChooseTarget();  // someone else took it
        return;
    }
    if (engine::Time::time > lastCalculationTime) {
        UpdateDestination();
    }
    if (Arrived(kReach)) {
        AnimalBehaviour* animal = targetAnimalBehaviour;
        // Has to come before the switch, because DeliveringAnimal goes to Waiting at once if the
        // nurse carries nothing.
        animal->PickAnimal(Nurse());
        stateMachineController->SetState(NurseState::DeliveringAnimal);
    }
}

void PickAnimalStateBehaviour::OnStateDisabled() {
    SetRun(false);
    isAnimalFound = false;
    targetAnimalBehaviour = nullptr;
}

// ---- DeliveringAnimal ----

void DeliverAnimalStateBehaviour::OnStateActivated() {
    if (!Nurse()->IsAnimalCarrying()) {
        stateMachineController->SetState(NurseState::Waiting);
        return;
    }
    ChooseTable();
}

void DeliverAnimalStateBehaviour::ChooseTable() {
    // Must run while the previous target is still known; once the pointer is overwritten, a table
    // claimed earlier could no longer be released.
    ReleaseClaim();
    isTableFound = false;
    targetTableBehaviour = nullptr;
    TableBehaviour* table = Nurse()->GetRandomFreeTableForCarriedAnimal();
    if (!table) {
        stateMachineController->SetState(NurseState::Waiting);  // still holding the animal
        return;
    }
    isTableFound = true;
    targetTableBehaviour = table;
    table->MarkAsBusy();
    SetRun(true);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    UpdateDestination();
}

// A claim on a table nobody lies on is given up, so that no table stays reserved for ever.
void DeliverAnimalStateBehaviour::ReleaseClaim() {
    TableBehaviour* table = targetTableBehaviour;
    if (table && table->IsBusy() && !table->IsAnimalPlaced()) {
        table->ResetTable();
    }
}

void DeliverAnimalStateBehaviour::UpdateDestination() {
    lastCalculationTime = engine::Time::time + PATH_CALCULATION_COOLDOWN;
    if (TableBehaviour* table = targetTableBehaviour) {
        if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
            agent->SetDestination(table->transform()->Position());
        }
    }
}

void DeliverAnimalStateBehaviour::Tick() {
    if (!isTableFound) {
        return;
    }
    NurseBehaviour* nurse = Nurse();
    TableBehaviour* table = targetTableBehaviour;
    if (table->IsAnimalPlaced()) {
        targetTableBehaviour = nullptr;  // taken by someone else: its claim ends with that animal's cure
        ChooseTable();
        return;
    }
    if (engine::Time::time > lastCalculationTime) {
        UpdateDestination();
    }
    // An animal still flying into the arms cannot be handed over yet.
    if (!Arrived(kReach) || !nurse->HasLandedAnimal()) {
        return;
    }
    // Success is read from the outcome: with 2 animals carried before, the count must fall to 1
    // and the table must hold an animal. Otherwise the claim is released and a table is chosen
    // anew.
    const int carriedBefore = nurse->CarryingAnimalsAmount();
    table->PlaceAnimal(nurse, false);
    if (nurse->CarryingAnimalsAmount() < carriedBefore && table->IsAnimalPlaced()) {
        // Forgotten before the next state is chosen, so that ReleaseClaim in OnStateDisabled finds
        // no table to reset.
        targetTableBehaviour = nullptr;
        isTableFound = false;
        ChooseNextJob();
        return;
    }
    // The table took nothing (closed, locked or it accepts none of the carried animals).
    ChooseTable();
}

void DeliverAnimalStateBehaviour::OnStateDisabled() {
    SetRun(false);
    // Covers leaving on the way to the table; it needs the pointer that is cleared below.
    ReleaseClaim();
    isTableFound = false;
    targetTableBehaviour = nullptr;
}

// ---- PickingItem ----

void PickItemStateBehaviour::OnStateActivated() {
    // A null dispenser doubles as the sign that there is no job, and Tick then does nothing.
    dispenserBuilding = nullptr;
    targetAnimalBehaviour = nullptr;
    NurseBehaviour* nurse = Nurse();
    Zone* zone = nurse->Zone();
    // A reserved animal goes before any other sick one, which is how a delivery that failed is
    // taken up again.
    AnimalBehaviour* animal = nurse->ReservedAnimal();
    if (!animal && zone) {
        animal = AsAnimal(zone->GetSickAnimal());
    }
    const Sickness* sickness = animal ? animal->ActiveSickness() : nullptr;
    // Any missing link, be it the animal, its sickness, the zone or a dispenser for the item, ends
    // in a null dispenser and so in the single exit below.
    DispenserBuilding* dispenser = sickness && zone ? zone->GetDispenser(sickness->RequiredItem()) : nullptr;
    if (!dispenser) {
        stateMachineController->SetState(NurseState::ReturnToWaiting);
        return;
    }
    targetAnimalBehaviour = animal;
    dispenserBuilding = dispenser;
    animal->MarkAsBusy();
    // Kept on the nurse because the reservation must last beyond this state, until the animal is
    // cured or given up.
    nurse->SetReservedAnimal(animal);
    Walk(dispenser->transform()->Position());
}

void PickItemStateBehaviour::Tick() {
    if (!dispenserBuilding) {
        return;
    }
    NurseBehaviour* nurse = Nurse();
    // Tested before arrival on each tick, so the walk is cut short as soon as the animal leaves
    // its table.
    if (!IsOnTable(targetAnimalBehaviour)) {
        AbandonReservedAnimal();
        return;
    }
    if (!Arrived(kReach)) {
        return;
    }
    if (!nurse->HasFreeSpace()) {
        nurse->RemoveItems(false);
    }
    dispenserBuilding->PickItem(nurse);
    auto* deliver =
        static_cast<DeliverItemStateBehaviour*>(stateMachineController->GetState(NurseState::DeliveringItem));
    // Must happen before the switch: DeliveringItem turns back on activation if no animal is
    // linked, and this state's own pointer is cleared when it is disabled.
    deliver->SetTargetAnimalBehaviour(targetAnimalBehaviour);
    stateMachineController->SetState(NurseState::DeliveringItem);
}

void PickItemStateBehaviour::OnStateDisabled() {
    SetRun(false);
    dispenserBuilding = nullptr;
    targetAnimalBehaviour = nullptr;
}

// ---- DeliveringItem ----

void DeliverItemStateBehaviour::OnStateActivated() {
    // Reached when the state is entered without SetTargetAnimalBehaviour having been given an
    // animal.
    if (!isAnimalLinked || !animalBehaviour) {
        stateMachineController->SetState(NurseState::ReturnToWaiting);
        return;
    }
    Walk(animalBehaviour->transform()->Position());
}

void DeliverItemStateBehaviour::Tick() {
    if (!isAnimalLinked) {
        return;
    }
    NurseBehaviour* nurse = Nurse();
    if (!IsOnTable(animalBehaviour)) {
        AbandonReservedAnimal();
        return;
    }
    if (!Arrived(kReach)) {
        return;
    }
    AnimalBehaviour* animal = animalBehaviour;
    // Only the item its sickness needs cures it; with any other (or none) the nurse drops what it
    // holds, goes back and later fetches the item again for the animal it still reserves.
    if (animal->CanBeCured(nurse)) {
        animal->CureAnimal(nurse);
        // Released before the next job is chosen, since ChooseNextJob would otherwise count the
        // cured animal as item work.
        nurse->SetReservedAnimal(nullptr);
        ChooseNextJob();
        return;
    }
    nurse->RemoveItems(true);
    stateMachineController->SetState(NurseState::ReturnToWaiting);
}

void DeliverItemStateBehaviour::OnStateDisabled() {
    SetRun(false);
    // Unlinked so that a later activation without a new target turns back instead of walking to
    // the previous animal.
    animalBehaviour = nullptr;
    isAnimalLinked = false;
}

}  // namespace Tarvel
