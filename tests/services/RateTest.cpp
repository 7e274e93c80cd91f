// The review panel: opened by prompts that close, handing over to the review service, whose
// failures are only logged.
#include "services/Rate.h"

#include "platform/scene/GameObject.h"
#include "platform/sdk/ReviewService.h"
#include "services/RateEvent.h"
#include "tests/services/ServicesRig.h"

using engine::GameObject;
using engine::World;
using testing_support::LogCapture;

namespace {

class RateTest : public ServicesRig {
protected:
    Rate* MakeRate() {
        panel = GameObject::Create("RatePanel");
        panel->SetActive(false);
        Rate* rate = GameObject::Create("Review Panel")->AddComponent<Rate>();
        rate->panel = panel;
        return rate;
    }
    static GameObject* Prompt() {
        GameObject* prompt = GameObject::Create("Prompt");
        prompt->AddComponent<RateEvent>();
        return prompt;
    }
    GameObject* panel = nullptr;
};

}  // namespace

TEST_F(RateTest, ClosingAPromptOpensThePanelOnlyWhileARateIsEnabled) {
    World world;
    // No Rate at all, and one that is switched off: closing the prompt does nothing.
    Prompt()->SetActive(false);
    Rate* rate = MakeRate();
    rate->SetEnabled(false);
    Prompt()->SetActive(false);
    EXPECT_FALSE(panel->ActiveSelf());

    rate->SetEnabled(true);
    GameObject* prompt = Prompt();
    world.Frame(0.05f);
    prompt->SetActive(false);
    EXPECT_TRUE(panel->ActiveSelf());
    rate->Close();
    EXPECT_FALSE(panel->ActiveSelf());

    // A prompt that goes with its scene was not closed by the player.
    GameObject* leaving = Prompt();
    world.Frame(0.05f);
    engine::Destroy(leaving);
    world.Frame(0.05f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(RateTest, ReviewHandsOverToTheServiceAndLogsItsFailures) {
    struct Case {
        const char* settings;
        const char* logged;  // nullptr: nothing
        bool dialog;
    };
    const Case cases[] = {
        {"", nullptr, true},
        {"requestError=NetworkError", "Error Review NetworkError", false},
        {"requestError=ServiceUnavailable", "Error Review ServiceUnavailable", false},
        {"launchError=InternalError", "Error Review2 InternalError", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        World world;
        auto& service = world.Get<engine::ReviewService>();
        service.settings = engine::ReviewServiceSettings{};
        std::string error;
        ASSERT_TRUE(service.settings.Apply(c.settings, error)) << error;
        Rate* rate = MakeRate();
        rate->Open();
        LogCapture log;
        rate->Review();
        EXPECT_FALSE(panel->ActiveSelf());
        Run(world, 1.0f);
        EXPECT_EQ(service.DialogOpen(), c.dialog);
        int reviewLines = 0;
        for (const auto& m : log.messages) reviewLines += m.text.rfind("Error Review", 0) == 0;
        if (c.logged) {
            EXPECT_TRUE(log.Mentions(c.logged));
            EXPECT_EQ(reviewLines, 1);  // a failed request never goes on to a launch
        } else {
            EXPECT_EQ(reviewLines, 0);
        }
    }
}
