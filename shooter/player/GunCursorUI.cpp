/*
 * Shows the crosshair while the gun allows shooting and swells it after a shot. Action sets the
 * kick to 1, and Update lets it fall and turns it into the image's scale; visibility is read
 * afresh from the player's gun, so nobody has to switch it.
 */
#include "shooter/player/GunCursorUI.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerGun.h"

void GunCursorUI::Awake() {
    Instance = this;
}

void GunCursorUI::Start() {
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>(true);
    }
}

void GunCursorUI::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void GunCursorUI::Action() {
    if (engine::Animator* a = anim.Get()) {
        a->SetTrigger("action");
    }
    kick = 1.0f;
}

bool GunCursorUI::ScreenPoint(engine::Vector2& out) const {
    const engine::GameObject* image = cursorImage.Get();
    const auto* rect = image ? image->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect && rect->ScreenPosition(out);
}

void GunCursorUI::Update() {
    engine::GameObject* image = cursorImage.Get();
    if (!image) {
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    const PlayerController* player = game ? game->Player() : nullptr;
    const PlayerGun* gun = player ? player->playerGun.Get() : nullptr;
    image->SetActive(gun && gun->allowShooting);
    // The kick runs on real time, so it reads the same in slow motion.
    kick = kick > 0.0f ? std::max(0.0f, kick - engine::Time::unscaledDeltaTime * 8.0f) : 0.0f;
    // With the default kickScale a kick of 1 shows the sight at 1.35 times its size and 0.5 at
    // 1.175; falling by 8 per second, it is back to normal after an eighth of a second.
    image->transform()->SetLocalScale(engine::Vector3(1.0f + kickScale * kick));
}
