#pragma once
// The level's HUD and result panels: the tap-to-start prompt, the progress bar to the finish,
// the game-over and level-complete panels with their restart, next-level and home buttons (the
// restart and next-level buttons take turns asking for an interstitial ad), and the sound switches.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "shooter/flow/SoundSwitches.h"

namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MenuManager : public engine::Component {
public:
    static inline engine::Ref<MenuManager> Instance;

    engine::Ref<engine::GameObject> uI;
    engine::Ref<engine::GameObject> gameOver;
    engine::Ref<engine::GameObject> finish;
    engine::Ref<engine::GameObject> LoadingUI;
    std::vector<engine::Ref<engine::ui::Text>> txtLevels;
    std::vector<engine::Ref<engine::GameObject>> butNext;
    engine::Ref<engine::GameObject> beginText;
    engine::Ref<engine::ui::Slider> progressSlider;
    SoundSwitches switches;

    float startPos = 0.0f;
    float finishPos = 0.0f;

    void Play();
    void GameOver();
    void GameOverCo();
    void Finish();
    void FinishCo();
    void Restart();
    void StartRestart();
    void NextLevel();
    void StartNextLevel();
    void Home();
    void TurnSound() { switches.TurnSound(); }
    void TurnMusic() { switches.TurnMusic(); }

    // The progress bar's value for the player at x: 0 at the start, 1 at the finish.
    float Progress(float playerX) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    ENGINE_METHODS(MenuManager, {"GameOverCo", &MenuManager::GameOverCo}, {"FinishCo", &MenuManager::FinishCo})

private:
    // Restart and next level share one alternating flag: every second press asks for an ad first.
    void AfterInterstitial(void (MenuManager::*then)());
    void ShowNextButtons() const;
    bool leaving = false;  // a scene change is under way: further presses do nothing
};
