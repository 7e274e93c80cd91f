#include <gtest/gtest.h>

#include <string>

#include "platform/app/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/UIBuilder.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.05f;
// 14 characters in 18 bytes: two letters of two bytes, a tick of three.
const std::string kMessage = "H\xC3\xA9llo w\xC3\xB6rld \xE2\x9C\x93!";

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0u) != 0x80u;
    return n;
}

class TypewriterTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Phone");
        label = ui::UIBuilder::CreateText(canvas->gameObject(), "Message", "old text", 28);
        ui::UIBuilder::Place(label->gameObject(), {0, 0}, {100, 100}, {600, 200});
        typer = label->gameObject()->AddComponent<TypewriterText>();
        typer->charactersPerSecond = 20.0f;
        typer->OnTypingDone.Add([this] { ++done; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    void Click(float x, float y) {
        InputFeed::MouseMove(x, 720 - y);
        InputFeed::MouseButton(0, true, x, 720 - y);
        Frames(1);
        InputFeed::MouseButton(0, false, x, 720 - y);
        Frames(1);
    }

    World world;
    ui::Text* label = nullptr;
    TypewriterText* typer = nullptr;
    int done = 0;
};

}  // namespace

// The label grows by whole characters at the rate (after the start delay), never splitting a
// letter's bytes, reaches the whole text after Duration(), and says so once.
TEST_F(TypewriterTextTest, TypesWholeCharactersAtItsRateAndSaysDoneOnce) {
    const struct {
        float rate, delay;
    } cases[] = {{20.0f, 0.0f}, {7.5f, 0.0f}, {20.0f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " a second after " << c.delay << " s");
        typer->charactersPerSecond = c.rate;
        typer->startDelay = c.delay;
        done = 0;
        typer->Type(kMessage);
        EXPECT_EQ(label->text, "");
        EXPECT_FLOAT_EQ(typer->Duration(), c.delay + 14.0f / c.rate);
        const int frames = static_cast<int>(std::ceil(typer->Duration() / kFrame - 1e-3f));
        for (int f = 1; f <= frames + 10; ++f) {
            Frames(1);
            const float t = static_cast<float>(f) * kFrame;
            const auto expected = static_cast<std::size_t>(
                std::min(14.0f, std::floor(std::max(0.0f, t - c.delay) * c.rate + 1e-3f)));
            ASSERT_EQ(CodePoints(label->text), expected) << "frame " << f;
            ASSERT_EQ(label->text, kMessage.substr(0, label->text.size())) << "frame " << f;
            EXPECT_EQ(typer->VisibleCharacters(), expected);
            EXPECT_EQ(done, f >= frames ? 1 : 0) << "frame " << f;
        }
        EXPECT_EQ(label->text, kMessage);
        EXPECT_FALSE(typer->IsTyping());
    }
}

// Skipping (by call or by a tap on the label) shows everything at once and says done once; a
// text typed over a half-typed one starts from nothing, and only the new one says done.
TEST_F(TypewriterTextTest, SkipAndRetypeShowTheWholeTextAndSayDoneOnce) {
    typer->Type(kMessage);
    Frames(3);
    typer->Skip();
    EXPECT_EQ(label->text, kMessage);
    EXPECT_EQ(done, 1);
    typer->Skip();
    Frames(20);
    EXPECT_EQ(done, 1);

    typer->Type("Go get the owl");
    Frames(2);
    EXPECT_EQ(label->text, "Go");
    Click(200, 150);  // on the label
    EXPECT_EQ(label->text, "Go get the owl");
    EXPECT_EQ(done, 2);

    typer->skipOnTap = false;
    typer->Type("Bring owl to Diana");
    Frames(1);
    Click(200, 150);
    EXPECT_LT(label->text.size(), std::string("Bring owl to Diana").size());

    typer->Type("Good day!");  // over the half-typed one
    EXPECT_EQ(label->text, "");
    Frames(40);
    EXPECT_EQ(label->text, "Good day!");
    EXPECT_EQ(done, 3);

    typer->Type("");  // nothing to type is done at once
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(done, 4);
}

// On scaled time a frozen game (an ad on screen) stops the typing; on unscaled time it goes on.
TEST_F(TypewriterTextTest, FrozenTimeStopsScaledTypingOnly) {
    const struct {
        bool unscaled;
        std::size_t expected;
    } cases[] = {{false, 0u}, {true, 10u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unscaled ? "unscaled" : "scaled");
        typer->useUnscaledTime = c.unscaled;
        Time::timeScale = 0.0f;
        typer->Type(kMessage);
        Frames(10);
        EXPECT_EQ(typer->VisibleCharacters(), c.expected);
        Time::timeScale = 1.0f;
    }
}
