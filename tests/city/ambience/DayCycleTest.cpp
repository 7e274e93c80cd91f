// The day, dusk and night cycle: its phase times (first dusk 110 s after the start, then a 310 s
// cycle), what each phase sets, and the trace's dayPhase events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "city/ambience/LightNightTimer1.h"
#include "platform/app/Trace.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class DayCycleTest : public ::testing::Test {
protected:
    // The clock and the render settings are global, so they are reset before the scene is built.
    // The town has two different material slots, which lets the tests see that a phase replaces
    // both, and each sky, material and colour is distinct, so a mix-up between phases shows.
    void SetUp() override {
        Time::Reset();
        RenderSettings::Reset();
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        lights = GameObject::Create("Night Lights");
        GameObject* town = GameObject::Create("Town");
        renderer = town->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(PrimitiveType::Cube);
        renderer->SetSharedMaterials({Material::Create("Old"), Material::Create("Old 2")});
        cycle = town->AddComponent<LightNightTimer1>();
        cycle->Light = lights;
        cycle->Light1 = sun;
        cycle->skyBalus = Material::Create("Day Sky");
        cycle->skyMayramut = Material::Create("Dusk Sky");
        cycle->skyNight = Material::Create("Night Sky");
        cycle->Shenq = Material::Create("Day Town");
        cycle->theNewMaterial = Material::Create("Night Town");
        // Expected as ambient light at dusk, at night and on the day's return, in the order of
        // these three lines.
        cycle->startcolor = Color(0.7f, 0.5f, 0.5f, 1);
        cycle->endcolor = Color(0.1f, 0.1f, 0.3f, 1);
        cycle->cerekcolor = Color(0.6f, 0.6f, 0.7f, 1);
    }
    // Runs until the phase changes (at most `limit` seconds); the time it changed.
    float RunToNextPhase(float limit = 400) {
        // Copied into a string so that the loop compares text, not pointers. The limit is compared
        // with the clock since SetUp, not with the time spent in this call, and reaching it
        // returns normally, so callers check the phase themselves.
        const std::string from = cycle->Phase();
        while (Time::time < limit && cycle->Phase() == from) world.Frame(0.25f);
        return Time::time;
    }
    void ExpectSunPitch(float pitch) {
        // Compares directions instead of angles: a pitch beyond 90 degrees, such as 117.9, can
        // read back as a different set of angles for the same rotation. The heading of 142.6 is
        // the same in each phase checked.
        const Vector3 want = Quat::Euler(pitch, 142.6f, 0) * Vec3::forward;
        EXPECT_LT(Vec3::Distance(sun->transform()->Forward(), want), 1e-3f);
    }
    World world;
    Light* sun = nullptr;
    GameObject* lights = nullptr;
    MeshRenderer* renderer = nullptr;
    LightNightTimer1* cycle = nullptr;
};

}  // namespace

TEST_F(DayCycleTest, DayDuskNightAndDayAgainAtTheirTimes) {
    world.Frame(0.25f);
    EXPECT_STREQ(cycle->Phase(), "day");
    const struct {
        const char* phase;
        // The second round is the first one moved by 310 s: 110 + 310 = 420 and 200 + 310 = 510.
        float at;  // seconds after the start
    } expected[] = {{"dusk", 110}, {"night", 200}, {"day", 310}, {"dusk", 420}, {"night", 510}};
    for (const auto& e : expected) {
        // The changes at 420 and 510 s lie beyond the default limit of 400, hence 600.
        const float t = RunToNextPhase(600);
        EXPECT_STREQ(cycle->Phase(), e.phase);
        // Within a frame of the start (the first frame's quarter second included).
        EXPECT_NEAR(t, e.at + 0.25f, 0.26f) << e.phase;
    }
}

TEST_F(DayCycleTest, EachPhaseSetsItsSkyLightAndTheTownsMaterials) {
    world.Frame(0.25f);
    EXPECT_EQ(RenderSettings::skybox, cycle->skyBalus);
    EXPECT_FALSE(lights->ActiveSelf());
    ExpectSunPitch(117.9f);
    EXPECT_EQ(renderer->SlotMaterial(0), cycle->Shenq);
    EXPECT_EQ(renderer->SlotMaterial(1), cycle->Shenq);

    // Each call moves on by one phase, so the blocks below depend on their order. The three
    // changes, at about 110, 200 and 310 s, fit within the default limit.
    RunToNextPhase();  // dusk
    EXPECT_EQ(RenderSettings::skybox, cycle->skyMayramut);
    EXPECT_EQ(RenderSettings::ambientLight, cycle->startcolor);
    ExpectSunPitch(154.5f);
    EXPECT_EQ(renderer->SlotMaterial(0), cycle->Shenq);  // the town turns only at night

    RunToNextPhase();  // night
    EXPECT_EQ(RenderSettings::skybox, cycle->skyNight);
    EXPECT_EQ(RenderSettings::ambientLight, cycle->endcolor);
    EXPECT_TRUE(lights->ActiveSelf());
    EXPECT_EQ(renderer->SlotMaterial(0), cycle->theNewMaterial);
    EXPECT_EQ(renderer->SlotMaterial(1), cycle->theNewMaterial);
    EXPECT_EQ(renderer->MaterialCount(), 2);

    RunToNextPhase();  // day again
    EXPECT_EQ(RenderSettings::skybox, cycle->skyBalus);
    EXPECT_EQ(RenderSettings::ambientLight, cycle->cerekcolor);
    EXPECT_FALSE(lights->ActiveSelf());
    ExpectSunPitch(117.9f);
    EXPECT_EQ(renderer->SlotMaterial(0), cycle->Shenq);
}

TEST_F(DayCycleTest, ARendererWithOneSlotKeepsOne) {
    // Replaces the fixture's two slots before the cycle has started. Night must fill the slots
    // that exist and not add a second.
    renderer->SetSharedMaterials({Material::Create("Only")});
    world.Frame(0.25f);
    RunToNextPhase();
    RunToNextPhase();  // night
    EXPECT_EQ(renderer->MaterialCount(), 1);
    EXPECT_EQ(renderer->SlotMaterial(0), cycle->theNewMaterial);
}

TEST_F(DayCycleTest, ThePhasesGoToTheTrace) {
    // The process id keeps test runs going on at the same time from writing to one file.
    const auto path = std::filesystem::temp_directory_path() / ("sorvik-daycycle-" + std::to_string(::getpid()) + ".jsonl");
    // Opened before the first frame, because the opening "day" is reported as the cycle starts.
    ASSERT_TRUE(Trace::Open(path.string()));
    world.Frame(0.25f);
    RunToNextPhase();
    RunToNextPhase();
    // Closed before reading, so that everything written is in the file.
    Trace::Close();
    std::ifstream in(path);
    std::vector<std::string> phases;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"dayPhase\"") != std::string::npos) {
            const auto at = line.find("\"phase\":\"");
            ASSERT_NE(at, std::string::npos) << line;
            // The key searched for is 9 characters long, so the value starts at at + 9 and runs to
            // the next quote. With the key at 20 and "dusk" as value, the quote is at 33 and the
            // length is 33 - 20 - 9 = 4.
            phases.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
        }
    EXPECT_EQ(phases, (std::vector<std::string>{"day", "dusk", "night"}));
    std::filesystem::remove(path);
}
