/*
 * Drives the player from joystick to screen: each Update turns the stick into speed, position and
 * facing, then moves the carried things and the camera target after it. Initialise must run first;
 * it wires the upgrades, events, holder pool, joystick and model, and Update does nothing before
 * it. Stacking is left to the carrier, while this class adds the capacity limits, the drop button
 * and the pick-up event. The current player, the holder pool and the "MAX" timer are shared
 * statics, which OnDestroy releases only for the player that still owns them.
 */
#include "hospital/actors/player/PlayerBehavior.h"

#include <memory>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/player/PlayerGraphics.h"
#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolSettings.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {

constexpr const char* kTag = "[Player]: ";
constexpr const char* kHolderTemplate = "Storage Holder";

// One set for the whole program, outliving any single player, so Initialise has to reset what an
// earlier player left behind. The player handle doesn't own the player, but the pool is owned
// here.
struct Statics {
    engine::Ref<PlayerBehavior> playerBehavior;
    std::unique_ptr<Pool> storageHolderPool;
    float maxTextLastTime = 0.0f;
};
Statics& S() {
    static Statics statics;
    return statics;
}

}  // namespace

// ---------------------------------------------------------------- start-up

PlayerBehavior* PlayerBehavior::GetBehavior() {
    return S().playerBehavior.Get();
}

// Without a player this gives the origin, so a caller that must tell the two apart should check
// GetBehavior first.
engine::Vector3 PlayerBehavior::Position() {
    PlayerBehavior* p = GetBehavior();
    return p ? p->transform()->Position() : engine::Vector3(0.0f);
}

void PlayerBehavior::SetPosition(const engine::Vector3& position) {
    if (PlayerBehavior* p = GetBehavior()) {
        p->transform()->SetPosition(position);
    }
}

engine::Transform* PlayerBehavior::Transform() {
    return transform();
}

engine::Transform* PlayerBehavior::CameraTarget() const {
    engine::GameObject* target = cameraTarget.Get();
    return target ? target->transform() : nullptr;
}
Tarvel::PlayerGraphics* PlayerBehavior::PlayerGraphics() const {
    return playerGraphics.Get();
}
engine::Transform* PlayerBehavior::StorageTransform() const {
    return storageTransform;
}
engine::Animator* PlayerBehavior::PlayerAnimator() const {
    return playerAnimator.Get();
}
FloatingJoystick* PlayerBehavior::Joystick() const {
    return joystick.Get();
}
void PlayerBehavior::SetJoystick(FloatingJoystick* value) {
    joystick = value;
}

Pool* PlayerBehavior::StorageHolderPool() {
    return S().storageHolderPool.get();
}

// The event is built on first use and belongs to no player, so listeners can subscribe before one
// exists and stay subscribed when it is replaced.
engine::Event<Item::Type>& PlayerBehavior::OnItemPicked() {
    static engine::Event<Item::Type> event;
    return event;
}

engine::Event<>& PlayerBehavior::OnMaxTextSpawned() {
    static engine::Event<> event;
    return event;
}

void PlayerBehavior::Initialise() {
    if (initialised) {
        return;
    }
    // Set before any work, so a repeated call can't create a second camera target or replace the
    // pool.
    initialised = true;
    Statics& s = S();
    if (PlayerBehavior* other = s.playerBehavior.Get(); other && other != this) {
        engine::Log::Warning(std::string(kTag) + "A second player was initialised; it replaces the first.");
    }
    s.playerBehavior = this;
    // The timer holds a game time, and a value left by an earlier player could otherwise hold back
    // the first "MAX" text.
    s.maxTextLastTime = 0.0f;

    engine::GameObject* targetObject = engine::GameObject::Create("[CameraTarget]");
    targetObject->transform()->SetPosition(transform()->Position());
    cameraTarget = targetObject;

    movementSpeedUpgrade = Upgrades::UpgradesController::GetUpgrade<Upgrades::MovementSpeedUpgrade>(
        UpgradeType::PlayerMovementSpeed);
    characterStrengthUpgrade = Upgrades::UpgradesController::GetUpgrade<Upgrades::CharacterStrengthUpgrade>(
        UpgradeType::PlayerStrength);
    SubscribeEvents();

    // Things land by a per-frame copy of their holder's pose (Move), and a thrown cat lands on
    // floor the player can reach.
    CarrierStack::Settings carrying;
    carrying.dropOnReachableFloor = true;
    // The carrier gets the accessor rather than the pool itself, because the pool is created only
    // further down.
    carrier.Initialise(this, carrying, &PlayerBehavior::StorageHolderPool);
    carrier.Clear();

    // Templates are looked up by name, so a later player finds this one registered and reuses it.
    // The empty builder makes a holder a bare object that only carries a pose.
    if (!engine::Templates::Exists(kHolderTemplate)) {
        engine::Templates::Register(kHolderTemplate, [](engine::GameObject&) {});
    }
    // Must be saved before SetGraphics runs, since that overwrites storageTransform with the
    // model's own and needs this one as its fallback.
    ownStorageTransform = storageTransform;
    s.storageHolderPool =
        std::make_unique<Pool>(PoolSettings(kStorageHolderPoolName, engine::Template(kHolderTemplate),
                                            kStorageHolderPoolSize, true, storageTransform));
    s.storageHolderPool->Initialize();

    if (UIGame* page = UIController::GetPage<UIGame>()) {
        mainUI = page;
        // A joystick handed in through SetJoystick before start-up wins over the page's.
        if (!joystick) {
            joystick = page->Joystick();
        }
    }

    if (engine::ParticleSystem* step = stepParticleSystem.Get()) {
        step->transform()->SetParent(nullptr);  // it stays where it was played
    }

    // Needs the carrier initialised and ownStorageTransform saved, as it rebinds the arms and
    // moves the holders to the model.
    SetGraphics(playerGraphicsTemplate);
    RecalculateSpeed();
    RecalculateStrength();

    if (engine::NavMeshAgent* a = agent.Get()) {
        // The agent stays off until the navigation mesh is reported ready. The callback may run
        // later, so it captures a handle and does nothing if the agent has been destroyed
        // meanwhile.
        a->SetEnabled(false);
        engine::Ref<engine::NavMeshAgent> ref = a;
        engine::NavMeshController::InvokeOrSubscribe([ref] {
            if (engine::NavMeshAgent* live = ref.Get()) {
                live->SetEnabled(true);
            }
        });
    }
}

void PlayerBehavior::SubscribeEvents() {
    if (subscribed) {
        return;
    }
    subscribed = true;
    // Listeners are registered with this as their owner, and UnsubscribeEvents removes them by
    // that owner. A new subscription here needs its RemoveOwner there, or its callback would
    // outlive the player it captured.
    upgradeToken = Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Add(
        [this](UpgradeType type, Upgrades::BaseUpgrade* upgrade) { OnUpgrade(type, upgrade); }, this);
    Upgrades::UpgradesEventsHandler::Events().OnStagesChanged.Add(
        [this](UpgradeType type, Upgrades::BaseUpgrade* upgrade) { OnUpgrade(type, upgrade); }, this);
    dropToken = UIGame::OnDropButtonPressed().Add([] { DropItemsAndAnimals(); }, this);
    // Every note of a collected money stack that reaches the player restarts the pick-up effect.
    MoneyStackBehaviour::OnNoteArrived().Add([this] { PlayMoneyPickUpParticle(); }, this);
    // A dispenser or an animal that finds the player full asks for the capacity warning.
    AnimalBehaviour::OnCarrierFull().Add(
        [this](IAnimalCarrying* carrier) {
            // The event passes whichever carrier was full, so its address is compared with this
            // player's own interface part; another carrier's full load shows no text here.
            if (carrier == static_cast<IAnimalCarrying*>(this)) {
                SpawnMaxText();
            }
        },
        this);
    DispenserBuilding::OnCarrierFull().Add(
        [this](IItemCarrying* carrier) {
            if (carrier == static_cast<IItemCarrying*>(this)) {
                SpawnMaxText();
            }
        },
        this);
}

void PlayerBehavior::UnsubscribeEvents() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.RemoveOwner(this);
    Upgrades::UpgradesEventsHandler::Events().OnStagesChanged.RemoveOwner(this);
    UIGame::OnDropButtonPressed().RemoveOwner(this);
    DispenserBuilding::OnCarrierFull().RemoveOwner(this);
    MoneyStackBehaviour::OnNoteArrived().RemoveOwner(this);
    AnimalBehaviour::OnCarrierFull().RemoveOwner(this);
}

void PlayerBehavior::OnDestroy() {
    UnsubscribeEvents();
    // Arms and flights are stopped before the holder pool is released below.
    carrier.Hands().Stop();
    carrier.StopFlights();
    Statics& s = S();
    // A player already replaced by a newer one must not clear the newer one's handle or pool. The
    // second test still frees the pool when the handle already reads empty.
    if (s.playerBehavior.Get() == this || !s.playerBehavior) {
        s.playerBehavior = nullptr;
        s.storageHolderPool.reset();
    }
}

// ---------------------------------------------------------------- upgrades

void PlayerBehavior::RecalculateSpeed() {
    // A level saved (or left by shorter settings) past the stages takes the nearest one, as the
    // level controller does; without stages the values in place stay.
    const Upgrades::MovementSpeedStage* stage =
        movementSpeedUpgrade ? movementSpeedUpgrade->GetCurrentStage() : nullptr;
    if (!stage && movementSpeedUpgrade) {
        stage = movementSpeedUpgrade->NearestStage();
    }
    if (!stage) {
        return;
    }
    maxSpeed = stage->playerMovementSpeed;
    acceleration = stage->playerAcceleration;
    // The agent is given the same limits, although Move shifts the transform itself and reads the
    // fields, not the agent.
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->speed = maxSpeed;
        a->acceleration = acceleration;
    }
}

void PlayerBehavior::RecalculateStrength() {
    const Upgrades::CharacterStrengthUpgradeStage* stage =
        characterStrengthUpgrade ? characterStrengthUpgrade->GetCurrentStage() : nullptr;
    if (!stage && characterStrengthUpgrade) {
        stage = characterStrengthUpgrade->NearestStage();
    }
    if (!stage) {
        return;
    }
    // Only the limits change: a stack already carried stays as it is, and the next capacity check
    // sees the new numbers.
    maxItemsAmount = stage->itemsCapacity;
    maxAnimalsAmount = stage->animalsCapacity;
}

void PlayerBehavior::OnUpgrade(UpgradeType upgradeType, Upgrades::BaseUpgrade*) {
    if (upgradeType == UpgradeType::PlayerStrength) {
        RecalculateStrength();
    } else if (upgradeType == UpgradeType::PlayerMovementSpeed) {
        RecalculateSpeed();
    }
}

// ---------------------------------------------------------------- movement

void PlayerBehavior::Update() {
    if (!initialised) {
        return;
    }
    Move(engine::Time::deltaTime);
}

void PlayerBehavior::Move(float dt) {
    using namespace engine;
    FloatingJoystick* stick = joystick.Get();
    Animator* animator = playerAnimator.Get();
    const Vector3 input = stick ? stick->Input() : Vector3(0.0f);
    const Vector3 dir = stick ? stick->FormatInput() : Vector3(0.0f);
    // The threshold is on the squared length, so 0.1 means a stick pushed about 0.32 from its
    // centre. A missing joystick takes the stopping branch.
    if (stick && stick->IsJoysticActive() && Vec3::SqrMagnitude(input) > kRunInputSqr) {
        if (!isRunning) {
            isRunning = true;
            if (animator) animator->SetBool(RUN_HASH, true);
            // Stopping leaves speed at its last value, so this reset is what makes each run
            // accelerate from zero.
            speed = 0.0f;
        }
        // The target scales with the stick: at a maximum of 4.5, a direction of length 0.5 aims
        // for 2.25. Speed then moves towards it by at most acceleration times dt, 0.6 for 30 and a
        // 0.02 s frame, and Min or Max stops it from overshooting.
        const float target = maxSpeed * Vec3::Magnitude(dir);
        const float step = acceleration * dt;
        speed = speed <= target ? Mathf::Min(speed + step, target) : Mathf::Max(speed - step, target);
        transform()->SetPosition(transform()->Position() + dir * dt * speed);
        if (animator) animator->SetFloat(MOVEMENT_MULTIPLIER_HASH, maxSpeed > 0.0f ? speed / maxSpeed : 0.0f);
        const float length = Vec3::Magnitude(dir);
        const Vector3 normal = length > 0.00001f ? dir / length : Vector3(0.0f);
        // A direction of almost no length gives no heading to look along, so the player keeps its
        // facing.
        if (length > 0.00001f) {
            transform()->SetRotation(
                Quat::Slerp(transform()->Rotation(), Quat::LookRotation(normal), kRotationLerp));
        }
        // The lead grows in proportion to its distance from the goal, so it starts fast and eases
        // in. With d = 1, an offset of 0 and a 0.02 s frame it gains 1.5 * 0.02 * 2.5 = 0.075. The
        // clamp keeps each axis within cameraOffset either way.
        auto lead = [&](float d, float& offset) {
            offset += d * cameraOffsetSpeed * dt * Mathf::Abs(d * cameraOffset - offset);
            offset = Mathf::Clamp(offset, -cameraOffset, cameraOffset);
        };
        // Uses the normalised direction, so a light push leads the camera as far as a full one.
        lead(normal.x, cameraCurrentOffset.x);
        lead(normal.z, cameraCurrentOffset.z);
        cameraCurrentOffset.y = 0.0f;
        // Pushed forward on every running frame, so the delay counts from the last one: a run
        // ending at 10.0 s holds its lead until 10.6 s.
        cameraResetTime = Time::time + cameraOffsetResetDelay;
    } else {
        if (isRunning) {
            isRunning = false;
            if (animator) animator->SetBool(RUN_HASH, false);
        }
        if (Time::time >= cameraResetTime) {
            // Removes a share of what is left, 4% in a 0.02 s frame at speed 2, so the return
            // slows near the end. Without the clamp, a frame longer than 0.5 s would carry the
            // offset past zero to the other side.
            const float f = Mathf::Clamp01(cameraOffsetResetSpeed * dt);
            cameraCurrentOffset.x -= cameraCurrentOffset.x * f;
            cameraCurrentOffset.z -= cameraCurrentOffset.z * f;
        }
    }

    // Comes after the movement, and runs while standing too, so holders and camera target use this
    // frame's position instead of trailing by one.
    carrier.FollowHolders();
    if (engine::GameObject* follow = cameraTarget.Get()) {
        follow->transform()->SetPosition(transform()->Position() + cameraCurrentOffset);
    }
}

// ---------------------------------------------------------------- carrying

void PlayerBehavior::SetDropButton(bool state) {
    if (UIGame* page = mainUI.Get()) {
        page->SetDropButtonState(state);
    }
}

// With a limit of 3, two carried items still leave room and three don't. AddItem doesn't repeat
// this test, so callers ask here first.
bool PlayerBehavior::HasFreeSpace() {
    return carrier.ItemsAmount() < maxItemsAmount;
}

ItemStorageCase* PlayerBehavior::AddItem(Item::Type itemType) {
    ItemStorageCase* added = carrier.AddItem(itemType, ItemController::GetItem(itemType));
    // A null result means nothing was taken, so neither the pick-up event nor the button may
    // react.
    if (added) {
        OnItemPicked().Invoke(itemType);
        SetDropButton(true);
    }
    return added;
}

void PlayerBehavior::RemoveItem(Item::Type itemType) {
    // The button goes only when a removal really happened and emptied the stack; taking one of
    // three items leaves it shown.
    if (carrier.RemoveItem(itemType) && !carrier.IsItemsCarrying()) {
        SetDropButton(false);
    }
}

bool PlayerBehavior::IsAnimalPickupAllowed() {
    return carrier.AnimalsAmount() < maxAnimalsAmount;
}

AnimalStorageCase* PlayerBehavior::AddAnimal(Tarvel::AnimalBehaviour* animal) {
    AnimalStorageCase* added = carrier.AddAnimal(animal);
    if (added) {
        SetDropButton(true);
    }
    return added;
}

void PlayerBehavior::RemoveAnimal(Tarvel::AnimalBehaviour* animal) {
    if (carrier.RemoveAnimal(animal) && !carrier.IsAnimalCarrying()) {
        SetDropButton(false);
    }
}

void PlayerBehavior::DropItemsAndAnimals() {
    PlayerBehavior* p = GetBehavior();
    if (!p) {
        return;
    }
    p->RemoveItems(true);
    p->DropAnimals(true);
}

void PlayerBehavior::SpawnMaxText() {
    Statics& s = S();
    PlayerBehavior* p = GetBehavior();
    // Despite its name, maxTextLastTime holds the earliest time the next text may appear: one
    // spawned at 10.0 s sets it to 11.0, and requests before that are dropped, not queued.
    if (!p || engine::Time::time < s.maxTextLastTime) {
        return;
    }
    s.maxTextLastTime = engine::Time::time + kMaxTextInterval;
    FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX",
                                              p->transform()->Position() + MAX_TEXT_OFFSET);
    OnMaxTextSpawned().Invoke();
}

// ---------------------------------------------------------------- paying and effects

MoneyTransferBehaviour* PlayerBehavior::MoneyTransfer() const {
    // Looked up on every call, so on a player without this component the purchase calls simply do
    // nothing.
    return GetComponent<MoneyTransferBehaviour>();
}

void PlayerBehavior::SetPurchaseObject(IPurchaseObject* purchaseObject) {
    if (MoneyTransferBehaviour* m = MoneyTransfer()) {
        m->SetPurchaseObject(purchaseObject);
    }
}

void PlayerBehavior::ResetPurchaseObject(IPurchaseObject* purchaseObject) {
    if (MoneyTransferBehaviour* m = MoneyTransfer()) {
        m->ResetPurchaseObject(purchaseObject);
    }
}

void PlayerBehavior::PlayMoneyPickUpParticle() {
    if (engine::ParticleSystem* p = moneyPickUpParticleSystem.Get()) {
        p->Stop(true);
        p->Play();
    }
}

void PlayerBehavior::LeftFootParticle() {
    engine::GameObject* foot = leftFootTransform.Get();
    FootParticle(foot ? foot->transform() : nullptr);
}

void PlayerBehavior::RightFootParticle() {
    engine::GameObject* foot = rightFootTransform.Get();
    FootParticle(foot ? foot->transform() : nullptr);
}

// Step events that arrive while the player isn't running leave no dust. The one particle system is
// moved to whichever foot landed, 0.4 behind it along the player's facing.
void PlayerBehavior::FootParticle(engine::Transform* foot) {
    engine::ParticleSystem* dust = stepParticleSystem.Get();
    if (!isRunning || !foot || !dust) {
        return;
    }
    dust->transform()->SetPosition(foot->Position() - transform()->Forward() * kStepBehind);
    dust->Play();
}

// ---------------------------------------------------------------- model

void PlayerBehavior::SetGraphics(const engine::Template& graphics) {
    // Compares template names, but also needs a live model, so asking for the same template again
    // rebuilds a model that was destroyed.
    if (graphicsObject && graphics.name == activeGraphicsTemplate.name) {
        return;
    }
    // The holders ride on the model: keep them (items too, or their pooled holders would go down
    // with the old model) while the model is replaced.
    carrier.DetachHolders();
    if (engine::GameObject* old = graphicsObject.Get()) {
        // Unparented and hidden first, so the old model is already off the player when its
        // replacement is created, whenever the destruction takes effect.
        old->transform()->SetParent(nullptr);
        old->SetActive(false);
        engine::Destroy(old);
    }
    graphicsObject = nullptr;
    playerGraphics = nullptr;
    playerAnimator = nullptr;
    leftFootTransform = rightFootTransform = nullptr;
    activeGraphicsTemplate = graphics;
    // Must be reset here because the current value may belong to the model just removed. The new
    // model's storage point replaces it below; failing that, the editor's is used, then the
    // player's own transform.
    storageTransform = ownStorageTransform ? ownStorageTransform : transform();

    // An empty template name leaves the player without a model. The steps below still run, so
    // carrying goes on with the fallback storage point.
    engine::GameObject* model = graphics.name.empty() ? nullptr : engine::Instantiate(graphics, transform());
    if (model) {
        model->transform()->SetLocalPosition(engine::Vector3(0.0f));
        model->transform()->SetLocalRotation(engine::Quat::identity);
        model->SetActive(true);
        graphicsObject = model;
        if (Tarvel::PlayerGraphics* g = model->GetComponentInChildren<Tarvel::PlayerGraphics>()) {
            g->Initialise(this);
            playerGraphics = g;
            playerAnimator = g->Animator();
            if (engine::Transform* storage = g->StorageTransform()) {
                storageTransform = storage;
            }
        } else {
            engine::Log::Error(std::string(kTag) + "The model " + graphics.name + " has no PlayerGraphics.");
        }
    }
    if (engine::Animator* animator = playerAnimator.Get()) {
        // Takes the foot bone's first child where there is one, otherwise the bone itself. A rig
        // without the bone gives null, and FootParticle then skips that foot.
        auto foot = [animator](engine::HumanBodyBones bone) -> engine::GameObject* {
            engine::Transform* t = animator->GetBoneTransform(bone);
            if (t && t->GetChild(0)) t = t->GetChild(0);
            return t ? t->gameObject() : nullptr;
        };
        leftFootTransform = foot(engine::HumanBodyBones::LeftFoot);
        rightFootTransform = foot(engine::HumanBodyBones::RightFoot);
    }
    carrier.Hands().Bind(playerAnimator.Get());  // the new model keeps the arms as they were
    // The container has to be set before AttachHolders, which completes the DetachHolders above;
    // an early return between the two would leave the carried stack detached.
    carrier.SetContainer(storageTransform);
    carrier.AttachHolders();
}

}  // namespace Tarvel
