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

struct Statics {
    engine::Ref<PlayerBehavior> playerBehavior;
    std::unique_ptr<Pool> storageHolderPool;
    float maxTextLastTime = 0.0f;
};
Statics& S() {
    static Statics statics;
    return statics;
}

const int RUN_HASH = engine::Animator::StringToHash("Run");
const int MOVEMENT_MULTIPLIER_HASH = engine::Animator::StringToHash("Movement Multiplier");

engine::Transform* AnimalTransform(AnimalBehaviour* animal) {
    return animal ? animal->transform() : nullptr;
}

bool IsOfType(const AnimalBehaviour* animal, Animal::Type type) {
    return animal && animal->Animal() && animal->Animal()->AnimalType() == type;
}

}  // namespace

// ---------------------------------------------------------------- start-up

PlayerBehavior* PlayerBehavior::GetBehavior() {
    return S().playerBehavior.Get();
}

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

engine::Event<>& PlayerBehavior::OnMaxTextSpawned() {
    static engine::Event<> event;
    return event;
}

void PlayerBehavior::Initialise() {
    if (initialised) {
        return;
    }
    initialised = true;
    Statics& s = S();
    if (PlayerBehavior* other = s.playerBehavior.Get(); other && other != this) {
        engine::Log::Warning(std::string(kTag) + "A second player was initialised; it replaces the first.");
    }
    s.playerBehavior = this;
    s.maxTextLastTime = 0.0f;

    engine::GameObject* targetObject = engine::GameObject::Create("[CameraTarget]");
    targetObject->transform()->SetPosition(transform()->Position());
    cameraTarget = targetObject;

    movementSpeedUpgrade = Upgrades::UpgradesController::GetUpgrade<Upgrades::MovementSpeedUpgrade>(
        UpgradeType::PlayerMovementSpeed);
    characterStrengthUpgrade = Upgrades::UpgradesController::GetUpgrade<Upgrades::CharacterStrengthUpgrade>(
        UpgradeType::PlayerStrength);
    SubscribeEvents();

    carryingItemsList.clear();
    carryingAnimalsList.clear();
    flightTweens.clear();
    carryingItemsAmount = carryingAnimalsAmount = 0;
    carryingItemsHeight = carryingAnimalsHeight = 0.0f;
    isItemsCarrying = isAnimalCarrying = false;
    carryingAnimal = nullptr;

    if (!engine::Templates::Exists(kHolderTemplate)) {
        engine::Templates::Register(kHolderTemplate, [](engine::GameObject&) {});
    }
    ownStorageTransform = storageTransform;
    s.storageHolderPool =
        std::make_unique<Pool>(PoolSettings(kStorageHolderPoolName, engine::Template(kHolderTemplate),
                                            kStorageHolderPoolSize, true, storageTransform));
    s.storageHolderPool->Initialize();

    if (UIGame* page = UIController::GetPage<UIGame>()) {
        mainUI = page;
        if (!joystick) {
            joystick = page->Joystick();
        }
    }

    if (engine::ParticleSystem* step = stepParticleSystem.Get()) {
        step->transform()->SetParent(nullptr);  // it stays where it was played
    }

    SetGraphics(playerGraphicsTemplate);
    RecalculateSpeed();
    RecalculateStrength();

    if (engine::NavMeshAgent* a = agent.Get()) {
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
    handTweenCase.Kill();
    for (engine::TweenCase& t : flightTweens) {
        t.Kill();
    }
    Statics& s = S();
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
    if (stick && stick->IsJoysticActive() && Vec3::SqrMagnitude(input) > kRunInputSqr) {
        if (!isRunning) {
            isRunning = true;
            if (animator) animator->SetBool(RUN_HASH, true);
            speed = 0.0f;
        }
        const float target = maxSpeed * Vec3::Magnitude(dir);
        const float step = acceleration * dt;
        speed = speed <= target ? Mathf::Min(speed + step, target) : Mathf::Max(speed - step, target);
        transform()->SetPosition(transform()->Position() + dir * dt * speed);
        if (animator) animator->SetFloat(MOVEMENT_MULTIPLIER_HASH, maxSpeed > 0.0f ? speed / maxSpeed : 0.0f);
        const float length = Vec3::Magnitude(dir);
        const Vector3 normal = length > 0.00001f ? dir / length : Vector3(0.0f);
        if (length > 0.00001f) {
            transform()->SetRotation(
                Quat::Slerp(transform()->Rotation(), Quat::LookRotation(normal), kRotationLerp));
        }
        auto lead = [&](float d, float& offset) {
            offset += d * cameraOffsetSpeed * dt * Mathf::Abs(d * cameraOffset - offset);
            offset = Mathf::Clamp(offset, -cameraOffset, cameraOffset);
        };
        lead(normal.x, cameraCurrentOffset.x);
        lead(normal.z, cameraCurrentOffset.z);
        cameraCurrentOffset.y = 0.0f;
        cameraResetTime = Time::time + cameraOffsetResetDelay;
    } else {
        if (isRunning) {
            isRunning = false;
            if (animator) animator->SetBool(RUN_HASH, false);
        }
        if (Time::time >= cameraResetTime) {
            const float f = Mathf::Clamp01(cameraOffsetResetSpeed * dt);
            cameraCurrentOffset.x -= cameraCurrentOffset.x * f;
            cameraCurrentOffset.z -= cameraCurrentOffset.z * f;
        }
    }

    for (const AnimalStorageCase& c : carryingAnimalsList) {
        GameObject* holder = c.storageObject.Get();
        engine::Transform* animal = AnimalTransform(c.animalBehaviour);
        if (c.isPicked && holder && animal) {
            animal->SetPositionAndRotation(holder->transform()->Position(), holder->transform()->Rotation());
        }
    }
    for (const ItemStorageCase& c : carryingItemsList) {
        GameObject* holder = c.storageObject.Get();
        GameObject* model = c.itemObject.Get();
        if (c.isPicked && holder && model) {
            model->transform()->SetPositionAndRotation(holder->transform()->Position(),
                                                       holder->transform()->Rotation());
        }
    }
    if (engine::GameObject* follow = cameraTarget.Get()) {
        follow->transform()->SetPosition(transform()->Position() + cameraCurrentOffset);
    }
}

// ---------------------------------------------------------------- arms

float PlayerBehavior::HandsWeight() const {
    engine::Animator* animator = playerAnimator.Get();
    return animator && handLayerHash >= 0 ? animator->GetLayerWeight(handLayerHash)
                                          : (isHandEnabled ? 1.0f : 0.0f);
}

void PlayerBehavior::EnableHands(float duration) { BlendHands(true, duration); }

void PlayerBehavior::DisableHands(float duration) { BlendHands(false, duration); }

void PlayerBehavior::BlendHands(bool enabled, float duration) {
    if (isHandEnabled == enabled) {
        return;
    }
    handTweenCase.Kill();
    engine::Ref<engine::Animator> animator = playerAnimator;
    const int layer = handLayerHash;
    auto setWeight = [animator, layer](float w) {
        if (engine::Animator* a = animator.Get(); a && layer >= 0) a->SetLayerWeight(layer, w);
    };
    const float target = enabled ? 1.0f : 0.0f;
    if (duration > 0.0f) {
        handTweenCase = engine::Tween::DoFloat(1.0f - target, target, duration, setWeight, gameObject())
                            .OnComplete([this, enabled] { isHandEnabled = enabled; });
    } else {
        setWeight(target);
        isHandEnabled = enabled;
    }
}

void PlayerBehavior::SetDropButton(bool state) {
    if (UIGame* page = mainUI.Get()) {
        page->SetDropButtonState(state);
    }
}

// ---------------------------------------------------------------- items

bool PlayerBehavior::HasFreeSpace() {
    return carryingItemsAmount < maxItemsAmount;
}

bool PlayerBehavior::HasItem(Item::Type itemType) {
    for (auto it = carryingItemsList.rbegin(); it != carryingItemsList.rend(); ++it) {
        if (it->itemType == itemType) {
            return true;
        }
    }
    return false;
}

ItemStorageCase* PlayerBehavior::AddItem(Item::Type itemType) {
    const Item* item = ItemController::GetItem(itemType);
    if (!item) {
        return nullptr;
    }
    if (isAnimalCarrying) {
        DropAnimals(false);
    }
    EnableHands(0.0f);
    Pool* holders = StorageHolderPool();
    engine::GameObject* holder = holders ? holders->GetPooledObject(true) : nullptr;
    if (!holder) {
        engine::Log::Error(std::string(kTag) + "No storage holder to put the item on.");
        return nullptr;
    }
    holder->transform()->SetParent(storageTransform, false);
    holder->transform()->SetLocalPosition({0.0f, carryingItemsHeight, 0.0f});
    holder->transform()->SetLocalRotation(engine::Quat::identity);

    engine::GameObject* model = item->Pool() ? item->Pool()->GetPooledObject(true) : nullptr;
    if (model) {
        model->transform()->SetPositionAndRotation(holder->transform()->Position(),
                                                   holder->transform()->Rotation());
        model->transform()->SetLocalScale(engine::Vector3(0.0f));
        engine::Tween::DoScale(model->transform(), 1.0f, 0.1f).SetEasing(engine::Ease::Type::BackOut);
    }
    carryingItemsList.emplace_back(model, itemType, item, holder, carryingItemsAmount);
    ++carryingItemsAmount;
    isItemsCarrying = true;
    carryingItemsHeight += item->ModelHeight();
    SetDropButton(true);
    return &carryingItemsList.back();
}

void PlayerBehavior::RemoveItem(Item::Type itemType) {
    for (int i = carryingItemsAmount - 1; i >= 0; --i) {
        auto at = carryingItemsList.begin() + i;
        if (at->itemType != itemType) {
            continue;
        }
        at->Reset();
        carryingItemsList.erase(at);
        --carryingItemsAmount;
        if (carryingItemsAmount == 0) {
            carryingItemsHeight = 0.0f;
            isItemsCarrying = false;
            DisableHands(kHandsDownDuration);
            SetDropButton(false);
        } else {
            RegroupItems();
        }
        return;
    }
}

void PlayerBehavior::RemoveItems(bool disableHands) {
    for (int i = carryingItemsAmount - 1; i >= 0; --i) {
        carryingItemsList[static_cast<std::size_t>(i)].Reset();
    }
    carryingItemsList.clear();
    carryingItemsAmount = 0;
    carryingItemsHeight = 0.0f;
    isItemsCarrying = false;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

void PlayerBehavior::RegroupItems() {
    float height = 0.0f;
    for (int i = 0; i < carryingItemsAmount; ++i) {
        ItemStorageCase& c = carryingItemsList[static_cast<std::size_t>(i)];
        c.index = i;
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetLocalPosition({0.0f, height, 0.0f});
        }
        height += c.item ? c.item->ModelHeight() : 0.0f;
    }
    carryingItemsHeight = height;
}

// ---------------------------------------------------------------- animals

bool PlayerBehavior::IsAnimalPickupAllowed() {
    return carryingAnimalsAmount < maxAnimalsAmount;
}

void PlayerBehavior::StopFlight(std::size_t caseIndex) {
    if (caseIndex < flightTweens.size()) {
        flightTweens[caseIndex].Kill();
        flightTweens.erase(flightTweens.begin() + static_cast<std::ptrdiff_t>(caseIndex));
    }
}

AnimalStorageCase* PlayerBehavior::AddAnimal(Tarvel::AnimalBehaviour* animal) {
    engine::Transform* animalTransform = AnimalTransform(animal);
    if (!animalTransform) {
        return nullptr;
    }
    if (isItemsCarrying) {
        RemoveItems(false);
    }
    EnableHands(0.0f);
    Pool* holders = StorageHolderPool();
    engine::GameObject* holder = holders ? holders->GetPooledObject(false) : nullptr;
    if (!holder) {
        engine::Log::Error(std::string(kTag) + "No storage holder to put the animal on.");
        return nullptr;
    }
    holder->transform()->SetParent(storageTransform, false);
    holder->transform()->SetLocalPosition({0.0f, carryingAnimalsHeight, 0.0f});
    holder->transform()->SetLocalRotation(engine::Quat::identity);
    holder->transform()->SetLocalScale(engine::Vector3(1.0f));
    holder->SetActive(true);

    carryingAnimalsList.emplace_back(animal, holder, carryingAnimalsAmount);
    animalTransform->SetParent(nullptr);
    const float bulge = static_cast<float>(engine::Random::Range(3, 5));  // 3 or 4
    engine::Ref<engine::GameObject> holderRef = holder;
    engine::Ref<engine::Component> animalRef = animal;
    // The flight belongs to the animal's object: the player may be gone when it lands.
    engine::Ref<PlayerBehavior> self(this);
    engine::TweenCase flight = engine::Tween::DoBezierFollow(animalTransform, holder->transform(), bulge,
                                                             0.0f, kAnimalFlightDuration)
                                   .SetEasing(engine::Ease::Type::SineIn)
                                   .OnComplete([self, animal, holderRef, animalRef] {
                                       engine::GameObject* h = holderRef.Get();
                                       if (!self || !h || !animalRef) return;
                                       animal->transform()->SetPositionAndRotation(
                                           h->transform()->Position(), h->transform()->Rotation());
                                       for (AnimalStorageCase& c : self->carryingAnimalsList) {
                                           if (c.animalBehaviour == animal && c.storageObject.Get() == h)
                                               c.isPicked = true;
                                       }
                                   });
    flightTweens.push_back(flight);

    carryingAnimal = animal;
    ++carryingAnimalsAmount;
    carryingAnimalsHeight += animal->GetCarryingHeight();
    isAnimalCarrying = true;
    SetDropButton(true);
    return &carryingAnimalsList.back();
}

Tarvel::AnimalBehaviour* PlayerBehavior::GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) {
    for (int i = carryingAnimalsAmount - 1; i >= 0; --i) {
        const AnimalStorageCase& c = carryingAnimalsList[static_cast<std::size_t>(i)];
        if (!c.isPicked || !c.animalBehaviour) {
            continue;
        }
        for (Animal::Type type : allowedAnimalTypes) {
            if (IsOfType(c.animalBehaviour, type)) {
                return c.animalBehaviour;
            }
        }
    }
    return nullptr;
}

void PlayerBehavior::RemoveAnimal(Tarvel::AnimalBehaviour* animal) {
    for (int i = carryingAnimalsAmount - 1; i >= 0; --i) {
        AnimalStorageCase& c = carryingAnimalsList[static_cast<std::size_t>(i)];
        if (!c.isPicked || c.animalBehaviour != animal) {
            continue;
        }
        if (engine::Transform* t = AnimalTransform(animal)) {
            t->SetParent(nullptr);
        }
        c.Reset();
        StopFlight(static_cast<std::size_t>(i));
        carryingAnimalsList.erase(carryingAnimalsList.begin() + i);
        --carryingAnimalsAmount;
        if (carryingAnimalsAmount == 0) {
            DisableHands(kHandsDownDuration);
            carryingAnimalsHeight = 0.0f;
            isAnimalCarrying = false;
            SetDropButton(false);
        }
        break;
    }
    RegroupAnimals();
}

void PlayerBehavior::RegroupAnimals() {
    float height = 0.0f;
    for (int i = 0; i < carryingAnimalsAmount; ++i) {
        AnimalStorageCase& c = carryingAnimalsList[static_cast<std::size_t>(i)];
        c.index = i;
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetLocalPosition({0.0f, height, 0.0f});
        }
        height += c.animalBehaviour ? c.animalBehaviour->GetCarryingHeight() : 0.0f;
    }
    carryingAnimalsHeight = height;
    carryingAnimal = carryingAnimalsAmount > 0 ? carryingAnimalsList.front().animalBehaviour : nullptr;
}

void PlayerBehavior::DropAnimals(bool disableHands) {
    for (int i = carryingAnimalsAmount - 1; i >= 0; --i) {
        AnimalStorageCase& c = carryingAnimalsList[static_cast<std::size_t>(i)];
        StopFlight(static_cast<std::size_t>(i));
        Tarvel::AnimalBehaviour* animal = c.animalBehaviour;
        if (engine::Transform* t = AnimalTransform(animal)) {
            engine::Vector3 offset = engine::Random::insideUnitSphere();
            offset.y = 0.0f;
            offset *= kDropRadius;
            t->SetParent(nullptr);
            engine::Ref<engine::Component> animalRef = animal;
            engine::Tween::DoBezierMove(t, DropSpot(transform()->Position() + offset), 3.0f, 0.0f, kDropFlightDuration)
                .OnComplete([animal, animalRef] {
                    if (animalRef) animal->OnAnimalDropped();
                });
        }
        c.Reset();
    }
    carryingAnimalsList.clear();
    flightTweens.clear();
    carryingAnimalsAmount = 0;
    carryingAnimalsHeight = 0.0f;
    carryingAnimal = nullptr;
    isAnimalCarrying = false;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

engine::Vector3 PlayerBehavior::DropSpot(const engine::Vector3& wanted) const {
    // A throw lands on floor the player can walk to: across a wall or behind the counter, the cat
    // would wait there for ever, out of everyone's reach.
    engine::Vector3 spot;
    return engine::NavMesh::ClosestReachable(transform()->Position(), wanted, spot) ? spot : transform()->Position();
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
    if (graphicsObject && graphics.name == activeGraphicsTemplate.name) {
        return;
    }
    // The holders ride on the model: keep them (items too, or their pooled holders would go down
    // with the old model) while the model is replaced.
    for (AnimalStorageCase& c : carryingAnimalsList) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(nullptr);
        }
    }
    for (ItemStorageCase& c : carryingItemsList) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(nullptr);
        }
    }
    if (engine::GameObject* old = graphicsObject.Get()) {
        old->transform()->SetParent(nullptr);
        old->SetActive(false);
        engine::Destroy(old);
    }
    graphicsObject = nullptr;
    playerGraphics = nullptr;
    playerAnimator = nullptr;
    leftFootTransform = rightFootTransform = nullptr;
    handLayerHash = -1;
    activeGraphicsTemplate = graphics;
    storageTransform = ownStorageTransform ? ownStorageTransform : transform();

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
        auto foot = [animator](engine::HumanBodyBones bone) -> engine::GameObject* {
            engine::Transform* t = animator->GetBoneTransform(bone);
            if (t && t->GetChild(0)) t = t->GetChild(0);
            return t ? t->gameObject() : nullptr;
        };
        leftFootTransform = foot(engine::HumanBodyBones::LeftFoot);
        rightFootTransform = foot(engine::HumanBodyBones::RightFoot);
        handLayerHash = animator->GetLayerIndex("Hands");
        if (handLayerHash >= 0) {
            animator->SetLayerWeight(handLayerHash, isHandEnabled ? 1.0f : 0.0f);
        }
    }
    for (AnimalStorageCase& c : carryingAnimalsList) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(storageTransform, false);
            holder->transform()->SetLocalPosition(static_cast<float>(c.index) * STORAGE_OFFSET);
            holder->transform()->SetLocalRotation(engine::Quat::identity);
        }
    }
    for (ItemStorageCase& c : carryingItemsList) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(storageTransform, false);
            holder->transform()->SetLocalRotation(engine::Quat::identity);
        }
    }
    RegroupAnimals();
    RegroupItems();
}

}  // namespace Tarvel
