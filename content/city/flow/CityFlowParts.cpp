/*
 * Builds the flow objects of a city scene in code: one object carrying the flow components, one
 * canvas with the HUD, the intro and the promotion prompt, and a door with a trigger for each
 * entrance. BuildCityFlowParts is the entry point, and EntranceDoors prepares the door list a
 * caller can pass to it. The parts are joined by pointers handed over at build time: a trigger's
 * component receives its prompt or its destination here, and CityStart receives the intro.
 */
#include "content/city/flow/CityFlowParts.h"

#include "city/WalletView.h"
#include "city/flow/AsyncLoad.h"
#include "city/flow/CityStart.h"
#include "city/flow/Disable.h"
#include "city/flow/StartGame.h"
#include "city/flow/StartVideo.h"
#include "platform/resources/Resources.h"
#include "city/flow/lvl2.h"
#include "content/city/flow/FlowKit.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "services/AdsReward.h"
#include "services/AdsTimer.h"
#include "services/Cat_AD.h"

namespace content::flow {

using namespace engine;

// The same yaw goes to all four doors and city stays 0. The list is returned by value, so a caller
// can change a door's yaw or city before passing it on.
std::vector<CityDoor> EntranceDoors(const Vector3& parfume, const Vector3& pub, const Vector3& gym, const Vector3& club,
                                    float yaw) {
    return {{"Depi Parfume Shop", 0, parfume, yaw, "PARFUME", 0xE86FA8},
            {"Depi Pub", 0, pub, yaw, "PUB", 0xC9822E},
            {"Depi Gymn", 0, gym, yaw, "GYM", 0xE2504A},
            {"DepiClub2", 0, club, yaw, "CLUB", 0xB04CFF}};
}

namespace {

// Parts are placed relative to the door's foot with the front towards local -z, so yaw turns them
// together. The door is 2.4 high and centred at 1.2, which puts its bottom edge on the pavement.
void Entrance(const CityDoor& d) {
    GameObject* door = GameObject::Create("Entrance " + d.level);
    door->transform()->SetPosition(d.at);
    door->transform()->SetEulerAngles({0, d.yaw, 0});
    Transform* t = door->transform();
    Box(t, "Door", {0, 1.2f, 0.1f}, {1.8f, 2.4f, 0.15f}, 0x6FA8DC);
    Box(t, "Door Frame", {0, 2.55f, 0.1f}, {2.2f, 0.3f, 0.2f}, d.color);
    Box(t, "Mat", {0, 0.02f, -0.9f}, {2.0f, 0.04f, 1.4f}, d.color);
    WallSign(t, d.sign, {0, 3.2f, 0.0f}, 2.6f, d.color);
    // The volume on the mat: walking onto it goes in.
    auto* entrance = TriggerVolume(t, "Entrance Trigger", {0, 1.0f, -0.9f}, {2.0f, 2.0f, 1.4f})->AddComponent<lvl2>();
    entrance->level = d.level;
    entrance->city = d.city;
}

void CrossPromotion(const Vector3& at, GameObject* canvas) {
    GameObject* prompt = ui::UIBuilder::CreateObject(canvas, "Cat Hospital Prompt");
    ui::UIBuilder::Place(prompt, {0.5f, 0.5f}, {0, 160}, {560, 120});
    ui::Image* card = ui::UIBuilder::CreateImage(prompt, "Card", Hex(0xFFFFFF, 0.92f));
    card->cornerRadius = 30.0f;
    ui::RectOf(card->gameObject())->Stretch();
    Label(prompt, "Prompt Text", "Love cats? Play our cat hospital!", 26, {0.5f, 0.5f}, {0, 22}, {540, 40}, 0x2E3A4C, true);
    // With no parent, the volume keeps to world axes and ignores the way the hospital faces: it
    // spans z from 4.5 to 1.5 below the anchor's.
    auto* ad = TriggerVolume(nullptr, "Cat Hospital Promotion", at + Vector3(0, 1.0f, -3.0f), {6.0f, 2.0f, 3.0f})->AddComponent<Cat_AD>();
    ad->ad = prompt;
    Ref<Cat_AD> ref(ad);
    RoundButton(prompt, "CatHospitalButton", "GET IT", {0.5f, 0.5f}, {0, -28}, {200, 50}, 0xFF8FB1, [ref] {
        if (Cat_AD* c = ref.Get()) c->CatHospital();
    });
    prompt->SetActive(false);
}

void Hud(GameObject* canvas) {
    WalletLabel(canvas);
    auto* reward = canvas->AddComponent<AdsReward>();
    Ref<AdsReward> ref(reward);
    // The "+300" is only a caption. No amount is passed to AdsReward, so changing one leaves the
    // other as it was.
    RoundButton(canvas, "MoneyButton", "+300", {0, 1}, {90, -125}, {120, 56}, 0xFFB347, [ref] {
        if (AdsReward* r = ref.Get()) r->ShowAds();
    });
}

// "Welcome to Sorvik" over the street on the first visit, for a few seconds.
GameObject* CityIntro(GameObject* canvas) {
    GameObject* intro = ui::UIBuilder::CreateObject(canvas, "City Start Timeline");
    ui::RectOf(intro)->Stretch();
    ui::Image* band = ui::UIBuilder::CreateImage(intro, "Band", Hex(0x000000, 0.35f));
    band->raycastTarget = false;
    ui::UIBuilder::Place(band->gameObject(), {0.5f, 0.5f}, {0, 120}, {1280, 120});
    Label(intro, "Welcome", "Welcome to Sorvik", 60, {0.5f, 0.5f}, {0, 120}, {1200, 90}, 0xFFFFFF, true);
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->duration = 6.0;
    Ref<GameObject> self(intro);
    // The signal sits exactly at the timeline's duration, so change both numbers together. The
    // callback holds a Ref and checks it, since the intro may be gone by then.
    timeline->AddSignal(6.0, "hide", [self] {
        if (GameObject* go = self.Get()) go->SetActive(false);
    });
    intro->AddComponent<PlayableDirector>()->playableAsset = timeline;
    // While it plays the game panel steps aside.
    intro->AddComponent<StartVideo>();
    // It is handed over inactive; CityStart gets the pointer, and nothing here switches it on.
    intro->SetActive(false);
    return intro;
}

}  // namespace

// Call it once per scene, since each call creates a new set of objects without looking for earlier
// ones. An empty door list just gives no entrances.
void BuildCityFlowParts(const CityFlowAnchors& anchors) {
    GameObject* flow = GameObject::Create("City Flow");
    flow->AddComponent<Disable>();
    flow->AddComponent<StartGame>();
    flow->AddComponent<AdsTimer>();
    BuildFade();
    GameObject* canvas = ScreenCanvas("City Flow Canvas", 5);
    Hud(canvas);
    flow->AddComponent<CityStart>()->CityStartTimeLine = CityIntro(canvas);
    CrossPromotion(anchors.hospitalDoor, canvas);
    // The trees and rocks come in after the start, where the city has them as resources.
    if (Resources::Exists("TreeGroup") && Resources::Exists("RockGroup")) flow->AddComponent<AsyncLoad>();
    for (const CityDoor& d : anchors.doors) Entrance(d);
}

}  // namespace content::flow
