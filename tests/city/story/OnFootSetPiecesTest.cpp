// The set pieces that stand on the on-foot player: the helicopter's boarding point with its
// three ways in and two ways out, the pizza walk's pace, and the swimming spot's water with its
// one boat and the splash of a car.
#include <gtest/gtest.h>

#include "city/onfoot/CameraScript1.h"
#include "city/onfoot/CameraScript2.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "city/story/GirlSaveSystem.h"
#include "city/story/Helicopter.h"
#include "city/story/Pizza.h"
#include "city/story/StoryCounter.h"
#include "city/story/Swimming.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "tests/city/flow/FlowFixture.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// The player as the city has it: a body, a capsule, the character and an animator.
GameObject* Walker(const Vector3& at) {
    GameObject* p = Player(at);
    // Dynamic, so that boarding can be seen to make the body kinematic and leaving to undo it.
    // Gravity is off because the scenes below build no ground, and a falling player would spoil
    // the exact position checks.
    p->GetComponent<Rigidbody>()->isKinematic = false;
    p->GetComponent<Rigidbody>()->useGravity = false;
    // The set pieces play these states and set these two bools by name, so the animator needs them
    // for the tests to see any effect.
    Animated(p, {"Grounded", Helicopter::kSeatedState, Pizza::kCarryState, "Swim"}, {Pizza::kRunBool, Swimming::kSwimBool});
    p->AddComponent<ThirdPersonCharacter>();
    return p;
}

void Helipad() {
    GameObject* player = Walker({0, 0, -30});
    GameObject* heli = GameObject::Create("Drone");
    heli->transform()->SetPosition({0, 1, 10});
    // Kinematic, so the drone stays where it is put while the tests look at who sits in it.
    heli->AddComponent<Rigidbody>()->isKinematic = true;
    // Off from the start, so that finding it on after landing is the work of the way out.
    heli->AddComponent<BoxCollider>()->SetEnabled(false);
    // Control, rotor and the camera rig are left on here. The boarding test finds them off once
    // the scene is up, so starting the pads is what shuts the flight down.
    heli->AddComponent<HelicopterControl>();
    heli->AddComponent<HelicopterRotor>();
    GameObject* seat = GameObject::Create("Cabin Seat", heli->transform());
    seat->transform()->SetLocalPosition({0.4f, 0.2f, 0.5f});
    // The seat is turned 30 degrees from the drone, so a player who takes over the seat's rotation
    // can be told from one who faces straight ahead.
    seat->transform()->SetLocalEulerAngles({0, 30, 0});
    GameObject* rig = GameObject::Create("Helicopter Camera");
    rig->AddComponent<Camera>();
    rig->AddComponent<OrbitCamera>();
    // The rig starts with its orbit camera on and both follow scripts off; each way of boarding
    // picks one of the three.
    rig->AddComponent<CameraScript1>()->SetEnabled(false);
    rig->AddComponent<CameraScript2>()->SetEnabled(false);
    GameObject* streetCam = GameObject::Create("Street Camera");
    streetCam->AddComponent<Camera>();
    GameObject* girl = GameObject::Create("Pilot Girl");
    // Holds the poses that the volumes test expects by name from pads 1, 5 and 6.
    Animated(girl, {"Idle", "Girl xar@ 0", "sleep", "female_Idle wall 0", "Rest 0"});
    for (const char* name : {"Triggaxjik", "Triggaxjik1", "DogTrigger"})
        GameObject::Create(name)->AddComponent<AudioSource>()->SetEnabled(false);
    // Six pads at x = 10 to 60 share the drone, rig, girl, player and street camera. Buttons,
    // rotor sound and exit are made per pad and carry its number, so a test on pad 3 has to look
    // at "Land Button 3" and not at another pad's.
    for (int n = 1; n <= 6; ++n) {
        auto* h = Volume("Pad " + std::to_string(n), {static_cast<float>(n) * 10.0f, 1, 0})->AddComponent<Helicopter>();
        h->trgNumber = n;
        h->MyPivot = girl;
        h->Door = GameObject::Create("Board Button " + std::to_string(n));
        h->Helic = heli;
        h->Heliccam = rig;
        h->Helicsound = GameObject::Create("Rotor Sound " + std::to_string(n));
        h->Mard = player;
        h->DroniMech = heli->transform();
        h->Mardbuttons = GameObject::Create("Walk Buttons " + std::to_string(n));
        h->Mardcamera = streetCam;
        h->helnel = GameObject::Create("Land Button " + std::to_string(n));
        h->jump = GameObject::Create("Jump Button " + std::to_string(n));
        h->kardinatfiqsich = GameObject::Create("Pad Exit " + std::to_string(n))->transform();
        // The exits of the six pads lie at the same spot, (5, 0, 5), which is where the leaving
        // test expects the player.
        h->kardinatfiqsich->SetPosition({5, 0, 5});
        h->DroneTransform = seat->transform();
    }
}

class OnFootSetPiecesTest : public StoryFixture {
protected:
    static Helicopter* Pad(int n) { return Find("Pad " + std::to_string(n))->GetComponent<Helicopter>(); }
    static GameObject* Rider() { return GameObject::FindWithTag("dambul"); }
    // The rig is inactive until someone boards, and this Find still returns it, unlike
    // GameObject::Find, which passes over inactive objects.
    static GameObject* Rig() { return Find("Helicopter Camera"); }
    // A missing component counts as off.
    static bool On(const Component* c) { return c && c->Enabled(); }
    // Along the row behind the volumes and then in, so no other volume is swept on the way.
    void StepInto(float x) {
        Transform* p = Rider()->transform();
        // Back out in z first, then along the row. Each leg gets its own frame, so the last move
        // enters a single volume from behind.
        p->SetPosition({p->Position().x, 0, -30});
        world.Frame(kStep);
        p->SetPosition({x, 0, -30});
        world.Frame(kStep);
        p->SetPosition({x, 0, 0});
        Run(0.1f);
    }
};

TEST_F(OnFootSetPiecesTest, BoardingSeatsThePlayerAndSwitchesTheFlightOn) {
    SceneRegistry::Register("Helipad", [](Scene&) { Helipad(); });
    struct Case {
        // The way in is held as a pointer to a member function, so one test body can run through
        // the three of them.
        void (Helicopter::*step)();
        bool seatRotation;
        bool first, second, orbit;  // the camera scripts after boarding
    };
    // func3 keeps the player facing straight ahead and leaves the orbit camera on. func4 and func2
    // both take over the seat's rotation, and differ in the follow script they switch on: the
    // first for func4, the second for func2.
    const Case cases[] = {{&Helicopter::func3, false, false, false, true},
                          {&Helicopter::func4, true, true, false, false},
                          {&Helicopter::func2, true, false, true, false}};
    for (const Case& c : cases) {
        Enter("Helipad");
        Helicopter* pad = Pad(3);
        GameObject* heli = Find("Drone");
        EXPECT_FALSE(On(heli->GetComponent<HelicopterControl>()));
        EXPECT_FALSE(On(heli->GetComponent<HelicopterRotor>()));
        EXPECT_FALSE(Find("Helicopter Camera")->ActiveSelf());
        (pad->*c.step)();
        // Boarding is delayed: not yet done at 0.35 s, done by 0.45 s.
        Run(0.35f);
        EXPECT_FALSE(pad->Flown());
        Run(0.1f);
        ASSERT_TRUE(pad->Flown());
        EXPECT_TRUE(On(heli->GetComponent<HelicopterControl>()));
        EXPECT_TRUE(On(heli->GetComponent<HelicopterRotor>()));
        EXPECT_TRUE(Rig()->ActiveSelf());
        EXPECT_TRUE(Find("Rotor Sound 3")->ActiveSelf());
        EXPECT_FALSE(Find("Walk Buttons 3")->ActiveSelf());
        EXPECT_FALSE(On(Find("Street Camera")->GetComponent<Camera>()));
        // The parent is the drone, not the seat, so the position and heading are compared with the
        // seat's in world space.
        EXPECT_EQ(Rider()->transform()->Parent(), heli->transform());
        EXPECT_LT(Vec3::Distance(Rider()->transform()->Position(), Find("Cabin Seat")->transform()->Position()), 1e-4f);
        // The drone itself is not turned, so without the seat's rotation the player looks along
        // the world's forward axis.
        const Vector3 forward = c.seatRotation ? Find("Cabin Seat")->transform()->Forward() : Vec3::forward;
        EXPECT_LT(Vec3::Distance(Rider()->transform()->Forward(), forward), 1e-3f);
        // With a kinematic body and no capsule the player is moved by the parent alone and does
        // not collide with the drone around him.
        EXPECT_TRUE(Rider()->GetComponent<Rigidbody>()->isKinematic);
        EXPECT_FALSE(On(Rider()->GetComponent<CapsuleCollider>()));
        EXPECT_TRUE(Playing(Rider()->GetComponent<Animator>(), Helicopter::kSeatedState));
        // The buttons trade places: landing is offered in the air, jumping is not.
        EXPECT_TRUE(Find("Land Button 3")->ActiveSelf());
        EXPECT_FALSE(Find("Jump Button 3")->ActiveSelf());
        EXPECT_EQ(On(Rig()->GetComponent<OrbitCamera>()), c.orbit);
        const auto* first = Rig()->GetComponent<CameraScript1>();  // the first of the two twins
        EXPECT_EQ(first->Enabled(), c.first);
        EXPECT_EQ(Rig()->GetComponent<CameraScript2>()->Enabled(), c.second);
        EXPECT_EQ(State()["flying"], "Drone");
    }
}

TEST_F(OnFootSetPiecesTest, LeavingPutsThePlayerBackOnTheGround) {
    SceneRegistry::Register("Helipad", [](Scene&) { Helipad(); });
    // func6 lets the player out at once; func8 takes a moment, still flying at 0.3 s and out by
    // 0.5 s.
    for (bool viaFunc8 : {false, true}) {
        Enter("Helipad");
        Helicopter* pad = Pad(3);
        // Boarding by func4 turns the orbit camera off and the first follow script on, and only
        // from that state can the two ways out be told apart by their cameras.
        pad->func4();
        Run(0.5f);
        ASSERT_TRUE(pad->Flown());
        if (viaFunc8) {
            pad->func8();
            Run(0.3f);
            EXPECT_TRUE(pad->Flown());
            Run(0.2f);
        } else {
            pad->func6();
        }
        EXPECT_FALSE(pad->Flown());
        GameObject* heli = Find("Drone");
        EXPECT_EQ(Rider()->transform()->Parent(), nullptr);
        EXPECT_LT(Vec3::Distance(Rider()->transform()->Position(), Vector3(5, 0, 5)), 1e-4f);
        EXPECT_FALSE(Rider()->GetComponent<Rigidbody>()->isKinematic);
        EXPECT_TRUE(On(Rider()->GetComponent<CapsuleCollider>()));
        EXPECT_TRUE(Playing(Rider()->GetComponent<Animator>(), Helicopter::kStandState));
        EXPECT_FALSE(On(heli->GetComponent<HelicopterControl>()));
        // Solid again once it is empty, although the scene was built with this collider off.
        EXPECT_TRUE(On(heli->GetComponent<BoxCollider>()));
        EXPECT_FALSE(Rig()->ActiveSelf());
        EXPECT_TRUE(Find("Walk Buttons 3")->ActiveSelf());
        EXPECT_TRUE(On(Find("Street Camera")->GetComponent<Camera>()));
        EXPECT_FALSE(Find("Land Button 3")->ActiveSelf());
        EXPECT_TRUE(Find("Jump Button 3")->ActiveSelf());
        // func6 puts the rig's own camera back; func9 leaves the follow camera as it was.
        EXPECT_EQ(On(Rig()->GetComponent<OrbitCamera>()), !viaFunc8);
        EXPECT_EQ(Rig()->GetComponent<CameraScript1>()->Enabled(), viaFunc8);
        // The entry is null on the ground, where in flight it holds the drone's name.
        EXPECT_TRUE(State()["flying"].is_null());
    }
}

TEST_F(OnFootSetPiecesTest, ThePadsVolumesPoseTheFigureStartTheSoundsAndShowTheDoor) {
    SceneRegistry::Register("Helipad", [](Scene&) { Helipad(); });
    Enter("Helipad");
    const Animator* girl = Find("Pilot Girl")->GetComponent<Animator>();
    struct Case {
        int pad;
        const char* pose;   // or null
        const char* sound;  // switched on, or null
        bool door;
    };
    // Pads 3 and 4 show their door and are not checked for a pose or a sound; 1, 5 and 6 pose the
    // girl and start a sound but keep the door hidden. Pad 2 is not walked into here.
    const Case cases[] = {{1, "Girl xar@ 0", "Triggaxjik", false}, {3, nullptr, nullptr, true}, {4, nullptr, nullptr, true},
                          {5, "female_Idle wall 0", "Triggaxjik1", false}, {6, "Rest 0", "DogTrigger", false}};
    for (const Case& c : cases) {
        StepInto(static_cast<float>(c.pad) * 10.0f);
        if (c.pose) {
            EXPECT_TRUE(Playing(girl, c.pose)) << c.pad;
        }
        if (c.sound) {
            EXPECT_TRUE(Find(c.sound)->GetComponent<AudioSource>()->Enabled()) << c.pad;
        }
        const std::string door = "Board Button " + std::to_string(c.pad);
        EXPECT_EQ(Find(door)->ActiveSelf(), c.door) << c.pad;
        // Halfway to the next pad, for example x = 15 after pad 1, which lies outside both
        // volumes.
        StepInto(c.pad * 10.0f + 5.0f);  // out again: every pad hides its door
        EXPECT_FALSE(Find(door)->ActiveSelf()) << c.pad;
    }
}

TEST_F(OnFootSetPiecesTest, ThePizzaWalkChangesThePace) {
    SceneRegistry::Register("Pizza Shop", [](Scene&) {
        GameObject* player = Walker({0, 0, 0});
        GameObject* box = GameObject::Create("Pizza Box");
        // The box has a carry state of the same name as the player's, and PizzaiRejim has to play
        // it on the box.
        Animated(box, {"Stacked", Pizza::kCarryState});
        auto* p = GameObject::Create("Pizza Counter")->AddComponent<Pizza>();
        p->Mard = player;
        p->MyPivot = box;
    });
    Enter("Pizza Shop");
    auto* pizza = Find("Pizza Counter")->GetComponent<Pizza>();
    auto* walker = Rider()->GetComponent<ThirdPersonCharacter>();
    const Animator* anim = Rider()->GetComponent<Animator>();
    // The calls below take effect at once, with no frame run between them. Taking the pizza sets
    // the step interval to 1.0; running shortens it to 0.35, and walking afterwards gives 0.55,
    // not the first value again.
    pizza->PizzaiRejim();
    EXPECT_TRUE(Playing(Find("Pizza Box")->GetComponent<Animator>(), Pizza::kCarryState));
    EXPECT_FLOAT_EQ(walker->m_StepInterval, 1.0f);
    EXPECT_FLOAT_EQ(walker->m_AnimSpeedMultiplier, 1.2f);
    // The pizza's own Run, which changes the pace; the fixture's Run, which lets time pass, takes
    // seconds.
    pizza->Run();
    EXPECT_FLOAT_EQ(walker->m_StepInterval, 0.35f);
    EXPECT_TRUE(anim->GetBool(Pizza::kRunBool));
    pizza->Walk();
    EXPECT_FLOAT_EQ(walker->m_StepInterval, 0.55f);
    EXPECT_FALSE(anim->GetBool(Pizza::kRunBool));
}

class SwimmingTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The water creates its boat and splash from templates by name, so both must be registered
        // before the scene is used. The splash stays empty, because only its name, place and
        // lifetime are checked.
        Templates::Register("Kater", [](GameObject& root) { root.AddComponent<BoxCollider>()->size = {2, 1, 5}; });
        Templates::Register("BigSplash", [](GameObject&) {});
        SceneRegistry::Register("Beach", [](Scene&) {
            Walker({0, 0, -30});
            // 20 m square round the origin, so the water reaches from -10 to 10 in x and z; the
            // player at z = -30 and the car at z = 60 start well outside.
            Volume("Water", {0, 0, 0}, {20, 4, 20})->AddComponent<Swimming>();
            GameObject* car = GameObject::Create("Car");
            // The tag is what sets the car apart from the swimmer when both can drive or wade into
            // the same volume.
            car->SetTag("Vehicle");
            car->transform()->SetPosition({0, 0, 60});
            car->AddComponent<BoxCollider>()->size = {2, 1.5f, 4};
            // Kinematic, so the car stays exactly where a test puts it.
            car->AddComponent<Rigidbody>()->isKinematic = true;
        });
    }
    static int Count(const std::string& name) {
        int n = 0;
        // A destroyed object can stay in the list for a while before it is removed; leaving out
        // those pending keeps it from being counted as still there.
        for (const auto& o : World::Current().Objects()) n += o->Name() == name && !o->IsDestroyPending();
        return n;
    }
    static void Put(const char* name, const Vector3& at) { Find(name)->transform()->SetPosition(at); }
};

TEST_F(SwimmingTest, WadingInSwimsWithOneBoatAheadAndWadingOutWalksAgain) {
    Enter("Beach");
    GameObject* swimmer = GameObject::FindWithTag("dambul");
    auto* walker = swimmer->GetComponent<ThirdPersonCharacter>();
    const Animator* anim = swimmer->GetComponent<Animator>();
    Put("Player", {2, 0, -3});
    Run(0.1f);
    ASSERT_EQ(Count("Kater"), 1);
    // The boat lies 10 m further along z than the point of entry: z = -3 gives 7, and further down
    // z = 1 gives 11.
    EXPECT_LT(Vec3::Distance(Find("Kater")->transform()->Position(), Vector3(2, 0, 7)), 1e-4f);
    // Footsteps are silenced in the water and come back on land.
    EXPECT_FALSE(walker->footsSoundActive);
    EXPECT_TRUE(anim->GetBool(Swimming::kSwimBool));
    EXPECT_EQ(State()["swimming"], true);
    Put("Player", {2, 0, -30});
    Run(0.1f);
    EXPECT_TRUE(walker->footsSoundActive);
    EXPECT_FALSE(anim->GetBool(Swimming::kSwimBool));
    EXPECT_EQ(State()["swimming"], false);
    // In again elsewhere: the same boat is moved out to the new spot, none is added.
    Put("Player", {-4, 0, 1});
    Run(0.1f);
    EXPECT_EQ(Count("Kater"), 1);
    EXPECT_LT(Vec3::Distance(Find("Kater")->transform()->Position(), Vector3(-4, 0, 11)), 1e-4f);
    // Each wade in is logged as a new swim, even though the boat is reused.
    EXPECT_EQ(Events("swimStarted").size(), 2u);
}

TEST_F(SwimmingTest, ACarDrivingInThrowsUpASplashThatGoesAfterTwoSeconds) {
    Enter("Beach");
    Put("Car", {0, 0, 5});
    Run(0.1f);
    ASSERT_EQ(Count("BigSplash"), 1);
    EXPECT_LT(Vec3::Distance(Find("BigSplash")->transform()->Position(), Vector3(0, 0, 5)), 1e-4f);
    EXPECT_EQ(Count("Kater"), 0);  // a car is no swimmer
    // 1.9 s after the car drove in; the next 0.3 s takes it to 2.2 s, past the splash's 2 s.
    Run(1.8f);
    EXPECT_EQ(Count("BigSplash"), 1);
    Run(0.3f);
    EXPECT_EQ(Count("BigSplash"), 0);
}

}  // namespace

namespace {

// The shipped home: its one girl is Diana, seated on the sofa until the story brings her to her stool.
class StoryHomeTest : public FlowFixture {};

TEST_F(StoryHomeTest, TheFlatsOneGirlIsDianaAndFromTwoOnSheSitsOnHerStool) {
    const struct {
        int xp;
        bool onStool;
    } cases[] = {{0, false}, {1, false}, {2, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        // The counter is raised by a difference and keeps its value between cases, so going from 2
        // to 4 adds 2. The cases are listed in rising order to match.
        StoryCounter::Add(c.xp - StoryCounter::Get(), "test");
        Enter("Home", 0.5f);
        std::vector<GameObject*> girls, stools;
        for (const auto& o : World::Current().Objects()) {
            // Both names are collected, so a second girl under either of them would break the
            // count of one.
            if (o->Name() == "Girl" || o->Name() == "Diana") girls.push_back(o.get());
            if (o->Name() == "Stool") stools.push_back(o.get());
        }
        ASSERT_EQ(girls.size(), 1u);
        GameObject* girl = girls.front();
        ASSERT_EQ(stools.size(), 2u);
        // Asking for the state can yield null, so it is checked before its motion is read.
        const AnimatorState* pose = girl->GetComponent<Animator>()->CurrentState(0);
        ASSERT_NE(pose, nullptr);
        // Seated either way: the player's spawn by the dog's basket has her "Rest 0" wherever she sits.
        EXPECT_EQ(pose->motion, RigMotion::Sit) << pose->name;
        const Vector3 at = girl->transform()->Position(), stool = stools.front()->transform()->Position();
        // Measured on the floor plan with the heights left out, so a difference in height between
        // the girl and the stool does not count.
        const float apart = Vec3::Distance(Vector3(at.x, 0, at.z), Vector3(stool.x, 0, stool.z));
        // Under 0.3 m counts as on the stool and over 1 m as elsewhere; a distance between the two
        // fails in either case.
        if (c.onStool) EXPECT_LT(apart, 0.3f);
        else EXPECT_GT(apart, 1.0f);
    }
}

}  // namespace
