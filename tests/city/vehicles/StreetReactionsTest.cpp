// What the street does when the player drives through it: props fall for the first vehicle
// only, sheep flee and are knocked away, beach people look, onlookers stagger, traffic wears a
// random paint on its paint slots only, coins pay once and route points offer their routes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "city/core/Wallet.h"
#include "city/vehicles/AutoUdar.h"
#include "city/vehicles/CarTemplateCull.h"
#include "city/vehicles/CarsRandomColor.h"
#include "city/vehicles/LookAtBehaviour1.h"
#include "city/vehicles/MardPlyajiPaxnox.h"
#include "city/vehicles/Point.h"
#include "city/vehicles/Vochxar.h"
#include "city/vehicles/VochxarGnacox.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/city/vehicles/LiveObjects.h"

using namespace engine;

namespace {

using driving_test::Live;

using driving_test::Newest;

// The tests build real prefabs in a small world, then call trigger and collision handlers directly
// with hand-made colliders instead of driving cars into things. Handler results are checked at
// once, and frames are stepped where a result needs time, such as a push, an animation or a
// delayed removal. The test framework builds a new fixture for each test, so one test's objects do
// not reach the next, but within a test the touchers, effects and wallet balance carry on from
// step to step.
class StreetReactionsTest : public ::testing::Test {
protected:
    // The world member already exists when this runs, so the ground is created inside it. The
    // fixed seed makes random draws, such as paints, repeat from run to run. The ground box is 1
    // high and centred at y = -0.5, which puts its top at y = 0, where the tests place their
    // objects.
    void SetUp() override {
        Time::Reset();
        Random::InitState(5);
        content::vehicles::RegisterVehicleModels();
        content::driving::RegisterDrivingContent();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    }
    void Run(float seconds) {
        // The added 0.5 rounds to the nearest frame count. A plain cast would lose a frame
        // whenever the float division lands just under a whole number. Run(0.1f) gives 5 frames
        // and Run(8.3f) gives 415.
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(0.02f);
    }
    // Something that touches a trigger: a collider with a tag at a place.
    Collider* Toucher(const std::string& tag, const Vector3& at) {
        // The name is the tag plus a suffix, so a toucher is not counted when Live looks for a
        // prop or coin by name. It is not removed here and stays in the world for the rest of the
        // test.
        GameObject* go = GameObject::Create(tag + " toucher");
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        return go->AddComponent<BoxCollider>();
    }
    // It has a tag and a position but no collider, so it can only be noticed by where it stands.
    // Tests that need the player to touch something pass a Toucher with the same tag.
    GameObject* Player(const Vector3& at) {
        GameObject* p = GameObject::Create("Player");
        p->SetTag("dambul");
        p->transform()->SetPosition(at);
        return p;
    }

    // Declared before the world, so it is built first and destroyed last: the data directory is
    // still there while the world and its objects are torn down.
    TempDataDir data;
    World world;
};

// ---- props --------------------------------------------------------------------------------------

TEST_F(StreetReactionsTest, APropFallsForTheFirstVehicleOnlyAndLeavesItsEffect) {
    struct Case {
        const char* prop;
        int trgNumber;
        Vector3 effectOffset;  // from the fallen model, where the effect is left
    };
    // The number selects the reaction: 0 leaves no effect, 1 and 2 leave sparks, 3 leaves glass.
    // The offsets differ so that a mix-up between cases shows in the distance check.
    const Case cases[] = {{content::driving::kBin, 0, {}},
                          {content::driving::kBollard, 1, {0, 0, 0}},
                          {content::driving::kLampPost, 2, {1, 3, 1}},
                          {content::driving::kSignPost, 3, {1, 1, 1}}};
    // Props stand at x = 20, 40, 60 and 80, far enough apart that the touchers, at most 3 units
    // from their own prop, stay clear of the neighbours.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        x += 20.0f;
        GameObject* prop = Instantiate(Template(c.prop), {x, 0, 0}, Quat::identity);
        auto* udar = prop->GetComponent<AutoUdar>();
        ASSERT_EQ(udar->trgNumber, c.trgNumber);
        world.Frame(0.02f);
        // Effects of the earlier props are still alive here, so only the difference counts. At the
        // sign post two sparks are left over from the bollard and the lamp post, and the glass
        // brings the total to 3, a difference of 1.
        const int effectsBefore = Live(content::driving::kSparks) + Live(content::driving::kGlass);
        // Neither a walker nor a car that is only near it counts; the first vehicle does (from
        // the +z side: the prop is pushed towards -z).
        udar->OnTriggerEnter(Toucher("dambul", {x, 0, 2}));
        EXPECT_FALSE(udar->KnockedOver());
        udar->OnTriggerEnter(Toucher("Vehicle", {x, 0, 3}));
        EXPECT_TRUE(udar->KnockedOver());
        EXPECT_FALSE(udar->anjatvox->ActiveSelf());
        EXPECT_TRUE(udar->Miacox->ActiveSelf());
        // A kinematic body ignores forces, so it has to be released here or the push checked below
        // could not move the prop.
        EXPECT_FALSE(prop->GetComponent<Rigidbody>()->isKinematic);
        const int effects = Live(content::driving::kSparks) + Live(content::driving::kGlass) - effectsBefore;
        EXPECT_EQ(effects, c.trgNumber == 0 ? 0 : 1);
        if (c.trgNumber > 0) {
            // The newest is taken because the bollard's sparks are still alive when the lamp post
            // is checked, and the first match would be the wrong one.
            GameObject* effect = Newest(c.trgNumber == 3 ? content::driving::kGlass : content::driving::kSparks);
            ASSERT_NE(effect, nullptr);
            // Compared before another frame runs, while the fallen model has not yet moved away
            // from where the effect was placed.
            EXPECT_LT(Vec3::Distance(effect->transform()->Position(), udar->Miacox->transform()->Position() + c.effectOffset), 0.01f);
        }
        // A second vehicle changes nothing: no second effect, no second push.
        world.Frame(0.02f);
        // This one comes from the opposite side, so a second push would work against the first and
        // show in the velocity check below.
        udar->OnTriggerEnter(Toucher("Enemy", {x, 0, -3}));
        EXPECT_EQ(Live(content::driving::kSparks) + Live(content::driving::kGlass) - effectsBefore, effects);
        Run(0.1f);
        EXPECT_LT(prop->GetComponent<Rigidbody>()->Velocity().z, -0.05f);
    }
    // The effects go after 8.2 s, the props after 10.2 s.
    Run(8.3f);
    // The sign post was hit last, 6 frames before the long run, so the youngest effect is now 0.12
    // + 8.3 = 8.42 s old, past its 8.2 s. The lamp post fell 0.14 s earlier and is at 8.56 s,
    // short of 10.2 s. Two more seconds take it to 10.56 s.
    EXPECT_EQ(Live(content::driving::kSparks) + Live(content::driving::kGlass), 0);
    EXPECT_EQ(Live(content::driving::kLampPost), 1);
    Run(2.0f);
    EXPECT_EQ(Live(content::driving::kLampPost), 0);
    EXPECT_EQ(Live(content::driving::kBin), 0);
}

TEST_F(StreetReactionsTest, APropWithAnUnknownNumberIsUsedUpButStandsAndALampCarriesNoLightByDay) {
    GameObject* prop = Instantiate(Template(content::driving::kLampPost), {0, 0, 0}, Quat::identity);
    auto* udar = prop->GetComponent<AutoUdar>();
    // Any value outside 0 to 3 would do. It replaces the template's own number before the first
    // frame and before the touch.
    udar->trgNumber = 7;
    world.Frame(0.02f);
    EXPECT_EQ(udar->Light.Get(), nullptr);  // "LightEffectGroup" only in "City Night"
    udar->OnTriggerEnter(Toucher("Vehicle", {0, 0, 2}));
    // The touch still spends the prop, but without a matching case the models are not swapped and
    // the body stays kinematic.
    EXPECT_FALSE(udar->active);
    EXPECT_TRUE(udar->anjatvox->ActiveSelf());
    EXPECT_TRUE(prop->GetComponent<Rigidbody>()->isKinematic);
    // Longer than the 10.2 s after which a fallen prop is removed, so a removal started by mistake
    // would show.
    Run(10.5f);
    EXPECT_EQ(Live(content::driving::kLampPost), 1);
}

// ---- sheep --------------------------------------------------------------------------------------

TEST_F(StreetReactionsTest, SheepRunFromThePlayerAndAreKnockedAwayByACar) {
    GameObject* sheep = Instantiate(Template(content::driving::kSheep), {0, 0, 0}, Quat::identity);
    GameObject* player = Player({0, 0, 10});
    world.Frame(0.02f);
    auto* walking = sheep->GetComponent<VochxarGnacox>();
    // The animation sits on the "Model" child while the walker, agent and rigid body sit on the
    // root, so the hit has to reach both objects.
    auto* legacy = sheep->transform()->Find("Model")->gameObject()->GetComponent<Animation>();
    auto* agent = sheep->GetComponent<NavMeshAgent>();
    world.Frame(0.02f);
    EXPECT_TRUE(legacy->IsPlaying("idle"));
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(walking->Fleeing());

    // About 2.2 units from the sheep, against 10 before. The same component has to switch the
    // animation, the agent and the sound together.
    player->transform()->SetPosition({1, 0, 2});
    world.Frame(0.02f);
    EXPECT_TRUE(walking->Fleeing());
    EXPECT_TRUE(legacy->IsPlaying("run"));
    EXPECT_FLOAT_EQ(legacy->GetState("run")->speed, 2.0f);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_TRUE(walking->Audio->isPlaying());
    // With the "Exnik" object in the scene they run slower.
    GameObject::Create("Exnik")->SetTag("Exnik");
    // The sheep started before the "Exnik" object existed and already runs at 2.0. Start is called
    // again by hand so that the lower speed is picked up.
    walking->Start();
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(legacy->GetState("run")->speed, 0.7f);
    player->transform()->SetPosition({0, 0, 10});
    world.Frame(0.02f);
    EXPECT_TRUE(legacy->IsPlaying("idle"));
    EXPECT_FALSE(agent->Enabled());

    // A car from the -z side: the sheep stops being a walker and is thrown towards +z.
    auto* body = sheep->GetComponent<Vochxar>();
    body->OnTriggerEnter(Toucher("Vehicle", {0, 0, -3}));
    EXPECT_TRUE(body->Hit());
    EXPECT_FALSE(walking->Enabled());
    EXPECT_FALSE(legacy->Enabled());
    // The model's own collider is switched off along with the walker and the animation.
    EXPECT_FALSE(sheep->transform()->Find("Model")->gameObject()->GetComponent<BoxCollider>()->Enabled());
    Run(0.1f);
    EXPECT_GT(sheep->GetComponent<Rigidbody>()->Velocity().z, 0.05f);
}

// ---- people -------------------------------------------------------------------------------------

TEST_F(StreetReactionsTest, BeachPeopleLookWhileThePlayerIsNearAndStaggerWhenBumped) {
    GameObject* person = Instantiate(Template(content::driving::BeachPeople()[0]), {0, 0, 0}, Quat::identity);
    GameObject* player = Player({3, 0, 0});
    world.Frame(0.02f);
    auto* beach = person->GetComponent<MardPlyajiPaxnox>();
    auto* look = person->GetComponent<LookAtBehaviour1>();
    Animator* animator = beach->anim;
    // The constraints are bit flags, so this tests one bit and allows others to be set. With Y
    // frozen the person neither sinks nor is lifted when bumped.
    EXPECT_TRUE(person->GetComponent<Rigidbody>()->constraints & RigidbodyConstraints::FreezePositionY);
    EXPECT_FALSE(look->Enabled());

    beach->OnTriggerEnter(Toucher("Untagged", {1, 0, 0}));
    EXPECT_FALSE(animator->GetBool("Helnel"));
    beach->OnTriggerEnter(Toucher("dambul", {3, 0, 0}));
    EXPECT_TRUE(animator->GetBool("Helnel"));
    EXPECT_TRUE(look->Enabled());
    // Turning to face the player, who stands to the east.
    Run(2.0f);
    // A dot product above 0.95 means facing within about 18 degrees of east. The next check keeps
    // the turn level, without leaning up or down.
    EXPECT_GT(Vec3::Dot(person->transform()->Forward(), Vec3::right), 0.95f);
    EXPECT_LT(std::fabs(person->transform()->Forward().y), 0.01f);
    // The entry was made with the player's tag and the exit with a vehicle's, so both tags have to
    // be accepted.
    beach->OnTriggerExit(Toucher("Vehicle", {3, 0, 0}));
    EXPECT_FALSE(look->Enabled());
    EXPECT_FALSE(animator->GetBool("Qaylel"));
    (void)player;

    // A bump: the hit reaction, a small step aside, two seconds without a body to bump.
    const Vector3 before = person->transform()->Position();
    Collision hit;
    hit.collider = Toucher("Vehicle", {0, 0, -2});
    look->OnCollisionEnter(hit);
    EXPECT_EQ(look->Hits(), 1);
    // No frame has run since the bump, so the whole shift comes from the handler and not from
    // physics.
    EXPECT_LT(Vec3::Distance(person->transform()->Position(), before + Vector3(0.05f, 0, 0.05f)), 0.001f);
    auto* capsule = person->GetComponent<CapsuleCollider>();
    EXPECT_FALSE(capsule->Enabled());
    world.Frame(0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit_One"));
    // With the single frame above this makes 1.92 s, just inside the two seconds. The next 0.2 s
    // brings it to 2.12 s, just past them.
    Run(1.9f);
    EXPECT_FALSE(capsule->Enabled());
    Run(0.2f);
    EXPECT_TRUE(capsule->Enabled());
    Collision brush;
    brush.collider = Toucher("Untagged", {0, 0, -2});
    // The capsule is enabled again by now, so this contact is ignored for its tag and not because
    // of the pause after a hit.
    look->OnCollisionEnter(brush);
    EXPECT_EQ(look->Hits(), 1);
}

// ---- traffic paint ------------------------------------------------------------------------------

TEST_F(StreetReactionsTest, TrafficPaintReplacesOnlyTheBasePaintAndItsOwnEarlierPaints) {
    const MaterialPtr red = Material::Create("Red"), blue = Material::Create("Blue");
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<MeshRenderer>();
    auto* other = GameObject::Create("Mirror", car->transform())->AddComponent<MeshRenderer>();
    const MaterialPtr trim = Material::Create("Trim"), glass = Material::Create("Glass");
    const MaterialPtr oldBlue = Material::Create("Blue (Instance)"), stranger = Material::Create("Green (Instance)");
    const MaterialPtr base = Material::Create("RealisticCar01_Body"), baseCopy = Material::Create("RealisticCar01_Body (Instance)");
    body->SetSharedMaterials({trim, base, glass, oldBlue, stranger, baseCopy});
    other->SetSharedMaterials({base});
    // Painting happens when the car is enabled. Keeping it inactive while the component is added
    // lets the name, paints and renderers be filled in before the first draw.
    car->SetActive(false);
    auto* paint = car->AddComponent<CarsRandomColor>();
    paint->materialName1 = "RealisticCar01_Body";
    paint->selectedMaterials = {red, blue};
    paint->currRenderers = {body, other};

    std::set<int> drawn;
    // Each round enables the car once, which draws one paint, and disables it again to arm the
    // next.
    for (int i = 0; i < 12; ++i) {
        car->SetActive(true);
        const int a = paint->LastPaint();
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 2);
        drawn.insert(a);
        const std::string painted = std::string(a == 0 ? "Red" : "Blue") + " (Instance)";
        // Slots 1 and 3 every time (the base, then its own paint), 0, 2, 4 and 5 never: "Green" was
        // no paint of this car's, and the base's instanced name is not the base.
        EXPECT_EQ(body->SlotMaterial(0), trim);
        // Painted slots are compared by name because they hold an instance of the paint, untouched
        // slots by pointer. After the first round slot 1 no longer holds the base but, say, "Red
        // (Instance)", so later rounds work only if the car recognises its own paints by that
        // name.
        EXPECT_EQ(body->SlotMaterial(1)->name, painted);
        EXPECT_EQ(body->SlotMaterial(2), glass);
        EXPECT_EQ(body->SlotMaterial(3)->name, painted);
        EXPECT_EQ(body->SlotMaterial(4), stranger);
        EXPECT_EQ(body->SlotMaterial(5), baseCopy);
        // Both renderers must show the same draw, or one car would come out in two colours.
        EXPECT_EQ(other->SlotMaterial(0)->name, painted);
        car->SetActive(false);
    }
    EXPECT_EQ(drawn.size(), 2u);  // both paints come up
}

TEST_F(StreetReactionsTest, TrafficCarsComePaintedAndThePoliceCarKeepsItsColours) {
    GameObject* traffic = Instantiate(Template("Traffic Car 2"), {0, 0.05f, 0}, Quat::identity);
    GameObject* police = Instantiate(Template(content::vehicles::kPoliceCar), {10, 0.05f, 0}, Quat::identity);
    world.Frame(0.02f);
    const MaterialPtr paint = traffic->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>()->SlotMaterial(1);
    // Only the suffix is checked, so the test does not depend on which paint was drawn.
    EXPECT_NE(paint->name.find(" (Instance)"), std::string::npos);
    EXPECT_EQ(police->GetComponent<CarsRandomColor>(), nullptr);
    EXPECT_EQ(police->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>()->SlotMaterial(1)->name,
              content::vehicles::kBodyPaint);
}

// ---- coins, route points, the display car -------------------------------------------------------

TEST_F(StreetReactionsTest, ACoinPaysFiveOnceAndRoutePointsOfferTheirRoutes) {
    GameObject* coin = Instantiate(Template(content::driving::kCoin), {0, 0, 0}, Quat::identity);
    world.Frame(0.02f);
    auto* point = coin->GetComponent<Point>();
    point->OnTriggerEnter(Toucher("Untagged", {0, 0, 0}));
    GameObject* traffic = Instantiate(Template("Traffic Car 0"), {0, 0.05f, 30}, Quat::identity);
    traffic->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::AI;
    // The car's own collider is used because a Toucher has no AIVehicle, and that component's AI
    // status is what marks the car as traffic.
    point->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
    EXPECT_EQ(Wallet::GetCoint(), 0);  // traffic does not pick up the player's coins
    point->OnTriggerEnter(Toucher("Vehicle", {0, 0, 0}));
    point->OnTriggerEnter(Toucher("dambul", {0, 0, 0}));  // the same step: the coin is gone already
    EXPECT_EQ(Wallet::GetCoint(), 5);
    world.Frame(0.02f);
    EXPECT_EQ(Live(content::driving::kCoin), 0);

    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        GameObject* go = Instantiate(Template(content::driving::kRoutePoint), {0, 0, 20}, Quat::identity);
        auto* route = go->GetComponent<Point>();
        route->trigerNumber = number;
        GameObject* buttons[3] = {GameObject::Create("Go 1"), GameObject::Create("Go 2"), GameObject::Create("Go 3")};
        GameObject* groups[3] = {GameObject::Create("Group 1"), GameObject::Create("Group 2"), GameObject::Create("Group 3")};
        // Everything starts hidden, so whatever is active later was shown by the route point.
        for (GameObject* g : buttons) g->SetActive(false);
        for (GameObject* g : groups) g->SetActive(false);
        route->Buttongo1 = buttons[0];
        route->Buttongo2 = buttons[1];
        route->Buttongo3 = buttons[2];
        route->pointGroup1 = groups[0];
        route->pointGroup2 = groups[1];
        route->pointGroup3 = groups[2];
        world.Frame(0.02f);
        route->OnTriggerEnter(Toucher("Vehicle", {0, 0, 20}));
        // For number 2 only buttons[1] may be active, which also catches a point that shows all
        // three.
        for (int b = 0; b < 3; ++b) EXPECT_EQ(buttons[b]->ActiveSelf(), b == number - 1);
        EXPECT_TRUE(route->sound->isPlaying());
        route->OnTriggerExit(Toucher("Vehicle", {0, 0, 20}));
        EXPECT_FALSE(buttons[number - 1]->ActiveSelf());
        // Called in all three rounds, whatever the point's number: the button pressed decides the
        // group, not the trigger that offered it.
        route->ButtonGo2();
        EXPECT_TRUE(groups[1]->ActiveSelf());
        EXPECT_FALSE(groups[0]->ActiveSelf());
        EXPECT_FALSE(groups[2]->ActiveSelf());
        // Route points share the coin's component, so this makes sure that driving through one
        // pays nothing.
        EXPECT_EQ(Wallet::GetCoint(), 5);
        Destroy(go);
    }
}

TEST_F(StreetReactionsTest, TheDisplayShowsOneCarAtATimeAndKeepsIt) {
    auto* display = GameObject::Create("Turntable")->AddComponent<CarTemplateCull>();
    display->transform()->SetPosition({5, 0, 5});
    display->SpawnCar(3);
    // No frame passes between the two calls, so the second has to replace a car that was made in
    // the same step.
    display->SpawnCar(6);
    world.Frame(0.02f);
    EXPECT_EQ(Live("Car_3"), 0);
    EXPECT_EQ(Live("Car_6"), 1);
    GameObject* car = display->car.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->Parent(), display->transform());
    // Left enabled, this component could remove the car from the display.
    EXPECT_FALSE(car->GetComponent<SelfDestruct>()->Enabled());
}

}  // namespace
