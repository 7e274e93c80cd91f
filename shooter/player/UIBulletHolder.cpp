/*
 * Keeps a fixed row of icons in step with the gun's bullets. Awake builds the row and must run
 * before Setup, which shows as many icons as the current trigger grants and then has
 * UpdateBulletRemain pick their sprites; PlayerGun calls that again after each bullet fired.
 * Update only shows or hides the whole row through the group's alpha.
 */
#include "shooter/player/UIBulletHolder.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/ActionTrigger.h"
#include "shooter/player/PlayerController.h"

void UIBulletHolder::Awake() {
    Instance = this;
    engine::GameObject* container = bulletContainer.Get();
    if (!container) {
        container = gameObject();
        bulletContainer = container;
    }
    bulletList.clear();
    for (int i = 0; i < kIcons && bulletItemUI; ++i) {
        engine::GameObject* icon = engine::Instantiate(bulletItemUI, container->transform());
        if (!icon) {
            break;
        }
        if (auto* rect = icon->GetComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition.x += iconSpacing * static_cast<float>(i);
        }
        bulletList.emplace_back(icon->GetComponent<engine::ui::Image>());
    }
    // Reversed so that low indices are the copies placed furthest along. With 6 bullets, indices 0
    // to 5 are the copies made at i = 19 to 14, offset by 456 down to 336 at the default spacing;
    // the first shot empties index 5, at 336, so the icons empty from the left.
    std::reverse(bulletList.begin(), bulletList.end());
    auto* group = container->GetComponent<engine::ui::CanvasGroup>();
    if (!group) {
        group = container->AddComponent<engine::ui::CanvasGroup>();
    }
    canvasGroup = group;
    group->alpha = 0.0f;
}

// Another holder may have taken Instance in its own Awake; in that case it is left in place.
void UIBulletHolder::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void UIBulletHolder::Setup() {
    GameManager* game = GameManager::Instance.Get();
    const PlayerController* player = game ? game->Player() : nullptr;
    const ActionTrigger* trigger = player ? player->currentTrigger.Get() : nullptr;
    const int allow = trigger ? trigger->Bullets() : 0;
    for (std::size_t i = 0; i < bulletList.size(); ++i) {
        if (engine::ui::Image* icon = bulletList[i].Get()) {
            icon->gameObject()->SetActive(static_cast<int>(i) < allow);
        }
    }
    UpdateBulletRemain(allow);
}

void UIBulletHolder::UpdateBulletRemain(int remain) {
    for (std::size_t i = 0; i < bulletList.size(); ++i) {
        if (engine::ui::Image* icon = bulletList[i].Get()) {
            icon->sprite = static_cast<int>(i) < remain ? imageRemain : imageEmpty;
        }
    }
}

void UIBulletHolder::Update() {
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    const PlayerController* player = game ? game->Player() : nullptr;
    group->alpha = player && player->currentTrigger ? 1.0f : 0.0f;
}
