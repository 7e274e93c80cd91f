// Building entrances: from the city they keep the return point (in the file too) and lead on after
// the fade; from elsewhere they only lead on; a dropped interstitial does not strand the player;
// the hospital's exit comes back to the city's hospital door.
#include <gtest/gtest.h>

#include "city/core/CityPrefs.h"
#include "city/core/PlayerData.h"
#include "city/flow/AdditiveLoad.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "city/flow/lvl2.h"
#include "content/city/flow/FlowKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/AdSdk.h"
#include "services/Ads.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

// A walker: a kinematic body with a ball, tagged as the city's player.
GameObject* Walker(const char* tag, const Vector3& at) {
    GameObject* p = GameObject::Create("Walker");
    p->SetTag(tag);
    p->transform()->SetPosition(at);
    p->AddComponent<SphereCollider>()->radius = 0.4f;
    p->AddComponent<Rigidbody>()->isKinematic = true;
    return p;
}

GameObject* Volume(const char* name, const Vector3& at) {
    GameObject* v = GameObject::Create(name);
    v->transform()->SetPosition(at);
    auto* box = v->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    return v;
}

// A street with the player standing away from an entrance to `level`.
void Street(const std::string& level) {
    content::flow::BuildFade();
    GameObject* player = Walker("dambul", {0, 1, -10});
    player->transform()->SetEulerAngles({0, -90, 0});
    Volume("Door", {0, 1, 0})->AddComponent<lvl2>()->level = level;
}

class EntranceTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        SceneRegistry::Register("City", [](Scene&) { Street("Depi Pub"); });
        SceneRegistry::Register("Home", [](Scene&) { Street("Depi Pub"); });
    }
    static void WalkIn() { GameObject::FindWithTag("dambul")->transform()->SetPosition({0, 1, 0}); }
    static bool Fading() {
        return GameObject::FindWithTag("Mtecucich")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            lvl2::kFadeState);
    }
};

TEST_F(EntranceTest, FromTheCityTheReturnPointIsKeptThenTheFadeLeadsOn) {
    Enter("City");
    GameObject::FindWithTag("dambul")->transform()->SetPosition({0.5f, 1, 0});  // inside, off centre
    Run(0.1f);
    EXPECT_TRUE(Fading());
    EXPECT_TRUE(save->saved);
    EXPECT_EQ(save->level, "Depi Pub");
    EXPECT_EQ(save->pos, Vector3(0.5f, 1, 5));  // the pub's door keeps z + 5
    EXPECT_NEAR(save->rot.y, 270.0f, 1e-3f);  // brought into 0..360
    PlayerData file;
    std::string error;
    ASSERT_EQ(PlayerData::ReadFile(SaveSystem::FilePath(), file, error), PlayerData::ReadResult::Read) << error;
    EXPECT_TRUE(file.hasPoint);
    EXPECT_EQ(file.pos, save->pos);
    EXPECT_EQ(file.level, "Depi Pub");
    Run(1.7f);
    EXPECT_EQ(Active(), "City");  // the fade takes 2 s
    Run(0.4f);
    EXPECT_EQ(Active(), "Pub");   // through its hub
}

TEST_F(EntranceTest, FromAnotherSceneTheReturnPointIsLeftAlone) {
    save->setPos({7, 21, 7});
    const Vector3 kept = save->pos;
    Enter("Home");
    WalkIn();
    Run(0.1f);
    EXPECT_TRUE(Fading());
    EXPECT_EQ(save->pos, kept);
    EXPECT_EQ(save->level, "");
    Run(2.5f);
    EXPECT_NE(Active(), "Home");
}

TEST_F(EntranceTest, AnEntranceWhoseAdIsDroppedStillLeadsOnOnceTheAdCloses) {
    AdSdk& sdk = world.Get<AdSdk>();
    sdk.settings = AdSdkSettings{};
    sdk.settings.loadDelay = 0.5f;
    sdk.settings.closeButtonDelay = 0.5f;
    sdk.settings.interstitialLength = 1.0f;
    auto* adsObject = GameObject::Create("Ads");
    DontDestroyOnLoad(adsObject);
    adsObject->AddComponent<Ads>();
    Enter("City", 1.0f);  // the ads have loaded
    // The periodic interstitial is on screen when the player walks in.
    Ads::instance.Get()->ShowAdsInterstitial([] {});
    Run(1.0f);
    ASSERT_EQ(Time::timeScale, 0.0f);
    WalkIn();
    Run(3.0f);
    EXPECT_EQ(Active(), "City");  // the game stands still under the ad
    for (int i = 0; i < 200 && !sdk.CloseButtonVisible(); ++i) world.Frame(kStep);
    ASSERT_TRUE(sdk.PressClose());
    Run(2.5f);
    EXPECT_NE(Active(), "City");
}

TEST_F(EntranceTest, TheHospitalsExitComesBackToTheCitysHospitalDoorOnce) {
    SceneRegistry::Register("Hospital", [](Scene&) {
        content::flow::BuildFade();
        GameObject::Create("Exit")->AddComponent<lvl2>();
    });
    SceneRegistry::Register("City", [](Scene&) {
        GameObject* hospital = GameObject::Create("Hospital");
        hospital->SetTag("Hospital");
        auto* timeline = hospital->AddComponent<PlayableDirector>();
        timeline->SetEnabled(false);
        Walker("dambul", {0, 0, 0})->AddComponent<ThirdPersonCharacter>();
    });
    Enter("Hospital");
    FindObjectOfType<lvl2>()->Reload();
    Run(1.9f);
    EXPECT_FALSE(PlayerPrefs::HasKey(CityPrefs::ShowHospitalAnimation.name));  // still fading
    Run(0.15f);
    EXPECT_EQ(PlayerPrefs::GetString(CityPrefs::ShowHospitalAnimation.name), "true");
    // Nothing recorded a destination before, so the fixed point takes the plain rule's x - 5.
    EXPECT_EQ(save->pos, Vector3(1111, 21, 985));
    EXPECT_TRUE(save->saved);
    Run(1.0f);
    EXPECT_EQ(Active(), "City");
    EXPECT_EQ(GameObject::FindWithTag("dambul")->transform()->Position(), Vector3(1111, 21, 985));
    EXPECT_TRUE(GameObject::FindWithTag("Hospital")->GetComponent<PlayableDirector>()->Enabled());
    EXPECT_EQ(PlayerPrefs::GetString(CityPrefs::ShowHospitalAnimation.name), "false");
}

TEST_F(FlowFixture, AdditiveLoadAddsItsSceneOncePerSceneLifetime) {
    SceneRegistry::Register("Street", [](Scene&) {
        Walker("Player", {0, 1, -10});
        Volume("Gate", {0, 1, 0})->AddComponent<AdditiveLoad>()->level = "Piece";
    });
    SceneRegistry::Register("Piece", [](Scene&) { GameObject::Create("Block"); });
    int additive = 0;
    auto token = SceneManager::SceneLoaded().Add([&](Scene*, LoadSceneMode mode) { additive += mode == LoadSceneMode::Additive; });
    for (int lifetime = 1; lifetime <= 2; ++lifetime) {
        Enter("Street");
        Transform* walker = GameObject::FindWithTag("Player")->transform();
        for (float z : {0.0f, -10.0f, 0.0f, -10.0f, 0.0f}) {
            walker->SetPosition({0, 1, z});
            Run(0.3f);
        }
        EXPECT_EQ(additive, lifetime);
        EXPECT_NE(GameObject::Find("Block"), nullptr);
    }
    SceneManager::SceneLoaded().Remove(token);
}

}  // namespace
