// The city's on-foot piece: the helicopter boarded near its pad and flown with the keys, its
// follow camera drawn over the street, the landing back on foot, and the pause menu's way back.
#include <gtest/gtest.h>

#include "city/onfoot/But.h"
#include "content/city/onfoot/CityOnFoot.h"
#include "content/city/onfoot/HelicopterBoarding.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "tests/city/onfoot/OnFootFixture.h"

using namespace engine;

namespace {

class CityOnFootTest : public OnFootFixture {
protected:
    content::onfoot::CityOnFoot Build() {
        Floor({0, -0.5f, 0}, {400, 1, 400});
        content::onfoot::CityOnFootSetup setup;
        setup.spawn = {0, 0, 0};
        setup.helipad = {0, 0, 12};
        return content::onfoot::BuildCityOnFoot(setup);
    }
};

TEST_F(CityOnFootTest, TheHelicopterIsBoardedNearItsPadFlownWithTheKeysAndLandedBackOnFoot) {
    auto city = Build();
    auto* board = FindObjectOfType<content::onfoot::HelicopterBoarding>();
    auto* control = city.helicopter->GetComponent<HelicopterControl>();
    Steps(10);
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(board->flyButton->ActiveSelf());  // 12 m away
    city.player->transform()->SetPosition({0, 0, 7});
    Steps(5);
    EXPECT_TRUE(board->flyButton->ActiveSelf());

    board->Board();
    Steps(2);
    EXPECT_TRUE(board->Flying());
    EXPECT_TRUE(control->Enabled());
    EXPECT_FALSE(city.player->ActiveSelf());
    GameObject* follow = board->followCamera.Get();
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->ActiveSelf());
    EXPECT_TRUE(board->landButton->ActiveSelf());  // still on the pad
    // What is drawn is the follow camera's view, not the walker's.
    RenderFrame frame;
    RenderCollector().Collect(frame);
    EXPECT_LT(Vec3::Distance(frame.cameraPosition, follow->transform()->Position()), 1e-3f);

    // Up and forward with the keys: the helicopter climbs away; LAND goes while it is high.
    Hold(KeyCode::Space);
    Hold(KeyCode::W);
    Steps(200);
    Release(KeyCode::Space);
    Release(KeyCode::W);
    const Vector3 high = city.helicopter->transform()->Position();
    EXPECT_GT(high.y, 8.0f);
    EXPECT_GT(Vec3::Distance(Vector3(high.x, 0, high.z), Vector3(0, 0, 12)), 5.0f);
    Steps(2);
    EXPECT_FALSE(board->landButton->ActiveSelf());
    board->Land();
    EXPECT_TRUE(board->Flying());  // not from up there

    // Down to the ground, then out beside it on foot.
    Hold(KeyCode::LeftShift);
    Steps(300);
    Release(KeyCode::LeftShift);
    Steps(2);
    ASSERT_TRUE(board->landButton->ActiveSelf());
    board->Land();
    Steps(2);
    EXPECT_FALSE(board->Flying());
    EXPECT_TRUE(city.player->ActiveSelf());
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(follow->ActiveSelf());
    const Vector3 out = city.player->transform()->Position();
    EXPECT_LT(Vec3::Distance(out, city.helicopter->transform()->Position()), 6.0f);
    EXPECT_NEAR(out.y, 0.0f, 0.3f);
}

TEST_F(CityOnFootTest, ThePauseMenuHidesTheHudAndContinueBringsItBackAtGameSpeed) {
    auto city = Build();
    Steps(2);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    auto* hub = FindObjectOfType<But>();
    GameObject* menu = hub->menuCanvas.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->ActiveSelf());
    GameObject::Find("Pause Button")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(city.hud->ActiveSelf());
    GameObject::Find("Slow Motion Button")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    GameObject::Find("Continue Button")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(city.hud->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(city.camera->GetComponent<Vignette>()->Enabled());
    Time::timeScale = 1.0f;
}

}  // namespace
