// The scene's button hub (game speed, slow motion, the menu that still comes after Continue, the
// bath that puts back exactly what it took off) and the home's scripted volumes and steps, on
// small fixtures and in the shipped flat.
#include <gtest/gtest.h>

#include "city/onfoot/But.h"
#include "city/onfoot/CameraRotete.h"
#include "content/city/onfoot/OnFootContent.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/loading/Initialiser.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/Transform.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

// Tests the button hub But and the home script CameraRotete by calling their methods directly or
// moving a player into a trigger volume, then running frames and reading back the state. Small
// fixtures are built by hand from Figure, which makes an animated person, while State reads the
// pose being played. One test builds its own street scene and the last enters the Home scene. Time
// scale and the record of missing sounds outlive a single object, so TearDown resets both before
// the base fixture cleans up.
class HomeTest : public FlowFixture {
protected:
    // The hub leaves the time scale at 1.4, which would stretch the waits of whatever test runs
    // next. The missing sounds are forgotten too, because a name already reported would give no
    // warning a second time and the count of one line for each name would then depend on test
    // order.
    void TearDown() override {
        CameraRotete::ResetMissingSounds();
        Time::timeScale = 1.0f;
        FlowFixture::TearDown();
    }
    // The body, capsule and animator are the parts the bath and the girl's steps change. With no
    // pose asked for, the controller rests in "Grounded", which the volume cases rely on.
    static GameObject* Figure(const char* name) {
        GameObject* f = GameObject::Create(name);
        f->AddComponent<Rigidbody>();
        f->AddComponent<CapsuleCollider>();
        f->AddComponent<Animator>()->SetController(content::onfoot::PersonController());
        return f;
    }
    // Reads layer 0 of the animator and gives an empty string when no state is current, so a
    // comparison fails with a readable message instead of crashing. The figure must have an
    // Animator.
    static std::string State(GameObject* figure) {
        const AnimatorState* s = figure->GetComponent<Animator>()->CurrentState(0);
        return s ? s->name : "";
    }
};

TEST_F(HomeTest, TheHubSetsTheGameSpeedAndSlowMotionAndTheMenuStillComesAfterContinue) {
    SceneRegistry::Register("Street", [](Scene&) {
        GameObject* drone = GameObject::Create("Drone");
        drone->SetTag("Player");
        // Kinematic, so the drone does not fall while the frames run; the street has no floor.
        drone->AddComponent<Rigidbody>()->isKinematic = true;
        drone->AddComponent<HelicopterControl>();
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Vignette>();
        // The hub sits on the object that carries the Vignette, because the check after Continue
        // looks for the effect on the hub's own object.
        auto* hub = cam->AddComponent<But>();
        hub->menuCanvas = GameObject::Create("Pause Menu");
        hub->Canvas = GameObject::Create("HUD");
    });
    Enter("Street");
    auto* hub = FindObjectOfType<But>();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    // The scene builder never fills in Drone, so a value here shows that the hub found the
    // helicopter by itself.
    ASSERT_NE(hub->Drone.Get(), nullptr);
    auto* control = hub->Drone->GetComponent<HelicopterControl>();
    hub->SlowMotion();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    hub->SlowMotionOff();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    // This pair changes the speed as the plain pair does, 0.5 and back to 1.4, and also turns the
    // helicopter's mobile_turned_on off and on again.
    hub->BuSlowMotion();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_FALSE(control->mobile_turned_on);
    hub->BuSlowMotionOff();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_TRUE(control->mobile_turned_on);

    // The menu asked for, then Continue a moment later: the menu still comes, 0.4 s after.
    std::vector<std::string> loaded;
    auto token = SceneManager::SceneLoaded().Add([&](Scene* scene, LoadSceneMode) { loaded.push_back(scene->Name()); });
    hub->MENU();
    // At a time scale of 1.4 these 0.2 s of frames are 0.28 s of game time, short of the menu's
    // 0.4 s, so nothing has loaded when Continue is pressed.
    Run(0.2f);
    hub->Continue();
    EXPECT_FALSE(hub->menuCanvas->ActiveSelf());
    EXPECT_TRUE(hub->Canvas->ActiveSelf());
    EXPECT_FALSE(hub->GetComponent<Vignette>()->Enabled());
    EXPECT_TRUE(loaded.empty());
    Run(0.25f);  // 0.4 s of game time at 1.4 is under 0.3 s of frames
    // The listener holds a reference to the local list, so it is removed before the ASSERT, which
    // would leave the test at once on failure and let a later scene load write to a dead vector.
    SceneManager::SceneLoaded().Remove(token);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "DepiStart");
    // The hub's game speed carries over into the next scene until something there sets another.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
}

// Off to the city's hub: the start-up object's music and sound sources go first, and a later
// sound (back in the hospital, say) still finds a source to play on.
TEST_F(HomeTest, TheWayToTheCitysHubTakesTheStartUpObjectsSoundsAlongWithoutSilencingTheGame) {
    GameObject* startUp = GameObject::Create("Initialiser");
    startUp->AddComponent<Initialiser>();
    auto* audio = startUp->AddComponent<AudioController>();
    audio->Initialise({});
    auto* hub = GameObject::Create("Hub")->AddComponent<But>();
    Run(0.1f);
    // The count of two is the baseline: it must fall to none on the way to the city and come back
    // to two once a sound is played.
    ASSERT_EQ(startUp->GetComponentsInChildren<AudioSource>().size(), 2u);
    std::vector<std::string> loaded;
    auto token = SceneManager::SceneLoaded().Add([&](Scene* scene, LoadSceneMode) { loaded.push_back(scene->Name()); });
    hub->Depi_City();
    Run(0.1f);
    SceneManager::SceneLoaded().Remove(token);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "Depi City");
    EXPECT_TRUE(startUp->GetComponentsInChildren<AudioSource>().empty());
    int played = 0;
    auto heard = AudioController::OnSoundPlayed().Add([&](const AudioClipPtr&) { ++played; });
    // No source is left at this point, so the call has to make new ones. The listener counts one
    // sound played, and both sources are back on the same start-up object afterwards.
    AudioController::PlaySound(SoundBank::Get("click"));
    AudioController::OnSoundPlayed().Remove(heard);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(startUp->GetComponentsInChildren<AudioSource>().size(), 2u);
}

TEST_F(HomeTest, TheBathPutsBackExactlyTheClothesItTookOff) {
    GameObject* player = Figure("Player");
    GameObject* hud = GameObject::Create("HUD");
    auto cloth = [](const char* name, bool on) {
        GameObject* c = GameObject::Create(name);
        c->SetTag("Cloth");
        c->SetActive(on);
        return c;
    };
    GameObject* cap = cloth("Cap", true);
    GameObject* vest = cloth("Vest", true);
    GameObject* packed = cloth("Packed Coat", false);  // already off: the bath does not know it
    auto* hub = GameObject::Create("Hub")->AddComponent<But>();
    // The menuCanvas field holds the player here, not a menu, and Canvas holds the HUD that goes
    // away during the bath.
    hub->menuCanvas = player;
    hub->Canvas = hud;
    Run(0.1f);

    // One method serves both ways. The first call gets in: state turns false, the clothes that are
    // on go off, the body turns kinematic and the player is put at the bath. The second call
    // undoes this.
    hub->LoxanalFunc();
    EXPECT_FALSE(hub->state);
    EXPECT_FALSE(cap->ActiveSelf());
    EXPECT_FALSE(vest->ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(player->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(State(player), "ParkacVanna");
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), Vector3(-8.927f, -1.01f, 6.956f)), 1e-4f);
    // The towel tells a remembered list from a plain flip of everything tagged "Cloth": a flip on
    // the way out would take the towel off and put the packed coat on.
    GameObject* towel = cloth("Towel", true);  // put on while in the bath
    Run(0.2f);

    hub->LoxanalFunc();
    EXPECT_TRUE(hub->state);
    EXPECT_TRUE(cap->ActiveSelf());
    EXPECT_TRUE(vest->ActiveSelf());
    EXPECT_FALSE(packed->ActiveSelf());
    EXPECT_TRUE(towel->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(State(player), "Grounded");
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), Vector3(-7.490509f, -1.359097f, 5.161824f)), 1e-4f);
    // The angle is compared as the shortest turn, since the same heading may be read back as
    // 155.666 or as -204.334.
    EXPECT_NEAR(Mathf::DeltaAngle(player->transform()->EulerAngles().y, 155.666f), 0.0f, 1e-2f);
}

// A home volume by its number: the girl's pose and the room's sound as the player walks in, the
// door shown while someone stands there, nothing for a number it does not know.
TEST_F(HomeTest, EachVolumeDoesWhatItsNumberSays) {
    struct Case {
        int trg;
        const char* pose;   // the girl's state after the player walks in, or nullptr
        const char* sound;  // the sound switched on, or nullptr
        bool door;
    } cases[] = {
        {2, "female_sitt-s-loop 0", nullptr, false}, {3, nullptr, nullptr, true},
        {4, "girl_idle1 0 1", CameraRotete::kTriggaxjik, false}, {5, "female_Idle wall 0", CameraRotete::kTriggaxjik1, false},
        {6, "Rest 0", CameraRotete::kDogTrigger, false}, {9, nullptr, nullptr, false},
    };
    // Each round builds the whole set anew and moves a player in and out of one volume. For number
    // 4 the girl must end in "girl_idle1 0 1" with kTriggaxjik enabled, the other two sounds still
    // disabled and the door hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trg);
        for (const char* name : {CameraRotete::kTriggaxjik, CameraRotete::kTriggaxjik1, CameraRotete::kDogTrigger}) {
            auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
            s->playOnAwake = false;
            // The sources start disabled, so one found enabled later was switched on by the
            // volume.
            s->SetEnabled(false);
        }
        GameObject* girl = Figure("Girl");
        // Forty metres off, the girl cannot set off the volume herself, and being kinematic she
        // stays there without a floor.
        girl->transform()->SetPosition({0, 0, 40});
        girl->GetComponent<Rigidbody>()->isKinematic = true;
        GameObject* door = GameObject::Create("Door");
        GameObject* volume = GameObject::Create("Volume");
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // The box reaches 1 m either side of the origin. The player, a 0.4 m sphere, starts at z =
        // -10, well outside, so moving it to the origin is a real entry.
        box->size = {2, 2, 2};
        auto* script = volume->AddComponent<CameraRotete>();
        script->trgNumber = c.trg;
        script->MyPivot = girl;
        script->Door = door;
        GameObject* player = GameObject::Create("Player");
        player->SetTag("dambul");
        player->transform()->SetPosition({0, 0, -10});
        player->AddComponent<SphereCollider>()->radius = 0.4f;
        player->AddComponent<Rigidbody>()->isKinematic = true;
        Run(0.1f);
        EXPECT_FALSE(door->ActiveSelf());  // hidden from the start
        player->transform()->SetPosition({0, 0, 0});
        Run(0.1f);
        // A null pose means the girl must not have been touched, so she is still in the
        // controller's resting state.
        EXPECT_EQ(State(girl), c.pose ? c.pose : "Grounded");
        EXPECT_EQ(door->ActiveSelf(), c.door);
        for (const char* name : {CameraRotete::kTriggaxjik, CameraRotete::kTriggaxjik1, CameraRotete::kDogTrigger})
            EXPECT_EQ(GameObject::Find(name)->GetComponent<AudioSource>()->Enabled(), c.sound && std::string(name) == c.sound) << name;
        player->transform()->SetPosition({0, 0, -10});
        Run(0.1f);
        EXPECT_FALSE(door->ActiveSelf());  // anyone leaving hides it
        // The sounds are looked up by name, so this round's objects must be gone before the next
        // round creates others with the same names.
        for (GameObject* go : {girl, door, volume, player}) Destroy(go);
        for (const char* name : {CameraRotete::kTriggaxjik, CameraRotete::kTriggaxjik1, CameraRotete::kDogTrigger})
            Destroy(GameObject::Find(name));
        Run(0.05f);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(HomeTest, AMissingSoundObjectIsSkippedWithOneLineForEachName) {
    GameObject* girl = Figure("Girl");
    auto* script = GameObject::Create("Steps")->AddComponent<CameraRotete>();
    script->MyPivot = girl;
    Run(0.1f);
    // Three rounds give each missing name three chances to be reported, yet two lines in all are
    // expected.
    for (int i = 0; i < 3; ++i) {
        script->func3();  // "OpenDoor"
        script->func4();  // "Par"
    }
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("\"OpenDoor\"") != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("\"Par\"") != std::string::npos; }), 1);
    EXPECT_EQ(warnings.size(), 2u);
    // The poses still play: each toggle went round, the last ending on its second state.
    EXPECT_EQ(State(girl), "Take 0");
    EXPECT_TRUE(script->state);
}

TEST_F(HomeTest, TheStepsSeatAndRaiseTheGirlMoveTheCameraAndRememberHerCall) {
    GameObject* girl = Figure("Girl");
    // The agent starts disabled, so finding it enabled after func7 shows that the call did it.
    girl->AddComponent<NavMeshAgent>()->SetEnabled(false);
    GameObject* rig = GameObject::Create("Camera Rig");
    auto* orbit = rig->AddComponent<OrbitCamera>();
    auto rigController = std::make_shared<AnimatorController>();
    const int l = rigController->AddLayer("Base");
    // "Idle" gives the rig another state to be in, so that reaching "night" shows func9 played it.
    rigController->AddState(l, "Idle", 1, true);
    rigController->AddState(l, "night", 1, true);
    rig->AddComponent<Animator>()->SetController(rigController);
    GameObject* call = GameObject::Create("Call Button");
    GameObject* mard = GameObject::Create("Mard");
    GameObject* volume = GameObject::Create("Door Volume");
    volume->AddComponent<BoxCollider>()->isTrigger = true;
    auto* script = volume->AddComponent<CameraRotete>();
    script->MyPivot = girl;
    script->MyPivot2 = rig;
    script->GirlButtonCul = call;
    script->Mard = mard;
    call->SetActive(false);
    Run(0.1f);

    script->func13();  // no call yet: the button stays away
    EXPECT_FALSE(call->ActiveSelf());
    // The camera rig changes at once but the girl sits about half a second later: not yet at 0.45
    // s, seated by 0.55 s. Once seated she has no gravity and no collider, so physics neither
    // drops her nor pushes her off the seat.
    script->func9();
    EXPECT_EQ(State(rig), "night");
    Run(0.45f);
    EXPECT_NE(State(girl), "Sit_Hands");
    Run(0.1f);
    EXPECT_EQ(State(girl), "Sit_Hands");
    EXPECT_EQ(orbit->targetOffset, Vector3(0.32f, 1.36f, 0));
    EXPECT_FALSE(girl->GetComponent<Rigidbody>()->useGravity);
    EXPECT_FALSE(girl->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_FLOAT_EQ(girl->GetComponent<CapsuleCollider>()->height, 1.6f);
    EXPECT_LT(Vec3::Distance(girl->transform()->Position(), Vector3(-0.42f, -1.092f, -2.89f)), 1e-4f);
    EXPECT_FALSE(script->state);
    // Getting up takes effect without a wait. Gravity and the collider return, and the camera's
    // target rises from 1.36 to 1.87.
    script->func11();
    EXPECT_EQ(State(girl), "Getup");
    EXPECT_EQ(orbit->targetOffset, Vector3(0.32f, 1.87f, 0));
    EXPECT_TRUE(girl->GetComponent<Rigidbody>()->useGravity);
    EXPECT_TRUE(girl->GetComponent<CapsuleCollider>()->Enabled());

    // Called: a second later she comes to the bathroom door, the door's volume stands down.
    script->state = true;
    script->func7();
    // The call takes effect between 0.95 s and 1.05 s. From then on GirlCall is true, which is
    // what lets func13 show the button it kept hidden at the start of the test.
    Run(0.95f);
    EXPECT_FALSE(script->GirlCall);
    Run(0.1f);
    EXPECT_TRUE(script->GirlCall);
    EXPECT_FALSE(volume->GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(girl->GetComponent<NavMeshAgent>()->Enabled());
    EXPECT_LT(Vec3::Distance(girl->transform()->Position(), Vector3(-6.91f, -1.12f, 1.97f)), 1e-4f);
    script->func13();
    EXPECT_TRUE(call->ActiveSelf());

    // Off to the front door and back.
    script->state = true;
    // A toggle on state: the first call sets her running and moves Mard, the second returns her to
    // "Grounded" and leaves state true again.
    script->func6();
    EXPECT_EQ(State(girl), "Running");
    EXPECT_LT(Vec3::Distance(mard->transform()->Position(), Vector3(19.17617f, -1.244489f, -12.71165f)), 1e-4f);
    script->func6();
    EXPECT_EQ(State(girl), "Grounded");
    EXPECT_TRUE(script->state);
}

// The shipped flat: everything the home's steps name by string is there, and walking into the
// sofa's volume sits the girl down.
TEST_F(HomeTest, TheFlatHoldsEveryNamedSoundAndPoseAndItsVolumesWork) {
    // Unlike the fixtures above, this enters the Home scene itself, so a sound object renamed
    // there or a state missing from the person's list fails here.
    Enter("Home", 1.0f);
    for (const char* name : {CameraRotete::kOpenDoorSound, CameraRotete::kParSound, CameraRotete::kNstelSound,
                             CameraRotete::kTriggaxjik, CameraRotete::kTriggaxjik1, CameraRotete::kDogTrigger}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_NE(go->GetComponent<AudioSource>(), nullptr) << name;
    }
    const auto& states = content::onfoot::PersonStates();
    for (const char* s : {"female_sitt-s-loop 0", "Open Door", "Close Door", "girl_idle1 0 1", "female_Idle wall 0",
                          "Rest 0", "Take", "Take 0", "13_03", "Grounded", "Running", "Sit_Hands", "Getup",
                          "ParkacVanna", "Girl xar@", "Sitting"})
        EXPECT_NE(std::find(states.begin(), states.end(), s), states.end()) << s;
    GameObject* girl = GameObject::Find("Girl");
    ASSERT_NE(girl, nullptr);
    GameObject* player = GameObject::FindWithTag("dambul");
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    // The player's position is at its feet, so it is set 1 m below the volume's centre to bring
    // the body inside.
    player->transform()->SetPosition(GameObject::Find("Sofa Volume")->transform()->Position() - Vector3(0, 1, 0));
    // The flat runs at 1.4, so these 0.3 s of frames are 0.42 s of game time.
    Run(0.3f);
    EXPECT_EQ(State(girl), "female_sitt-s-loop 0");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
