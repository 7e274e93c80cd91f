#pragma once
// The story in the city. When the city starts it reads "currentXP": at 2 the phone rings 6 s
// later (Diana's call); at 3 the mission button shows and the doctor calls 5 s later. Its
// operations point the waypoint at the story's places and raise the counter, and its own volume
// (the desert) fades the screen and, 2 s later, raises the counter by 2 and opens the shooting
// level "Level 1".
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
class AudioSource;
class WaypointMarkerHud;
}  // namespace engine

class Mission2 : public engine::Component {
public:
    static constexpr const char* kFadeState = "Mtecucich 1";
    static constexpr const char* kShooterLevel = "Level 1";
    static constexpr const char* kEveningScene = "HomeScene";
    static constexpr float kCallDelay = 6.0f;
    static constexpr float kDoctorCallDelay = 5.0f;
    static constexpr float kStartDelay = 2.0f;

    engine::Ref<engine::WaypointMarkerHud> manager;
    engine::Ref<engine::Animator> mutbac;  // the fade; may be empty
    engine::Ref<engine::GameObject> Zang, Zang2;
    engine::TransformRef Hud_Target;
    engine::Ref<engine::AudioSource> ZangAudio;
    engine::Ref<engine::GameObject> Mission_Button;

    int currentXP = 0;

    ENGINE_METHODS(Mission2, {"Call", &Mission2::Call}, {"Call_Doctor", &Mission2::Call_Doctor},
                   {"MissionStar", &Mission2::MissionStar})

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void Call();
    void Call_Doctor();
    void Mission2_func();
    void Mission3_func();
    void MissionStar();
    void Missions();

    // True from the player's entry until the level opens.
    bool Starting() const { return starting; }

private:
    void Ring(engine::GameObject* phone, const char* who);
    bool starting = false;
};
