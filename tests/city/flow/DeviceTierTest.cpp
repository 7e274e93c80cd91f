// Device tiers by memory: the table's rows at their edges, the scenes' extras, and what the state
// reports; a desktop window keeps its size whatever the tier.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "city/flow/Disable.h"
#include "city/flow/FlowState.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Template.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

class DeviceTierTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Reset();
    }
    // These settings are static and outlive a scene. Resetting them before each table row keeps
    // one row's result from passing for the next one's. The low tiers expect the frame rate of -1
    // and the full shadows set here.
    static void Reset() {
        Application::targetFrameRate = -1;
        QualitySettings::shadows = ShadowQuality::All;
        QualitySettings::fullScreenMode = {};
        Screen::width = 1280;
        Screen::height = 720;
        Screen::fullScreen = false;
    }
    // A main scene as the game has them: the camera (with its vintage filter off), fog on, and the
    // population controller unless `withPopulation` is false.
    Disable* Scene(const std::string& name, bool withPopulation = true) {
        // The builder runs later, when the scene is loaded, so it takes its own copy of
        // withPopulation.
        SceneRegistry::Register(name, [withPopulation](engine::Scene&) {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->SetTag("MainCamera");
            // 2000 appears in no row of the table, so the far clip values expected later can only
            // come from Apply.
            cam->AddComponent<Camera>()->farClipPlane = 2000.0f;
            cam->AddComponent<ColorFilter>()->SetEnabled(false);
            cam->AddComponent<Disable>()->SetEnabled(false);  // applied by the test, memory in hand
            if (withPopulation) {
                // The driving kit's controller, idle: only its limits are looked at here.
                GameObject* ai = GameObject::Create("Population");
                ai->SetTag(PopulationController::kTag);
                ai->AddComponent<PopulationController>()->SetEnabled(false);
            }
            RenderSettings::fog = true;
        });
        Enter(name, 0.1f);
        return FindObjectOfType<Disable>(true);
    }
    // Builds the report anew on each call, so it has to be called after Apply.
    static nlohmann::json State() { return nlohmann::json::parse(StateRegistry::Build()); }
};

TEST_F(DeviceTierTest, TheCityFollowsTheMemoryTableAtItsEdges) {
    struct Row {
        int memory;
        int width, height, refresh, frameRate;
        float farClip;
        bool fog;
        int pedestrians, vehicles;
        const char* shadows;
    };
    // The rows come in pairs on either side of each limit: 3099 and 3100, 3500 and 3501, 7500 and
    // 7501. The tiers do not simply rise with memory: below 3100 the far clip is 1150 with limits
    // of 3 and 2, while from 3100 to 3500 it is 600 with 2 and 1.
    const Row rows[] = {
        {3099, 800, 480, 30, -1, 1150.0f, false, 3, 2, "all"},  {3100, 800, 480, 30, -1, 600.0f, false, 2, 1, "all"},
        {3500, 800, 480, 30, -1, 600.0f, false, 2, 1, "all"},   {3501, 1280, 600, 90, 120, 1500.0f, true, 5, 4, "hardOnly"},
        {7500, 1280, 600, 90, 120, 1500.0f, true, 5, 4, "hardOnly"}, {7501, 1920, 1080, 120, 120, 1500.0f, true, 5, 4, "hardOnly"},
    };
    for (const Row& r : rows) {
        Reset();
        // Memory and scene name are passed in, so the result does not depend on the machine
        // running the test.
        Scene("City")->Apply(r.memory, "City");
        const nlohmann::json s = State();
        EXPECT_EQ(s["resolution"]["width"], r.width) << r.memory;
        EXPECT_EQ(s["resolution"]["height"], r.height) << r.memory;
        EXPECT_EQ(s["resolution"]["refreshRate"], r.refresh) << r.memory;
        // The report gives the resolution the tier asks for, full screen included, apart from the
        // real window, which stays at 1280 by 720 and windowed.
        EXPECT_EQ(s["resolution"]["fullScreen"], true) << r.memory;
        EXPECT_EQ(s["targetFrameRate"], r.frameRate) << r.memory;
        EXPECT_FLOAT_EQ(s["farClip"].get<float>(), r.farClip) << r.memory;
        EXPECT_EQ(s["fog"], r.fog) << r.memory;
        EXPECT_EQ(s["shadows"], r.shadows) << r.memory;
        EXPECT_EQ(s["population"]["maxPedestrians"], r.pedestrians) << r.memory;
        EXPECT_EQ(s["population"]["maxVehicles"], r.vehicles) << r.memory;
        // The window is the player's: it keeps the size it opened with.
        EXPECT_EQ(Screen::width, 1280) << r.memory;
        EXPECT_EQ(Screen::height, 720) << r.memory;
        EXPECT_FALSE(Screen::fullScreen) << r.memory;
        EXPECT_EQ(s["window"]["width"], 1280) << r.memory;
    }
}

TEST_F(DeviceTierTest, TheScenesExtrasComeFrom3501MegabytesOn) {
    // Empty templates are enough, as the test only looks for objects with these names.
    Templates::Register("MostLights", [](GameObject&) {});
    Templates::Register("AirPlaeLights", [](GameObject&) {});
    for (int memory : {3500, 3501}) {
        // The same checks serve both sides of the limit: with high false, each extra must be
        // absent or left at its starting value.
        const bool high = memory >= Disable::kHighMemory;
        Scene("Home")->Apply(memory, "Home");
        EXPECT_EQ(FindObjectOfType<ColorFilter>(true)->Enabled(), high) << memory;
        // Home asks for 90 frames a second on high memory, where the City table asks for 120.
        EXPECT_EQ(Application::targetFrameRate, high ? 90 : -1) << memory;
        Scene("Pub")->Apply(memory, "Pub");
        EXPECT_EQ(FindObjectOfType<ColorFilter>(true)->Enabled(), high) << memory;
        Scene("Startgame")->Apply(memory, "Startgame");
        EXPECT_EQ(FindObjectOfType<ColorFilter>(true)->Enabled(), high) << memory;
        // Compares two truth values, so it fails both when hard shadows are missing on high memory
        // and when they appear on low.
        EXPECT_EQ(QualitySettings::shadows == ShadowQuality::HardOnly, high) << memory;
        Scene("City Night")->Apply(memory, "City Night");
        EXPECT_EQ(GameObject::Find("MostLights") != nullptr, high) << memory;
        EXPECT_EQ(GameObject::Find("AirPlaeLights") != nullptr, high) << memory;
        // Home and Startgame change these two on the high round. Putting them back lets each round
        // start from the same values, whichever order the amounts are in.
        QualitySettings::shadows = ShadowQuality::All;
        Application::targetFrameRate = -1;
    }
}

TEST_F(DeviceTierTest, WithoutAPopulationControllerOnlyTheLimitsAreSkipped) {
    // 3100 is also a row of the City table, so the far clip of 600 and the width of 800 must match
    // that row. Just the population part of the report becomes null.
    Scene("City", false)->Apply(3100, "City");
    const nlohmann::json s = State();
    EXPECT_TRUE(s["population"].is_null());
    EXPECT_FLOAT_EQ(s["farClip"].get<float>(), 600.0f);
    EXPECT_EQ(s["resolution"]["width"], 800);
}

}  // namespace
