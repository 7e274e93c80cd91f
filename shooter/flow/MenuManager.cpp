/*
 * Shows the level's panels and takes the player out of the level. GameManager calls Play, GameOver
 * and Finish, and the last two bring up their result panel after a delay. Restart and NextLevel go
 * through AfterInterstitial, which runs the actual step at once or after an ad, while Home leaves
 * directly. These exits share the leaving flag, so a second press cannot start another scene
 * change.
 */
#include "shooter/flow/MenuManager.h"

#include <string>

#include "city/core/GameData.h"
#include "city/core/GlobalEvent.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/flow/Show.h"
#include "shooter/player/PlayerController.h"

void MenuManager::Awake() {
    Instance = this;
}

void MenuManager::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void MenuManager::Start() {
    Show(uI, false);
    Show(gameOver, false);
    Show(LoadingUI, false);
    Show(beginText, true);
    if (engine::Time::timeScale == 0.0f) {
        engine::Time::timeScale = 1.0f;
    }
    // GameManager swaps the player in its Awake and keeps the position, so the start read here
    // holds for the character that plays.
    GameManager* game = GameManager::Instance.Get();
    if (PlayerController* player = game ? game->Player() : nullptr) {
        startPos = player->transform()->Position().x;
    }
    if (engine::GameObject* end = engine::GameObject::FindWithTag("Finish")) {
        finishPos = end->transform()->Position().x;
    } else {
        engine::Log::Error("NO FINISH POINT ON SCENE!");
    }
    const std::string title = GlobalValue::levelPlaying == GlobalValue::kFeatureTestLevel
                                  ? std::string("TEST ALL FEATURES")
                                  : ShooterScenes::LevelScene(GlobalValue::levelPlaying);
    for (const auto& label : txtLevels) {
        if (engine::ui::Text* t = label.Get()) {
            t->text = title;
        }
    }
    switches.Apply();
    // Restart and NextLevel do not raise endMiniGame, so a listener can get several starts before
    // the one end that Home sends.
    GlobalEvent::startMiniGame.Invoke();
}

float MenuManager::Progress(float playerX) const {
    // Equal ends, as when neither the player nor the finish was found, would mean a division by
    // zero.
    if (startPos == finishPos) {
        return 0.0f;
    }
    // With the start at 10 and the finish at 110, a player at 35 gives 0.25; one at 5 gives -0.05,
    // which becomes 0, and one at 120 gives 1.1, which becomes 1. A finish to the left of the
    // start works too, as both differences are then negative.
    const float v = (playerX - startPos) / (finishPos - startPos);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

void MenuManager::Update() {
    engine::ui::Slider* slider = progressSlider.Get();
    GameManager* game = GameManager::Instance.Get();
    PlayerController* player = game ? game->Player() : nullptr;
    if (slider && player) {
        slider->SetValueWithoutNotify(Progress(player->transform()->Position().x));
    }
}

void MenuManager::Play() {
    Show(uI, true);
    Show(beginText, false);
}

void MenuManager::GameOver() {
    // The name has to match the entry in ENGINE_METHODS, so renaming GameOverCo means changing
    // both.
    Invoke("GameOverCo", 1.0f);
}

void MenuManager::ShowNextButtons() const {
    // After a win this holds, because FinishGame has already unlocked the next level. After a loss
    // it depends on earlier progress: with 4 as the highest, losing level 3 shows the button and
    // losing level 4 hides it.
    const bool show = GlobalValue::levelPlaying < GlobalValue::LevelHighest();
    // After the last level (or the feature test) the button leads back to the level choice.
    const bool another = GlobalValue::levelPlaying >= 1 &&
                         engine::SceneRegistry::Exists(ShooterScenes::LevelScene(GlobalValue::levelPlaying + 1));
    for (const auto& b : butNext) {
        Show(b, show);
        engine::Transform* label = b ? b->transform()->Find("Text") : nullptr;
        if (auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr) {
            text->text = another ? "NEXT LEVEL" : "ALL LEVELS";
        }
    }
}

void MenuManager::GameOverCo() {
    ShowNextButtons();
    Show(uI, false);
    Show(gameOver, true);
}

void MenuManager::Finish() {
    Invoke("FinishCo", 2.0f);
}

void MenuManager::FinishCo() {
    ShowNextButtons();
    Show(uI, false);
    Show(finish, true);
}

// When showAds is true, a press asks for an ad and the flag turns false; the next press goes
// straight on and turns it true again. Without an ad service the flag still turns, so the presses
// keep their rhythm.
void MenuManager::AfterInterstitial(void (MenuManager::*then)()) {
    if (leaving) {
        return;
    }
    // The callback may arrive after this menu is destroyed. The Ref then gives null and only
    // showAds is updated, where a captured this would dangle.
    engine::Ref<MenuManager> self(this);
    if (!GameData::showAds) {
        GameData::showAds = true;
        (this->*then)();
        return;
    }
    Ads* ads = Ads::instance.Get();
    if (!ads) {
        static bool told = false;
        if (!told) {
            told = true;
            engine::Log::Warning("[Shooter]: no ad service is running; the level goes on without the ad");
        }
        GameData::showAds = false;
        (this->*then)();
        return;
    }
    leaving = true;  // until the ad's callback: the request is under way
    ads->ShowAdsInterstitial([self, then] {
        GameData::showAds = false;
        if (MenuManager* m = self.Get()) {
            // The wait for the ad is over; the step called next raises the flag again for the
            // scene change itself.
            m->leaving = false;
            (m->*then)();
        }
    });
}

void MenuManager::Restart() {
    engine::Log::Info(std::string("GameData.showAds: ") + (GameData::showAds ? "True" : "False"));
    AfterInterstitial(&MenuManager::StartRestart);
}

void MenuManager::StartRestart() {
    leaving = true;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) {
        return;
    }
    // A negative build index means the scene has no place in the build list, so it can only be
    // loaded by name.
    if (scene->BuildIndex() >= 0) {
        engine::SceneManager::LoadScene(scene->BuildIndex());
    } else {
        engine::SceneManager::LoadScene(scene->Name());
    }
}

void MenuManager::NextLevel() {
    AfterInterstitial(&MenuManager::StartNextLevel);
}

void MenuManager::StartNextLevel() {
    leaving = true;
    Show(LoadingUI, true);
    const std::string next = ShooterScenes::LevelScene(GlobalValue::levelPlaying + 1);
    // After the last level (or the feature test) there is no next one: back to the level choice.
    if (GlobalValue::levelPlaying < 1 || !engine::SceneRegistry::Exists(next)) {
        engine::SceneManager::LoadSceneAsync(ShooterScenes::kMenu);
        return;
    }
    GlobalValue::levelPlaying += 1;
    engine::SceneManager::LoadSceneAsync(next);
}

void MenuManager::Home() {
    if (leaving) {
        return;
    }
    leaving = true;
    GlobalValue::levelPlaying = GlobalValue::kFeatureTestLevel;
    Show(LoadingUI, true);
    engine::SceneManager::LoadSceneAsync(ShooterScenes::CityOrMenu());
    GlobalEvent::endMiniGame.Invoke();
}
