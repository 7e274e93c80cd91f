// The story's set pieces: the ride seats on the wheel and the drop tower (the ride moves only
// while ridden), the aeroplane boarded and bailed out of, the owl's flight to its branch, and
// Diana and the cat walking to their meeting points.
#include <gtest/gtest.h>

#include "city/rides/RideFreefall.h"
#include "city/rides/RideRiesenrad.h"
#include "city/story/BuScript.h"
#include "city/story/CatCall.h"
#include "city/story/DianchoWalk.h"
#include "city/story/GirlNavmesh.h"
#include "city/story/KaruselScript.h"
#include "city/story/Samalot.h"
#include "content/city/FairgroundRides.h"
#include "content/kits/KitsLabModels.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/aircraft/AircraftAudio.h"
#include "platform/kits/aircraft/AircraftLandingGear.h"
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// A ride from the fairground's templates with its seat wired as the fairground does it.
void RideScene(const char* ride, bool tower) {
    // Registration comes first because the next line looks the ride up by its template name.
    content::city::RegisterFairgroundRides();
    GameObject* root = Instantiate(Template(ride), Vector3(0, 0, 0), Quaternion(1, 0, 0, 0));
    GameObject* player = Player({0, 0, -20});
    // Player() builds a kinematic body. It is made dynamic here so that a ride's switch to
    // kinematic and back can be seen, and gravity is off because this scene adds no ground to hold
    // the body up.
    player->GetComponent<Rigidbody>()->isKinematic = false;
    player->GetComponent<Rigidbody>()->useGravity = false;
    Animated(player, {"Grounded", KaruselScript::kSitState});
    GameObject* boarding = root->transform()->Find("Boarding")->gameObject();
    auto* seat = boarding->AddComponent<KaruselScript>();
    seat->trgNumber = 1;
    seat->Mard = player;
    // The seat lies deep in the ride's moving hierarchy, under the tower's gondola or one of the
    // wheel's, so a rider parented to it is carried along without being moved by the test.
    seat->Target = root->transform()->Find(tower ? "plattform/mast/gondel/Seat"
                                                 : "plattform/staender/rad_main/rad_arm_19/gondel_color1/Seat");
    seat->AvartTarget = root->transform()->Find("Exit");
    seat->Kaliso = root;
    // These objects start inactive, so finding one active later shows that the ride script
    // switched it on.
    seat->Button = Hidden("Ride Button");
    seat->TimeLineMiacum = Hidden("Ride On");
    seat->TimeLineHetMiacum = Hidden("Ride Off");
    seat->VirtCam = Hidden("Ride Camera");
    seat->Trigger = boarding;
}

// Helpers shared by the tests below. They look objects up by name or tag on each call instead of
// keeping pointers, so they work only after Enter has built a scene that holds a boarding volume
// or a player.
class SetPiecesTest : public StoryFixture {
protected:
    static KaruselScript* Seat() { return Find("Boarding")->GetComponent<KaruselScript>(); }
    static GameObject* Rider() { return GameObject::FindWithTag("dambul"); }
    void StepOnto(const Vector3& at) {
        // Setting the position alone tells the scripts nothing. The 0.1 s run after it gives
        // physics time to report the body's entry into the trigger.
        Rider()->transform()->SetPosition(at);
        Run(0.1f);
    }
};

// Follows one full ride: step into the volume, board, be carried round, get off. FuncKaliso works
// as a toggle, so the same call at the start and at the end does opposite things, and the order of
// the steps matters.
TEST_F(SetPiecesTest, TheWheelMovesOnlyWhileRiddenAndThePlayerRidesInItsGondola) {
    SceneRegistry::Register("Wheel", [](Scene&) { RideScene("Riesenrad", false); });
    Enter("Wheel");
    GameObject* wheel = Find("Riesenrad");
    auto* ride = wheel->GetComponent<RideRiesenrad>();
    EXPECT_FALSE(ride->Enabled());
    // The player's origin is at its feet and the capsule reaches 1.8 m up from there. Placed 1.5 m
    // below the volume's centre, it spans from -1.5 to +0.3 m around that centre and so overlaps
    // the trigger.
    StepOnto(Find("Boarding")->transform()->Position() - Vector3(0, 1.5f, 0));
    ASSERT_TRUE(Find("Ride Button")->ActiveSelf());

    Seat()->FuncKaliso();
    EXPECT_TRUE(ride->Enabled());
    EXPECT_TRUE(Find("Ride On")->ActiveSelf());
    EXPECT_FALSE(Find("Ride Off")->ActiveSelf());
    EXPECT_TRUE(Find("Ride Camera")->ActiveSelf());
    // The boarding collider is off for the length of the ride and comes back on when the player
    // gets off, as checked further down.
    EXPECT_FALSE(Find("Boarding")->GetComponent<BoxCollider>()->Enabled());
    Transform* seat = Seat()->Target.Get();
    EXPECT_EQ(Rider()->transform()->Parent(), seat);
    EXPECT_TRUE(Rider()->GetComponent<Rigidbody>()->isKinematic);
    // Taken after boarding, when the player is already in the seat, so the distance measured later
    // comes from the wheel's motion and not from the jump into the gondola.
    const Vector3 start = Rider()->transform()->Position();
    Run(3.0f);
    // Carried round with the gondola, out of the boarding volume, and the way off still shown.
    EXPECT_LT(Vec3::Distance(Rider()->transform()->Position(), seat->Position()), 1e-3f);
    // Together with the check above, this tells a moving seat from a still one: the rider must
    // stay on the seat and also end more than 3 m from where the ride began.
    EXPECT_GT(Vec3::Distance(Rider()->transform()->Position(), start), 3.0f);
    EXPECT_TRUE(Find("Ride Button")->ActiveSelf());
    // State() builds and parses the registered state anew on each call, so this reads the value of
    // this moment. It is the name of the ride's root object.
    EXPECT_EQ(State()["riding"], "Riesenrad");

    // The second call takes the player off: the parent is cleared, the body is placed at the exit
    // and made dynamic again, and the on and off objects swap.
    Seat()->FuncKaliso();
    EXPECT_FALSE(ride->Enabled());
    EXPECT_EQ(Rider()->transform()->Parent(), nullptr);
    EXPECT_LT(Vec3::Distance(Rider()->transform()->Position(), Find("Exit")->transform()->Position()), 1e-3f);
    EXPECT_FALSE(Rider()->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(Find("Ride Off")->ActiveSelf());
    EXPECT_FALSE(Find("Ride On")->ActiveSelf());
    EXPECT_FALSE(Find("Ride Camera")->ActiveSelf());
    EXPECT_FALSE(Find("Ride Button")->ActiveSelf());
    EXPECT_TRUE(Find("Boarding")->GetComponent<BoxCollider>()->Enabled());
    // Indexing a non-const json object yields null for an absent key as well, so this accepts
    // either a null entry or none.
    EXPECT_TRUE(State()["riding"].is_null());
    // Stopped where it was: the wheel stands still without a rider.
    const Vector3 wheelAngle = wheel->transform()->Find("plattform/staender/rad_main")->LocalEulerAngles();
    Run(1.0f);
    EXPECT_EQ(wheel->transform()->Find("plattform/staender/rad_main")->LocalEulerAngles(), wheelAngle);
}

// Uses FuncKarusel1 as the toggle where the wheel's test uses FuncKaliso. Here the rider's capsule
// is also switched off and the sitting state played, and both must be undone on the way off.
TEST_F(SetPiecesTest, TheTowerStrapsThePlayerInAndLetsThemGo) {
    SceneRegistry::Register("Tower", [](Scene&) { RideScene("Freefall", true); });
    Enter("Tower");
    auto* ride = Find("Freefall")->GetComponent<RideFreefall>();
    StepOnto(Find("Boarding")->transform()->Position() - Vector3(0, 1.0f, 0));
    Seat()->FuncKarusel1();
    EXPECT_TRUE(ride->Enabled());
    EXPECT_FALSE(Rider()->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_TRUE(Rider()->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(Playing(Rider()->GetComponent<Animator>(), KaruselScript::kSitState));
    // Facing the way the seat faces.
    EXPECT_LT(Vec3::Distance(Rider()->transform()->Forward(), Seat()->Target->Forward()), 1e-3f);
    Run(2.0f);
    // The capsule taken away left the volume, yet the button stays: it is the way off.
    EXPECT_TRUE(Find("Ride Button")->ActiveSelf());
    Seat()->FuncKarusel1();
    EXPECT_FALSE(ride->Enabled());
    EXPECT_TRUE(Rider()->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_FALSE(Rider()->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(Playing(Rider()->GetComponent<Animator>(), KaruselScript::kStandState));
    // The events are read back from the trace file. Exactly one of each shows that the two calls
    // were taken as one boarding and one leaving.
    EXPECT_EQ(Events("rideBoarded").size(), 1u);
    EXPECT_EQ(Events("rideLeft").size(), 1u);
}

// The airport's aeroplane from the aircraft kit's model, with its door, camera and buttons.
void Airfield(bool withAnimator) {
    GameObject* ground = GameObject::Create("Runway");
    // The box is 1 m thick, so a centre at y = -0.5 puts its upper face at y = 0, the level on
    // which the aeroplane's rest height and the player's feet are based.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    GameObject* plane = content::kitslab::BuildAeroplane("Aeroplane", {0, content::kitslab::kAeroplaneRestHeight, 0}, 0);
    // Without this step the aeroplane has no animator, the case that the warning test further down
    // needs.
    if (withAnimator) Animated(plane, {"Parked", Samalot::kBoardState});
    GameObject* player = Player({0, 0, -30});
    // The trigger covers x from -3 to 3, y from 0 to 2 and z from -8 to -4. The player starts at z
    // = -30, well outside, and enters when placed at (0, 0, -6).
    GameObject* volume = Volume("Aeroplane Steps", {0, 1, -6}, {6, 2, 4});
    auto* s = volume->AddComponent<Samalot>();
    s->trgNumber = 1;
    s->Helic = plane;
    s->Mard = player;
    // Most of these objects are created active on purpose: the test expects several to be inactive
    // right after the scene is entered, which then has to be the script's doing. The wreck is the
    // exception and starts hidden.
    s->Door = GameObject::Create("Board Button");
    s->Heliccam = GameObject::Create("Aeroplane Camera");
    s->Mardcamera = GameObject::Create("Street Camera");
    s->Mardbuttons = GameObject::Create("Walk Buttons");
    s->helnel = GameObject::Create("Bail Out Button");
    s->HelicButton = GameObject::Create("Throttle Buttons");
    s->Particl = GameObject::Create("Smoke");
    s->Gmpun = Hidden("Wreck");
    s->kardinatfiqsich = GameObject::Create("Get Out Point")->transform();
    s->kardinatfiqsich->SetPosition({30, 0, 30});
}

// Runs the sequence in its only workable order: wait at the steps, board with func3, fly, bail out
// with func6, then let the delayed clean-up finish. Boarding and bailing out are each called twice
// to show that a repeat adds nothing.
TEST_F(SetPiecesTest, TheAeroplaneIsBoardedFlownAndLeftOnce) {
    SceneRegistry::Register("Airfield", [](Scene&) { Airfield(true); });
    Enter("Airfield");
    GameObject* plane = Find("Aeroplane");
    auto* s = Find("Aeroplane Steps")->GetComponent<Samalot>();
    // The fixture's Find also returns inactive objects, so a hidden one can still be looked up and
    // asked for its state.
    for (const char* name : {"Board Button", "Aeroplane Camera", "Throttle Buttons", "Smoke", "Bail Out Button"})
        EXPECT_FALSE(Find(name)->ActiveSelf()) << name;
    EXPECT_TRUE(plane->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(plane->GetComponent<AircraftAudio>()->Enabled());
    StepOnto({0, 0, -6});
    EXPECT_TRUE(Find("Board Button")->ActiveSelf());

    s->func3();
    s->func3();  // a double press seats the player once
    EXPECT_TRUE(Playing(plane->GetComponent<Animator>(), Samalot::kBoardState));
    // Boarding is delayed. Nobody is flying 0.3 s after the press, but 0.2 s later, at 0.5 s in
    // all, the flight has begun.
    Run(0.3f);
    EXPECT_FALSE(s->Flying());
    Run(0.2f);
    ASSERT_TRUE(s->Flying());
    EXPECT_EQ(plane->Tag(), "Player");
    EXPECT_FALSE(plane->GetComponent<Rigidbody>()->isKinematic);
    // The list needs its element type spelled out, because the four pointers have different types
    // and share only the Component base.
    for (auto* c : std::initializer_list<Component*>{plane->GetComponent<AircraftAudio>(), plane->GetComponent<AircraftLandingGear>(),
                                                    plane->GetComponent<AircraftSurfaceAnimator>(),
                                                    plane->GetComponent<AircraftUserControl>()})
        EXPECT_TRUE(c->Enabled());
    EXPECT_TRUE(Find("Aeroplane Camera")->ActiveSelf());
    EXPECT_FALSE(Find("Street Camera")->ActiveSelf());
    EXPECT_FALSE(Find("Player")->ActiveSelf());
    EXPECT_TRUE(Find("Throttle Buttons")->ActiveSelf());
    EXPECT_EQ(State()["flying"], "Aeroplane");
    EXPECT_EQ(Events("aeroplaneBoarded").size(), 1u);

    // The aeroplane is destroyed later in this test, and the raw pointer must not be used after
    // that. The Ref can still be tested then, and turns false once its object is gone.
    const Ref<GameObject> planeRef(plane);
    s->func6();
    s->func6();
    EXPECT_FLOAT_EQ(Time::timeScale, Samalot::kBailOutTimeScale);
    EXPECT_TRUE(Find("Player")->ActiveSelf());
    // This is the position of the "Get Out Point", so the player reappears there and not beside
    // the aeroplane.
    EXPECT_EQ(Find("Player")->transform()->Position(), Vector3(30, 0, 30));
    EXPECT_TRUE(Find("Wreck")->ActiveSelf());
    EXPECT_TRUE(Find("Smoke")->ActiveSelf());
    EXPECT_FALSE(Find("Bail Out Button")->ActiveSelf());
    EXPECT_EQ(plane->Tag(), "Untagged");
    EXPECT_FALSE(plane->GetComponent<AircraftUserControl>()->Enabled());
    EXPECT_TRUE(State()["flying"].is_null());
    // At a scale of 0.3, 1 s of game time takes about 3.33 s of running. The 3.5 s here give 1.05
    // s, just enough for the call to come due.
    Run(3.5f);  // func7 after 1 s of game time at 0.3
    EXPECT_FLOAT_EQ(Time::timeScale, Samalot::kGameTimeScale);
    EXPECT_FALSE(GameObject::Find("Board Button"));
    // The time scale is back to normal by now, and the aeroplane itself disappears only within
    // this further wait.
    Run(2.0f);
    EXPECT_FALSE(planeRef);
    // Gone for good: boarding again does nothing.
    s->func3();
    Run(1.0f);
    EXPECT_FALSE(s->Flying());
    EXPECT_EQ(Events("aeroplaneLeft").size(), 1u);
}

// A missing animator must not stop the boarding or the bail-out. func3 is called directly here,
// without stepping into the volume first.
TEST_F(SetPiecesTest, AnAeroplaneWithoutAnAnimatorIsBoardedAndToldOnce) {
    SceneRegistry::Register("Bare Airfield", [](Scene&) { Airfield(false); });
    Enter("Bare Airfield");
    auto* s = Find("Aeroplane Steps")->GetComponent<Samalot>();
    s->func3();
    Run(0.5f);
    EXPECT_TRUE(s->Flying());
    s->func6();
    Run(6.0f);
    int told = 0;
    // Each matching warning adds 1, since the comparison yields a bool. Counting, rather than
    // looking for one match, also catches a warning that is repeated.
    for (const auto& w : warnings) told += w.find("no animator for its boarding state") != std::string::npos;
    EXPECT_EQ(told, 1);
}

// The owl above the bridge, its branch up the big tree, Diana waiting elsewhere.
void OwlPark() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Only the Camera component is off. The object stays active, so it can still be found by its
    // tag, and the test can see the script enable the component.
    cam->AddComponent<Camera>()->SetEnabled(false);
    GameObject* diana = GameObject::Create("Diana");
    diana->SetTag("Diana");
    diana->AddComponent<BoxCollider>()->SetEnabled(false);
    GameObject* branch = GameObject::Create("Branch");
    branch->transform()->SetPosition({10, 8, 0});
    // The volume reaches 3 m from the owl each way, so y runs from 0 to 6. A player at (0, 0, -1)
    // is inside it, while the starting point at z = -30 is not.
    GameObject* owl = Volume("Owl", {0, 3, 0}, {6, 6, 6});
    auto* bu = owl->AddComponent<BuScript>();
    bu->anim = Animated(owl, {"Sit", BuScript::kFlyState, BuScript::kPerchState});
    bu->target = branch->transform();
    Player({0, 0, -30});
}

// First checks that the owl stays put while the player is far off, then that one entry into its
// volume sets off everything at once: the camera, Diana's move and the flight.
TEST_F(SetPiecesTest, TheOwlFliesToItsBranchWhenThePlayerComes) {
    SceneRegistry::Register("Owl Park", [](Scene&) { OwlPark(); });
    Enter("Owl Park");
    auto* owl = Find("Owl")->GetComponent<BuScript>();
    Run(1.0f);
    EXPECT_EQ(owl->transform()->Position(), Vector3(0, 3, 0));
    StepOnto({0, 0, -1});
    EXPECT_TRUE(GameObject::FindWithTag("MainCamera")->GetComponent<Camera>()->Enabled());
    EXPECT_EQ(Find("Diana")->transform()->Position(), BuScript::kDianaInThePark);
    EXPECT_TRUE(Find("Diana")->GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(Playing(owl->anim.Get(), BuScript::kFlyState));
    Run(1.0f);
    // 5 m a second towards the branch, from under it, facing the player.
    EXPECT_NEAR(Vec3::Distance(owl->transform()->Position(), Vector3(0, 3, 0)), 5.0f, 0.6f);
    EXPECT_EQ(owl->transform()->Parent(), Find("Branch")->transform());
    Vector3 toPlayer = Vector3(0, 0, -1) - owl->transform()->Position();
    // Height is dropped so that only the heading is compared. A dot product above 0.99 allows
    // about 8 degrees of error.
    toPlayer.y = 0;
    EXPECT_GT(Vec3::Dot(owl->transform()->Forward(), Vec3::Normalize(toPlayer)), 0.99f);
    // The branch is about 11.2 m away, the length of (10, 5, 0), or some 2.2 s of flight. By now
    // 2.6 s have passed since the player came, so the owl has arrived.
    Run(1.5f);
    EXPECT_LE(owl->dist, BuScript::kPerchedDistance);
    EXPECT_FALSE(owl->canStoop);
    EXPECT_FALSE(owl->GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(Playing(owl->anim.Get(), BuScript::kPerchState));
    Run(1.0f);
    EXPECT_EQ(owl->transform()->Position(), Vector3(10, 8, 0));
    // Ends the scene's camera shot: the camera that the owl's script enabled is switched off
    // again.
    owl->MardCameFales();
    EXPECT_FALSE(GameObject::FindWithTag("MainCamera")->GetComponent<Camera>()->Enabled());
}

// Walkers without a navigation mesh: their agents hold the destination, the test moves them.
TEST_F(SetPiecesTest, DianaStandsWithin2mOfHerPointAndPosesOnCue) {
    SceneRegistry::Register("Diana Walk", [](Scene&) {
        GameObject* diana = GameObject::Create("Diana");
        Animated(diana, {"Idle", DianchoWalk::kIdleState}, {DianchoWalk::kWalkIdleBool, DianchoWalk::kDanceBool});
        auto* walk = diana->AddComponent<DianchoWalk>();
        walk->agent = diana->AddComponent<NavMeshAgent>();
        walk->target = GameObject::Create("Bridge Point")->transform();
        walk->target->SetPosition({20, 0, 0});
    });
    Enter("Diana Walk");
    GameObject* diana = Find("Diana");
    auto* walk = diana->GetComponent<DianchoWalk>();
    const Animator* anim = diana->GetComponent<Animator>();
    walk->DiannaWaking();
    EXPECT_EQ(walk->agent->Destination(), Vector3(20, 0, 0));
    // Moving the point after the walk has begun shows that the destination is refreshed during the
    // walk and not set just once by DiannaWaking.
    walk->target->SetPosition({22, 0, 0});
    Run(0.1f);
    EXPECT_EQ(walk->agent->Destination(), Vector3(22, 0, 0));  // follows the point
    // 2.5 m short of the point at x = 22, so still walking. The next position, 20.5, leaves 1.5 m,
    // which is inside the 2 m limit and ends the walk.
    diana->transform()->SetPosition({19.5f, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(walk->isClicked);
    diana->transform()->SetPosition({20.5f, 0, 0});
    Run(0.1f);
    EXPECT_FALSE(walk->isClicked);
    EXPECT_TRUE(anim->GetBool(DianchoWalk::kWalkIdleBool));
    // Leaves the standing pose: the bool set on arrival is cleared and the idle state played.
    walk->DiannaWaking2();
    EXPECT_FALSE(anim->GetBool(DianchoWalk::kWalkIdleBool));
    EXPECT_TRUE(Playing(anim, DianchoWalk::kIdleState));
    walk->DiannaDance();
    EXPECT_TRUE(anim->GetBool(DianchoWalk::kDanceBool));
}

// Covers three stages: the timed start of the walk, the arrival that seats the cat on the drone,
// and SetCatPosition, which turns the marker round. Both markers must be hidden at the outset.
TEST_F(SetPiecesTest, TheCatWalksToTheDroneAndTheMarkerFollowsIt) {
    SceneRegistry::Register("Meeting", [](Scene&) {
        WaypointMarkerHud* hud = Hud();
        // Hud() already makes one marker, so this adds the second. Both are then shown, so that
        // finding them hidden after entry is the script's work.
        hud->markers.emplace_back();
        hud->markers[0].Hide = false;
        hud->markers[1].Hide = false;
        GameObject* drone = GameObject::Create("Drone");
        drone->transform()->SetPosition({30, 0, 0});
        GameObject* seat = GameObject::Create("Cat Seat", drone->transform());
        // The drone stands unrotated at (30, 0, 0), so this local offset puts the seat at (30, 1,
        // 0.5) in the world, the position expected of the cat later.
        seat->transform()->SetLocalPosition({0, 1, 0.5f});
        GameObject* cat = GameObject::Create("Cat");
        Animated(cat, {"Idle", GirlNavmesh::kWalkState, GirlNavmesh::kIdleState, GirlNavmesh::kCatSitState}, {"Walk&Idle"});
        auto* walk = cat->AddComponent<GirlNavmesh>();
        walk->agent = cat->AddComponent<NavMeshAgent>();
        walk->agent->SetEnabled(false);
        walk->target = GameObject::Create("Meeting Point")->transform();
        walk->target->SetPosition({28, 0, 0});
        walk->catTarget = seat->transform();
        walk->ship = drone->transform();
    });
    Enter("Meeting");
    auto* cat = Find("Cat")->GetComponent<GirlNavmesh>();
    const auto& hud = *Find("Markers")->GetComponent<WaypointMarkerHud>();
    EXPECT_TRUE(hud.markers[0].Hide);
    EXPECT_TRUE(hud.markers[1].Hide);
    // The scene never sets dronTransform, so the script has to fill it in while the scene starts.
    EXPECT_EQ(cat->dronTransform.Get(), Find("Drone")->transform());
    // The cat waits before it sets off. The two runs bracket that delay: still waiting at 15.5 s,
    // walking by 16.1 s.
    Run(15.5f);
    EXPECT_FALSE(cat->isClicked);
    Run(0.6f);
    ASSERT_TRUE(cat->isClicked);
    EXPECT_TRUE(cat->agent->Enabled());
    EXPECT_EQ(cat->agent->Destination(), Vector3(28, 0, 0));
    EXPECT_TRUE(Playing(cat->dianAninator.Get(), GirlNavmesh::kWalkState));
    // 1.5 m from the meeting point at x = 28, which is near enough to count as arrival. The agent
    // is then switched off and the cat becomes the seat's child, so it moves with the drone from
    // there on.
    Find("Cat")->transform()->SetPosition({26.5f, 0, 0});
    Run(0.1f);
    EXPECT_FALSE(cat->agent->Enabled());
    EXPECT_TRUE(Playing(cat->dianAninator.Get(), GirlNavmesh::kCatSitState));
    EXPECT_EQ(Find("Cat")->transform()->Parent(), Find("Cat Seat")->transform());
    EXPECT_LT(Vec3::Distance(Find("Cat")->transform()->Position(), Vector3(30, 1, 0.5f)), 1e-4f);
    EXPECT_FALSE(hud.markers[0].Hide);
    EXPECT_EQ(hud.markers[0].m_Target.Get(), Find("Drone")->transform());
    // The drone flies off with it; the marker then leads from the drone to the cat's seat.
    cat->SetCatPosition();
    EXPECT_EQ(hud.LocalPlayer.Get(), Find("Drone")->transform());
    EXPECT_EQ(hud.markers[0].m_Target.Get(), Find("Cat Seat")->transform());
}

// The cat needs one call to start with. After that it sits when near the player and sets off again
// by itself when the player moves away.
TEST_F(SetPiecesTest, TheHomeCatComesWhenCalledSitsWithin2mAndMeowsOncePerArrival) {
    SceneRegistry::Register("Cat Home", [](Scene&) {
        GameObject* fade = GameObject::Create("Fade");
        fade->SetTag("Mtecucich");
        Animated(fade, {"Idle", CatCall::kFadeState});
        Player({0, 0, 0});
        GameObject* cat = GameObject::Create("House Cat");
        cat->transform()->SetPosition({5, 0, 0});
        auto* call = cat->AddComponent<CatCall>();
        call->anim = Animated(cat, {"Idle", CatCall::kWalkState, CatCall::kSitState});
        call->Audio = cat->AddComponent<AudioSource>();
        // The agent is not assigned to the script here, unlike in the two walking tests above. The
        // checks below read it through the script's own agent field.
        cat->AddComponent<NavMeshAgent>();
    });
    Enter("Cat Home");
    EXPECT_TRUE(Playing(GameObject::FindWithTag("Mtecucich")->GetComponent<Animator>(), CatCall::kFadeState));
    auto* cat = Find("House Cat")->GetComponent<CatCall>();
    Run(0.5f);
    // The player is 5 m away, yet the cat has no path: distance alone does not start it before
    // func1 has been called.
    EXPECT_FALSE(cat->agent->HasPath());
    cat->func1();
    Run(0.1f);
    EXPECT_TRUE(cat->agent->Enabled());
    EXPECT_EQ(cat->agent->Destination(), Vector3(0, 0, 0));
    EXPECT_TRUE(Playing(cat->anim.Get(), CatCall::kWalkState));
    Find("House Cat")->transform()->SetPosition({1.5f, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(cat->Sitting());
    EXPECT_FALSE(cat->agent->Enabled());
    EXPECT_TRUE(Playing(cat->anim.Get(), CatCall::kSitState));
    // The meow is a delayed call, looked up by its method name. It is pending just after the
    // arrival and must not be scheduled again while the cat keeps sitting.
    EXPECT_TRUE(cat->IsInvoking("myau"));
    Run(3.0f);
    // One meow for the arrival: nothing more is due while it sits on.
    EXPECT_FALSE(cat->IsInvoking("myau"));
    // The player walks 8 m off: it follows by itself.
    GameObject::FindWithTag("dambul")->transform()->SetPosition({-9, 0, 0});
    // No second func1 is made here. The cat leaves its seat and its agent comes back on purely
    // because the player has moved.
    Run(0.1f);
    EXPECT_TRUE(cat->agent->Enabled());
    EXPECT_FALSE(cat->Sitting());
    cat->MardTransform();
    EXPECT_EQ(GameObject::FindWithTag("dambul")->transform()->Position(), CatCall::kPlayerHome);
}

}  // namespace
