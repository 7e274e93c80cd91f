#include "shooter/player/ShootBtn.h"

#include "platform/input/Input.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/PlayerController.h"

void ShootBtn::Shoot() {
    GameManager* game = GameManager::Instance.Get();
    if (PlayerController* player = game ? game->Player() : nullptr) {
        player->Shoot();
    }
}

void ShootBtn::Update() {
    const GameManager* game = GameManager::Instance.Get();
    if (game && game->gameState == GameManager::GameState::Playing &&
        engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        Shoot();
    }
}
