/*
 * Ties a list of panels to six global events, four that show them and two that hide them. Handlers
 * are added with this component as their owner, and OnDisable removes them by that owner, so both
 * methods must name the same events.
 */
#include "city/garage/GamePanel.h"

#include "city/core/GlobalEvent.h"
#include "platform/scene/GameObject.h"

void GamePanel::OnEnable() {
    for (auto* shows : {&GlobalEvent::startGame, &GlobalEvent::startNewGame, &GlobalEvent::endMiniGame,
                        &GlobalEvent::endVideo})
        shows->Add([this] { Show(); }, this);
    for (auto* hides : {&GlobalEvent::startMiniGame, &GlobalEvent::startVideo}) hides->Add([this] { Hiden(); }, this);
}

void GamePanel::OnDisable() {
    for (auto* e : {&GlobalEvent::startGame, &GlobalEvent::startNewGame, &GlobalEvent::endMiniGame,
                    &GlobalEvent::endVideo, &GlobalEvent::startMiniGame, &GlobalEvent::startVideo})
        e->RemoveOwner(this);
}

void GamePanel::Active(bool active) {
    for (const auto& p : panels)
        if (engine::GameObject* go = p.Get()) go->SetActive(active);
}
