/*
 * Plays the kits demo scene by feeding key events and stepping the world at a fixed rate, then
 * checks where things ended up rather than which calls were made. The fixture loads the scene,
 * lets it run for half a second and finds the controller that the test reads the camera,
 * typewriter and messages from. The test is one long session whose steps build on each other: the
 * helicopter lifted in one part must have sunk by a later one, and the state file written at the
 * end reflects all the keys pressed before it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/kits/KitsLab.h"
#include "content/kits/KitsLabController.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/city/core/TempDataDir.h"

using namespace engine;

namespace {

// The fixed step for the whole test, and also the shortest key press.
constexpr float kFrame = 1.0f / 30.0f;

class KitsLabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        content::RegisterAll();
        InputSystem::Ensure();
        SceneManager::LoadScene(content::kKitsLabScene);
        Seconds(0.5f);
        lab = GameObject::Find("Kits Lab")->GetComponent<content::kitslab::KitsLabController>();
    }
    void TearDown() override { SceneRegistry::Clear(); }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame count, so 0.5 s is 15 frames even if the
        // division lands just under 15. Less than half a frame runs nothing.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.Frame(kFrame);
    }
    // Holds the key for the given time, then runs one frame with it up. Without that last frame
    // two presses of the same key in a row, as with the marker toggle, could pass for one long
    // hold.
    void Press(KeyCode key, float s = kFrame) {
        InputFeed::KeyDown(key);
        Seconds(s);
        InputFeed::KeyUp(key);
        Seconds(kFrame);
    }
    static Vector3 At(const char* name) { return GameObject::Find(name)->transform()->Position(); }
    Transform* Followed() const { return lab->orbit->Target(); }

    // Declared before the world, so it is created first and destroyed after it.
    TempDataDir data;
    World world;
    content::kitslab::KitsLabController* lab = nullptr;
};

}  // namespace

// Through the keys a player presses: the figure walks under the orbit camera, the helicopter
// lifts off its pad, the aeroplane rolls down the runway, the marker hides and shows, a
// message is typed, and `state` tells all of it.
TEST_F(KitsLabTest, EachKitCanBeTriedByHand) {
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(Followed(), GameObject::Find("Figure")->transform());
    const Vector3 figureStart = At("Figure");
    Press(KeyCode::W, 1.0f);
    EXPECT_GT(Vec3::Distance(At("Figure"), figureStart), 2.0f);

    Press(KeyCode::Alpha2);
    GameObject* heli = GameObject::Find("Helicopter");
    EXPECT_TRUE(heli->GetComponent<HelicopterControl>()->Enabled());
    EXPECT_EQ(Followed(), heli->transform());
    // Measured before any lift is asked for; both the climb and the later descent are judged
    // against it.
    const float padHeight = At("Helicopter").y;
    Seconds(1.5f);  // the rotor spools up
    Press(KeyCode::Space, 3.0f);
    EXPECT_GT(At("Helicopter").y, padHeight + 8.0f);

    Press(KeyCode::Alpha3);
    GameObject* plane = GameObject::Find("Aeroplane");
    EXPECT_FALSE(heli->GetComponent<HelicopterControl>()->Enabled());
    EXPECT_TRUE(plane->GetComponent<AircraftUserControl>()->Enabled());
    EXPECT_FALSE(plane->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(Followed(), plane->transform());
    const Vector3 planeStart = At("Aeroplane");
    // Two seconds of throttle and two of rolling on: long enough to cover more than 15 units,
    // short enough to stay on the ground.
    Press(KeyCode::Space, 2.0f);
    Seconds(2.0f);
    const auto* flight = plane->GetComponent<AircraftController>();
    EXPECT_GT(At("Aeroplane").z - planeStart.z, 15.0f);
    EXPECT_TRUE(flight->IsGrounded());  // rolling on its wheels, not yet flying
    EXPECT_LT(At("Helicopter").y, padHeight + 0.5f);  // switched off, it came down

    auto* hud = GameObject::Find("Waypoint Markers")->GetComponent<WaypointMarkerHud>();
    EXPECT_EQ(hud->markers[0].m_Target.Get(), GameObject::Find("Beacon")->transform());
    EXPECT_TRUE(hud->GetView(0).visible);
    Press(KeyCode::Alpha4);
    EXPECT_FALSE(hud->GetView(0).visible);
    Press(KeyCode::Alpha4);
    EXPECT_TRUE(hud->GetView(0).visible);

    Press(KeyCode::Alpha5);
    EXPECT_TRUE(lab->messagePanel->ActiveInHierarchy());
    // The margin lets the last letter appear. The state check below also needs typing to be over.
    Seconds(lab->typer->Duration() + 0.2f);
    EXPECT_EQ(lab->typer->label->text, lab->messages[0]);

    const std::string file = std::string(::testing::TempDir()) + "kits-lab-state.json";
    std::string error;
    ASSERT_TRUE(DebugCommands::WriteState(file, error)) << error;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    // The mode is still the aeroplane because the marker and message keys pressed since then do
    // not change what is being controlled.
    for (const char* field : {"\"scene\":\"Kits Lab\"", "\"mode\":\"aeroplane\"", "\"target\":\"Beacon\"",
                              "\"typing\":false", "\"timeScale\":1.0"})
        EXPECT_NE(text.str().find(field), std::string::npos) << field << " in " << text.str();
}
