/*
 * Shows and hides the objects of a lock menu. The trigger opens LockMenu, lockPatFalse and
 * lockClubTrue close it, and NOT_Diamonds shows a notice that a timer hides through
 * false_NotDiamonds. Both notice methods look the object up through Notice, which finds it by its
 * place in the menu.
 */
#include "city/garage/LockDialog.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
constexpr int kNoticeChild = 6;  // the "not enough" notice is LockMenu's seventh child
constexpr float kNoticeSeconds = 2.0f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace

void LockDialog::Awake() { instance = this; }

void LockDialog::OnTriggerEnter(Collider* other) {
    if (tiv != 0 || !other) return;
    // A body's colliders may sit on children of the tagged object.
    bool player = false;
    for (Transform* t = other->transform(); t && !player; t = t->Parent()) player = t->gameObject()->CompareTag("dambul");
    if (player) SetActive(LockMenu, true);
}

void LockDialog::lockPatFalse() {
    SetActive(LockMenu, false);
    SetActive(LockPat, false);
}

void LockDialog::lockClubTrue() {
    SetActive(LockMenu, false);
    SetActive(LockClub, true);
}

void LockDialog::NOT_Diamonds() {
    GameObject* notice = Notice();
    if (!notice) return;
    notice->SetActive(true);
    // The method is called by its name, so this string has to match the one in ENGINE_METHODS.
    Invoke("false_NotDiamonds", kNoticeSeconds);
}

void LockDialog::false_NotDiamonds() {
    if (GameObject* notice = Notice()) notice->SetActive(false);
}

GameObject* LockDialog::Notice() const {
    GameObject* menu = LockMenu.Get();
    if (!menu) return nullptr;
    const auto& children = menu->transform()->Children();
    // Index 6 needs at least seven children; a menu with six is logged and gives null.
    if (children.size() <= static_cast<std::size_t>(kNoticeChild)) {
        Log::Warning("[Lock]: \"" + menu->Name() + "\" has no notice (child " + std::to_string(kNoticeChild) + ")");
        return nullptr;
    }
    return children[kNoticeChild]->gameObject();
}
