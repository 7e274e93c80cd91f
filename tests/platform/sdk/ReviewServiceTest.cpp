// The stand-in review service: its two steps, its error codes and its dialog, tapped through
// the same input path a person uses.
#include "platform/sdk/ReviewService.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// A world with its review service on default settings and a short request delay. The helpers move
// time forward by running frames, since requests and launches finish only as frames pass.
struct ReviewRig {
    World world;
    // Initialized from `world`, so it has to stay declared after it.
    ReviewService& service = world.Get<ReviewService>();
    ReviewRig() {
        InputSystem::Ensure();
        service.settings = ReviewServiceSettings{};
        service.settings.requestDelay = 0.2f;
    }
    void Run(float seconds) {
        // Steps of 0.05 s; Run(0.3f) is at least six frames, enough to pass the 0.2 s request
        // delay.
        for (float t = 0; t < seconds; t += 0.05f) world.Frame(0.05f);
    }
    // A successful request's review info.
    ReviewInfo Info() {
        auto request = service.RequestReviewFlow();
        Run(0.3f);
        EXPECT_TRUE(request->isDone);
        EXPECT_EQ(request->error, ReviewErrorCode::NoError);
        // If the request failed, the expectations above have already reported it; the empty info
        // lets the test go on without reading a missing result.
        return request->result.value_or(ReviewInfo{});
    }
    // Runs a tap script to its end, for at most 200 frames or about 10 s. A script that doesn't
    // parse returns false before any frame runs, and one still unfinished at the limit returns
    // false as well.
    bool Play(const std::string& script) {
        auto& player = world.Get<ScenarioPlayer>();
        std::string error;
        if (!player.Parse(script, error)) return false;
        for (int i = 0; i < 200 && !player.Finished(); ++i) world.Frame(0.05f);
        EXPECT_FALSE(player.Failed()) << player.Error();
        return player.Finished() && !player.Failed();
    }
};

}  // namespace

TEST(ReviewService, ARequestTakesItsTimeAndALaunchShowsTheDialogUntilThePlayerIsDone) {
    ReviewRig rig;
    auto request = rig.service.RequestReviewFlow();
    rig.world.Frame(0.05f);
    // One frame is 0.05 s, well short of the 0.2 s delay.
    EXPECT_FALSE(request->isDone);
    rig.Run(0.3f);
    ASSERT_TRUE(request->isDone);
    ASSERT_TRUE(request->result);

    auto launch = rig.service.LaunchReviewFlow(*request->result);
    rig.world.Frame(0.05f);
    ASSERT_TRUE(rig.service.DialogOpen());
    ASSERT_NE(GameObject::Find("ReviewDialog"), nullptr);
    EXPECT_FALSE(launch->isDone);

    // Submitting wants a star first; four stars, submit, and the thanks line closes it.
    ASSERT_TRUE(rig.Play("tap ReviewSubmit\nwait 0.2\ntap ReviewStar4\nwait 0.1\ntap ReviewSubmit\nwait 0.2\n"));
    // The first tap on submit had no star to send, so the dialog stayed open for the star tap that
    // follows it in the script.
    EXPECT_TRUE(rig.service.Thanked());
    EXPECT_NE(GameObject::Find("ReviewThanks"), nullptr);
    // The launch stays pending while the thanks line shows; a caller waiting on it resumes only
    // after the dialog is gone.
    EXPECT_FALSE(launch->isDone);
    rig.Run(1.5f);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    // A single 4: the early submit without a star left no entry.
    EXPECT_EQ(rig.service.Submitted(), std::vector<int>{4});
    EXPECT_EQ(GameObject::Find("ReviewDialog"), nullptr);

    // "Not now" and the close button end the flow as well, with nothing submitted.
    for (const char* button : {"ReviewNotNow", "ReviewClose"}) {
        SCOPED_TRACE(button);
        // Each launch needs a new info, because one info serves a single launch.
        auto again = rig.service.LaunchReviewFlow(rig.Info());
        rig.world.Frame(0.05f);
        ASSERT_TRUE(rig.Play(std::string("tap ") + button + "\nwait 0.1\n"));
        EXPECT_TRUE(again->isDone);
        EXPECT_FALSE(rig.service.DialogOpen());
    }
    // Still just the four stars from the first launch, so neither button added an entry.
    EXPECT_EQ(rig.service.Submitted().size(), 1u);
}

// Each case sets one failure and gives the error code expected from each of the two steps.
TEST(ReviewService, FailuresComeAsErrorCodesAndNeverShowTheDialog) {
    struct Case {
        const char* settings;
        ReviewErrorCode request, launch;
    };
    // A quiet decline reports NoError for both steps, just like a review that was given, so a
    // caller can't tell from the launch whether the dialog appeared.
    const Case cases[] = {
        {"requestError=NetworkError", ReviewErrorCode::NetworkError, ReviewErrorCode::NoError},
        {"launchError=InternalError", ReviewErrorCode::NoError, ReviewErrorCode::InternalError},
        {"show=0", ReviewErrorCode::NoError, ReviewErrorCode::NoError},  // declined quietly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        ReviewRig rig;
        std::string error;
        ASSERT_TRUE(rig.service.settings.Apply(c.settings, error)) << error;
        rig.service.settings.requestDelay = 0.1f;
        auto request = rig.service.RequestReviewFlow();
        rig.Run(0.2f);
        ASSERT_TRUE(request->isDone);
        EXPECT_EQ(request->error, c.request);
        // The info is there exactly when the request had no error.
        EXPECT_EQ(request->result.has_value(), c.request == ReviewErrorCode::NoError);
        // A failed request leaves nothing to launch with, so the first case ends here and its
        // launch code isn't used.
        if (!request->result) continue;
        auto launch = rig.service.LaunchReviewFlow(*request->result);
        EXPECT_FALSE(launch->isDone);  // never inside the call
        rig.world.Frame(0.05f);
        EXPECT_TRUE(launch->isDone);
        EXPECT_EQ(launch->error, c.launch);
        EXPECT_FALSE(rig.service.DialogOpen());
    }
    // A review info is good for one launch only.
    ReviewRig rig;
    const ReviewInfo info = rig.Info();
    // With the dialog off, the first launch has nothing on screen to wait for, and the second is
    // judged by its used info alone.
    rig.service.settings.show = false;
    rig.service.LaunchReviewFlow(info);
    // No frame has run since the first launch, so the info counts as used from the call itself,
    // not from the launch's completion.
    auto twice = rig.service.LaunchReviewFlow(info);
    rig.world.Frame(0.05f);
    EXPECT_EQ(twice->error, ReviewErrorCode::InvalidRequest);
}

TEST(ReviewService, SettingsTextNamesTheBadPart) {
    // Each settings text is paired with a part of the message it must produce. The cases cover a
    // bad error name, a negative delay, a bad boolean, an unknown key and an entry without an
    // equals sign.
    const std::pair<const char*, const char*> bad[] = {
        {"requestError=Oops", "requestError wants an error name"},
        {"requestDelay=-1", "requestDelay wants seconds"},
        {"show=maybe", "show wants true or false"},
        {"colour=red", "unknown review setting 'colour'"},
        {"launchError", "is not key=value"},
    };
    for (const auto& [text, reason] : bad) {
        ReviewServiceSettings s;
        std::string error;
        EXPECT_FALSE(s.Apply(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    ReviewServiceSettings s;
    std::string error;
    // Spaces around keys, values and commas are ignored, and `off` counts as false.
    ASSERT_TRUE(s.Apply(" requestDelay = 0.5 , launchError=ServiceUnavailable,show=off", error)) << error;
    EXPECT_FLOAT_EQ(s.requestDelay, 0.5f);
    EXPECT_EQ(s.launchError, ReviewErrorCode::ServiceUnavailable);
    EXPECT_FALSE(s.show);
    EXPECT_EQ(ToString(ReviewErrorCode::ServiceUnavailable), "ServiceUnavailable");
}
