/*
 * Turns a saved story counter into the state of the home scene. Start reads the counter once and
 * sets up objects and pose from it. save and GirlYes raise it later and refresh currentXP, but do
 * not run Start's branches again.
 */
#include "city/story/GirlSaveSystem.h"

#include "city/core/CityPrefs.h"
#include "city/story/StoryCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

void GirlSaveSystem::Start() {
    currentXP = StoryCounter::Get();
    if (currentXP == 1 || engine::PlayerPrefs::HasKey(CityPrefs::Mission.name)) {
        Show(anjatelTrig, false);
        Show(miacnelTrig, true);
        Show(Zang, true);
        Show(But, false);
    }
    // Must come after the block above, since both can run: with a counter of 3 and the mission key
    // saved, anjatelTrig is first hidden and then shown again, while miacnelTrig and Zang stay on.
    if (currentXP >= 2) {
        Show(anjatelTrig, true);
        SitGirl(kStoolPosition, kStoolEuler);
    }
}

engine::Animator* GirlSaveSystem::GirlAnimator() const {
    engine::GameObject* girl = Girl.Get();
    return girl ? girl->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// Position and angles are local, so they hold relative to the girl's parent.
void GirlSaveSystem::SitGirl(const engine::Vector3& position, const engine::Vector3& euler) {
    engine::GameObject* girl = Girl.Get();
    if (!girl) return;
    girl->transform()->SetLocalPosition(position);
    girl->transform()->SetLocalEulerAngles(euler);
    if (engine::Animator* anim = GirlAnimator()) anim->Play(kSitState);
}

void GirlSaveSystem::save() { currentXP = StoryCounter::Add(1, "GirlSaveSystem.save"); }

void GirlSaveSystem::GirlYes() {
    currentXP = StoryCounter::Add(1, "GirlSaveSystem.GirlYes");
    if (engine::Animator* anim = GirlAnimator()) anim->SetBool(kWalkBool, true);
    // Leaves one second of the walk pose before GirlAtorinNstel moves her to the second stool.
    Invoke("GirlAtorinNstel", 1.0f);
}

void GirlSaveSystem::GirlAtorinNstel() {
    if (engine::Animator* cam = CamAnim.Get()) cam->Play(kCameraState);
    SitGirl(kSecondStoolPosition, kSecondStoolEuler);
}

void GirlSaveSystem::TimeLPause() {
    if (engine::PlayableDirector* timeline = TimeLine.Get()) timeline->Pause();
}

void GirlSaveSystem::TimeLPlay() {
    if (engine::PlayableDirector* timeline = TimeLine.Get()) timeline->Play();
}
