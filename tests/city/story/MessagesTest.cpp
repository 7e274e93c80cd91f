// The story's messages: typed into the phone's console while its panel slides in, the panel
// sliding out 5 s after the last message; the places that speak; the caption that comes and goes.
#include <gtest/gtest.h>

#include "city/story/TextScript.h"
#include "city/story/TextTimer.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// A Phone scene is registered with five speaking volumes, numbered 0 to 4, at x = 0 to 40 and z =
// 10. They share one typewriter console and one animated panel, while each gets an avatar image of
// its own. Because of that sharing, a test may call func1 on Speaker 0 or walk the player into
// another volume and read the result from the same Console and Panel. The player starts at z =
// -10, outside the volumes, so nothing speaks until a test makes it.
class MessagesTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        SceneRegistry::Register("Phone", [](Scene&) {
            auto* canvas = ui::UIBuilder::CreateCanvas("Phone Canvas");
            GameObject* panel = ui::UIBuilder::CreateImage(canvas->gameObject(), "Text Panel", Color(1, 1, 1, 1))->gameObject();
            Animated(panel, {"Hidden", TextScript::kSlideIn, TextScript::kSlideOut});
            ui::Text* label = ui::UIBuilder::CreateText(panel, "Console", "", 24);
            auto* typer = label->gameObject()->AddComponent<TypewriterText>();
            // At 40 characters a second the messages below, about 75 to 105 characters long, take
            // 1.9 to 2.6 s. They are therefore still being typed after 1 s and finished well
            // before the check at 4.8 s.
            typer->charactersPerSecond = 40.0f;
            for (int n = 0; n <= 4; ++n) {
                auto* t = Volume("Speaker " + std::to_string(n), {static_cast<float>(n) * 10.0f, 1, 10})->AddComponent<TextScript>();
                t->TextNumber = n;
                t->textConsole = typer;
                t->TextPanel = panel;
                t->NkarColor = ui::UIBuilder::CreateImage(canvas->gameObject(), "Avatar", Color(1, 1, 1, 1));
            }
            Player({0, 0, -10});
        });
    }
    static TextScript* Phone() { return GameObject::Find("Speaker 0")->GetComponent<TextScript>(); }
    static TypewriterText* Console() { return GameObject::Find("Console")->GetComponent<TypewriterText>(); }
    static const Animator* Panel() { return GameObject::Find("Text Panel")->GetComponent<Animator>(); }
};

TEST_F(MessagesTest, ACallTypesItsMessageAndThePanelSlidesOutFiveSecondsLater) {
    const std::pair<int, std::string> calls[] = {
        {0, "Hello, this is Diana. Please come here quickly, near the red bridge. Something happened. Please hurry up!"},
        {2, "Aliens have attacked, I am Dianna's sister, please come to the desert soon."},
        {3, "Hello Doctor. We need you. The cats have multiplied and they need urgent treatment. Come to the hospital"}};
    for (const auto& [number, text] : calls) {
        // Entering the scene anew for each message keeps a slide-out still pending from the
        // previous one away from this panel.
        Enter("Phone");
        Phone()->func1(number);
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideIn)) << number;
        EXPECT_EQ(Console()->FullText(), text);
        Run(1.0f);
        // Typed letter by letter, not shown at once.
        EXPECT_GT(Console()->VisibleCharacters(), 30u);
        EXPECT_LT(Console()->VisibleCharacters(), Console()->TotalCharacters());
        // 1.0 + 3.8 = 4.8 s since the call, just short of the 5 s; the next 0.4 s carries it to
        // 5.2 s.
        Run(3.8f);
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideIn)) << number;
        // Read from the label itself, since FullText already holds the whole message at the moment
        // of the call.
        EXPECT_EQ(GameObject::Find("Console")->GetComponent<ui::Text>()->text, text);
        Run(0.4f);
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideOut)) << number;
    }
    // The event log carries over from scene to scene, so the three calls add up here.
    EXPECT_EQ(Events("storyMessage").size(), 3u);
}

TEST_F(MessagesTest, OneOnlyShowsThePanelAgainAndOtherNumbersDoNothing) {
    Enter("Phone");
    Phone()->func1(2);
    Run(6.0f);
    ASSERT_TRUE(Playing(Panel(), TextScript::kSlideOut));
    const std::string before = Console()->FullText();
    // Number 1 has no text of its own: it leaves the last message in the console but starts a new
    // 5 s for the panel.
    Phone()->func1(1);
    EXPECT_TRUE(Playing(Panel(), TextScript::kSlideIn));
    EXPECT_EQ(Console()->FullText(), before);
    Run(5.2f);
    EXPECT_TRUE(Playing(Panel(), TextScript::kSlideOut));
    // The panel is already out at this point, so a number that wrongly counted as a call would
    // show up as a slide-in.
    for (int number : {-1, 4, 9}) {
        Phone()->func1(number);
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideOut)) << number;
        EXPECT_EQ(Console()->FullText(), before);
    }
}

TEST_F(MessagesTest, AMessageOverAnotherKeepsThePanelItsFullTime) {
    Enter("Phone");
    Phone()->func1(0);
    Run(3.0f);
    Phone()->func1(3);
    Run(3.0f);  // 6 s after the first: the first one's slide-out is not due any more
    EXPECT_TRUE(Playing(Panel(), TextScript::kSlideIn));
    // 8.2 s after the first call and 5.2 s after the second, whose slide-out was due at 3 + 5 = 8
    // s.
    Run(2.2f);
    EXPECT_TRUE(Playing(Panel(), TextScript::kSlideOut));
}

TEST_F(MessagesTest, ThePlacesThatSpeak) {
    // A volume's number picks from another set of texts than func1's argument: volume 2 says "Go
    // get the owl", while func1(2) reports the aliens.
    const std::pair<int, const char*> places[] = {
        {1, "Good day! My owl has appeared above the bridge: Can You help me save it?"},
        {2, "Go get the owl"},
        {3, "Bring owl to Diana"}};
    Enter("Phone");
    GameObject* player = GameObject::FindWithTag("dambul");
    for (const auto& [number, text] : places) {
        // Speaker n stands at x = 10n, so number 2 is entered at x = 20.
        player->transform()->SetPosition({static_cast<float>(number) * 10.0f, 0, 10});
        Run(0.1f);
        EXPECT_EQ(Console()->FullText(), text);
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideIn));
        // Leaving the volume first makes the next visit a fresh entry.
        player->transform()->SetPosition({0, 0, -10});
        Run(0.1f);
    }
    // A volume numbered outside 1..3, and the phone's own (0), say nothing.
    Run(6.0f);
    for (float x : {0.0f, 40.0f}) {
        player->transform()->SetPosition({x, 0, 10});
        Run(0.1f);
        EXPECT_EQ(Console()->FullText(), "Bring owl to Diana");
        EXPECT_TRUE(Playing(Panel(), TextScript::kSlideOut));
        player->transform()->SetPosition({0, 0, -10});
        Run(0.1f);
    }
}

TEST_F(MessagesTest, TheCallersPictureTurnsGreen) {
    Enter("Phone");
    Phone()->nkarColor();
    EXPECT_EQ(Phone()->NkarColor->color, Color(0.0f, 1.0f, 0.239f, 1.0f));
}

TEST_F(MessagesTest, TheCaptionComesAfterTwoSecondsAndGoesAfterTen) {
    SceneRegistry::Register("Caption", [](Scene&) {
        auto* canvas = ui::UIBuilder::CreateCanvas("Caption Canvas");
        ui::Text* label = ui::UIBuilder::CreateText(canvas->gameObject(), "Caption", "A new day", 30);
        // Switched off by hand, so that finding it enabled later can be put down to the timer.
        label->SetEnabled(false);
        GameObject::Create("Timer")->AddComponent<TextTimer>()->Txt = label->gameObject();
    });
    Enter("Caption", 0.1f);
    // A Ref tests false once its object is destroyed, where a plain pointer would dangle at the
    // last check.
    const Ref<ui::Text> label(GameObject::Find("Caption")->GetComponent<ui::Text>());
    // With the 0.1 s given to Enter the checks fall at 1.9, 2.2, 9.8 and 10.2 s, on either side of
    // the 2 s and 10 s marks.
    Run(1.8f);
    EXPECT_FALSE(label->Enabled());
    Run(0.3f);
    EXPECT_TRUE(label->Enabled());
    Run(7.6f);
    EXPECT_TRUE(label);
    Run(0.4f);
    EXPECT_FALSE(label);
}

}  // namespace
