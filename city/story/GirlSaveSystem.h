#pragma once
// The story at home. When the home starts it reads "currentXP": at 1 the phone rings (the call's
// volume and the phone show, the button goes); from 2 on Diana sits on her stool. The home's
// buttons and timeline signals raise the counter (save, GirlYes) and move Diana to the other stool.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class PlayableDirector;
}  // namespace engine

class GirlSaveSystem : public engine::Component {
public:
    static constexpr const char* kSitState = "SitStoolLoop";
    static constexpr const char* kCameraState = "TunCamAnim2";
    static constexpr const char* kWalkBool = "walk";
    static inline const engine::Vector3 kStoolPosition{-2.033f, -1.057f, -7.284f};
    static inline const engine::Vector3 kStoolEuler{-0.635f, 27.403f, -0.151f};
    static inline const engine::Vector3 kSecondStoolPosition{10.011f, -1.25f, -5.464f};
    static inline const engine::Vector3 kSecondStoolEuler{-0.652f, 12.309f, 0.019f};

    engine::Ref<engine::GameObject> anjatelTrig, miacnelTrig, Zang, Girl;
    engine::Ref<engine::PlayableDirector> TimeLine;
    engine::Ref<engine::Animator> CamAnim;
    engine::Ref<engine::GameObject> But;

    int currentXP = 0;

    ENGINE_METHODS(GirlSaveSystem, {"GirlAtorinNstel", &GirlSaveSystem::GirlAtorinNstel})

    void Start() override;

    void save();
    void GirlYes();
    void GirlAtorinNstel();
    void TimeLPause();
    void TimeLPlay();

private:
    void SitGirl(const engine::Vector3& position, const engine::Vector3& euler);
    engine::Animator* GirlAnimator() const;
};
