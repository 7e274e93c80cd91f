/*
 * Gathers a JSON snapshot of the running shooter scene on request. The component merely installs
 * ShooterState as the debug commands' state provider while it is enabled and clears it when
 * disabled. The snapshot is read afresh from the globals, the game manager and the live objects on
 * each call.
 */
#include "content/shooter/ShooterDebug.h"

#include <nlohmann/json.hpp>

#include "platform/input/DebugCommands.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerGun.h"

namespace content::shooter {
namespace {

const char* StateName(GameManager::GameState s) {
    switch (s) {
        case GameManager::GameState::Waiting: return "Waiting";
        case GameManager::GameState::Playing: return "Playing";
        case GameManager::GameState::GameOver: return "GameOver";
        case GameManager::GameState::Finish: return "Finish";
    }
    // Reached just for a value outside the enumeration.
    return "?";
}

std::string ShooterState() {
    nlohmann::json state;
    state["scene"] = engine::SceneManager::ActiveSceneName();
    state["time"] = engine::Time::time;
    state["timeScale"] = engine::Time::timeScale;
    state["levelPlaying"] = GlobalValue::levelPlaying;
    state["levelHighest"] = GlobalValue::LevelHighest();
    state["chooseCharacterID"] = GlobalValue::ChooseCharacterID();
    GameManager* game = GameManager::Instance.Get();
    // Without a game manager the result ends after the six general fields, so readers can't count
    // on "gameState" or "player" being there.
    if (!game) {
        return state.dump();  // the level-select menu
    }
    state["gameState"] = StateName(game->gameState);
    if (PlayerController* player = game->Player()) {
        const engine::Vector3 p = player->transform()->Position();
        state["player"] = {{"position", {p.x, p.y, p.z}},
                           {"speed", {player->velocity.x, player->velocity.y}},
                           {"playerID", player->playerID},
                           {"isDead", player->isDead},
                           {"camNo", player->camNo}};
        const PlayerGun* gun = player->playerGun.Get();
        // A player may have no gun yet: that reads as 0 bullets and no shooting.
        state["bullets"] = gun ? gun->bulletsRemain : 0;
        state["allowShooting"] = gun && gun->allowShooting;
    } else {
        state["player"] = nullptr;
        state["bullets"] = 0;
    }
    int enemies = 0;
    for (const EnemyController* e : engine::FindObjectsOfType<EnemyController>()) {
        // The bool adds 1 for each enemy not dead, so bodies still in the scene don't count.
        enemies += !e->isDead;
    }
    int hostages = 0;
    for (const Hostage* h : engine::FindObjectsOfType<Hostage>()) {
        hostages += !h->isDead;
    }
    state["enemiesAlive"] = enemies;
    state["hostagesAlive"] = hostages;
    return state.dump();
}

}  // namespace

void ShooterDebug::OnEnable() {
    engine::DebugCommands::SetStateProvider(ShooterState);
}

void ShooterDebug::OnDisable() {
    // An empty function takes the provider out, so no state is asked of a scene that has gone.
    engine::DebugCommands::SetStateProvider({});
}

}  // namespace content::shooter
