/*
 * Keeps a figure dressed as the saved choices say. UpdateClothes reads a slot's choice and passes
 * it to Wearing or DestroyClothes, either for every slot at start or for one slot when
 * updateClothes is raised. clothesDonned holds each slot's live instance and wornNames its
 * template's name, and the two are set and cleared together.
 */
#include "city/clothes/PlayerClothes.h"

#include <string>

#include "city/core/GlobalEvent.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
}  // namespace

void PlayerClothes::OnEnable() {
    // The event carries only the slot number and the choice is read back from the prefs, so it
    // must be saved before the event is raised.
    GlobalEvent::updateClothes.Add([this](int slot) { UpdateClothes(slot); }, this);
}

void PlayerClothes::OnDisable() { GlobalEvent::updateClothes.RemoveOwner(this); }

void PlayerClothes::Start() { UpdateFullClothes(); }

void PlayerClothes::UpdateFullClothes() {
    for (int slot = 0; slot < ClothesDataBase::kSlots; ++slot) UpdateClothes(slot);
}

// Saved values are one above the item index because 0 means bare. With 3 items, 3 wears item 2,
// while 4 is logged and the slot is emptied.
void PlayerClothes::UpdateClothes(int clothesN) {
    if (!ClothesDataBase::ValidSlot(clothesN)) {
        Log::Warning("[Clothes]: there is no clothes slot " + std::to_string(clothesN));
        return;
    }
    const std::string key = ClothesDataBase::SlotKey(clothesN);
    const int value = PlayerPrefs::GetInt(key, 0);
    if (value <= 0) {
        DestroyClothes(clothesN);
        return;
    }
    const ClothesDataBase* db = ClothesDataBase::instance.Get();
    // Without a database the count is 0, so any positive value takes the warning branch below.
    const int count = db ? db->Count(clothesN) : 0;
    if (value > count) {
        Log::Warning("[Clothes]: saved \"" + key + "\" = " + std::to_string(value) + " names no item of slot " +
                     std::to_string(clothesN) + " (" + std::to_string(count) + " items" +
                     (db ? "" : ", no clothes database") + "); nothing is worn there");
        DestroyClothes(clothesN);
        return;
    }
    Wearing(clothesN, value - 1);
}

void PlayerClothes::Wearing(int clothesN, int clothesPref) {
    if (!ClothesDataBase::ValidSlot(clothesN)) {
        Log::Warning("[Clothes]: there is no clothes slot " + std::to_string(clothesN));
        return;
    }
    // The old item goes first, so every early return below leaves the slot bare, with no instance
    // and no name.
    DestroyClothes(clothesN);
    const ClothesDataBase* db = ClothesDataBase::instance.Get();
    if (!db) {
        Log::Warning("[Clothes]: no clothes database in the scene; slot " + std::to_string(clothesN) + " stays bare");
        return;
    }
    const Template item = db->GetClothes(clothesN, clothesPref);
    if (!item) return;
    SkinnedMeshRenderer* skin = playerSkin.Get();
    if (!skin) {
        Log::Warning("[Clothes]: \"" + gameObject()->Name() + "\" has no body to dress");
        return;
    }
    // Placed under the body's own parent, the item becomes a sibling of the body mesh.
    GameObject* instance = Instantiate(item, skin->transform()->Parent());
    if (!instance) return;
    // The item is drawn on the body's skeleton, so the rig that poses the body poses it too.
    instance->SetLayerRecursively(skin->gameObject()->Layer());
    for (SkinnedMeshRenderer* r : instance->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        // The body's bone list is taken over whole, in its order, so an item's mesh has to be
        // skinned to that same order.
        r->bones = skin->bones;
        r->rootBone = skin->rootBone;
    }
    // Recorded only once the item is complete; DestroyClothes needs this reference to remove it
    // later.
    clothesDonned[At(clothesN)] = instance;
    wornNames[At(clothesN)] = item.name;
}

void PlayerClothes::DestroyClothes(int clothesN) {
    if (!ClothesDataBase::ValidSlot(clothesN)) return;
    if (GameObject* worn = clothesDonned[At(clothesN)].Get()) {
        // Off at once: destruction waits for the end of the frame, the figure should not.
        worn->SetActive(false);
        Destroy(worn);
    }
    // Cleared even when the instance was already gone, so no stale name stays behind.
    clothesDonned[At(clothesN)].Reset();
    wornNames[At(clothesN)].clear();
}

const std::string& PlayerClothes::WornName(int clothesN) const {
    // A lasting empty string is needed because the method returns a reference.
    static const std::string none;
    // The instance is checked too, so an item destroyed from elsewhere reports no name although
    // wornNames still holds one.
    return ClothesDataBase::ValidSlot(clothesN) && clothesDonned[At(clothesN)] ? wornNames[At(clothesN)] : none;
}
