// The player's car, its damage and the police: the garage's choice becomes the car in the scene
// (the drone and the UFO moved, not made), hits empty the bar with smoke and fire once each and
// one arrest, the police arrest once after 25 s close and give up once after a step far away, and
// the arrest scene lets the player go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/core/GlobalEvent.h"
#include "city/vehicles/ArrestScene.h"
#include "city/vehicles/CarKyanq.h"
#include "city/vehicles/CarSpawner.h"
#include "city/vehicles/CopVsCar.h"
#include "city/vehicles/UdarParticl.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/city/vehicles/LiveObjects.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

using driving_test::Live;

class DrivingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        GlobalEvent::ClearAll();
        content::vehicles::RegisterVehicleModels();
        content::driving::RegisterDrivingContent();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    }
    void TearDown() override {
        GameControl::Reset();
        Time::timeScale = 1.0f;
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(0.02f);
    }
    // The on-foot player, as the city's walker is: tagged "dambul", able to get in and out.
    VehicleEntry* Walker(const Vector3& at) {
        GameObject* walker = GameObject::Create("Player");
        walker->SetTag("dambul");
        walker->transform()->SetPosition(at);
        auto* cc = walker->AddComponent<CharacterController>();
        cc->radius = 0.35f;
        cc->height = 1.8f;
        cc->center = {0, 0.9f, 0};
        return walker->AddComponent<VehicleEntry>();
    }
    Transform* Point(const std::string& name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    CarSpawner* Spawner(bool specials = true) {
        auto* s = GameObject::Create("Car Spawner")->AddComponent<CarSpawner>();
        s->carTrans = Point("Car Start", {10, 0.05f, 0});
        s->carTransMoti = Point("Car After Garage", {-10, 0.05f, 20});
        if (specials) {
            s->drone = Instantiate(Template(content::vehicles::kDrone), {40, 0, 40}, Quat::identity)->transform();
            s->ufo = Instantiate(Template(content::vehicles::kUfo), {-40, 0, 40}, Quat::identity)->transform();
        }
        return s;
    }
    // The damage bar with its image and animator, tagged as the cars look for it.
    CarKyanq* Bar() {
        GameObject* go = GameObject::Create("Damage Bar");
        go->SetTag(CarKyanq::kTag);
        auto* bar = go->AddComponent<CarKyanq>();
        bar->smoke = Template(content::driving::kSmoke);
        bar->fire = Template(content::driving::kFire);
        bar->pajar = Template(content::driving::kPajar);
        bar->carKyanq = GameObject::Create("Fill", go->transform())->AddComponent<ui::Image>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base");
        controller->AddState(0, "Idle", 1.0f, true);
        controller->AddState(0, "CarKyanqAnim", 0.5f, false);
        go->AddComponent<Animator>()->SetController(controller);
        return bar;
    }
    // The arrest scene's switches: a timeline player (a wreck) and an animator (the police).
    GameObject* ArrestObject() {
        GameObject* go = GameObject::Create("Arrest");
        go->SetTag(ArrestScene::kTag);
        auto* director = go->AddComponent<PlayableDirector>();
        director->playableAsset = std::make_shared<TimelineAsset>();
        director->SetEnabled(false);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base");
        controller->AddState(0, "Arrest", 1.0f, true);
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(controller);
        animator->SetEnabled(false);
        return go;
    }

    TempDataDir data;
    World world;
};

// ---- the player's car ---------------------------------------------------------------------------

TEST_F(DrivingTest, FirstStartWithoutASavedChoiceMakesCarZeroAtTheStartPoint) {
    ASSERT_FALSE(PlayerPrefs::HasKey("Cars"));
    CarSpawner* spawner = Spawner();
    world.Frame(0.02f);
    GameObject* car = spawner->car.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name(), "Car_0");
    EXPECT_EQ(spawner->choseCar, 0);
    // Made at the garage's point, then moved to where the scene starts it.
    EXPECT_LT(Vec3::Distance(car->transform()->Position(), spawner->carTrans->Position()), 0.05f);
    EXPECT_EQ(Live("Car_0"), 1);
    // The player's own car is kept, however long nobody looks at it.
    EXPECT_FALSE(car->GetComponent<SelfDestruct>()->Enabled());
}

TEST_F(DrivingTest, TheDroneGoesBackWhenAnOrdinaryCarIsChosen) {
    PlayerPrefs::SetInt("Cars", CarSpawner::kDroneId);
    CarSpawner* spawner = Spawner();
    const Vector3 droneHome = spawner->drone->Position();
    world.Frame(0.02f);
    EXPECT_EQ(spawner->car.Get(), spawner->drone->gameObject());
    // The start moves the chosen vehicle on to the start point.
    EXPECT_LT(Vec3::Distance(spawner->drone->Position(), spawner->carTrans->Position()), 0.05f);
    EXPECT_EQ(Live("Car_0"), 0);

    PlayerPrefs::SetInt("Cars", 2);
    GlobalEvent::selectCar.Invoke();  // the garage's choice
    EXPECT_LT(Vec3::Distance(spawner->drone->Position(), droneHome), 0.01f);
    ASSERT_NE(spawner->car.Get(), nullptr);
    EXPECT_EQ(spawner->car.Get()->Name(), "Car_2");
    EXPECT_LT(Vec3::Distance(spawner->car.Get()->transform()->Position(), spawner->carTransMoti->Position()), 0.05f);

    // The UFO stands twelve units along z from the garage's point, and a new choice replaces
    // the car made before.
    PlayerPrefs::SetInt("Cars", CarSpawner::kUfoId);
    GlobalEvent::selectCar.Invoke();
    world.Frame(0.02f);
    EXPECT_EQ(Live("Car_2"), 0);
    EXPECT_LT(Vec3::Distance(spawner->ufo->Position(), spawner->carTransMoti->Position() + Vector3(0, 0, 12)), 0.01f);
}

TEST_F(DrivingTest, ASavedCarTheGameDoesNotHaveFallsBackToCarZeroWithALogLine) {
    struct Case {
        int saved;
        bool specials;
    };
    for (const Case c : {Case{42, true}, Case{-1, true}, Case{CarSpawner::kDroneId, false}, Case{CarSpawner::kUfoId, false}}) {
        SCOPED_TRACE(c.saved);
        PlayerPrefs::SetInt("Cars", c.saved);
        testing_support::LogCapture log;
        CarSpawner* spawner = Spawner(c.specials);
        world.Frame(0.02f);
        EXPECT_EQ(spawner->choseCar, 0);
        ASSERT_NE(spawner->car.Get(), nullptr);
        EXPECT_EQ(spawner->car.Get()->Name(), "Car_0");
        EXPECT_EQ(log.Problems("not in the car database"), 1);
        Destroy(spawner->gameObject());
        Destroy(spawner->car.Get());
        world.Frame(0.02f);
    }
}

TEST_F(DrivingTest, ReplacingTheCarThePlayerSitsInPutsThePlayerOnFootBesideIt) {
    CarSpawner* spawner = Spawner();
    VehicleEntry* player = Walker({10, 0.05f, 4});
    Run(0.5f);
    auto* car = spawner->car.Get()->GetComponent<AIVehicle>();
    ASSERT_TRUE(player->EnterVehicle(car));
    Run(0.2f);
    const Vector3 where = car->transform()->Position();

    PlayerPrefs::SetInt("Cars", 4);
    GlobalEvent::selectCar.Invoke();
    Run(0.2f);
    ASSERT_NE(GameObject::FindWithTag("dambul"), nullptr);
    EXPECT_FALSE(player->IsDriving());
    EXPECT_FALSE(GameControl::driving);
    EXPECT_EQ(player->transform()->Parent(), nullptr);
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), where), 6.0f);
    EXPECT_EQ(Live("Car_0"), 0);
    EXPECT_EQ(Live("Car_4"), 1);
}

// ---- damage -------------------------------------------------------------------------------------

// A hit as the physics reports it: another vehicle's body running into the player's car.
Collision HitBy(Collider* collider, Rigidbody* body) {
    Collision c;
    c.collider = collider;
    c.rigidbody = body;
    c.gameObject = collider->gameObject();
    c.transform = collider->transform();
    return c;
}

TEST_F(DrivingTest, FortyHitsEmptyTheBarWithSmokeOnceThenFireAndOneArrest) {
    CarKyanq* bar = Bar();
    GameObject* arrest = ArrestObject();
    VehicleEntry* player = Walker({0, 0.05f, 4});
    GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(1)), {0, 0.05f, 0}, Quat::identity);
    GameObject* other = Instantiate(Template("Traffic Car 0"), {0, 0.05f, 30}, Quat::identity);
    Run(0.3f);
    ASSERT_TRUE(player->EnterVehicle(car->GetComponent<AIVehicle>()));
    auto* hits = car->GetComponent<UdarParticl>();
    ASSERT_NE(hits, nullptr);
    auto* otherBody = other->GetComponent<Rigidbody>();
    Collider* otherCollider = other->GetComponent<BoxCollider>();
    Transform* flare = car->transform()->Find("Flare");
    ASSERT_NE(flare, nullptr);
    EXPECT_FALSE(flare->gameObject()->ActiveSelf());

    int smokeAt = -1;
    for (int i = 1; i <= 40; ++i) {
        otherBody->SetVelocity({0, 0, -8});  // faster than 6 m/s
        hits->OnCollisionEnter(HitBy(otherCollider, otherBody));
        if (smokeAt < 0 && Live(content::driving::kSmoke) > 0) smokeAt = i;
        world.Frame(0.02f);
    }
    EXPECT_TRUE(flare->gameObject()->ActiveSelf());
    EXPECT_LE(bar->Fill(), CarKyanq::kFireAt);
    EXPECT_EQ(smokeAt, 35);  // the first fill at or below 0.127
    EXPECT_EQ(Live(content::driving::kSmoke), 1);
    EXPECT_EQ(Live(content::driving::kFire), 1);
    EXPECT_EQ(Live(content::driving::kPajar), 1);
    // Effects ride on the car.
    EXPECT_TRUE(GameObject::FindWithTag("Smoke")->transform()->IsChildOf(car->transform()));

    auto* director = arrest->GetComponent<PlayableDirector>();
    Run(1.5f);
    EXPECT_FALSE(director->Enabled());
    Run(0.6f);
    EXPECT_TRUE(director->Enabled());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    // More hits on an empty bar bring no second fire and no second arrest.
    director->SetEnabled(false);
    otherBody->SetVelocity({0, 0, -8});
    hits->OnCollisionEnter(HitBy(otherCollider, otherBody));
    Run(3.0f);
    EXPECT_EQ(Live(content::driving::kFire), 1);
    EXPECT_FALSE(director->Enabled());
}

TEST_F(DrivingTest, OnlyAFastVehicleHittingTheCarThePlayerDrivesDoesDamage) {
    CarKyanq* bar = Bar();
    VehicleEntry* player = Walker({0, 0.05f, 4});
    GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(1)), {0, 0.05f, 0}, Quat::identity);
    GameObject* other = Instantiate(Template("Traffic Car 0"), {0, 0.05f, 30}, Quat::identity);
    GameObject* lamp = Instantiate(Template(content::driving::kLampPost), {20, 0, 0}, Quat::identity);
    Run(0.3f);
    auto* hits = car->GetComponent<UdarParticl>();
    auto* otherBody = other->GetComponent<Rigidbody>();
    Collider* otherCollider = other->GetComponent<BoxCollider>();
    struct Case {
        const char* what;
        Collider* collider;
        Rigidbody* body;
        float speed;
        bool driving;
    };
    const Case cases[] = {
        {"a slow vehicle", otherCollider, otherBody, 5.9f, true},
        {"a fast vehicle, nobody driving", otherCollider, otherBody, 8.0f, false},
        {"a prop", lamp->GetComponent<BoxCollider>(), lamp->GetComponent<Rigidbody>(), 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.driving != player->IsDriving()) {
            if (c.driving) ASSERT_TRUE(player->EnterVehicle(car->GetComponent<AIVehicle>()));
            else ASSERT_TRUE(player->ExitVehicle(true));
            Run(0.1f);
        }
        bar->SetFill(1.0f);
        if (c.speed > 0.0f) c.body->SetVelocity({0, 0, -c.speed});
        hits->OnCollisionEnter(HitBy(c.collider, c.body));
        EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
        EXPECT_TRUE(car->transform()->Find("Flare")->gameObject()->ActiveSelf());  // the flash still shows
    }
    // A prop that stops touching: the flash goes after 0.5 s, the prop after 4 s.
    hits->OnCollisionExit(HitBy(lamp->GetComponent<BoxCollider>(), lamp->GetComponent<Rigidbody>()));
    Run(0.6f);
    EXPECT_FALSE(car->transform()->Find("Flare")->gameObject()->ActiveSelf());
    EXPECT_EQ(Live(content::driving::kLampPost), 1);
    Run(3.6f);
    EXPECT_EQ(Live(content::driving::kLampPost), 0);
}

TEST_F(DrivingTest, LeavingASmokingCarRefillsTheBarPartlyAndTheWreckBurnsOut) {
    CarKyanq* bar = Bar();
    VehicleEntry* player = Walker({0, 0.05f, 4});
    GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(1)), {0, 0.05f, 0}, Quat::identity);
    car->GetComponent<SelfDestruct>()->SetEnabled(false);
    Run(0.3f);
    bar->Dameg(0.9f, car->transform());  // smoking
    ASSERT_TRUE(bar->smokeIsDone);
    bar->PlayerGetOutCar();
    EXPECT_FALSE(bar->smokeIsDone);
    EXPECT_FALSE(bar->fireIsDone);
    EXPECT_FLOAT_EQ(bar->Fill(), CarKyanq::kAfterGettingOut);
    Run(6.9f);
    EXPECT_EQ(Live(content::driving::kFire), 0);
    Run(0.2f);
    EXPECT_EQ(Live(content::driving::kFire), 1);  // under the smoke
    EXPECT_EQ(Live(content::driving::kPajar), 1);
    // The player got back in meanwhile: when the wreck goes, they are put out beside it.
    ASSERT_TRUE(player->EnterVehicle(car->GetComponent<AIVehicle>()));
    Run(16.7f);
    EXPECT_EQ(Live("Car_1"), 1);
    Run(0.4f);
    EXPECT_EQ(Live("Car_1"), 0);
    EXPECT_NE(GameObject::FindWithTag("dambul"), nullptr);
    EXPECT_FALSE(player->IsDriving());

    // Without a smoking wreck in the scene, the same call leaves everything as it is.
    bar->DestroyedCar();
    world.Frame(0.02f);
    EXPECT_EQ(Live(content::driving::kFire), 0);
}

// ---- the police ---------------------------------------------------------------------------------

class PoliceTest : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        target = GameObject::Create("Police Target");
        target->SetTag("MardPolice");
        target->transform()->SetPosition({0, 0, 20});
        police = Instantiate(Template(content::vehicles::kPoliceCar), {0, 0.05f, 0}, Quat::identity);
        police->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOff;
        cop = police->GetComponent<CopVsCar>();
        dialog = ArrestObject();
        Run(0.3f);
    }
    // Starts the chase as a player's car entering the sensor would, then holds the police car
    // where it stands (no speed, no turning), so that the test sets the distance.
    void StartChase() {
        GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(0)), {0, 0.05f, 6}, Quat::identity);
        auto* v = car->GetComponent<AIVehicle>();
        v->vehicleStatus = VehicleStatus::Player;
        cop->OnTriggerEnter(car->GetComponent<BoxCollider>());
        cop->speed = 0.0f;
        cop->rotatingSpeed = 0.0f;
        Destroy(car);
        Run(2.1f);
        ASSERT_EQ(cop->GetState(), CopVsCar::State::Chasing);
    }
    bool ArrestShown() const { return dialog->GetComponent<Animator>()->Enabled(); }
    void Place(float distance) { target->transform()->SetPosition(police->transform()->Position() + Vector3(0, 0, distance)); }

    GameObject* target = nullptr;
    GameObject* police = nullptr;
    GameObject* dialog = nullptr;
    CopVsCar* cop = nullptr;
};

TEST_F(PoliceTest, OnlyThePlayersCarStartsTheChase) {
    ASSERT_NE(cop, nullptr);
    EXPECT_FALSE(cop->Enabled());
    GameObject* bar = police->transform()->Find(content::vehicles::kLightBar)->gameObject();
    // Traffic, and a box tagged as a vehicle without the vehicle's driving, start nothing.
    GameObject* traffic = Instantiate(Template("Traffic Car 1"), {0, 0.05f, 30}, Quat::identity);
    traffic->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::AI;
    GameObject* crate = GameObject::Create("Crate");
    crate->SetTag("Vehicle");
    auto* crateBox = crate->AddComponent<BoxCollider>();
    cop->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
    cop->OnTriggerEnter(crateBox);
    Run(2.5f);
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Waiting);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(cop->Enabled());

    // The player's car in a scene with nothing to chase: the police car stays in the traffic.
    traffic->GetComponent<AIVehicle>()->SetStatus(VehicleStatus::Player);
    target->SetTag("Untagged");
    cop->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Waiting);
    target->SetTag("MardPolice");
    // The player's car: lights and siren at once, the chase two seconds later.
    cop->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Triggered);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_TRUE(cop->PoliceSound->isPlaying());
    EXPECT_FALSE(police->GetComponent<SelfDestruct>()->Enabled());
    Run(1.9f);
    EXPECT_FALSE(cop->Enabled());
    Run(0.2f);
    EXPECT_TRUE(cop->Enabled());
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Chasing);
    EXPECT_EQ(police->GetComponent<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOn);
}

TEST_F(PoliceTest, TheChaseTurnsTowardsTheTargetAndCloses) {
    target->transform()->SetPosition({40, 0, 0});  // to the police car's right
    GameObject* car = Instantiate(Template(content::vehicles::CarTemplate(0)), {0, 0.05f, 6}, Quat::identity);
    car->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
    cop->OnTriggerEnter(car->GetComponent<BoxCollider>());
    Destroy(car);
    cop->speed = 10.0f;
    Run(2.1f);
    const float before = Vec3::Distance(police->transform()->Position(), target->transform()->Position());
    const float height = police->transform()->Position().y;
    Run(2.0f);
    const Vector3 to = Vec3::Normalize(target->transform()->Position() - police->transform()->Position());
    EXPECT_GT(Vec3::Dot(police->transform()->Forward(), to), 0.9f);
    EXPECT_LT(cop->Distance(), before - 10.0f);
    EXPECT_NEAR(police->transform()->Position().y, height, 0.05f);  // its height held
}

TEST_F(PoliceTest, TwentyFiveSecondsCloseArrestOnceAndGettingAwayCancels) {
    StartChase();
    Place(10.0f);
    Run(24.8f);
    EXPECT_FALSE(ArrestShown());  // every step close does not put the arrest off
    Run(0.4f);
    EXPECT_TRUE(ArrestShown());
    dialog->GetComponent<Animator>()->SetEnabled(false);
    Run(0.5f);
    EXPECT_FALSE(ArrestShown());  // no second arrest from a step just after the first

    // Close again for a while, then one step beyond 30: no arrest comes.
    Run(10.0f);
    Place(31.0f);
    Run(0.1f);
    Place(20.0f);
    Run(16.0f);
    EXPECT_FALSE(ArrestShown());
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Chasing);
}

TEST_F(PoliceTest, GivingUpComesOnceTwentySecondsAfterTheFirstStepFarAwayAndComingBackDoesNotStopIt) {
    StartChase();
    Place(40.0f);
    Run(5.0f);
    Place(10.0f);  // back close: neither undoes the give-up nor makes the police go on for ever
    Run(14.8f);
    EXPECT_EQ(cop->GetState(), CopVsCar::State::Chasing);
    Run(0.4f);
    EXPECT_EQ(cop->GetState(), CopVsCar::State::GivenUp);
    EXPECT_FALSE(cop->IsInvoking("stopscript"));  // given up once, not once per step spent far away
    EXPECT_FALSE(cop->Enabled());
    EXPECT_FALSE(police->transform()->Find(content::vehicles::kLightBar)->gameObject()->ActiveSelf());
    EXPECT_FALSE(cop->PoliceSound->isPlaying());
    EXPECT_EQ(police->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::None);
    // The arrest pending from the return dies with the chase; the car goes ten seconds later.
    Run(9.7f);
    EXPECT_FALSE(ArrestShown());
    EXPECT_EQ(Live(content::vehicles::kPoliceCar), 1);
    Run(0.5f);
    EXPECT_EQ(Live(content::vehicles::kPoliceCar), 0);
}

TEST_F(PoliceTest, TheArrestSceneLetsThePlayerGoOnFootAtTheSafePoint) {
    // The scene as the city has it: a car from the garage's choice, the player driving it.
    Time::timeScale = 1.4f;
    CarSpawner* spawner = Spawner();
    VehicleEntry* player = Walker({10, 0.05f, 4});
    auto* scene = dialog->AddComponent<ArrestScene>();
    scene->safePoint = Point("Safe Point", {-30, 0.05f, -30});
    scene->spawner = spawner;
    scene->damageBar = Bar();
    GameObject* panel = GameObject::Create("Panel", dialog->transform());
    scene->panel = panel;
    Run(0.5f);
    GameObject* first = spawner->car.Get();
    ASSERT_TRUE(player->EnterVehicle(first->GetComponent<AIVehicle>()));
    StartChase();
    scene->damageBar->SetFill(0.5f);
    Place(5.0f);
    Run(25.5f);
    ASSERT_TRUE(ArrestShown());
    Run(0.1f);
    ASSERT_TRUE(scene->Showing());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, ArrestScene::kSlowMotion);

    scene->GoOn();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(ArrestShown());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(player->IsDriving());
    EXPECT_LT(Vec3::Distance(player->transform()->Position(), scene->safePoint->Position()), 0.1f);
    EXPECT_EQ(cop->GetState(), CopVsCar::State::GivenUp);
    EXPECT_FLOAT_EQ(scene->damageBar->Fill(), 1.0f);
    // A fresh car waits; the old one is left where it stood.
    ASSERT_NE(spawner->car.Get(), nullptr);
    EXPECT_NE(spawner->car.Get(), first);
    Run(0.1f);
    EXPECT_EQ(Live("Car_0"), 2);
    EXPECT_TRUE(first->GetComponent<SelfDestruct>()->Enabled());  // left behind, it goes in time
}

}  // namespace
