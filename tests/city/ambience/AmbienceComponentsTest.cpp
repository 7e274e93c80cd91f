// The city's small ambience components: the radio, the click, the map and its mover, and the
// decorative movers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "city/ambience/ClickButton.h"
#include "city/ambience/GlobalAudio.h"
#include "city/ambience/Map.h"
#include "city/ambience/MapMover.h"
#include "city/ambience/RandomMusic.h"
#include "city/ambience/RandomPosition.h"
#include "city/ambience/RotateBehaviour1.h"
#include "city/ambience/Rotateobject.h"
#include "city/ambience/RotatingScript.h"
#include "city/ambience/ShoriScript.h"
#include "city/ambience/UpandDown.h"
#include "city/ambience/colorChange.h"
#include "city/ambience/fartrigger2.h"
#include "city/core/GlobalEvent.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// A constant tone level at 48000 samples a second: 0.1 s gives 4800 samples. The content doesn't
// matter to the tests, only the name and the length.
AudioClipPtr Clip(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(static_cast<std::size_t>(seconds * 48000.0f), 0.5f);
    return c;
}

// Heading in degrees taken from the forward vector: 0 along +z, 90 along +x. atan2 gives values
// from -180 to 180, so a difference of two headings has to be wrapped before it is compared.
float Yaw(const Transform* t) {
    const Vector3 f = t->Forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

class AmbienceTest : public ::testing::Test {
protected:
    // The clock, the random generator and the event lists are global and outlive a test. The fixed
    // seed makes random picks repeat from run to run, and ClearAll drops listeners that may still
    // refer to the locals of an earlier test.
    void SetUp() override {
        Time::Reset();
        Random::InitState(5);
        GlobalEvent::ClearAll();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    World world;
};

}  // namespace

TEST_F(AmbienceTest, TheRadioPlaysRandomTracksBackToBackUntilStopped) {
    GameObject* car = GameObject::Create("Car Radio");
    auto* source = car->AddComponent<AudioSource>();
    // Off, so that any sound heard below was started by the radio and not by the source itself.
    source->playOnAwake = false;
    auto* radio = car->AddComponent<RandomMusic>();
    radio->clips = {Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    Frames(5);
    EXPECT_FALSE(source->isPlaying());  // off until a car turns it on
    radio->music();
    std::set<std::string> heard;
    // 120 frames of 1/60 s make 2 s, room for about twenty clips of 0.1 s. The clip's name is
    // noted while it plays, and since the order is random only the number of different names is
    // checked.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (source->isPlaying() && source->clip) heard.insert(source->clip->name);
    }
    EXPECT_GE(heard.size(), 2u);
    radio->musicStop();
    EXPECT_FALSE(source->isPlaying());
    // Half a second is five clip lengths: a radio that still queued its next track would be
    // playing again by now.
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(radio->playing);
}

TEST_F(AmbienceTest, ButtonsWithClickButtonPlayTheGlobalClick) {
    GameObject* audio = GameObject::Create("Global Audio");
    auto* source = audio->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* global = audio->AddComponent<GlobalAudio>();
    global->clickClip = Clip("click", 0.2f);
    GameObject* b = GameObject::Create("Button");
    b->AddComponent<ui::RectTransform>();
    auto* button = b->AddComponent<ui::Button>();
    b->AddComponent<ClickButton>();
    // The components need this frame to start: afterwards the global instance is set and the
    // button's click reaches it.
    Frames(1);
    EXPECT_EQ(GlobalAudio::instance.Get(), global);
    EXPECT_FALSE(source->isPlaying());
    button->onClick.Invoke();
    EXPECT_TRUE(source->isPlaying());
    // With the audio gone the button still works, silently.
    Destroy(audio);
    // The destroyed object is gone once this frame has run, and the instance then tests as empty.
    // The Invoke after it has no expectation of its own; it passes by not crashing.
    Frames(1);
    EXPECT_FALSE(GlobalAudio::instance);
    button->onClick.Invoke();
}

TEST_F(AmbienceTest, OpeningTheMapSwapsThePanelsStartsTheMoverAndTellsTheCity) {
    GameObject* panel = GameObject::Create("Map Panel");
    auto* mover = panel->AddComponent<MapMover>();
    // Both the mover and its panel begin switched off, so Open(true) has to turn on each of them;
    // activating the panel alone would leave the mover disabled.
    mover->SetEnabled(false);
    panel->SetActive(false);
    GameObject* game = GameObject::Create("Game Panel");
    auto* map = GameObject::Create("Canvas")->AddComponent<Map>();
    map->mapPanel = panel;
    map->gamePanel = game;
    map->moveMap = mover;
    std::vector<bool> told;
    // Records every announcement in order, so that a missing, repeated or swapped one shows in the
    // final comparison.
    GlobalEvent::openMap.Add([&](bool open) { told.push_back(open); });
    map->Open(true);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(mover->Enabled());
    EXPECT_FALSE(game->ActiveSelf());
    map->Open(false);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(mover->Enabled());
    EXPECT_TRUE(game->ActiveSelf());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(AmbienceTest, TheMapMoverKeepsThePlayerInTheMiddleTurnedHisWay) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("dambul");
    // No line below hands the player to the mover, which has to find him by itself.
    player->transform()->SetPosition({150, 0, 300});
    player->transform()->SetEulerAngles({0, 90, 0});  // facing east
    GameObject* picture = GameObject::Create("Picture");
    auto* rect = picture->AddComponent<ui::RectTransform>();
    GameObject* marker = GameObject::Create("Marker", picture->transform());
    auto* markerRect = marker->AddComponent<ui::RectTransform>();
    auto* mover = GameObject::Create("Mover")->AddComponent<MapMover>();
    mover->picture = rect;
    mover->marker = markerRect;
    // The values are the lowest x and z, then the highest x and z, in world metres.
    mover->area = {100, 100, 300, 500};  // 200 x 400 m
    // The picture's size at zoom 1. The player stands at 0.25 across, so the picture shifts by
    // (0.5 - 0.25) x 400 = 100 to bring him to the middle; upwards it is (0.5 - 0.5) x 800 = 0.
    mover->pictureSize = {400, 800};
    Frames(1);
    // World x and z become fractions of the area, and height is ignored: (150 - 100) / 200 = 0.25
    // and (300 - 100) / 400 = 0.5.
    EXPECT_EQ(mover->ToPicture({150, 0, 300}), Vector2(0.25f, 0.5f));
    // The player's spot (a quarter across, halfway up) goes to the middle of the screen.
    EXPECT_EQ(rect->anchoredPosition, Vector2(100, 0));
    // The marker is a child of the picture, so anchoring it at the same fraction keeps it on the
    // player's spot at any zoom or shift.
    EXPECT_EQ(markerRect->anchorMin, Vector2(0.25f, 0.5f));
    // A positive z turn is counterclockwise on screen, so a heading of 90 becomes -90, which reads
    // back as 270.
    EXPECT_NEAR(marker->transform()->LocalEulerAngles().z, 270.0f, 0.01f);  // the arrow turned clockwise to the east
    mover->ZoomBy(2.0f);
    Frames(1);
    // Zoom 2 doubles the size, and the shift grows with it: 0.25 x 800 = 200.
    EXPECT_EQ(rect->sizeDelta, Vector2(800, 1600));
    EXPECT_EQ(rect->anchoredPosition, Vector2(200, 0));
    // ZoomBy multiplies, so this would give 200; the limit is applied in the call itself, as no
    // frame runs before the check.
    mover->ZoomBy(100.0f);
    EXPECT_FLOAT_EQ(mover->zoom, mover->maxZoom);
}

TEST_F(AmbienceTest, MoversTurnBobPulseAndWanderAsTheyShould) {
    auto* spin = GameObject::Create("Sign")->AddComponent<Rotateobject>();
    spin->speed = 90;
    auto* perFrame = GameObject::Create("Sails")->AddComponent<RotatingScript>();
    // The turn checked below is five times this value in each frame.
    perFrame->zRotation = 1;
    auto* own = GameObject::Create("Ball")->AddComponent<RotateBehaviour1>();
    own->RotationAmount = {0, 30, 0};
    auto* buoy = GameObject::Create("Buoy")->AddComponent<UpandDown>();
    buoy->transform()->SetPosition({5, 2, 5});
    buoy->amplitude = 0.5f;
    buoy->frequency = 1;
    Frames(1);
    // Read after the first frame because the random angle is set at the start; the later frames
    // are measured against it.
    const float start = Yaw(spin->transform());
    const Vector3 sailsUp = perFrame->transform()->Up();
    Frames(30, 1.0f / 60.0f);
    // Rotateobject: 90 degrees a second from a random start; half a second turns it 45 more.
    EXPECT_NEAR(std::remainder(Yaw(spin->transform()) - start, 360.0f), 45.0f, 0.5f);
    // RotatingScript: 5 degrees every frame whatever the frame time: 30 frames, 150 degrees.
    EXPECT_NEAR(Vec3::Dot(perFrame->transform()->Up(), sailsUp), std::cos(150.0f * Mathf::Deg2Rad), 1e-3f);
    // Half the frame time but the same number of frames, so the angle grows by another 150 degrees
    // to 300. A turn scaled by time would have added only half as much.
    Frames(30, 1.0f / 120.0f);
    // The dot product of two unit vectors is the cosine of the angle between them, which avoids
    // reading back angles that wrap.
    EXPECT_NEAR(Vec3::Dot(perFrame->transform()->Up(), sailsUp), std::cos(300.0f * Mathf::Deg2Rad), 1e-3f);
    // RotateBehaviour1: 30 degrees a second about its own axes; 0.75 s in all.
    EXPECT_NEAR(Yaw(own->transform()), 30.0f * Time::time, 0.05f);
    // UpandDown: its start plus amplitude x sin(physics clock x pi x frequency).
    const float expectY = 2.0f + 0.5f * std::sin(Time::fixedTime * Mathf::PI);
    // Computed from the physics clock itself, so the check doesn't depend on how many physics
    // steps fitted into the frames.
    EXPECT_NEAR(buoy->transform()->Position().y, expectY, 1e-4f);
    EXPECT_FLOAT_EQ(buoy->transform()->Position().x, 5.0f);
}

TEST_F(AmbienceTest, RotateobjectStartsAtAnyAngleBelowAFullTurn) {
    for (int i = 0; i < 40; ++i) {
        auto* spin = GameObject::Create("Sign")->AddComponent<Rotateobject>();
        // Called directly and without a frame, so the angle read is the starting one with no
        // turning added.
        spin->Start();
        const float y = Quat::EulerAngles(spin->transform()->LocalRotation()).y;
        // Brings a negative angle into the range from 0 up to 360: -90 becomes 270.
        const float a = std::fmod(y + 360.0f, 360.0f);
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

TEST_F(AmbienceTest, RandomPositionWithOneOffsetDriftsByItEvery26Seconds) {
    auto* boat = GameObject::Create("Boat")->AddComponent<RandomPosition>();
    // With a single entry in each list a random pick has only one outcome, which makes the path
    // predictable. The offset is added to the current place at each move: (2, 0, -1), then (4, 0,
    // -2), then (6, 0, -3).
    boat->positions = {{2, 0, -1}};
    boat->rotate = {Quat::Euler(0, 40, 0)};
    Frames(1, 0.25f);
    EXPECT_EQ(boat->transform()->LocalPosition(), Vector3(2, 0, -1));  // at once
    EXPECT_NEAR(Yaw(boat->transform()), 40.0f, 1e-3f);
    while (Time::time < 25.5f) Frames(1, 0.25f);
    // Moves are due at 0, 26 and 52 s. Checking at 25.5 s and again just after 26.6 s brackets the
    // second one; quarter-second frames add up exactly in a float.
    EXPECT_EQ(boat->transform()->LocalPosition(), Vector3(2, 0, -1));
    while (Time::time < 26.6f) Frames(1, 0.25f);
    EXPECT_EQ(boat->transform()->LocalPosition(), Vector3(4, 0, -2));
    while (Time::time < 52.6f) Frames(1, 0.25f);
    EXPECT_EQ(boat->transform()->LocalPosition(), Vector3(6, 0, -3));
}

TEST_F(AmbienceTest, ColorChangeBlendsThereAndBackEveryTwoSeconds) {
    const struct {
        float time, t;
    } table[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {3, 1}, {4.25f, 0.25f}};
    // The blend climbs from 0 to 1 in one second and falls back in the next. 4.25 is 0.25 into its
    // third round, hence 0.25, while 1.5 is halfway down, hence 0.5.
    for (const auto& row : table) EXPECT_NEAR(colorChange::Blend(row.time), row.t, 1e-5f) << row.time;
    GameObject* neon = GameObject::Create("Neon");
    auto* r = neon->AddComponent<MeshRenderer>();
    r->SetPrimitive(PrimitiveType::Cube);
    const MaterialPtr shared = Material::Create("Shared");
    r->SetSharedMaterial(shared);
    auto* pulse = neon->AddComponent<colorChange>();
    pulse->color01 = Color(1, 0, 0, 1);
    pulse->color02 = Color(0, 0, 1, 1);
    while (Time::time < 0.5f) Frames(1, 0.05f);
    const Color c = r->SlotMaterial(0)->color();
    // Red is 1 in the first colour and 0 in the second, so it equals one minus the blend.
    EXPECT_NEAR(c.r, 1.0f - colorChange::Blend(Time::time), 1e-4f);
    EXPECT_EQ(r->SlotMaterial(0)->GetColor("_EmissionColor"), c);
    EXPECT_EQ(shared->color(), Color(1));  // its own material, not the one it shared
}

TEST_F(AmbienceTest, TheFigureMovesOnlyWhileThePlayerIsNear) {
    GameObject* girl = GameObject::Create("Girl");
    auto* animator = girl->AddComponent<Animator>();
    GameObject* zone = GameObject::Create("Near Girl");
    auto* trigger = zone->AddComponent<fartrigger2>();
    trigger->girl = girl;
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    auto* playerCollider = player->AddComponent<SphereCollider>();
    auto* stranger = GameObject::Create("Stranger")->AddComponent<SphereCollider>();
    Frames(1);
    // Nobody has entered yet, and the first frame has already switched the figure's animator off.
    EXPECT_FALSE(animator->Enabled());
    // The trigger callbacks are called by hand, so no collider has to overlap. The stranger lacks
    // the player's tag and must be ignored.
    trigger->OnTriggerEnter(stranger);
    EXPECT_FALSE(animator->Enabled());
    trigger->OnTriggerEnter(playerCollider);
    EXPECT_TRUE(animator->Enabled());
    trigger->OnTriggerExit(playerCollider);
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(AmbienceTest, ClothesTakeTheBodysBonesOfTheirNamesInTheBodysOrder) {
    const auto skinned = [](const char* name, std::initializer_list<const char*> bones) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<SkinnedMeshRenderer>();
        // Each bone is a new object below its owner, so Body and Coat have separate bones with
        // equal names, and comparing pointers tells whose bone was taken.
        for (const char* b : bones) r->bones.push_back(GameObject::Create(b, go->transform()));
        return go;
    };
    GameObject* body = skinned("Body", {"Hips", "Spine", "Chest", "Head", "LeftArm"});
    GameObject* coat = skinned("Coat", {"LeftArm", "Spine", "Tail"});
    auto* shori = coat->AddComponent<ShoriScript>();
    shori->SourcObject = body;
    Frames(1);
    const auto& bones = coat->GetComponent<SkinnedMeshRenderer>()->bones;
    // Going through the body's list keeps Spine and then LeftArm, the reverse of the coat's own
    // order. Tail has no match on the body and drops out, so three bones become two. ASSERT stops
    // here on a wrong size, since the next lines index the list.
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[0].Get(), body->transform()->Find("Spine")->gameObject());
    EXPECT_EQ(bones[1].Get(), body->transform()->Find("LeftArm")->gameObject());
    // Without a source, or without skinned meshes, nothing changes.
    GameObject* lone = skinned("Lone", {"Hips"});
    lone->AddComponent<ShoriScript>()->Copy();
    EXPECT_EQ(lone->GetComponent<SkinnedMeshRenderer>()->bones.size(), 1u);
    GameObject* plain = GameObject::Create("Plain");
    // A second component on the same object, this time with a source that has no skinned mesh.
    auto* noSkin = lone->AddComponent<ShoriScript>();
    noSkin->SourcObject = plain;
    noSkin->Copy();
    EXPECT_EQ(lone->GetComponent<SkinnedMeshRenderer>()->bones.size(), 1u);
}
