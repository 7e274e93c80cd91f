/*
 * Stacks items or animals on holders under the carrier's container, each placed at the height of
 * the load below it. AddItem goes through MakeRoom, which clears away the other kind, raises the
 * arms and places a holder. Removing an item restacks the rest, or lowers the arms when none is
 * left. Initialise comes first, since it supplies the owner, the settings and the source of
 * holders.
 */
#include "hospital/core/carrier/CarrierStack.h"

#include "hospital/core/pools/Pool.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
constexpr const char* kHolderName = "Storage Holder";
}  // namespace

void CarrierStack::Initialise(engine::Component* carrier, const Settings& s, Pool* (*pool)()) {
    owner = carrier;
    ownerRef = carrier;
    settings = s;
    // Kept as a function and called for each holder, so the pool is looked up when needed; null
    // selects the stack's own holders.
    holderPool = pool;
}

void CarrierStack::SetContainer(engine::Transform* value) {
    container = value;
}

// Without a container the load hangs on the carrier's own transform; the result is null if there
// is no owner either.
engine::Transform* CarrierStack::Container() const {
    if (container) {
        return container;
    }
    return owner ? owner->transform() : nullptr;
}

// Forgets the records only: unlike RemoveItems it neither resets the cases nor lowers the arms.
void CarrierStack::Clear() {
    ++life;
    items.clear();
    itemsHeight = 0.0f;
    animals.clear();
    flights.clear();
    animalsHeight = 0.0f;
    carryingAnimal = nullptr;
}

void CarrierStack::EnableHands(float duration) {
    hands.Blend(true, duration, owner);
}

void CarrierStack::DisableHands(float duration) {
    hands.Blend(false, duration, owner);
}

// Killed flights stay in the list, so the indexes of the others do not shift.
void CarrierStack::StopFlights() {
    for (Flight& f : flights) {
        f.path.Kill();
        f.turn.Kill();
    }
}

// Erasing moves later flights down by one: after StopFlight(1) the former flight 2 is at index 1.
// An index past the end is ignored.
void CarrierStack::StopFlight(std::size_t caseIndex) {
    if (caseIndex < flights.size()) {
        flights[caseIndex].path.Kill();
        flights[caseIndex].turn.Kill();
        flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(caseIndex));
    }
}

// A holder from the carrier's pool, or one of the stack's own: free while inactive, made when all
// are in use.
engine::GameObject* CarrierStack::TakeHolder(bool forAnimal) {
    engine::GameObject* holder = nullptr;
    if (holderPool) {
        Pool* pool = holderPool();
        // A carrier with a pool source never falls back to its own holders; an absent pool or
        // object ends in the error below.
        holder = pool ? pool->GetPooledObject(true) : nullptr;
    } else {
        for (const auto& own : ownHolders) {
            // Holders destroyed or about to be are passed over, since a load put on one would lose
            // its support.
            if (engine::GameObject* go = own.Get(); go && !go->ActiveSelf() && !go->IsDestroyPending()) {
                go->SetActive(true);
                holder = go;
                break;
            }
        }
        if (!holder) {
            holder = engine::GameObject::Create(kHolderName);
            ownHolders.emplace_back(holder);
        }
    }
    if (!holder) {
        engine::Log::Error(std::string("[Carrier] ") + (owner ? owner->gameObject()->Name() : std::string()) +
                           ": No storage holder to put the " + (forAnimal ? "animal" : "item") + " on.");
    }
    return holder;
}

engine::GameObject* CarrierStack::MakeRoom(bool forAnimal) {
    // The arms hold one kind at a time: animals are thrown for an item, items vanish for an animal.
    if (forAnimal && IsItemsCarrying()) {
        // The arms are not lowered here, as they are about to take the new load.
        RemoveItems(false);
    } else if (!forAnimal && IsAnimalCarrying()) {
        DropAnimals(false);
    }
    EnableHands(0.0f);
    engine::GameObject* holder = TakeHolder(forAnimal);
    if (holder) {
        holder->transform()->SetParent(Container(), false);
        // The height is read before the new load is added to it, so the holder rests on top of
        // what is already there. Rotation and scale are reset too, because a reused holder may
        // bring old values.
        SetHolderHeight(holder, forAnimal ? animalsHeight : itemsHeight);
        holder->transform()->SetLocalRotation(engine::Quat::identity);
        holder->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
    return holder;
}

void CarrierStack::SetHolderHeight(engine::GameObject* holder, float height) {
    holder->transform()->SetLocalPosition({0.0f, height, 0.0f});
}

engine::Vector3 CarrierStack::DropSpot(const engine::Vector3& wanted) const {
    // A throw lands on floor the carrier can walk to: across a wall or behind the counter, the cat
    // would wait there for ever, out of everyone's reach.
    const engine::Vector3 from = owner ? owner->transform()->Position() : wanted;
    engine::Vector3 spot;
    // With no reachable point found, the throw lands at the carrier's own position.
    return engine::NavMesh::ClosestReachable(from, wanted, spot) ? spot : from;
}

// ---------------------------------------------------------------- items

bool CarrierStack::HasItem(Item::Type itemType) const {
    for (const ItemStorageCase& c : items) {
        if (c.itemType == itemType) {
            return true;
        }
    }
    return false;
}

Item::Type CarrierStack::TopItem() const {
    return items.empty() ? Item::Type::None : items.back().itemType;
}

ItemStorageCase* CarrierStack::AddItem(Item::Type itemType, const Item* item) {
    // A null item is turned away before MakeRoom, so the present load is not disturbed.
    engine::GameObject* holder = item ? MakeRoom(false) : nullptr;
    if (!holder) {
        return nullptr;
    }
    engine::GameObject* model = item->Pool() ? item->Pool()->GetPooledObject(true) : nullptr;
    if (model) {
        engine::Transform* t = model->transform();
        if (settings.parentToHolders) {
            t->SetParent(holder->transform(), false);
            t->SetLocalPosition(engine::Vector3(0.0f));
            t->SetLocalRotation(engine::Quat::identity);
        } else {
            // Unparented models get the holder's pose once here and do not follow it through the
            // hierarchy.
            t->SetPositionAndRotation(holder->transform()->Position(), holder->transform()->Rotation());
        }
        // Starts from nothing so that the tween can grow the model to full size, even one reused
        // from the pool.
        t->SetLocalScale(engine::Vector3(0.0f));
        engine::Tween::DoScale(t, 1.0f, settings.itemGrowDuration).SetEasing(engine::Ease::Type::BackOut);
    }
    // The case is recorded even without a model, so the item still counts and takes up height.
    items.emplace_back(model, itemType, item, holder, ItemsAmount());
    // Grows only after the holder is placed: an item 0.3 high added at 0.6 sits at 0.6 and leaves
    // the next one 0.9.
    itemsHeight += item->ModelHeight();
    // Points into the list, so use it before items are next added or removed.
    return &items.back();
}

bool CarrierStack::RemoveItem(Item::Type itemType) {
    // Searches from the top, so of Soap, Pill, Soap the upper Soap goes first.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].itemType != itemType) {
            continue;
        }
        items[i].Reset();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        if (items.empty()) {
            itemsHeight = 0.0f;
            DisableHands(kHandsDownDuration);
        } else {
            // Closes the gap left by an item taken from the middle and brings itemsHeight up to
            // date.
            RegroupItems();
        }
        return true;
    }
    return false;
}

void CarrierStack::RemoveItems(bool disableHands) {
    for (std::size_t i = items.size(); i-- > 0;) {
        items[i].Reset();
    }
    items.clear();
    itemsHeight = 0.0f;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

void CarrierStack::RegroupItems() {
    // The height is rebuilt from the remaining items instead of subtracted; a case without an item
    // counts as 0.
    itemsHeight = Restack(items, [](const ItemStorageCase& c) { return c.item ? c.item->ModelHeight() : 0.0f; });
}

// ---------------------------------------------------------------- holders

bool CarrierStack::HasLandedAnimal() const {
    for (const AnimalStorageCase& c : animals) {
        if (c.isPicked) {
            return true;
        }
    }
    return false;
}

// SetContainer moves no holders itself. To change the container under a load, call this, then
// SetContainer, then AttachHolders; the cases stay listed throughout, so the holders can be found
// again.
void CarrierStack::DetachHolders() {
    for (AnimalStorageCase& c : animals) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(nullptr);
        }
    }
    for (ItemStorageCase& c : items) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(nullptr);
        }
    }
}

void CarrierStack::AttachHolders() {
    engine::Transform* parent = Container();
    for (AnimalStorageCase& c : animals) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(parent, false);
            holder->transform()->SetLocalRotation(engine::Quat::identity);
        }
    }
    for (ItemStorageCase& c : items) {
        if (engine::GameObject* holder = c.storageObject.Get()) {
            holder->transform()->SetParent(parent, false);
            holder->transform()->SetLocalRotation(engine::Quat::identity);
        }
    }
    // Detached holders come back with positions that mean nothing under the new parent, so both
    // stacks are laid out afresh.
    RegroupAnimals();
    RegroupItems();
}

}  // namespace Tarvel
