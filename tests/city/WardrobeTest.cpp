/*
 * Drives a Saver and a WalletView inside a real World, with PlayerPrefs as the store that both
 * sides share. Each wardrobe test builds its screen with MakeWardrobe and runs one frame, so that
 * the saver has started before toggles or buttons are used. Saved choices and the balance are
 * therefore written ahead of that first frame. The checks then read toggles, the camera's animator
 * state, the displays' Bool, the stored numbers or the label's text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/Saver.h"
#include "city/WalletView.h"
#include "city/core/Wallet.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/city/core/TempDataDir.h"

using namespace engine;

namespace {

class WardrobeTest : public ::testing::Test {
protected:
    // A wardrobe screen: sixteen toggles (all off), a camera and four displays with animators.
    Saver* MakeWardrobe() {
        // The camera and the four displays share this controller, so it carries both the camera's
        // states and the Bool "True" that is read back from the displays.
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("True", AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base");
        controller->AddState(0, "Idle", 1.0f, true);
        for (const char* s : {"CamerAnim1", "CamerAnim2", "CamerAnim3", "CamerAnim4"}) {
            controller->AddState(0, s, 1.0f, false);
            controller->AddState(0, std::string(s) + " 0", 1.0f, false);
        }
        GameObject* cam = GameObject::Create("Camera");
        // No line here assigns maincamera; the saver has to find this camera itself during the
        // first frame.
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Animator>();
        camera->SetController(controller);
        auto* saver = GameObject::Create("Wardrobe")->AddComponent<Saver>();
        for (std::size_t i = 0; i < 16; ++i) {
            auto* t = GameObject::Create("shlv" + std::to_string(i + 1))->AddComponent<ui::Toggle>();
            t->SetIsOnWithoutNotify(false);
            saver->shlv[i] = t;
        }
        // Pointers to the saver's own Ref fields, so that the loop below fills the fields and not
        // copies of them.
        Ref<Animator>* displays[] = {&saver->Cloths, &saver->Cloths1, &saver->Cloths2, &saver->Cloths3};
        for (int i = 0; i < 4; ++i) {
            auto* a = GameObject::Create("Cloths" + std::to_string(i))->AddComponent<Animator>();
            a->SetController(controller);
            *displays[i] = a;
        }
        return saver;
    }
    // Toggles are numbered from 1 and slots from 0: number 16 reads shlv[15].
    bool On(Saver* s, int number) { return s->shlv[static_cast<std::size_t>(number - 1)]->isOn(); }

    TempDataDir data;
    World world;
    Animator* camera = nullptr;
};

}  // namespace

TEST_F(WardrobeTest, StartTurnsOnTheSavedChoiceOfEachGroup) {
    PlayerPrefs::SetInt("Mard", 3);
    PlayerPrefs::SetInt("Mard1", 2);  // not a number of its group: nothing turns on
    // Stored numbers count across the whole screen, not within a group, so 16 means shlv16.
    PlayerPrefs::SetInt("Mard3", 16);
    Saver* s = MakeWardrobe();
    world.Frame(0.1f);
    EXPECT_EQ(s->maincamera.Get(), camera);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(On(s, n), n == 3 || n == 16) << "shlv" << n;
    }
}

TEST_F(WardrobeTest, TheLastToggleOnInAGroupIsStored) {
    Saver* s = MakeWardrobe();
    world.Frame(0.1f);
    s->shlv[5]->SetIsOn(true);  // shlv6
    s->shlv[7]->SetIsOn(true);  // shlv8
    s->ActiveToggle1();
    EXPECT_EQ(PlayerPrefs::GetInt("Mard1", 0), 8);
    EXPECT_EQ(s->saveValue1, 8);
    s->ActiveToggle();  // nothing on in the first group: nothing stored
    EXPECT_FALSE(PlayerPrefs::HasKey("Mard"));
}

TEST_F(WardrobeTest, DisplayButtonsSwingTheCameraThereAndBack) {
    Saver* s = MakeWardrobe();
    world.Frame(0.1f);
    // Presses alternate between shown and hidden whichever button is used: the third press is
    // TrueButton2's first and shows, the fourth is TrueButton1's first and hides. The " 0" state
    // has no fixed meaning: it goes with showing for TrueButton but with hiding for TrueButton3.
    struct Press {
        void (Saver::*button)();
        Ref<Animator> Saver::*display;
        const char* state;
        bool shown;
    };
    // The four buttons share one flag, which flips at every press.
    for (const Press& p : {Press{&Saver::TrueButton, &Saver::Cloths, "CamerAnim2 0", true},
                           Press{&Saver::TrueButton, &Saver::Cloths, "CamerAnim2", false},
                           Press{&Saver::TrueButton2, &Saver::Cloths2, "CamerAnim3", true},
                           Press{&Saver::TrueButton1, &Saver::Cloths1, "CamerAnim1", false},
                           Press{&Saver::TrueButton3, &Saver::Cloths3, "CamerAnim4", true},
                           Press{&Saver::TrueButton3, &Saver::Cloths3, "CamerAnim4 0", false}}) {
        (s->*p.button)();
        world.Frame(0.05f);
        EXPECT_TRUE(camera->GetCurrentAnimatorStateInfo(0).IsName(p.state)) << p.state;
        EXPECT_EQ((s->*p.display)->GetBool("True"), p.shown) << p.state;
    }
}

TEST_F(WardrobeTest, WalletViewShowsTheBalanceWhileEnabled) {
    PlayerPrefs::SetInt("player_money", 1250);
    GameObject* go = GameObject::Create("Coins");
    auto* text = go->AddComponent<ui::Text>();
    auto* view = go->AddComponent<WalletView>();
    view->cointText = text;
    world.Frame(0.1f);
    EXPECT_EQ(text->text, "1250");
    Wallet::AddCoint(5);
    // No frame runs between the change and this check, so the view must update during AddCoint
    // itself.
    EXPECT_EQ(text->text, "1255");
    view->SetEnabled(false);
    Wallet::SpendCoint(1000);
    EXPECT_EQ(text->text, "1255");
    view->SetEnabled(true);  // what changed while it was off shows as soon as it is on again
    // 1255 - 1000 = 255, again without a frame in between.
    EXPECT_EQ(text->text, "255");
    Wallet::AddCoint(5);
    EXPECT_EQ(text->text, "260");
}
