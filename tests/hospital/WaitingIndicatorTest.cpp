#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/hospital/ItemsFixture.h"

using namespace items_test;

namespace {
class WaitingIndicatorTest : public ItemsFixture {
protected:
    WaitingIndicatorBehaviour* indicator = nullptr;
    void SetUp() override {
        ItemsFixture::SetUp();
        indicator = GameObject::Create("Waiting Indicator")->AddComponent<WaitingIndicatorBehaviour>();
        Frames(1);
    }
};
}  // namespace

// The circle empties over its duration, completes once, then fades out over 0.4 s and deactivates;
// its group and radial fill show the same.
TEST_F(WaitingIndicatorTest, EmptiesCompletesOnceAndFadesOut) {
    auto* group = indicator->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* fill = GameObject::Create("Fill", indicator->transform())->AddComponent<engine::ui::Image>();
    group->alpha = 0.5f;
    fill->fillAmount = 0.3f;
    indicator->canvasGroup = group;
    indicator->fillbarImage = fill;
    int completions = 0;
    indicator->Initialise(1.0f, [&] { ++completions; });
    EXPECT_TRUE(indicator->IsActive());
    EXPECT_EQ(indicator->fillAmount, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(indicator->fillAmount, 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(indicator->alpha, 1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, indicator->fillAmount);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Seconds(0.52f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(indicator->IsActive());
    EXPECT_EQ(indicator->fillAmount, 0.0f);
    EXPECT_EQ(fill->fillAmount, 0.0f);
    Seconds(0.44f);
    EXPECT_FALSE(indicator->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(completions, 1);
}

// Hidden early it never completes; started again (even after fading out) it counts from zero.
TEST_F(WaitingIndicatorTest, DisablingAbandonsAndRestartingBeginsAgain) {
    const struct {
        const char* name;
        float waitAfterDisable;  // within or past the fade-out
    } cases[] = {{"restarted during the fade", 0.1f}, {"restarted after the fade", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        indicator->Initialise(0.5f, [&] { ++completions; });
        Seconds(0.3f);
        indicator->Disable();
        Seconds(c.waitAfterDisable);
        EXPECT_EQ(completions, 0);
        indicator->Initialise(0.5f, [&] { ++completions; });
        EXPECT_TRUE(indicator->gameObject()->ActiveSelf());
        Seconds(0.46f);
        // The fade of the earlier hide has not switched the new timer off.
        EXPECT_TRUE(indicator->gameObject()->ActiveSelf());
        EXPECT_EQ(completions, 0);
        Seconds(0.06f);
        EXPECT_EQ(completions, 1);
        Seconds(0.5f);
    }
}

// A completion that starts the next timer keeps it running.
TEST_F(WaitingIndicatorTest, ACompletionMayStartTheNextTimer) {
    int completions = 0;
    std::function<void()> again = [&] {
        if (++completions < 3) {
            indicator->Initialise(0.2f, again);
        }
    };
    indicator->Initialise(0.2f, again);
    Seconds(0.7f);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(indicator->IsActive());
}
