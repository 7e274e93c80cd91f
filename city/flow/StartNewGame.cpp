/*
 * Shows the main panel and raises the new-game event, at once if the start key exists, otherwise
 * after `timer` seconds.
 */
#include "city/flow/StartNewGame.h"

#include "city/core/CityPrefs.h"
#include "city/core/GlobalEvent.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PlayerPrefs.h"

void StartNewGame::Start() {
    // MenuStartSave writes this key a second after its own Start, which leaves it absent here on a
    // first visit.
    if (engine::PlayerPrefs::HasKey(CityPrefs::Start.name)) {
        StartGame();
        return;
    }
    if (engine::Animator* a = animator.Get()) a->Play("NewGame");
    if (engine::GameObject* panel = mainPanel.Get()) panel->SetActive(false);
    Invoke("StartGame", static_cast<float>(timer));
}

void StartNewGame::StartGame() {
    if (engine::GameObject* panel = mainPanel.Get()) panel->SetActive(true);
    GlobalEvent::startNewGame.Invoke();
}
