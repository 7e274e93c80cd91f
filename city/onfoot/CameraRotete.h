#pragma once
// The player's home, scripted: volumes that set the girl's pose and start the rooms' sounds as the
// player walks in, the door that shows while someone stands at it, and the steps the home's
// buttons and animation events call (doors, sitting down and getting up with the camera closing
// in, the girl's call and the dog). Several instances, each told what it does by trgNumber.
#include <set>
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class CameraRotete : public engine::Component {
public:
    // The rooms' named sound objects.
    static constexpr const char* kOpenDoorSound = "OpenDoor";
    static constexpr const char* kParSound = "Par";
    static constexpr const char* kNstelSound = "NstelTrig";
    static constexpr const char* kTriggaxjik = "Triggaxjik";
    static constexpr const char* kTriggaxjik1 = "Triggaxjik1";
    static constexpr const char* kDogTrigger = "DogTrigger";

    engine::Ref<engine::GameObject> MyPivot;   // the girl
    engine::Ref<engine::GameObject> MyPivot2;  // the camera rig
    engine::Ref<engine::GameObject> Door;
    engine::Ref<engine::GameObject> Mard;  // the player figure
    int trgNumber = 0;
    engine::Ref<engine::GameObject> GirlButtonCul;

    engine::Ref<engine::Animator> animPivot, animPivot2;
    bool state = true;
    bool GirlCall = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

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

    ENGINE_METHODS(CameraRotete, {"func3", &CameraRotete::func3}, {"func4", &CameraRotete::func4},
                   {"func5", &CameraRotete::func5}, {"func6", &CameraRotete::func6}, {"func7", &CameraRotete::func7},
                   {"func8", &CameraRotete::func8}, {"func9", &CameraRotete::func9},
                   {"func10", &CameraRotete::func10}, {"func11", &CameraRotete::func11},
                   {"func12", &CameraRotete::func12}, {"func13", &CameraRotete::func13},
                   {"func14", &CameraRotete::func14})

    // The sound object of that name, or null with one log line per missing name.
    static engine::AudioSource* NamedSound(const char* name);
    // Forgets which missing names were logged (a new run, a test).
    static void ResetMissingSounds();

private:
    void PlayGirl(const char* state);
    void PlayToggle(const char* whenTrue, const char* whenFalse);
    void SetCameraOffset(float height);
    void Show(const engine::Ref<engine::GameObject>& object, bool on);

    static std::set<std::string>& MissingSounds();
};
