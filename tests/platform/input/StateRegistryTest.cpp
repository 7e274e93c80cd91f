// The state for `state FILE` from contributions: the shared keys always, then each contribution
// in order; one that goes away takes its keys along, one that fails is left out.
#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/input/StateRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

TEST(StateRegistryTest, KeysComeFromEveryLiveContributionInOrder) {
    World world;
    StateRegistry::Clear();
    Time::timeScale = 1.4f;
    auto parsed = [] { return nlohmann::json::parse(StateRegistry::Build()); };
    EXPECT_EQ(parsed()["timeScale"], 1.4f);
    EXPECT_TRUE(parsed().contains("scene") && parsed().contains("time"));

    const auto money = StateRegistry::Add("money", [](nlohmann::json& s) { s["money"] = 10; });
    {
        StateContribution phase("phase", [](nlohmann::json& s) {
            s["dayPhase"] = "dusk";
            s["money"] = 11;  // a later contribution may overwrite
        });
        StateContribution broken("broken", [](nlohmann::json&) { throw std::runtime_error("no city"); });
        const auto s = parsed();
        EXPECT_EQ(s["money"], 11);
        EXPECT_EQ(s["dayPhase"], "dusk");
        EXPECT_TRUE(StateRegistry::Has("phase"));
    }
    const auto s = parsed();
    EXPECT_EQ(s["money"], 10);
    EXPECT_FALSE(s.contains("dayPhase"));
    EXPECT_FALSE(StateRegistry::Has("phase"));
    StateRegistry::Remove(money);
    EXPECT_FALSE(parsed().contains("money"));
    Time::timeScale = 1.0f;
}
