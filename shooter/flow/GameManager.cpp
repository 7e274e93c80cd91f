/*
 * Drives a level from the first tap to its ending. Awake sets up the level number, the clock and
 * the player; Update waits for a tap and calls PlayGame; GameOver or FinishGame then sets an end
 * state and tells the menu, the sounds and the listeners. gameState decides which of these steps
 * may run. Continue leads back to Waiting through a delayed SpawnPlayer, so another tap starts the
 * run again.
 */
#include "shooter/flow/GameManager.h"

#include <string>

#include "platform/app/Screen.h"
#include "platform/app/SleepTimeout.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/flow/CharacterHolder.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/MenuManager.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/PlayerController.h"

namespace {
// Seconds of game time per physics step: 0.02 makes 50 steps a second. Awake and GameOver both put
// it back.
constexpr float kNormalPhysicsStep = 0.02f;

// Looks for presses that begin in this frame, so a finger or button still held from the screen
// before does not start the level.
bool AnyTap() {
    if (engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
            return true;
        }
    }
    return false;
}
}  // namespace

// The event is made on first use and lives until the program ends, so a listener can subscribe
// before any GameManager exists, and the same event serves every level.
engine::Event<>& GameManager::LevelStarted() {
    static engine::Event<> started;
    return started;
}

engine::Event<bool>& GameManager::LevelEnded() {
    static engine::Event<bool> ended;
    return ended;
}

void GameManager::Awake() {
    Instance = this;
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    // The level's number comes from its own scene, so a level entered from the city's story or by
    // name counts as that level: winning it unlocks the next, and its title and next button agree.
    if (const engine::Scene* scene = gameObject()->GetScene()) {
        // When the scene's name gives no number, levelPlaying keeps the value it had before the
        // load.
        if (const auto number = ShooterScenes::LevelOf(scene->Name())) {
            GlobalValue::levelPlaying = *number;
        }
    }
    // A level restarted in the middle of an action segment starts at normal speed. An ad's freeze
    // (time scale 0) is the ad's to lift.
    if (engine::Time::timeScale != 0.0f) {
        engine::Time::timeScale = 1.0f;
    }
    engine::Time::fixedDeltaTime = kNormalPhysicsStep;
    ReplaceScenePlayer();
}

// Puts the picked character where the scene's own player stands, with the same rotation. With no
// holder, no pick or no placed player, the scene is left as it is.
void GameManager::ReplaceScenePlayer() {
    CharacterHolder* holder = CharacterHolder::Instance.Get();
    if (!holder) {
        // A holder in this same scene may not have run its Awake yet, which leaves Instance empty;
        // the search can still find it.
        holder = engine::FindObjectOfType<CharacterHolder>();
    }
    if (!holder) {
        return;  // the scene's own player plays
    }
    const engine::Template picked = holder->GetPickedCharacter();
    PlayerController* placed = Player();
    if (!picked || !placed) {
        return;
    }
    engine::Transform* at = placed->transform();
    const engine::Vector3 position = at->Position();
    const engine::Quaternion rotation = at->Rotation();
    // Off at once, so the placed player plays no frame beside its replacement.
    placed->gameObject()->SetActive(false);
    engine::Destroy(placed->gameObject());
    engine::GameObject* spawned = engine::Instantiate(picked, position, rotation);
    playerController = spawned ? spawned->GetComponentInChildren<PlayerController>() : nullptr;
    if (!playerController) {
        engine::Log::Error("[Shooter]: the picked character \"" + picked.name + "\" has no player");
    }
}

void GameManager::Start() {
    SoundManager::PlayGameMusic();
}

void GameManager::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

// A cached player counts only while its object is active, so one switched off for a replacement is
// dropped and the scene is searched again. The result can be null, and callers have to check it.
PlayerController* GameManager::Player() {
    if (PlayerController* p = playerController.Get(); p && p->gameObject()->ActiveInHierarchy()) {
        return p;
    }
    playerController = engine::FindObjectOfType<PlayerController>();
    return playerController.Get();
}

void GameManager::Update() {
    if (gameState == GameState::Waiting && AnyTap()) {
        PlayGame();
    }
}

void GameManager::PlayGame() {
    // Set first, so that the next Update does not start the run again. The listeners come last,
    // when the player and the menu have already started.
    gameState = GameState::Playing;
    if (PlayerController* p = Player()) {
        p->Play();
    }
    if (MenuManager* menu = MenuManager::Instance.Get()) {
        menu->Play();
    }
    if (const SoundManager* sounds = SoundManager::Instance.Get()) {
        SoundManager::PlaySfx(sounds->soundBeginGame);
    }
    engine::Trace::Event("levelStarted", {{"level", GlobalValue::levelPlaying}});
    LevelStarted().Invoke();
}

void GameManager::GameOver() {
    // A level ends once: a win stays a win whatever happens after it.
    if (Ended()) {
        return;
    }
    SoundManager::PauseMusic(true);
    engine::Time::timeScale = 1.0f;
    engine::Time::fixedDeltaTime = kNormalPhysicsStep;
    // Set before the player, the menu and the listeners are called, so that a GameOver or
    // FinishGame coming back from one of them is turned away by Ended.
    gameState = GameState::GameOver;
    if (PlayerController* p = Player()) {
        p->Gameover();
    }
    if (const SoundManager* sounds = SoundManager::Instance.Get()) {
        SoundManager::PlaySfx(sounds->soundGameover);
    }
    if (MenuManager* menu = MenuManager::Instance.Get()) {
        menu->GameOver();
    }
    engine::Trace::Event("levelLost", {{"level", GlobalValue::levelPlaying}});
    LevelEnded().Invoke(false);
}

void GameManager::FinishGame() {
    if (Ended()) {
        return;
    }
    gameState = GameState::Finish;
    const int highest = GlobalValue::LevelHighest();
    // Winning level 5 with 5 as the highest unlocks 6; winning level 3 again after that changes
    // nothing. This comes before the menu call and the trace, since the result panel and the event
    // both use the new value.
    if (GlobalValue::levelPlaying >= highest) {
        GlobalValue::SetLevelHighest(highest + 1);
    }
    if (MenuManager* menu = MenuManager::Instance.Get()) {
        menu->Finish();
    }
    if (const SoundManager* sounds = SoundManager::Instance.Get()) {
        SoundManager::PlaySfx(sounds->soundGamefinish);
    }
    engine::Trace::Event("levelWon", {{"level", GlobalValue::levelPlaying},
                                      {"levelHighest", GlobalValue::LevelHighest()}});
    LevelEnded().Invoke(true);
}

void GameManager::Continue() {
    playerRebornEvent.Invoke();
    SoundManager::PauseMusic(false);
    // Invoke finds the method by the name registered in ENGINE_METHODS, so the two strings have to
    // match. Listeners of playerRebornEvent have run by then, while the old player was still in
    // place.
    Invoke("SpawnPlayer", 0.1f);
}

// Replaces the player with the picked character at checkPoint, which is the origin until
// SetCheckPoint is called. Either way the state returns to Waiting; if it stayed at GameOver, no
// tap would start the run and Ended would block a later win.
void GameManager::SpawnPlayer() {
    CharacterHolder* holder = CharacterHolder::Instance.Get();
    const engine::Template picked = holder ? holder->GetPickedCharacter() : engine::Template{};
    if (!picked) {
        engine::Log::Warning("[Shooter]: no character to respawn; the level goes on with the one it has");
        gameState = GameState::Waiting;
        return;
    }
    if (PlayerController* old = Player()) {
        old->gameObject()->SetActive(false);
        engine::Destroy(old->gameObject());
    }
    engine::GameObject* spawned = engine::Instantiate(picked, checkPoint, engine::Quat::identity);
    playerController = spawned ? spawned->GetComponentInChildren<PlayerController>() : nullptr;
    gameState = GameState::Waiting;
}
