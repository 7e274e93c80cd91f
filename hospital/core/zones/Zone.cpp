/*
 * Takes a zone from saved state through purchase to a running room, and answers questions about
 * its animals, tables and dispensers. Load has to run before Initialise, which starts the content
 * of a zone already open; a closed one waits for OnPurchaseCompleted or Activate, and either way
 * StartContent does its work once. Payments refresh the areas offering the zone, and completion
 * retires them. The queries scan the current lists each time, so they hold no cached answers that
 * could go stale.
 */
#include "hospital/core/zones/Zone.h"

#include <algorithm>

#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/zones/IZoneAnimal.h"
#include "hospital/core/zones/IZoneContent.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/ZoneSave.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshController.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

const int Zone::PARTICLE_CONFETTI_HASH = ParticlesController::GetHash(kConfettiParticle);

// One event serves all zones, so the zone is passed along; it is built on the first call, which
// lets listeners subscribe before a zone exists.
engine::Event<Zone*>& Zone::OnZoneOpened() {
    static engine::Event<Zone*> event;
    return event;
}

engine::Event<Zone*, int>& Zone::OnAnimalPaid() {
    static engine::Event<Zone*, int> event;
    return event;
}

engine::Event<Zone*>& Zone::OnNurseHired() {
    static engine::Event<Zone*> event;
    return event;
}

void Zone::Initialise(engine::Component*) {
    if (auto* animation = gameObject()->GetComponent<IZoneOpenAnimation>()) {
        zoneOpenAnimation = animation;
        zoneOpenAnimationRef = dynamic_cast<engine::Component*>(animation);
        animation->OnZoneInitialised(this);
    }
    if (!isOpened && !isPermanentOpened) {
        return;
    }
    // IsContentStarted(), not IsActivated(), tells whether a zone open at level start is running,
    // because this path does not set isActivated.
    StartContent();
    OfferLinkedZones();
}

void Zone::StartContent() {
    // Content starts once per run: a zone opened from the save and "bought" again through a
    // leftover area must not spawn its nurses twice.
    if (isContentStarted) {
        return;
    }
    // Set before any part starts, so a call back into the zone from one of them cannot start the
    // content twice.
    isContentStarted = true;
    for (const auto& dispenser : dispensers) {
        if (dispenser) {
            dispenser->Initialise();
        }
    }
    if (auto* spawner = dynamic_cast<IZoneSpawner*>(animalSpawner.Get())) {
        spawner->StartAutoSpawn(this, kSpawnerStartDelay);
    }
    for (const auto& tableZone : tableZones) {
        if (auto* content = dynamic_cast<IZoneContent*>(tableZone.Get())) {
            content->Initialise(this);
        }
    }
    for (const auto& secretary : secretaryBehaviours) {
        if (auto* content = dynamic_cast<IZoneContent*>(secretary.Get())) {
            content->Initialise(this);
        }
    }
    if (auto* stack = dynamic_cast<IZoneContent*>(moneyStackBehaviour.Get())) {
        stack->Initialise(this);
        if (auto* money = dynamic_cast<IZoneMoneyStack*>(stack); money && savedStackMoney > 0) {
            money->AddMoney(savedStackMoney);  // what lay on the stack when the game last saved
            savedStackMoney = 0;
        }
    }
    nurseZoneSettings.Initialise(this);
    if (physicsDoorBehaviour) {
        // The door is set a frame later and may be gone by then, so the callback holds a handle
        // and checks it.
        engine::Ref<engine::Component> door = physicsDoorBehaviour;
        engine::Tween::NextFrame(
            [door] {
                if (auto* d = dynamic_cast<IZoneDoor*>(door.Get())) {
                    d->SetState(true);
                }
            },
            this);
    }
}

void Zone::OfferLinkedZones() {
    for (const ZonePurchaseCase& purchaseCase : zonePurchaseCases) {
        Zone* linked = purchaseCase.LinkedZone();
        if (!linked || linked->IsOpened()) {
            continue;
        }
        const engine::Vector3 at = purchaseCase.ZonePurchaseTransform()
                                       ? purchaseCase.ZonePurchaseTransform()->Position()
                                       : transform()->Position();
        // The linked zone lists the new area as its own, so a zone reachable from two running
        // rooms can have two areas offering it.
        linked->CreatePurchaseZone(at);
    }
}

void Zone::CreatePurchaseZone(const engine::Vector3& position) {
    PurchaseAreaBehaviour* area = LevelSystem::LevelServices::CreatePurchaseZone();
    if (!area) {
        return;
    }
    area->transform()->SetPosition(position);
    area->Initialise(this, false, false);
    zonePurchaseBehaviour = area;
    // Drops areas that are gone or inactive, so the list does not grow with every offer; an area
    // now serving another zone may remain and is filtered out by PurchaseAreas().
    std::erase_if(zonePurchaseBehaviours, [](const auto& a) { return !a || !a->gameObject()->ActiveSelf(); });
    zonePurchaseBehaviours.emplace_back(area);
}

std::vector<PurchaseAreaBehaviour*> Zone::PurchaseAreas() const {
    std::vector<PurchaseAreaBehaviour*> out;
    for (const auto& area : zonePurchaseBehaviours) {
        // An area back in its pool (inactive) or handed to another zone no longer offers this one.
        if (area && area->gameObject()->ActiveSelf() && area->TargetPurchaseObject() == this) {
            out.push_back(area.Get());
        }
    }
    return out;
}

// Reaches only the areas on offer now; one created later starts unblocked, because
// CreatePurchaseZone passes false.
void Zone::Lock() {
    for (PurchaseAreaBehaviour* area : PurchaseAreas()) {
        area->SetBlockState(true);
    }
}

void Zone::Unlock() {
    for (PurchaseAreaBehaviour* area : PurchaseAreas()) {
        area->SetBlockState(false);
    }
}

// Only adds up the payment and does not compare it with the price; opening the zone is left to
// OnPurchaseCompleted.
void Zone::PlaceCurrency(int amount) {
    if (isOpened) {
        return;
    }
    engine::SaveController::MarkAsSaveIsRequired();
    placedCurrencyAmount += amount;
    engine::Trace::Event(
        "payment", {{"zone", id}, {"amount", amount}, {"placed", placedCurrencyAmount}, {"price", price}});
    // Every area offering the zone shows the same rest, not only the one being paid at.
    for (PurchaseAreaBehaviour* area : PurchaseAreas()) {
        area->ShowRemainingPrice();
    }
}

bool Zone::ApplyPrice(int newPrice) {
    price = newPrice;
    bool offered = false;
    for (PurchaseAreaBehaviour* area : PurchaseAreas()) {
        // The call stands before the || so that every area is refreshed; with the order reversed,
        // the first unblocked area would keep the rest from updating.
        offered = area->ShowRemainingPrice() || offered;
    }
    return offered;
}

void Zone::OnPurchaseCompleted() {
    // Read before isOpened changes. A permanently open zone can be running without having been
    // bought, so its purchase still gets the effects and the event.
    const bool alreadyRunning = isOpened && isContentStarted;
    isOpened = true;
    if (!alreadyRunning) {
        engine::Trace::Event("purchase", {{"zone", id}, {"price", price}});
        ActivateWithAnimation();
        HospitalSounds::Play(HospitalSounds::kLocationOpen);
        if (engine::GameObject* player = LevelSystem::LevelServices::PlayerObject();
            player && ParticlesController::IsRegistered(PARTICLE_CONFETTI_HASH)) {
            ParticlesController::PlayParticle(PARTICLE_CONFETTI_HASH, player->transform()->Position());
        }
        engine::SaveController::MarkAsSaveIsRequired();
    }
    // Every area offering the zone goes, so none is left to replay the purchase.
    DisablePurchaseAreas();
    if (!alreadyRunning) {
        OnZoneOpened()(this);
    }
}

void Zone::DisablePurchaseAreas() {
    // Collected before the loop because PurchaseAreas() passes over inactive areas, and the zone's
    // own list is emptied before any area is disabled.
    std::vector<PurchaseAreaBehaviour*> areas = PurchaseAreas();
    zonePurchaseBehaviours.clear();
    zonePurchaseBehaviour = nullptr;
    for (PurchaseAreaBehaviour* area : areas) {
        area->Disable();
    }
}

// Called directly, this opens the zone without the sound, confetti, save request or static
// OnZoneOpened() event, which belong to OnPurchaseCompleted.
void Zone::Activate() {
    if (isActivated) {
        return;
    }
    isActivated = true;
    isOpened = true;
    StartContent();
    if (zoneOpenAnimationRef && zoneOpenAnimation) {
        zoneOpenAnimation->OnZoneOpened();
    }
    OfferLinkedZones();
}

void Zone::ActivateWithAnimation() {
    // Repeats the check in Activate() so that the walkable mesh is not rebuilt for a zone already
    // active.
    if (isActivated) {
        return;
    }
    Activate();
    // The opened room (its door, its floor) joins the walkable mesh.
    engine::NavMeshController::RecalculateNavMesh([] {});
}

void Zone::Load(const LevelSystem::ZoneSave& zoneSave) {
    placedCurrencyAmount = zoneSave.placedCurrencyAmount;
    isOpened = zoneSave.isOpened;
    // Records are matched by id, not position, so table areas can be reordered; a record with no
    // matching area is ignored and an area with no record keeps its current state.
    for (const TableZoneSaveData& record : zoneSave.tableZones) {
        for (const auto& tableZone : tableZones) {
            auto* area = dynamic_cast<ITableZone*>(tableZone.Get());
            if (area && area->TableZoneID() == record.id) {
                area->Load(record);
            }
        }
    }
    if (zoneSave.nurseSettings) {
        nurseZoneSettings.Load(*zoneSave.nurseSettings);
    }
    // A negative amount becomes 0. The money waits here because the stack is only initialised in
    // StartContent.
    savedStackMoney = std::max(0, zoneSave.collectedMoney);
}

LevelSystem::ZoneSave Zone::Save() const {
    LevelSystem::ZoneSave save;
    save.id = id;
    save.placedCurrencyAmount = placedCurrencyAmount;
    save.isOpened = isOpened;
    for (const auto& tableZone : tableZones) {
        if (auto* area = dynamic_cast<ITableZone*>(tableZone.Get())) {
            save.tableZones.push_back(area->Save());
        }
    }
    save.nurseSettings = nurseZoneSettings.Save();
    const auto* stack = dynamic_cast<const IZoneMoneyStack*>(moneyStackBehaviour.Get());
    // Until the content starts, the stack has not received its loaded money, so the held amount is
    // written back: 40 loaded for a closed zone is saved as 40 again.
    save.collectedMoney = stack && isContentStarted ? stack->CollectedMoney() : savedStackMoney;
    return save;
}

engine::GameObject* Zone::SpawnNurse() {
    engine::GameObject* nurse = LevelSystem::LevelServices::SpawnNurse(GetNurseSpawnPosition());
    if (!nurse) {
        return nullptr;
    }
    if (auto* behaviour = nurse->GetComponent<IZoneNurse>()) {
        behaviour->Initialise(this);
    }
    activeNurseBehaviours.emplace_back(nurse);
    return nurse;
}

void Zone::OnMoneyAdded(int amount) {
    OnAnimalPaid()(this, amount);
    if (auto* stack = dynamic_cast<IZoneMoneyStack*>(moneyStackBehaviour.Get())) {
        stack->AddMoney(amount);
        engine::SaveController::MarkAsSaveIsRequired();  // the stack's money is saved with the zone
    } else {
        engine::Log::Warning("[Zone]: " + gameObject()->Name() +
                             " has no money stack; a cured animal's money is lost.");
    }
}

void Zone::OnAnimalCured(IZoneAnimal* animal) {
    if (auto* spawner = dynamic_cast<IZoneSpawner*>(animalSpawner.Get())) {
        spawner->SendVisitorFor(animal);
    } else {
        engine::Log::Warning("[Zone]: " + gameObject()->Name() +
                             " has no animal spawner; a cured animal is not collected.");
    }
}

void Zone::UnlockNurse() {
    nurseZoneSettings.UnlockNurse();
    // Whether paid with money (which marks the save too) or with an ad, the hire is saved.
    engine::SaveController::MarkAsSaveIsRequired();
    engine::Trace::Event("nurseHired", {{"zone", id}, {"nurses", nurseZoneSettings.OpenedNurses()}});
    OnNurseHired()(this);
}

bool Zone::HireNextNurse() {
    // nurseZoneSettings is given its zone only when the content starts, so a hire before that
    // would have no zone to spawn into.
    if (!isContentStarted) {
        engine::Log::Warning("[Zone]: " + gameObject()->Name() + " is not open; no nurse is hired.");
        return false;
    }
    if (!GetNextNurseSettings()) {
        engine::Log::Warning("[Zone]: " + gameObject()->Name() + " has hired all its " +
                             std::to_string(nurseZoneSettings.NurseSettingsList().size()) +
                             " nurses; no more can be hired.");
        return false;
    }
    UnlockNurse();
    return true;
}

engine::Vector3 Zone::GetNurseSpawnPosition() const {
    engine::Vector3 centre = nurseIdlePoint ? nurseIdlePoint->Position() : transform()->Position();
    // nurseIdleZone holds half sizes, its y used along world z: with (2, 3) around centre (10, 0,
    // 5), x falls between 8 and 12 and z between 2 and 8, at the centre's height.
    const float x = engine::Random::Range(-nurseIdleZone.x, nurseIdleZone.x);
    const float z = engine::Random::Range(-nurseIdleZone.y, nurseIdleZone.y);
    return centre + engine::Vector3(x, 0.0f, z);
}

void Zone::RecalculateNurses() {
    for (engine::GameObject* nurse : ActiveNurses()) {
        if (auto* behaviour = nurse->GetComponent<IZoneNurse>()) {
            behaviour->RecalculateSpeed();
        }
    }
}

std::vector<engine::GameObject*> Zone::ActiveNurses() const {
    std::vector<engine::GameObject*> out;
    // Handles of nurses that are gone stay in the list but are passed over, so
    // ActiveNursesAmount() counts existing nurses and can be lower than the hired count.
    for (const auto& nurse : activeNurseBehaviours) {
        if (nurse) {
            out.push_back(nurse.Get());
        }
    }
    return out;
}

int Zone::ActiveNursesAmount() const {
    return static_cast<int>(ActiveNurses().size());
}

namespace {
void AddOnce(std::vector<IZoneAnimal*>& list, IZoneAnimal* animal) {
    // Ignores null and repeats, so one removal is enough to take an animal off a list.
    if (animal && std::find(list.begin(), list.end(), animal) == list.end()) {
        list.push_back(animal);
    }
}
void RemoveFrom(std::vector<IZoneAnimal*>& list, IZoneAnimal* animal) {
    const auto it = std::find(list.begin(), list.end(), animal);
    if (it != list.end()) {
        // Erasing keeps the order of the others, so GetFreeWaitingAnimal() still favours the
        // animal added earliest.
        list.erase(it);
    }
}
}  // namespace

// Both lists hold plain pointers that the queries below follow without a check, so an animal must
// be removed before it is destroyed.
void Zone::AddWaitingAnimal(IZoneAnimal* animal) {
    AddOnce(waitingAnimalsList, animal);
}
void Zone::RemoveWaitingAnimal(IZoneAnimal* animal) {
    RemoveFrom(waitingAnimalsList, animal);
}
void Zone::AddTableAnimal(IZoneAnimal* animal) {
    AddOnce(tableAnimalsList, animal);
}
void Zone::RemoveTableAnimal(IZoneAnimal* animal) {
    RemoveFrom(tableAnimalsList, animal);
}

IZoneAnimal* Zone::GetFreeWaitingAnimal() const {
    for (IZoneAnimal* animal : waitingAnimalsList) {
        if (!animal->IsBusy()) {
            return animal;
        }
    }
    return nullptr;
}

bool Zone::HasRequiredItem() const {
    return std::any_of(tableAnimalsList.begin(), tableAnimalsList.end(),
                       [](IZoneAnimal* a) { return !a->IsBusy(); });
}

// Takes the first animal in list order that is not busy; None means that the table list is empty
// or all its animals are busy.
Item::Type Zone::GetRequiredItem() const {
    for (IZoneAnimal* animal : tableAnimalsList) {
        if (!animal->IsBusy()) {
            return animal->RequiredItem();
        }
    }
    return Item::Type::None;
}

IZoneAnimal* Zone::GetTableAnimalByItem(Item::Type itemType) const {
    for (IZoneAnimal* animal : tableAnimalsList) {
        if (!animal->IsBusy() && animal->RequiredItem() == itemType) {
            return animal;
        }
    }
    return nullptr;
}

IZoneAnimal* Zone::GetSickAnimal() const {
    // A random one of the animals not busy, chosen by counting rather than listing them.
    int free = 0;
    for (IZoneAnimal* animal : tableAnimalsList) {
        free += animal->IsBusy() ? 0 : 1;
    }
    if (free == 0) {
        return nullptr;
    }
    int pick = engine::Random::Range(0, free);
    for (IZoneAnimal* animal : tableAnimalsList) {
        // A busy animal does not reach the decrement. With the first of four busy and pick 2, the
        // second lowers it to 1, the third to 0, and the fourth is returned.
        if (!animal->IsBusy() && pick-- == 0) {
            return animal;
        }
    }
    return nullptr;
}

namespace {
// Calls visit(table) for every table of the zone in visiting order until it returns true.
template <class Fn>
bool VisitTables(const std::vector<engine::Ref<engine::Component>>& tableZones, Fn&& visit) {
    for (const auto& tableZone : tableZones) {
        const auto* area = dynamic_cast<const IZoneTableArea*>(tableZone.Get());
        if (!area) {
            continue;
        }
        for (int i = 0; i < area->TablesAmount(); ++i) {
            if (IZoneTable* table = area->TableAt(i); table && visit(table)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

bool Zone::HasFreeTable() const {
    return GetFreeTable() != nullptr;
}

IZoneTable* Zone::GetFreeTable() const {
    IZoneTable* found = nullptr;
    // The comma expression stores the table and yields true, which ends the visit at the first
    // free one.
    VisitTables(tableZones, [&](IZoneTable* t) { return t->IsFree() ? (found = t, true) : false; });
    return found;
}

IZoneTable* Zone::GetRandomFreeTable() const {
    std::vector<IZoneTable*> free;
    VisitTables(tableZones, [&](IZoneTable* t) {
        if (t->IsFree()) free.push_back(t);
        return false;
    });
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

int Zone::GetFreeTablesAmount() const {
    int amount = 0;
    VisitTables(tableZones, [&](IZoneTable* t) {
        amount += t->IsFree();
        return false;
    });
    return amount;
}

bool Zone::IsDispenserAllowed(Item::Type itemType) const {
    return GetDispenser(itemType) != nullptr;
}

DispenserBuilding* Zone::GetDispenser(Item::Type itemType) const {
    for (const auto& dispenser : dispensers) {
        // A locked dispenser counts as absent, for IsDispenserAllowed() too; if two unlocked ones
        // hold the same type, the first in the list is returned.
        if (dispenser && dispenser->IsUnlocked() && dispenser->ItemType() == itemType) {
            return dispenser.Get();
        }
    }
    return nullptr;
}

}  // namespace Tarvel
