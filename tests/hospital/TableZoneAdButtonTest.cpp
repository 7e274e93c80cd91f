// The table areas' ad button: its fades, and a button shown again while its hide fade still runs.
#include <gtest/gtest.h>

#include <functional>

#include "hospital/core/tables/TableZoneAdButtonBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace Tarvel;
using engine::GameObject;

class TableZoneAdButtonTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    void SetUp() override {
        engine::Time::Reset();
        area = GameObject::Create("Area")->AddComponent<TableZoneBehaviour>();
        area->priceAmount = 40;
        GameObject* go = GameObject::Create("Ad Button");
        group = go->AddComponent<engine::ui::CanvasGroup>();
        button = go->AddComponent<TableZoneAdButtonBehaviour>();
        button->canvasGroup = group;
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.Frame(kFrame);
    }
    engine::World world;
    TableZoneBehaviour* area = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    TableZoneAdButtonBehaviour* button = nullptr;
};

}  // namespace

// Hidden at first; an ad trigger's request shows it above its area, fading in; leaving fades it out
// and switches it off.
TEST_F(TableZoneAdButtonTest, ShownForATriggerAndSwitchedOffAfterTheHideFade) {
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
    EXPECT_FALSE(button->IsActive());
    PurchaseAreaAdTrigger::OnAdButtonRequested()(area);
    EXPECT_TRUE(button->gameObject()->ActiveSelf());
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(button->PurchaseObject(), area);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    PurchaseAreaAdTrigger::OnAdButtonRequested()(nullptr);
    EXPECT_FALSE(button->IsActive());
    EXPECT_TRUE(button->gameObject()->ActiveSelf());  // still fading
    Seconds(0.3f);
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

// Shown again halfway through its hide fade (the player stepped back in, or Show was called): the
// fade that would switch it off is stopped, and the button stays and becomes opaque.
TEST_F(TableZoneAdButtonTest, ShownAgainDuringTheHideFadeStaysVisible) {
    struct Case {
        const char* name;
        std::function<void(TableZoneAdButtonBehaviour*, TableZoneBehaviour*)> showAgain;
    };
    const Case cases[] = {
        {"trigger entered again", [](auto*, auto* a) { PurchaseAreaAdTrigger::OnAdButtonRequested()(a); }},
        {"Show", [](auto* b, auto*) { b->Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Initialise(area);
        Seconds(0.4f);
        button->Hide();
        Seconds(0.1f);
        ASSERT_TRUE(button->gameObject()->ActiveSelf());
        ASSERT_LT(group->alpha, 1.0f);
        c.showAgain(button, area);
        Seconds(0.5f);
        EXPECT_TRUE(button->IsActive());
        EXPECT_TRUE(button->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        button->Hide();
        Seconds(0.3f);
        ASSERT_FALSE(button->gameObject()->ActiveSelf());
    }
}
