#pragma once
// A world for the services beside the city: a data folder of its own, settings chosen by the
// test (and put back afterwards), the city's event hub cleared, and the clock at normal speed.
#include <gtest/gtest.h>

#include <string>

#include "city/core/GlobalEvent.h"
#include "platform/app/AppSettings.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/peers/services/NetPeers.h"
#include "tests/platform/app/TestDir.h"

class ServicesRig : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalEvent::ClearAll();
        engine::Time::timeScale = 1.0f;
        saved = engine::AppSettings::Current();
        engine::AppSettings::SetCurrent(engine::AppSettings{});
    }
    void TearDown() override {
        engine::AppSettings::SetCurrent(saved);
        engine::Time::timeScale = 1.0f;
        GlobalEvent::ClearAll();
    }
    // Reports go to a mail server that is not there: every transfer fails at once.
    static engine::AppSettings Unreachable() {
        engine::AppSettings s;
        s.reportAddress = "reports@sorvik.test";
        s.smtpHost = "127.0.0.1";
        s.smtpPort = 1;
        return s;
    }
    // Plays a scenario through the input path until it ends (at most 20 s of frames).
    bool Play(engine::World& world, const std::string& script) {
        auto& player = world.Get<engine::ScenarioPlayer>();
        std::string error;
        EXPECT_TRUE(player.Parse(script, error)) << error;
        for (int i = 0; i < 400 && !player.Finished(); ++i) world.Frame(0.05f);
        EXPECT_FALSE(player.Failed()) << player.Error();
        return player.Finished() && !player.Failed();
    }
    void Run(engine::World& world, float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) world.Frame(dt);
    }

    TempDataDir data;
    engine::AppSettings saved;
};
