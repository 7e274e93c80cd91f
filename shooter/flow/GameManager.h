#pragma once
// The level's state machine: waiting for the first tap, playing, lost or won. It swaps in the
// chosen character when the level is made, starts the run, and ends the level once, as won or lost.
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class PlayerController;

class GameManager : public engine::Component {
public:
    enum class GameState { Waiting = 0, Playing = 1, GameOver = 2, Finish = 3 };
    using OnPlayerReborn = engine::Event<>;

    static inline engine::Ref<GameManager> Instance;
    static inline OnPlayerReborn playerRebornEvent;

    GameState gameState = GameState::Waiting;
    engine::Ref<PlayerController> playerController;
    engine::Vector3 checkPoint{0.0f};

    // The cached player if it still exists, else the first one in the scene.
    PlayerController* Player();

    void PlayGame();
    void GameOver();
    void FinishGame();
    void Continue();
    void SpawnPlayer();
    void SetCheckPoint(const engine::Vector3& pos) { checkPoint = pos; }

    // Raised when the run starts (the first tap) and once when the level ends (true when won).
    static engine::Event<>& LevelStarted();
    static engine::Event<bool>& LevelEnded();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    ENGINE_METHODS(GameManager, {"SpawnPlayer", &GameManager::SpawnPlayer})

private:
    void ReplaceScenePlayer();
    bool Ended() const { return gameState == GameState::GameOver || gameState == GameState::Finish; }
};
