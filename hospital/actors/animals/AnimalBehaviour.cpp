/*
 * Runs one animal from its arrival in a carrier's hands to its cure and departure. Initialise
 * resets a pooled copy, and its state machine then receives the frame ticks and trigger contacts.
 * A waiting timer leads to PickAnimal, after which the carrier puts the animal on the ground, on a
 * table, or drops it; each outcome selects the next state. CureAnimal takes the item, pays the
 * zone and schedules the hop off the table, at whose end the zone hears of the cure. The static
 * events tell the rest of the game, for all animals at once.
 */
#include "hospital/actors/animals/AnimalBehaviour.h"

#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/ItemIndicatorBehaviour.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/sickness/Sickness.h"
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "hospital/core/tables/IAnimalTable.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

// Computed during static initialisation, so GetHash must not depend on another source file's
// globals being ready.
const int AnimalBehaviour::PARTICLE_HEART_TRAIL_HASH = ParticlesController::GetHash("Heart Trail");

namespace {
constexpr float kCureHopDelay = 1.0f;
constexpr float kHopDuration = 0.5f;
constexpr float kHeartTrailDuration = 4.0f;
constexpr engine::Vector3 kHeartTrailOffset{0.0f, 0.5f, 0.0f};
}  // namespace

AnimalBehaviour::AnimalBehaviour() = default;
AnimalBehaviour::~AnimalBehaviour() = default;

// One event shared by all animals, built on the first call. This keeps it usable whatever order
// the static objects are initialised in; the three events below work the same way.
engine::Event<IAnimalCarrying*>& AnimalBehaviour::OnCarrierFull() {
    static engine::Event<IAnimalCarrying*> event;
    return event;
}
engine::Event<AnimalBehaviour*, IAnimalCarrying*>& AnimalBehaviour::OnPicked() {
    static engine::Event<AnimalBehaviour*, IAnimalCarrying*> event;
    return event;
}
engine::Event<AnimalBehaviour*, IAnimalTable*>& AnimalBehaviour::OnPlacedOnTable() {
    static engine::Event<AnimalBehaviour*, IAnimalTable*> event;
    return event;
}
engine::Event<AnimalBehaviour*>& AnimalBehaviour::OnCured() {
    static engine::Event<AnimalBehaviour*> event;
    return event;
}

engine::Animator* AnimalBehaviour::AnimalAnimator() const {
    return animalAnimator.Get();
}
engine::SkinnedMeshRenderer* AnimalBehaviour::SkinnedMeshRenderer() const {
    return skinnedMeshRenderer.Get();
}
engine::Component* AnimalBehaviour::Outline() const {
    return outline.Get();
}
engine::NavMeshAgent* AnimalBehaviour::NavMeshAgent() const {
    return navMeshAgent.Get();
}
WaitingIndicatorBehaviour* AnimalBehaviour::ActiveWaitingIndicator() const {
    return activeWaitingIndicator.Get();
}
ItemIndicatorBehaviour* AnimalBehaviour::ItemIndicator() const {
    return itemIndicatorBehaviour.Get();
}

void AnimalBehaviour::Awake() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
    }
    // A copy is made when its pool is warmed: what its first use would allocate is made now.
    animalStateMachineController = std::make_unique<Tarvel::AnimalStateMachineController>();
    animalStateMachineController->Prepare(this);
    // The list itself is not wanted here: filling it once gives the scratch its room before
    // SetMaterial needs it.
    GetComponentsInChildren(rendererScratch, true);
    rendererScratch.clear();
    // The sickness look rides on it, and some looks set one more piece on it.
    transform()->ReserveChildren(transform()->ChildCount() + 2);
}

// Gives the copy a new life with this record, zone and spawner. Everything the previous life left
// behind has to be cleared before the state machine starts, because the first state may read it.
// It starts in Carrying, not Waiting, with the outline on and the agent off.
void AnimalBehaviour::Initialise(const Tarvel::Animal* animalRecord, Tarvel::Zone* ownerZone,
                                 Tarvel::AnimalSpawner* spawner) {
    animal = animalRecord;
    zone = ownerZone;
    animalSpawner = spawner;
    isPicked = false;
    isMoving = false;
    isBusy = false;
    isCured = false;
    animalHolder = nullptr;
    DisableSickness();
    tableBehaviour = nullptr;
    SetOutlineState(true);
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
    }
    // A copy reused within the delay or hop after its cure would otherwise still be moved, and
    // reported to its new zone as cured.
    hopTween.Kill();
    // One machine per copy: taken from the pool again, it renews its states in place.
    if (!animalStateMachineController) {
        animalStateMachineController = std::make_unique<Tarvel::AnimalStateMachineController>();
    }
    animalStateMachineController->Initialise(this, AnimalState::Carrying);
}

void AnimalBehaviour::Update() {
    // The machine can exist without an active state, since Awake makes it before Initialise starts
    // one; ticks and trigger contacts are dropped until then.
    if (animalStateMachineController && animalStateMachineController->ActiveStateBehaviour()) {
        animalStateMachineController->ActiveStateBehaviour()->Tick();
    }
}

void AnimalBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (animalStateMachineController && animalStateMachineController->ActiveStateBehaviour()) {
        animalStateMachineController->ActiveStateBehaviour()->OnBodyEntered(other);
    }
}

void AnimalBehaviour::OnTriggerExit(engine::Collider* other) {
    if (animalStateMachineController && animalStateMachineController->ActiveStateBehaviour()) {
        animalStateMachineController->ActiveStateBehaviour()->OnBodyLeft(other);
    }
}

// Needs the animal record from Initialise, because the look is chosen by animal type; without a
// record or a sickness the call does nothing. The sickness is stored even when no look is found,
// so RequiredItem and the cure still work.
void AnimalBehaviour::SetSickness(const Sickness* sickness) {
    if (!sickness || !animal) {
        return;
    }
    SicknessBehaviour* look = sickness->GetSicknessBehaviour(animal->AnimalType());
    activeSickness = sickness;
    activeSicknessBehaviour = look;
    if (!look) {
        return;  // the sickness logged the missing look; the animal is sick without one
    }
    engine::Transform* t = look->transform();
    // The look is attached without keeping its world placement, and its local transform is then
    // reset, so nothing remains of where it was used before. It is made active before Activate
    // runs.
    t->SetParent(transform(), false);
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(engine::Vector3(1.0f));
    look->gameObject()->SetActive(true);
    look->Activate(this);
}

void AnimalBehaviour::DisableSickness() {
    if (SicknessBehaviour* look = activeSicknessBehaviour.Get()) {
        // Cleared before the call, so anything that asks for the active look while it is being
        // taken down gets null.
        activeSicknessBehaviour = nullptr;
        look->DisableSickness();
    }
    activeSicknessBehaviour = nullptr;
    activeSickness = nullptr;
}

SicknessBehaviour* AnimalBehaviour::ActiveSicknessBehaviour() const {
    return activeSicknessBehaviour.Get();
}

// Changes the whole coat. Renderers are matched by the material the body has now, so a part drawn
// with another material keeps its own. If the body has no material there is nothing to match, and
// only the body changes.
void AnimalBehaviour::SetMaterial(const engine::MaterialPtr& material) {
    engine::SkinnedMeshRenderer* body = skinnedMeshRenderer.Get();
    if (!body) {
        return;
    }
    // The coat may be drawn by several renderers (one per limb) sharing the body's material: they
    // all change with it.
    const engine::MaterialPtr current = body->sharedMaterial();
    if (current) {
        GetComponentsInChildren(rendererScratch, true);
        for (engine::MeshRenderer* r : rendererScratch) {
            if (r != body && r->sharedMaterial() == current) {
                r->SetSharedMaterial(material);
            }
        }
        rendererScratch.clear();
    }
    // The body changes through this line alone; the loop skips it.
    body->SetSharedMaterial(material);
}

void AnimalBehaviour::ResetMaterial() {
    SetMaterial(defaultMaterial);
}

// Only lifts the block. An animal that was stopped stays still until StartMovement is called.
void AnimalBehaviour::AllowMovement() {
    isMovementAllowed = true;
}

void AnimalBehaviour::BlockMovement() {
    isMovementAllowed = false;
    StopMovement();
}

// Enables the agent, which is otherwise kept off, so this has to come before SetDestination. While
// movement is blocked, or when already moving, it does nothing.
void AnimalBehaviour::StartMovement() {
    if (isMoving || !isMovementAllowed) {
        return;
    }
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(true);
        navMeshAgent->SetIsStopped(false);
    }
    if (animalAnimator) {
        animalAnimator->SetBool(RUN_HASH, true);
    }
    isMoving = true;
}

// The agent is switched off, not just paused, so other code can place the animal without the agent
// steering it. A new StartMovement and SetDestination are needed to go on.
void AnimalBehaviour::StopMovement() {
    if (!isMoving) {
        return;
    }
    isMoving = false;
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
    }
    if (animalAnimator) {
        animalAnimator->SetBool(RUN_HASH, false);
    }
}

// The animator gets the same speed as the agent, so the run animation can keep pace with the
// ground covered.
void AnimalBehaviour::SetMovementSpeed(float speed) {
    if (navMeshAgent) {
        navMeshAgent->speed = speed;
    }
    if (animalAnimator) {
        animalAnimator->SetFloat(MOVEMENT_SPEED_HASH, speed);
    }
}

// Returns false when movement is blocked or the agent is missing or off, and the stored
// destination then stays as it was. Otherwise the result is the agent's own answer, and the
// destination is stored even if that answer is false.
bool AnimalBehaviour::SetDestination(const engine::Vector3& target) {
    if (!isMovementAllowed || !navMeshAgent || !navMeshAgent->IsActiveAndEnabled()) {
        return false;
    }
    destination = target;
    return navMeshAgent->SetDestination(target);
}

// A disabled agent or a path still being computed counts as not arrived, so a caller polling right
// after SetDestination does not finish too early.
bool AnimalBehaviour::HasArrived() const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent || !agent->IsActiveAndEnabled() || agent->PathPending()) {
        return false;
    }
    if (agent->RemainingDistance() > agent->stoppingDistance) {
        return false;
    }
    const engine::Vector3 v = agent->Velocity();
    // Within stopping distance the animal must also have slowed, unless it has no path. The limit
    // is on the squared speed, so it is about 1.41: a velocity of (1, 0, 1) gives 2 and counts as
    // arrived, (1.5, 0, 0) gives 2.25 and does not.
    return !agent->HasPath() || (v.x * v.x + v.y * v.y + v.z * v.z) <= 2.0f;
}

// Hands the animal to a carrier. A second call while it is picked is ignored, so two carriers
// cannot both take it. The zone's waiting list and the previous holder let go of it before the
// carrier takes it, and OnPicked fires last, when the flags are settled.
void AnimalBehaviour::PickAnimal(IAnimalCarrying* carrying) {
    if (!carrying || isPicked) {
        return;
    }
    animalStateMachineController->SetState(AnimalState::Picked);
    if (zone) {
        zone->RemoveWaitingAnimal(this);
    }
    if (IAnimalHolder* holder = animalHolder) {
        // Forgotten before the callback, so one holder is told of one pick-up only.
        animalHolder = nullptr;
        holder->OnAnimalPicked(this);
    }
    carrying->CarryAnimal(this);
    isPicked = true;
    isBusy = false;
    engine::Trace::Event("animalPicked", {{"inZone", zone ? zone->ID() : -1},
                                          {"animal", animal ? EnumName(animal->AnimalType()) : std::string_view()},
                                          {"cured", isCured}});
    OnPicked().Invoke(this, carrying);
}

void AnimalBehaviour::OnAnimalPlacedOnGround() {
    // Nobody holds it once it is down: the visitor that brought it may be handed out again and
    // must not hear about this animal's pick-up.
    animalHolder = nullptr;
    isPicked = false;
    transform()->SetLocalScale(engine::Vector3(1.0f));
    animalStateMachineController->SetState(AnimalState::Waiting);
    const engine::Vector3 at = transform()->Position();
    engine::Trace::Event("animalPutDown", {{"inZone", zone ? zone->ID() : -1},
                                           {"animal", animal ? EnumName(animal->AnimalType()) : std::string_view()},
                                           {"x", at.x},
                                           {"z", at.z}});
}

// Undoes the pick-up's removal from the zone's waiting list, then sends the animal back to wait.
// Clearing isPicked lets a carrier take it again.
void AnimalBehaviour::OnAnimalDropped() {
    if (zone) {
        zone->AddWaitingAnimal(this);
    }
    animalStateMachineController->SetState(AnimalState::ReturnToWaiting);
    isPicked = false;
}

// A repeated placement is refused by the machine's state, so a second indicator is not spawned and
// OnPlacedOnTable is not raised twice.
void AnimalBehaviour::OnAnimalPlacedOnTable(IAnimalTable* table) {
    if (!table || animalStateMachineController->CurrentState() == AnimalState::PlacedOnTable) {
        return;
    }
    isPicked = false;
    transform()->SetLocalScale(engine::Vector3(1.0f));
    // Set before the state changes, so the PlacedOnTable state can already find its table.
    tableBehaviour = table;
    if (activeSickness) {
        itemIndicatorBehaviour = ItemController::SpawnIndicator(
            table->Transform()->Position() + kItemIndicatorOffset, activeSickness->RequiredItem());
    }
    animalStateMachineController->SetState(AnimalState::PlacedOnTable);
    SetOutlineState(false);
    OnPlacedOnTable().Invoke(this, table);
}

void AnimalBehaviour::MarkAsBusy() {
    isBusy = true;
}

// True only while the animal is sick and uncured and the carrier has the very item the sickness
// asks for. CureAnimal does not ask about the item, so callers check here first.
bool AnimalBehaviour::CanBeCured(IItemCarrying* carrier) const {
    if (isCured || !carrier || !activeSickness) {
        return false;
    }
    return carrier->HasItem(activeSickness->RequiredItem());
}

Item::Type AnimalBehaviour::RequiredItem() const {
    return activeSickness ? activeSickness->RequiredItem() : Item::Type::None;
}

void AnimalBehaviour::CureAnimal(IItemCarrying* carrier) {
    if (isCured || !carrier) {
        return;
    }
    // Set before any callback runs, so a listener that calls CureAnimal again cannot take a second
    // item or pay twice.
    isCured = true;
    // Read now, because OnAnimalCured clears the sickness and RequiredItem would then answer None.
    const Item::Type required = RequiredItem();
    carrier->RemoveItem(required);
    OnAnimalCured();
    if (IAnimalTable* table = tableBehaviour) {
        table->OnAnimalCured(carrier->Transform());
    }
    if (ItemIndicatorBehaviour* indicator = itemIndicatorBehaviour.Get()) {
        indicator->Disable();
    }
    itemIndicatorBehaviour = nullptr;
    isBusy = false;
}

// Pays the reward at once but leaves the animal on the table for a moment. With the cure at 0 s,
// the hop starts at 1.0 s and ends at 1.5 s, when the zone is told and the heart trail begins its
// 4 s.
void AnimalBehaviour::OnAnimalCured() {
    DisableSickness();
    if (zone && animal) {
        zone->OnMoneyAdded(animal->RewardAmount());
    }
    // The same handle holds the delay and later the hop's sideways move, so Initialise can stop
    // whichever is running.
    hopTween = engine::Tween::DelayedCall(
        kCureHopDelay, [this] { HopOff(); }, this);
    OnCured().Invoke(this);
}

void AnimalBehaviour::HopOff() {
    engine::Transform* t = transform();
    // Detached with its world placement kept: the target below is in world space, and the animal
    // must not stay tied to the table.
    t->SetParent(nullptr, true);
    tableBehaviour = nullptr;
    // Height and ground position are separate tweens of equal length, which together make the hop.
    // BackIn first pulls away from its goal, so an animal above the floor rises slightly before it
    // drops to height 0.
    engine::Tween::DoMoveY(t, 0.0f, kHopDuration).SetEasing(engine::Ease::Type::BackIn);
    const engine::Vector3 target = t->Position() + t->Forward() * kHopDistance;
    hopTween = engine::Tween::DoMoveXZ(t, target.x, target.z, kHopDuration).OnComplete([this] {
        if (zone) {
            zone->OnAnimalCured(this);
        }
        ParticlesController::PlayParticle(PARTICLE_HEART_TRAIL_HASH)
            .SetTarget(transform(), kHeartTrailOffset)
            .SetDuration(kHeartTrailDuration);
    });
}

void AnimalBehaviour::FollowVisitor(IAnimalVisitor*) {
    animalStateMachineController->SetState(AnimalState::Leaving);
}

// Clearing isMoving matters as much as switching off the agent: left true, it would make the next
// StartMovement return early.
void AnimalBehaviour::OnDisabled() {
    DisableSickness();
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
    }
    isMoving = false;
}

// Starts the timer that ends in a pick-up by this carrier. If no indicator can be had, the call
// returns before touching the previous timer, which goes on running.
void AnimalBehaviour::CreateWaitingIndicator(IAnimalCarrying* carrying) {
    if (isCured || !carrying) {
        return;
    }
    WaitingIndicatorBehaviour* indicator = LevelSystem::LevelServices::CreateWaitingIndicator(
        transform()->Position() + kWaitingIndicatorOffset);
    if (!indicator) {
        return;
    }
    // The previous timer (if any) stops here: only one pick-up runs per animal.
    if (WaitingIndicatorBehaviour* previous = activeWaitingIndicator.Get();
        previous && previous != indicator) {
        previous->Disable();
    }
    activeWaitingIndicator = indicator;
    // The timer may outlast the carrier, and the plain interface pointer cannot show that. A
    // carrier that is a component is therefore also held by a reference that tells when it is
    // gone; for any other carrier there is nothing to test, so it has to outlive the timer.
    engine::Ref<engine::Component> carrierRef(dynamic_cast<engine::Component*>(carrying));
    const bool carrierIsComponent = static_cast<bool>(carrierRef);
    indicator->Initialise(LevelSystem::LevelServices::AnimalPickUpDuration(), [this, carrying, carrierRef,
                                                                                 carrierIsComponent] {
        // A carrier that went away meanwhile picks nothing up.
        if (carrierIsComponent && !carrierRef) {
            return;
        }
        activeWaitingIndicator = nullptr;
        // Asked when the timer ends, not when it starts, since the carrier may have filled up
        // meanwhile. In that case the animal stays where it is and OnCarrierFull is raised
        // instead.
        if (carrying->IsAnimalPickupAllowed()) {
            PickAnimal(carrying);
            HospitalSounds::Play(HospitalSounds::kAnimalPickUp);
        } else {
            OnCarrierFull().Invoke(carrying);
        }
    });
}

// Cancels a pending pick-up, as Disable does not run the completion. An indicator that is no
// longer active is simply let go.
void AnimalBehaviour::DestroyWaitingIndicator() {
    if (WaitingIndicatorBehaviour* indicator = activeWaitingIndicator.Get()) {
        if (indicator->IsActive()) {
            indicator->Disable();
        }
    }
    activeWaitingIndicator = nullptr;
}

// The record's height plus whatever the sickness look adds: 0.5 and 0.2 give 0.7. It shrinks back
// once the look is gone, and without a record the base is 0.
float AnimalBehaviour::GetCarryingHeight() const {
    float height = animal ? animal->CarryingHeight() : 0.0f;
    if (const SicknessBehaviour* look = activeSicknessBehaviour.Get()) {
        height += look->ExtraCarryingHeight();
    }
    return height;
}

void AnimalBehaviour::SetOutlineState(bool state) {
    if (engine::Component* c = outline.Get()) {
        c->SetEnabled(state);
    }
}

}  // namespace Tarvel
