/*
 * Turns wardrobe button presses into saved slot values and keeps the item lists, outlines and
 * camera in step with them. OpenClothes selects a slot and caches its saved value in
 * wearingClothes. Wearing stores the new value before it raises GlobalEvent::updateClothes, so a
 * listener that reads the preferences finds the new choice. A stored 0 means bare and n + 1 means
 * item n, while outlines count from 0.
 */
#include "city/clothes/PlayerClothesPanel.h"

#include "city/core/GlobalEvent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace

void PlayerClothesPanel::Open(bool active) {
    for (const auto& o : openObjects) SetActive(o, active);
    for (const auto& o : closeObjects) SetActive(o, !active);
    GlobalEvent::openClothes(active);
}

void PlayerClothesPanel::OpenClothes(int n) {
    if (!ClothesDataBase::ValidSlot(n)) {
        Log::Warning("[Clothes]: there is no clothes slot " + std::to_string(n) + " to open");
        return;
    }
    openN = n;
    SetActive(clothesPanel, true);
    SetActive(buttonPanel, false);
    for (const Clothes& c : clothes) SetActive(c.clothesScroll, false);
    // The editor fills clothes, so it may hold fewer entries than there are slots; such a slot
    // opens without a list.
    if (static_cast<std::size_t>(n) < clothes.size()) SetActive(clothes[static_cast<std::size_t>(n)].clothesScroll, true);
    MoveCamera(n);
    wearingClothes = PlayerPrefs::GetInt(ClothesDataBase::SlotKey(n), 0);
    RefreshOutlines();
    if (ui::Text* title = nameClothesText.Get()) title->text = nameClothes[static_cast<std::size_t>(n)];
}

void PlayerClothesPanel::Back() {
    SetActive(clothesPanel, false);
    SetActive(buttonPanel, true);
    MoveCamera(openN);
}

void PlayerClothesPanel::Wearing(int slot, int n) {
    if (!ClothesDataBase::ValidSlot(slot)) {
        Log::Warning("[Clothes]: there is no clothes slot " + std::to_string(slot));
        return;
    }
    const ClothesDataBase* db = ClothesDataBase::instance.Get();
    // Without a catalogue there is no upper bound to test against, and only negative items are
    // refused.
    if (n < 0 || (db && n >= db->Count(slot))) {
        // Storing it would only leave a value the figure must refuse at every start.
        Log::Warning("[Clothes]: slot " + std::to_string(slot) + " has no item " + std::to_string(n) + " to wear");
        return;
    }
    const std::string key = ClothesDataBase::SlotKey(slot);
    // The open slot's value is at hand; any other slot's is read, so a toggle compares like with like.
    const int current = slot == openN ? wearingClothes : PlayerPrefs::GetInt(key, 0);
    // With item 2 chosen, a current value of 3 gives 0 and takes it off; a current value of 0 or 1
    // gives 3.
    const int stored = current == n + 1 ? 0 : n + 1;
    PlayerPrefs::SetInt(key, stored);
    if (slot == openN) wearingClothes = stored;
    RefreshOutlines();
    GlobalEvent::updateClothes(slot);
}

void PlayerClothesPanel::RefreshOutlines() {
    if (openN < 0 || static_cast<std::size_t>(openN) >= clothes.size()) return;
    const auto& outlines = clothes[static_cast<std::size_t>(openN)].clothesChose;
    for (const auto& o : outlines) SetActive(o, false);
    // A saved value of 3 lights outline 2; one beyond the list lights none.
    if (wearingClothes > 0 && static_cast<std::size_t>(wearingClothes) <= outlines.size())
        SetActive(outlines[static_cast<std::size_t>(wearingClothes - 1)], true);
}

// The open flag alone picks the direction, so OpenClothes and Back must alternate: slot 2 plays
// "CamerAnim2" going in and "CamerAnim2 0" coming back. Back leaves openN alone, which lets the
// return match the slot that was entered.
void PlayerClothesPanel::MoveCamera(int slot) {
    Animator* camera = mainCamera.Get();
    if (!camera) return;
    const std::string state = "CamerAnim" + std::to_string(slot);
    if (open) {
        camera->Play(state + " 0");
        open = false;
    } else {
        camera->Play(state);
        open = true;
    }
}
