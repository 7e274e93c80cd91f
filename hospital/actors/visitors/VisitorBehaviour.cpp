/*
 * Runs one visitor from its hand-out to its return to the pool. Initialise starts a life in
 * Waiting; once the navigation mesh is ready, OnNavMeshUpdated switches the state machine to
 * fetching an animal or delivering one. The states steer through SetTargetPosition, whose walk is
 * a routine that calls back on arrival, and through the put-down, which goes from animation
 * trigger to animation event to a short tween. Two counters guard against leftovers: lifeIndex
 * makes delayed calls of an earlier life do nothing, and movementGeneration ends a stopped or
 * replaced walk. OnDisable closes the life and reports to the spawner.
 */
#include "hospital/actors/visitors/VisitorBehaviour.h"

#include <algorithm>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/visitors/VisitorAnimatorCallbackHandler.h"
#include "hospital/actors/visitors/VisitorStateMachineController.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
constexpr float kGrowDuration = 0.3f;
// The move and the turn of the put-down share this length, so both end together; with the delay
// below, the end of the move requests Leaving 0.3 + 0.5 = 0.8 s after the animation event.
constexpr float kPlaceDuration = 0.3f;
constexpr float kPlaceDistance = 2.5f;
constexpr float kLeaveDelayAfterPlacing = 0.5f;
constexpr float kShrinkDuration = 0.3f;
// Spots this close to the walkable floor are reached as they are.
constexpr float kOffMeshTolerance = 0.05f;
constexpr float kMeshSearchDistance = 30.0f;

// A put-down spot off the walkable floor can never be reached, so the visitor would walk on the
// spot for ever: it aims for the nearest walkable point instead, at the spot's own height.
engine::Vector3 WalkablePlacePosition(const engine::Vector3& spot) {
    engine::NavMeshHit hit;
    // With no walkable point inside the search distance the spot is handed back unchanged, so the
    // caller gets a position either way.
    if (!engine::NavMesh::SamplePosition(spot, hit, kMeshSearchDistance)) {
        engine::Log::Warning("[Visitor Behaviour] The put-down spot (" + std::to_string(spot.x) + ", " +
                             std::to_string(spot.z) + ") has no walkable floor near it.");
        return spot;
    }
    // The horizontal offset alone decides, compared in squares. An offset of (0.03, 0.03) gives
    // 0.0018, under 0.05 * 0.05 = 0.0025, so the spot stays; (0.1, 0) gives 0.01, so the spot
    // moves to the mesh point.
    const float dx = hit.position.x - spot.x;
    const float dz = hit.position.z - spot.z;
    if (dx * dx + dz * dz <= kOffMeshTolerance * kOffMeshTolerance) {
        return spot;
    }
    engine::Log::Warning("[Visitor Behaviour] The put-down spot (" + std::to_string(spot.x) + ", " +
                         std::to_string(spot.z) + ") is off the walkable floor; using (" +
                         std::to_string(hit.position.x) + ", " + std::to_string(hit.position.z) + ").");
    return {hit.position.x, spot.y, hit.position.z};
}
}  // namespace

// Constructor and destructor are defined here because the header just forward-declares the state
// machine, and the unique_ptr needs the complete type to delete it.
VisitorBehaviour::VisitorBehaviour() = default;
VisitorBehaviour::~VisitorBehaviour() = default;

void VisitorBehaviour::Awake() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    hands.Bind(visitorAnimator.Get());
    if (engine::Animator* animator = visitorAnimator.Get()) {
        visitorAnimatorCallbackHandler = animator->GetComponent<VisitorAnimatorCallbackHandler>();
        if (VisitorAnimatorCallbackHandler* handler = visitorAnimatorCallbackHandler.Get()) {
            // Without this link the put-down event would reach no visitor and the animal would
            // stay in the arms.
            handler->Inititalise(this);
        }
    }
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    // A copy is made when its pool is warmed: its first use then builds no states.
    visitorStateMachineController = std::make_unique<VisitorStateMachineController>();
    visitorStateMachineController->Prepare(this);
    pendingCalls.reserve(4);  // a hand-over next frame and a delayed leave, with room to spare
    engine::Transform* container = carryingContainer ? carryingContainer : transform();
    container->ReserveChildren(container->ChildCount() + 1);  // the patient it carries
    // Routine frames are recycled: walks made and dropped unstarted leave frames of their size for
    // this visitor's walks to come. Two, as a stopped walk keeps its frame until its next step and
    // a new walk may start before that.
    {
        engine::Routine walk = MovementRoutine(movementGeneration);
        engine::Routine next = MovementRoutine(movementGeneration);
    }
}

void VisitorBehaviour::Initialise(AnimalSpawner* spawner, const engine::Vector3& position) {
    // Raising the number first makes guarded callbacks of the former life fail IsCurrentLife,
    // including a navigation mesh subscription, which is not in pendingCalls and so is not killed
    // below.
    ++lifeIndex;
    for (engine::TweenCase& call : pendingCalls) {
        call.Kill();
    }
    pendingCalls.clear();
    disableTweenCase.Kill();
    isDisabling = false;
    animalSpawner = spawner;
    animalSpawnerRef = spawner;
    spawnPosition = position;
    transform()->SetPosition(position);
    isAnimalCarrying = false;
    carryingAnimal = nullptr;
    targetAnimal = nullptr;
    // OnDisable has already cleared isMoving, so for a copy from the pool this returns at once; it
    // does its work when Initialise meets a visitor that is still walking.
    StopMovement();
    // A copy switched off mid-walk comes back with its agent on; it stays off until the journey.
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    placingAnimal = nullptr;
    DisableHands(0.0f);
    // One machine per copy: taken from the pool again, it renews its states in place.
    if (!visitorStateMachineController) {
        visitorStateMachineController = std::make_unique<VisitorStateMachineController>();
    }
    // Comes last because entering Waiting calls back into this visitor, which must be reset by
    // then.
    visitorStateMachineController->Initialise(this, VisitorState::Waiting);
}

void VisitorBehaviour::StartDelivering() {
    engine::Ref<VisitorBehaviour> self(this);
    // The mesh may become ready much later. A callback captured in life 3 finds lifeIndex 4 after
    // OnDisable and 5 after the next Initialise, so it does not send the reused visitor off.
    const int life = lifeIndex;
    engine::NavMeshController::InvokeOrSubscribe([self, life] {
        if (VisitorBehaviour* v = self.Get(); v && v->IsCurrentLife(life)) {
            v->OnNavMeshUpdated();
        }
    });
}

void VisitorBehaviour::TakeAnimal(Tarvel::AnimalBehaviour* animal) {
    // Set before StartDelivering, because the callback may run at once and OnNavMeshUpdated picks
    // the journey by this field.
    targetAnimal = animal;
    StartDelivering();
}

void VisitorBehaviour::OnNavMeshUpdated() {
    if (!visitorStateMachineController || !gameObject()->ActiveInHierarchy()) {
        return;
    }
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(true);
        // Initialise moved the transform while the agent was off, so the agent is set to the
        // visitor's actual position before a state asks it for a path.
        agent->Warp(transform()->Position());
    }
    if (Tarvel::AnimalBehaviour* target = targetAnimal.Get()) {
        // The animal has to be handed over before SetState: on activation the picking state logs
        // an error and falls back to Waiting when it has none.
        if (auto* picking = static_cast<VisitorPickingAnimalStateBehaviour*>(
                visitorStateMachineController->GetState(VisitorState::PickingAnimal))) {
            picking->SetAnimal(target);
        }
        visitorStateMachineController->SetState(VisitorState::PickingAnimal);
    } else {
        // The corrected spot is stored, so a delivery resumed after an interruption reads the same
        // point through PlacePosition.
        placePosition = WalkablePlacePosition(placePosition);
        visitorStateMachineController->SetState(VisitorState::Delivering);
    }
}

// While a walk is running this swaps its target and callback, and the routine picks them up at its
// next step; a new routine with a fresh generation starts when nothing is moving. Repeated calls,
// as when the picking state follows an animal, therefore do not stack routines. The former
// callback is dropped without being called.
void VisitorBehaviour::SetTargetPosition(const engine::Vector3& target, SimpleCallback callback) {
    isRecalculationRequired = true;
    movementTarget = target;
    movementCallback = std::move(callback);
    if (!isMoving) {
        const int generation = ++movementGeneration;
        movementRoutine = StartCoroutine(MovementRoutine(generation));
    }
}

// One walk, stepped once a frame until it arrives or is outdated. It keeps the generation it was
// started with: if StopMovement raises the counter from 7 to 8, the routine of generation 7 ends
// at its next check without touching the agent or the animator, which may serve a newer walk by
// then.
engine::Routine VisitorBehaviour::MovementRoutine(int generation) {
    isMoving = true;
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (agent) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    if (visitorAnimator) {
        visitorAnimator->SetBool(RUN_HASH, true);
    }
    bool first = true;
    for (;;) {
        if (generation != movementGeneration || !isMoving) {
            co_return;  // stopped, or replaced by a newer walk
        }
        // The first pass skips the arrival test, so the callback comes at least one frame after
        // the start even if the visitor already stands on the target.
        if (!first) {
            const float stop = agent ? agent->stoppingDistance : 0.0f;
            // The distance is three-dimensional, so a difference in height counts too. Without an
            // agent the limit is 0.
            if (engine::Vec3::Distance(transform()->Position(), movementTarget) <= stop) {
                // Copied because the callback may call StopMovement, which clears movementCallback
                // while the function is still running.
                SimpleCallback callback = movementCallback;
                if (callback) {
                    callback();
                }
                // The callback may have stopped this walk or started a new one: then it owns the state.
                if (generation != movementGeneration || !isMoving) {
                    co_return;
                }
                isMoving = false;
                if (agent) {
                    agent->SetEnabled(false);
                }
                if (visitorAnimator) {
                    visitorAnimator->SetBool(RUN_HASH, false);
                }
                co_return;
            }
        }
        first = false;
        // The destination goes to an agent that is switched on. The path test asks again when the
        // agent holds no path and none is being worked out, so a lost path does not leave the
        // visitor standing.
        if (agent && agent->IsActiveAndEnabled() &&
            (isRecalculationRequired || (!agent->PathPending() && !agent->HasPath()))) {
            agent->SetDestination(movementTarget);
        }
        co_await engine::NextFrame();
    }
}

// Cancels the walk without its arrival callback, so whatever should happen on arrival has to be
// requested again through SetTargetPosition. With no walk running it changes nothing.
void VisitorBehaviour::StopMovement() {
    if (!isMoving) {
        return;
    }
    isMoving = false;
    // StopMovement may be called from inside the walk's own arrival callback; the cleared flag and
    // the raised generation make that walk end as soon as the callback returns.
    ++movementGeneration;
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    StopCoroutine(movementRoutine);
    movementRoutine = {};
    movementTarget = transform()->Position();
    movementCallback = nullptr;
    if (visitorAnimator) {
        visitorAnimator->SetBool(RUN_HASH, false);
    }
}

void VisitorBehaviour::PlaceAnimalOnGround() {
    if (visitorAnimator) {
        visitorAnimator->SetTrigger(PICK_HASH);
    }
}

void VisitorBehaviour::OnPlaceAnimation() {
    // The event finds empty arms when, for instance, the animal was taken between the trigger and
    // the event.
    if (!isAnimalCarrying) {
        return;
    }
    if (Tarvel::AnimalBehaviour* animal = carryingAnimal.Get()) {
        // Detached first, so the turn and the move below are not disturbed when the visitor itself
        // moves or turns.
        RemoveAnimal(animal);
        engine::Transform* animalTransform = animal->transform();
        // The growing tween may still be running and would overwrite the full scale set next.
        animalScaleTweenCase.Kill();
        animalTransform->SetLocalScale(engine::Vector3(1.0f));
        animalPlacingRotationTweenCase =
            engine::Tween::DoRotate(animalTransform, transform()->Rotation(), kPlaceDuration);
        // Set down on floor the visitor could walk to, not inside the counter or a bed beside it.
        engine::Vector3 target = transform()->Position() + transform()->Forward() * kPlaceDistance;
        // The wanted spot lies 2.5 units ahead: from (0, 0, 0) facing +z that is (0, 0, 2.5). If
        // no reachable point is found, the animal goes down where the visitor stands.
        if (!engine::NavMesh::ClosestReachable(transform()->Position(), target, target)) {
            target = transform()->Position();
        }
        engine::Ref<VisitorBehaviour> self(this);
        engine::Ref<Tarvel::AnimalBehaviour> animalRef(animal);
        const int life = lifeIndex;
        // Until the move ends the animal is neither in the arms nor on the floor; OnAnimalPicked
        // recognises this phase by placingAnimal.
        placingAnimal = animal;
        animalPlacingPositionTweenCase = engine::Tween::DoMove(animalTransform, target, kPlaceDuration)
                                             .SetEasing(engine::Ease::Type::SineOut)
                                             .OnComplete([self, animalRef, life] {
                                                 VisitorBehaviour* v = self.Get();
                                                 // The animal is told before the visitor is checked,
                                                 // so its landing does not depend on the visitor
                                                 // still being in the same life.
                                                 if (Tarvel::AnimalBehaviour* a = animalRef.Get()) {
                                                     a->OnAnimalPlacedOnGround();
                                                 }
                                                 if (!v || !v->IsCurrentLife(life)) {
                                                     return;
                                                 }
                                                 v->placingAnimal = nullptr;
                                                 v->DisableHands(0.0f);
                                                 // The bare pointer is enough here, as After checks
                                                 // the visitor and its life before it runs the
                                                 // callback.
                                                 v->After(kLeaveDelayAfterPlacing, [v] {
                                                     v->StateMachine()->SetState(VisitorState::Leaving);
                                                 });
                                             });
    }
    // Also reached when the carried animal no longer exists; with the flag left set,
    // IsAnimalCarrying would go on answering true.
    isAnimalCarrying = false;
    carryingAnimal = nullptr;
}

void VisitorBehaviour::DisableVisitor() {
    // Keeps a second call from starting another shrink; OnDisable and Initialise clear the flag.
    if (isDisabling) {
        return;
    }
    isDisabling = true;
    engine::Ref<VisitorBehaviour> self(this);
    const int life = lifeIndex;
    disableTweenCase = engine::Tween::DoScale(transform(), 0.0f, kShrinkDuration)
                           .SetEasing(engine::Ease::Type::BackIn)
                           .OnComplete([self, life] {
                               VisitorBehaviour* v = self.Get();
                               if (!v || !v->IsCurrentLife(life)) {
                                   return;
                               }
                               // OnDisable lets go of the animal and tells the spawner.
                               v->targetAnimal = nullptr;
                               if (engine::NavMeshAgent* agent = v->navMeshAgent.Get()) {
                                   agent->SetEnabled(false);
                               }
                               // Has to be the last step: switching the object off runs OnDisable,
                               // which ends this life and kills the tween whose completion is
                               // running here.
                               v->gameObject()->SetActive(false);
                           });
}

// Whatever is still in the arms goes back to its pool with the visitor. An animal this visitor
// brought and never put down is still on its zone's waiting list: it leaves the list too, or the
// zone would count a patient that no longer exists.
void VisitorBehaviour::ReleaseCarriedAnimal() {
    Tarvel::AnimalBehaviour* animal = isAnimalCarrying ? carryingAnimal.Get() : nullptr;
    // Both fields are emptied before the zone and the animal are called, so code they call back
    // into already finds empty arms.
    isAnimalCarrying = false;
    carryingAnimal = nullptr;
    if (!animal) {
        return;
    }
    animalScaleTweenCase.Kill();
    if (Tarvel::Zone* zone = animal->Zone()) {
        zone->RemoveWaitingAnimal(animal);
    }
    engine::Transform* t = animal->transform();
    // Detached and set back to a neutral pose, or the pooled animal would stay a child of the
    // visitor and could keep a half-grown scale such as 0.4.
    t->SetParent(nullptr);
    t->SetPosition(engine::Vector3(0.0f));
    t->SetRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(engine::Vector3(1.0f));
    animal->gameObject()->SetActive(false);
    animal->OnDisabled();
}

void VisitorBehaviour::OnDisable() {
    // Deactivated from outside (or at the end of DisableVisitor): nothing of this life may run on.
    // While the scene is torn down the animal and its zone go too, so they are left alone.
    if (gameObject()->IsDestroyPending()) {
        // With the fields emptied, ReleaseCarriedAnimal returns early and touches neither animal
        // nor zone.
        isAnimalCarrying = false;
        carryingAnimal = nullptr;
    }
    ReleaseCarriedAnimal();
    ++lifeIndex;
    for (engine::TweenCase& call : pendingCalls) {
        call.Kill();
    }
    pendingCalls.clear();
    animalPlacingPositionTweenCase.Kill();
    animalPlacingRotationTweenCase.Kill();
    placingAnimal = nullptr;
    hands.Stop();
    disableTweenCase.Kill();
    isDisabling = false;
    // Should the walk routine be stepped again, it sees the cleared flag or the new generation and
    // ends without calling back.
    isMoving = false;
    ++movementGeneration;
    movementCallback = nullptr;
    // animalSpawner is a bare pointer; the reference set beside it tells whether the spawner still
    // exists.
    if (animalSpawnerRef && animalSpawner && !gameObject()->IsDestroyPending()) {
        animalSpawner->OnVisitorDisabled(this);
    }
    // Cleared so that a second OnDisable with no Initialise in between does not report this
    // visitor twice.
    animalSpawner = nullptr;
    animalSpawnerRef = nullptr;
}

engine::NavMeshAgent* VisitorBehaviour::NavMeshAgent() const {
    return navMeshAgent.Get();
}

Tarvel::AnimalBehaviour* VisitorBehaviour::AnimalBehaviour() {
    return carryingAnimal.Get();
}

Tarvel::AnimalBehaviour* VisitorBehaviour::TargetAnimal() const {
    return targetAnimal.Get();
}

// Takes the animal into the arms at zero size and grows it to 1 in 0.3 s with a slight overshoot.
// Null is returned on refusal (already carrying, or no animal) as well as on success, so a caller
// should ask IsAnimalPickupAllowed beforehand instead of reading the result.
AnimalStorageCase* VisitorBehaviour::CarryAnimal(Tarvel::AnimalBehaviour* animal) {
    if (isAnimalCarrying || !animal) {
        return nullptr;
    }
    isAnimalCarrying = true;
    EnableHands(0.0f);
    engine::Transform* t = animal->transform();
    engine::Transform* container = carryingContainer ? carryingContainer : transform();
    t->SetParent(container, false);
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(engine::Vector3(0.0f));
    animalScaleTweenCase =
        engine::Tween::DoScale(t, 1.0f, kGrowDuration).SetEasing(engine::Ease::Type::BackOut);
    animal->SetAnimalHolder(this);
    carryingAnimal = animal;
    return nullptr;  // a visitor holds one animal in its arms, not on a stack
}

// Looks without taking: the animal stays in the arms until it is removed or picked. Empty arms, a
// type outside the list and an empty list all give null.
Tarvel::AnimalBehaviour* VisitorBehaviour::GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) {
    Tarvel::AnimalBehaviour* animal = carryingAnimal.Get();
    if (!isAnimalCarrying || !animal) {
        return nullptr;
    }
    const Animal::Type type = animal->Animal()->AnimalType();
    return std::find(allowedAnimalTypes.begin(), allowedAnimalTypes.end(), type) != allowedAnimalTypes.end()
               ? animal
               : nullptr;
}

// The argument is ignored: whatever is carried is let go. The growing tween, the scale and the
// raised hands stay as they are, so the caller settles those, as OnPlaceAnimation does.
void VisitorBehaviour::RemoveAnimal(Tarvel::AnimalBehaviour*) {
    if (!isAnimalCarrying) {
        return;
    }
    if (carryingAnimal) {
        carryingAnimal->transform()->SetParent(nullptr);
    }
    isAnimalCarrying = false;
    carryingAnimal = nullptr;
}

void VisitorBehaviour::OnAnimalPicked(Tarvel::AnimalBehaviour* animal) {
    // The put-down tweens end first, or they would go on pulling the animal towards the floor
    // after someone else took it.
    animalPlacingPositionTweenCase.Kill();
    animalPlacingRotationTweenCase.Kill();
    // Taken during the put-down move: the move's end (arms down, then leaving) will not come, so
    // it happens here, or a visitor stopped by the player would stand there for ever.
    if (animal && placingAnimal.Get() == animal) {
        placingAnimal = nullptr;
        DisableHands(0.0f);
        // In an uninterrupted delivery Leaving starts one frame after the put-down trigger, so the
        // visitor may already be walking back; StopMovement would drop that walk along with the
        // callback that ends in DisableVisitor.
        if (visitorStateMachineController &&
            visitorStateMachineController->CurrentState() != VisitorState::Leaving) {
            StopMovement();
            NextFrame([this] { visitorStateMachineController->SetState(VisitorState::Leaving); });
        }
        return;
    }
    // Null, empty arms or an animal other than the one held are ignored, so a stray notice cannot
    // empty the arms.
    if (!isAnimalCarrying || carryingAnimal.Get() != animal || !animal) {
        return;
    }
    // An animal taken while still growing, say at 0.6, would keep that size if the tween were
    // killed without the reset to 1.
    animalScaleTweenCase.Kill();
    animal->transform()->SetParent(nullptr);
    animal->transform()->SetLocalScale(engine::Vector3(1.0f));
    isAnimalCarrying = false;
    carryingAnimal = nullptr;
    DisableHands(0.0f);
    if (visitorStateMachineController && visitorStateMachineController->CurrentState() != VisitorState::Leaving) {
        StopMovement();
        NextFrame([this] { visitorStateMachineController->SetState(VisitorState::Leaving); });
    }
}

// The life number is read when the call is queued and compared when it fires, so the callback may
// hold bare pointers to this visitor. The handle is kept so that OnDisable and Initialise can kill
// the call.
void VisitorBehaviour::NextFrame(SimpleCallback callback) {
    engine::Ref<VisitorBehaviour> self(this);
    const int life = lifeIndex;
    // Finished calls are dropped here, so the list does not grow with each call made during a long
    // life.
    std::erase_if(pendingCalls, [](const engine::TweenCase& c) { return c.isCompleted(); });
    pendingCalls.push_back(engine::Tween::NextFrame(
        [self, life, callback] {
            if (VisitorBehaviour* v = self.Get(); v && v->IsCurrentLife(life)) {
                callback();
            }
        },
        this));
}

// Shares pendingCalls and the life check with NextFrame, so a delayed leave dies together with the
// frame calls when the life ends.
void VisitorBehaviour::After(float seconds, SimpleCallback callback) {
    engine::Ref<VisitorBehaviour> self(this);
    const int life = lifeIndex;
    std::erase_if(pendingCalls, [](const engine::TweenCase& c) { return c.isCompleted(); });
    pendingCalls.push_back(engine::Tween::DelayedCall(
        seconds,
        [self, life, callback] {
            if (VisitorBehaviour* v = self.Get(); v && v->IsCurrentLife(life)) {
                callback();
            }
        },
        this));
}

void VisitorBehaviour::Update() {
    if (visitorStateMachineController) {
        if (BaseStateBehaviour* state = visitorStateMachineController->ActiveStateBehaviour()) {
            state->Tick();
        }
    }
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (visitorAnimator && agent) {
        // Share of top speed: a velocity of 2 with an agent speed of 4 gives 0.5. A speed setting
        // of 0 gives 0 instead of a division by zero, and a switched-off agent also sends 0, so
        // the walk blend does not hold its last value.
        const float speed = agent->speed > 0.0f ? engine::Vec3::Magnitude(agent->Velocity()) / agent->speed : 0.0f;
        visitorAnimator->SetFloat(MOVEMENT_SPEED_HASH, agent->IsActiveAndEnabled() ? speed : 0.0f);
    }
}

// The visitor attaches no meaning to the contact itself; the active state decides, as when
// Delivering halts for the player.
void VisitorBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (visitorStateMachineController) {
        if (BaseStateBehaviour* state = visitorStateMachineController->ActiveStateBehaviour()) {
            state->OnBodyEntered(other);
        }
    }
}

void VisitorBehaviour::OnTriggerExit(engine::Collider* other) {
    if (visitorStateMachineController) {
        if (BaseStateBehaviour* state = visitorStateMachineController->ActiveStateBehaviour()) {
            state->OnBodyLeft(other);
        }
    }
}

}  // namespace Tarvel
