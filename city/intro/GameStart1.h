#pragma once
// The story intro in "Startgame", as a chain of steps run by name after fixed delays or called by
// the scene's buttons, animation events and volumes: sitting on the boat, the start button and the
// countdown, jumping into the sea and swimming, the helicopter set piece, rowing against the gauge
// (NavjiSlider), the end and the way on to the menu. One instance with trgNumber 0 runs the story;
// the volumes are instances with trgNumber 1 (the jump), 2 (the water) and 3 (the set piece), and
// hand what they start to it.
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class BoxCollider;
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

class GameStart1 : public engine::Component {
public:
    static constexpr float kStartingTime = 100.0f;
    static constexpr float kSwimHeight = 1.2f;
    static constexpr const char* kGirlJump = "Arm_Cat|Jump";

    // Editor.
    engine::Ref<engine::GameObject> ui, MyPivot, MardCam, Button, Box, Mard, Water, Girl;
    engine::Ref<engine::AudioSource> AudioJlmp;
    engine::Ref<engine::GameObject> Buttonskizb, WaterEffect, ActionMusic, GirlPrkvox;
    engine::Ref<engine::Animator> mutbaceffect, BlurEffect;
    engine::Ref<engine::GameObject> Text2, Text3, Punkt2, Target, Gotostreet, MissionFailed, CineCam;
    engine::Ref<engine::BoxCollider> boxCol;
    engine::Ref<engine::GameObject> timeText;
    int trgNumber = 0;

    // Code.
    engine::Ref<engine::GameObject> Drone, DroneTarget, AnimGo;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::Animator> animPivot;
    float currntTime = kStartingTime;
    float StartingTime = kStartingTime;

    // The instance that runs the story (trgNumber 0), or null.
    static GameStart1* Story();
    // The last step run, for the state.
    const std::string& LastStep() const { return lastStep; }
    bool Failed() const { return failed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void func1();
    void func2();
    void func3();
    void func4();
    void func5();
    void func6();
    void func7();
    void func8();
    void func9();
    void func10();
    void func11();
    void func12();
    void func13();
    void func14();
    void func15();
    void func16();
    void func17();
    void func18();
    void SaveNextScene();

    ENGINE_METHODS(GameStart1, {"func1", &GameStart1::func1}, {"func2", &GameStart1::func2},
                   {"func3", &GameStart1::func3}, {"func4", &GameStart1::func4}, {"func5", &GameStart1::func5},
                   {"func6", &GameStart1::func6}, {"func7", &GameStart1::func7}, {"func8", &GameStart1::func8},
                   {"func9", &GameStart1::func9}, {"func10", &GameStart1::func10},
                   {"func11", &GameStart1::func11}, {"func12", &GameStart1::func12},
                   {"func13", &GameStart1::func13}, {"func14", &GameStart1::func14},
                   {"func15", &GameStart1::func15}, {"func16", &GameStart1::func16},
                   {"func17", &GameStart1::func17}, {"func18", &GameStart1::func18},
                   {"SaveNextScene", &GameStart1::SaveNextScene})

private:
    void Step(const char* name) { lastStep = name; }
    void HoldDrone();
    engine::Animator* CameraAnimator() const;
    void SetCameraOrbit(bool on);
    void SetCameraVignette(bool on);

    std::string lastStep;
    bool failed = false;
};
