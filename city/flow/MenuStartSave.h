#pragma once
// The main menu's look and its intro: day and night on alternate visits (starting with day),
// the prologue and the new-game wait on the first visit, and straight to the panel afterwards.
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Light;
class MeshRenderer;
class PlayableDirector;
}  // namespace engine

class MenuStartSave : public engine::Component {
public:
    ENGINE_METHODS(MenuStartSave, {"func1", &MenuStartSave::func1}, {"BG_MusicPlay", &MenuStartSave::BG_MusicPlay})

    // The night sky's ambient light, alpha 0 as the menu has always set it.
    static inline const engine::Color kNightAmbient{137.0f / 255.0f, 145.0f / 255.0f, 221.0f / 255.0f, 0.0f};
    static constexpr float kTimelineSkip = 15.0f;  // seconds of the menu timeline a later visit skips

    // Editor.
    engine::Ref<engine::PlayableDirector> timeline;
    engine::Ref<engine::Animator> Anim;
    std::vector<engine::Ref<engine::MeshRenderer>> Shenqer;  // the buildings
    std::vector<engine::Ref<engine::MeshRenderer>> Palmeq;   // the palms
    engine::Ref<engine::Light> DirectionLight;
    engine::Ref<engine::AudioSource> BG_Music;
    engine::Ref<engine::GameObject> SunEffect;
    // Code.
    std::string keyName;
    engine::Ref<engine::GameObject> r;
    bool isDay = true;
    engine::MaterialPtr _materialOne;
    engine::MaterialPtr NightTextures;
    engine::MaterialPtr PalmMaterial;

    void Awake() override;
    void Start() override;
    void func1();
    void BG_MusicPlay();

private:
    void TurnToNight();
};
