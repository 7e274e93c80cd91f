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
constexpr float kFlightDuration = 0.5f;
constexpr float kDropDuration = 0.3f;
constexpr float kDropDistance = 5.0f;
constexpr float kItemGrowDuration = 0.2f;
constexpr float kHandsDownDuration = 0.3f;
}  // namespace

int NurseBehaviour::IDLE_HASH() {
    static const int hash = engine::Animator::StringToHash("Idle");
    return hash;
}
int NurseBehaviour::RUN_HASH() {
    static const int hash = engine::Animator::StringToHash("Run");
    return hash;
}
int NurseBehaviour::MOVEMENT_MULTIPLIER_HASH() {
    static const int hash = engine::Animator::StringToHash("Movement Multiplier");
    return hash;
}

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
    if (engine::Animator* animator = visitorAnimator.Get()) {
        handLayerHash = animator->GetLayerIndex("Hands");
    }
}

void NurseBehaviour::Initialise(Tarvel::Zone* owner) {
    ++lifeIndex;
    reservedAnimal = nullptr;
    zone = owner;
    zoneRef = owner;
    carryingAnimalsList.clear();
    carryingAnimalsAmount = 0;
    carryingAnimalsHeight = 0.0f;
    carryingAnimal = nullptr;
    isAnimalCarrying = false;
    carryingItemsList.clear();
    carryingItemsAmount = 0;
    carryingItemsHeight = 0.0f;
    isItemsCarrying = false;
    isHandEnabled = true;  // so that DisableHands lowers the arms whatever the pooled copy held
    DisableHands(0.0f);
    // A nurse hired after a speed upgrade walks at the upgraded speed from the start.
    RecalculateMoveSpeed();
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
    nurseStateMachineController = std::make_unique<NurseStateMachineController>();
    nurseStateMachineController->Initialise(this, NurseState::Waiting);
    engine::Ref<NurseBehaviour> self(this);
    const int life = lifeIndex;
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
        animator->SetFloat(MOVEMENT_MULTIPLIER_HASH(), LevelSystem::LevelServices::NurseBlendTreeMultiplier());
    }
}

void NurseBehaviour::Update() {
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
    ++lifeIndex;
    handTweenCase.Kill();
}

void NurseBehaviour::SetTargetPosition(const engine::Vector3& target) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetDestination(target);
    }
    movementTarget = target;
    if (engine::Animator* animator = visitorAnimator.Get()) {
        animator->ResetTrigger(IDLE_HASH());
        animator->SetTrigger(RUN_HASH());
    }
    isMoving = true;
}

void NurseBehaviour::StopMovement() {
    if (!isMoving) {
        return;
    }
    isMoving = false;
    if (engine::Animator* animator = visitorAnimator.Get()) {
        animator->ResetTrigger(RUN_HASH());
        animator->SetTrigger(IDLE_HASH());
    }
}

void NurseBehaviour::SetHandsWeight(float from, float to, float duration, bool enabled) {
    handTweenCase.Kill();
    engine::Animator* animator = visitorAnimator.Get();
    if (duration > 0.0f && animator && handLayerHash >= 0) {
        engine::Ref<engine::Animator> animatorRef(animator);
        engine::Ref<NurseBehaviour> self(this);
        const int layer = handLayerHash;
        handTweenCase = engine::Tween::DoFloat(
                            from, to, duration,
                            [animatorRef, layer](float w) {
                                if (animatorRef) animatorRef->SetLayerWeight(layer, w);
                            },
                            this)
                            .OnComplete([self, enabled] {
                                if (self) self->isHandEnabled = enabled;
                            });
        return;
    }
    if (animator && handLayerHash >= 0) {
        animator->SetLayerWeight(handLayerHash, to);
    }
    isHandEnabled = enabled;
}

void NurseBehaviour::EnableHands(float duration) {
    if (isHandEnabled) {
        return;
    }
    SetHandsWeight(0.0f, 1.0f, duration, true);
}

void NurseBehaviour::DisableHands(float duration) {
    if (!isHandEnabled) {
        return;
    }
    SetHandsWeight(1.0f, 0.0f, duration, false);
}

// Holders are the nurse's own: free while inactive, made when all are in use.
engine::GameObject* NurseBehaviour::TakeStorageHolder() {
    for (const auto& holder : storageHolders) {
        if (engine::GameObject* go = holder.Get(); go && !go->ActiveSelf() && !go->IsDestroyPending()) {
            go->SetActive(true);
            return go;
        }
    }
    engine::GameObject* go = engine::GameObject::Create("Storage Holder");
    storageHolders.emplace_back(go);
    return go;
}

AnimalStorageCase* NurseBehaviour::AddAnimal(Tarvel::AnimalBehaviour* animal) {
    if (!animal) {
        return nullptr;
    }
    if (isItemsCarrying) {
        RemoveItems(false);
    }
    EnableHands(0.0f);
    engine::GameObject* holder = TakeStorageHolder();
    engine::Transform* container = carryingContainer ? carryingContainer : transform();
    holder->transform()->SetParent(container, false);
    holder->transform()->SetLocalPosition(engine::Vector3(0.0f, carryingAnimalsHeight, 0.0f));
    holder->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    holder->transform()->SetLocalScale(engine::Vector3(1.0f));

    carryingAnimalsList.emplace_back(animal, holder, carryingAnimalsAmount);
    engine::Transform* t = animal->transform();
    t->SetParent(nullptr);
    engine::Tween::DoRotate(t, holder->transform()->Rotation(), kFlightDuration);
    engine::Ref<NurseBehaviour> self(this);
    engine::Ref<engine::GameObject> holderRef(holder);
    engine::Ref<Tarvel::AnimalBehaviour> animalRef(animal);
    const int life = lifeIndex;
    const float up = static_cast<float>(engine::Random::Range(3, 5));  // 3 or 4
    engine::Tween::DoBezierFollow(t, holder->transform(), up, 0.0f, kFlightDuration)
        .SetEasing(engine::Ease::Type::SineIn)
        .OnComplete([self, holderRef, animalRef, life] {
            NurseBehaviour* nurse = self.Get();
            Tarvel::AnimalBehaviour* a = animalRef.Get();
            engine::GameObject* h = holderRef.Get();
            if (!nurse || nurse->lifeIndex != life || !a || !h) {
                return;
            }
            for (AnimalStorageCase& c : nurse->carryingAnimalsList) {
                if (c.animalBehaviour == a && c.storageObject.Get() == h) {
                    a->transform()->SetParent(h->transform(), false);
                    a->transform()->SetLocalPosition(engine::Vector3(0.0f));
                    a->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
                    c.isPicked = true;
                }
            }
        });

    carryingAnimal = animal;
    ++carryingAnimalsAmount;
    carryingAnimalsHeight += animal->GetCarryingHeight();
    isAnimalCarrying = true;
    return &carryingAnimalsList.back();
}

Tarvel::AnimalBehaviour* NurseBehaviour::GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) {
    for (auto it = carryingAnimalsList.rbegin(); it != carryingAnimalsList.rend(); ++it) {
        if (!it->isPicked || !it->animalBehaviour) {
            continue;
        }
        const Animal::Type type = it->animalBehaviour->Animal()->AnimalType();
        if (std::find(allowedAnimalTypes.begin(), allowedAnimalTypes.end(), type) != allowedAnimalTypes.end()) {
            return it->animalBehaviour;
        }
    }
    return nullptr;
}

bool NurseBehaviour::HasLandedAnimal() const {
    return std::any_of(carryingAnimalsList.begin(), carryingAnimalsList.end(),
                       [](const AnimalStorageCase& c) { return c.isPicked; });
}

void NurseBehaviour::RemoveAnimal(Tarvel::AnimalBehaviour* animal) {
    for (auto it = carryingAnimalsList.rbegin(); it != carryingAnimalsList.rend(); ++it) {
        if (it->isPicked && it->animalBehaviour == animal) {
            animal->transform()->SetParent(nullptr);
            it->Reset();
            carryingAnimalsList.erase(std::next(it).base());
            --carryingAnimalsAmount;
            if (carryingAnimalsList.empty()) {
                DisableHands(kHandsDownDuration);
                isAnimalCarrying = false;
            }
            break;
        }
    }
    RegroupAnimals();
}

void NurseBehaviour::RegroupAnimals() {
    carryingAnimalsHeight = 0.0f;
    for (std::size_t i = 0; i < carryingAnimalsList.size(); ++i) {
        AnimalStorageCase& c = carryingAnimalsList[i];
        c.index = static_cast<int>(i);
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetLocalPosition(engine::Vector3(0.0f, carryingAnimalsHeight, 0.0f));
        }
        if (c.animalBehaviour) {
            carryingAnimalsHeight += c.animalBehaviour->GetCarryingHeight();
        }
    }
    carryingAnimal = carryingAnimalsList.empty() ? nullptr : carryingAnimalsList.front().animalBehaviour;
}

void NurseBehaviour::DropAnimals(bool disableHands) {
    for (auto it = carryingAnimalsList.rbegin(); it != carryingAnimalsList.rend(); ++it) {
        Tarvel::AnimalBehaviour* animal = it->animalBehaviour;
        if (animal) {
            engine::Vector3 direction = engine::Random::insideUnitSphere();
            direction.y = 0.0f;
            engine::Transform* t = animal->transform();
            t->SetParent(nullptr);
            engine::Ref<Tarvel::AnimalBehaviour> animalRef(animal);
            engine::Tween::DoBezierMove(t, transform()->Position() + direction * kDropDistance, 3.0f, 0.0f,
                                        kDropDuration)
                .OnComplete([animalRef] {
                    if (Tarvel::AnimalBehaviour* a = animalRef.Get()) {
                        a->OnAnimalDropped();
                    }
                });
        }
        it->Reset();
    }
    carryingAnimalsList.clear();
    carryingAnimalsAmount = 0;
    carryingAnimal = nullptr;
    isAnimalCarrying = false;
    carryingAnimalsHeight = 0.0f;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

bool NurseBehaviour::HasItem(Item::Type itemType) {
    return std::any_of(carryingItemsList.begin(), carryingItemsList.end(),
                       [itemType](const ItemStorageCase& c) { return c.itemType == itemType; });
}

ItemStorageCase* NurseBehaviour::AddItem(Item::Type itemType) {
    const Item* item = ItemController::GetItem(itemType);
    if (!item) {
        return nullptr;
    }
    if (isAnimalCarrying) {
        DropAnimals(false);
    }
    EnableHands(0.0f);
    engine::GameObject* holder = TakeStorageHolder();
    engine::Transform* container = carryingContainer ? carryingContainer : transform();
    holder->transform()->SetParent(container, false);
    holder->transform()->SetLocalPosition(engine::Vector3(0.0f, carryingItemsHeight, 0.0f));
    holder->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    holder->transform()->SetLocalScale(engine::Vector3(1.0f));
    engine::GameObject* model = item->Pool() ? item->Pool()->GetPooledObject(true) : nullptr;
    if (model) {
        model->transform()->SetParent(holder->transform(), false);
        model->transform()->SetLocalPosition(engine::Vector3(0.0f));
        model->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        model->transform()->SetLocalScale(engine::Vector3(0.0f));
        engine::Tween::DoScale(model->transform(), 1.0f, kItemGrowDuration).SetEasing(engine::Ease::Type::BackOut);
    }
    carryingItemsList.emplace_back(model, itemType, item, holder, carryingItemsAmount);
    ++carryingItemsAmount;
    isItemsCarrying = true;
    carryingItemsHeight += item->ModelHeight();
    return &carryingItemsList.back();
}

void NurseBehaviour::RemoveItem(Item::Type itemType) {
    for (auto it = carryingItemsList.rbegin(); it != carryingItemsList.rend(); ++it) {
        if (it->itemType != itemType) {
            continue;
        }
        it->Reset();
        carryingItemsList.erase(std::next(it).base());
        --carryingItemsAmount;
        if (carryingItemsList.empty()) {
            carryingItemsHeight = 0.0f;
            isItemsCarrying = false;
            DisableHands(kHandsDownDuration);
        } else {
            RestackItems();
        }
        return;
    }
}

void NurseBehaviour::RestackItems() {
    carryingItemsHeight = 0.0f;
    for (std::size_t i = 0; i < carryingItemsList.size(); ++i) {
        ItemStorageCase& c = carryingItemsList[i];
        c.index = static_cast<int>(i);
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetLocalPosition(engine::Vector3(0.0f, carryingItemsHeight, 0.0f));
        }
        carryingItemsHeight += c.item ? c.item->ModelHeight() : 0.0f;
    }
}

void NurseBehaviour::RemoveItems(bool disableHands) {
    for (auto it = carryingItemsList.rbegin(); it != carryingItemsList.rend(); ++it) {
        it->Reset();
    }
    carryingItemsList.clear();
    carryingItemsAmount = 0;
    carryingItemsHeight = 0.0f;
    isItemsCarrying = false;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

Item::Type NurseBehaviour::GetItem() const {
    return carryingItemsList.empty() ? Item::Type::None : carryingItemsList.back().itemType;
}

// The nurse never hands itself out as an animal's holder; should a carrier still take an animal from
// its stack, the animal simply leaves the stack (the nurse goes on working).
void NurseBehaviour::OnAnimalPicked(Tarvel::AnimalBehaviour* animal) {
    for (auto it = carryingAnimalsList.begin(); it != carryingAnimalsList.end(); ++it) {
        if (it->animalBehaviour == animal) {
            it->Reset();
            carryingAnimalsList.erase(it);
            --carryingAnimalsAmount;
            if (carryingAnimalsList.empty()) {
                isAnimalCarrying = false;
                DisableHands(kHandsDownDuration);
            }
            RegroupAnimals();
            return;
        }
    }
}

Tarvel::AnimalBehaviour* NurseBehaviour::ReservedAnimal() const {
    Tarvel::AnimalBehaviour* animal = reservedAnimal;
    if (!animal || animal->IsCured() || !animal->IsBusy() || !animal->AnimalStateMachineController() ||
        animal->AnimalStateMachineController()->CurrentState() != AnimalState::PlacedOnTable) {
        return nullptr;
    }
    return animal;
}

TableBehaviour* NurseBehaviour::GetRandomFreeTableForCarriedAnimal() const {
    if (!zone || !zoneRef) {
        return nullptr;
    }
    std::vector<Animal::Type>& carried = carriedTypesScratch;
    carried.clear();
    for (const AnimalStorageCase& c : carryingAnimalsList) {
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
        const auto* area = dynamic_cast<const IZoneTableArea*>(tableZone.Get());
        if (!area) {
            continue;
        }
        for (int i = 0; i < area->TablesAmount(); ++i) {
            IZoneTable* zoneTable = area->TableAt(i);
            auto* table = dynamic_cast<TableBehaviour*>(zoneTable);
            if (!table || !zoneTable->IsFree()) {
                continue;
            }
            const auto& allowed = table->AllowedAnimalTypes();
            const bool accepts = std::any_of(carried.begin(), carried.end(), [&](Animal::Type type) {
                return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
            });
            if (accepts) {
                candidates.push_back(table);
            }
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Tarvel
