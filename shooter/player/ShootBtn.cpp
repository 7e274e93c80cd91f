/*
 * Turns a press of the bound key or gamepad button into a shot by the current player, but only
 * while the game is in its Playing state.
 */
#include "shooter/player/ShootBtn.h"

#include "platform/input/InputBindings.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/PlayerController.h"

void ShootBtn::DefineActions() {
    engine::InputAction a;
    a.name = kShootAction;
    a.label = "Shoot";
    a.group = "Shooting levels";
    a.keys = {engine::KeyCode::Space, engine::KeyCode::None};
    a.button = engine::KeyCode::JoystickButton0;
    engine::InputBindings::Define(a);
}

// The Playing test is in Update, not here; with no game or no player the call does nothing.
void ShootBtn::Shoot() {
    GameManager* game = GameManager::Instance.Get();
    if (PlayerController* player = game ? game->Player() : nullptr) {
        player->Shoot();
    }
}

void ShootBtn::Awake() {
    DefineActions();
}

void ShootBtn::Update() {
    const GameManager* game = GameManager::Instance.Get();
    if (game && game->gameState == GameManager::GameState::Playing && engine::InputBindings::Down(kShootAction)) {
        Shoot();
    }
}
