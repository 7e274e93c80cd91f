// The driving's content contract: every tag, animator state and parameter, clip and template that
// the driving code asks for by name is in the "Driving Lab" the way the code looks for it, so a
// misspelt name fails here rather than in a scene.
#include <gtest/gtest.h>

#include <string>

#include "city/vehicles/ArrestScene.h"
#include "city/vehicles/AutoUdar.h"
#include "city/vehicles/CarKyanq.h"
#include "city/vehicles/CarSpawner.h"
#include "city/vehicles/CopVsCar.h"
#include "city/vehicles/LookAtBehaviour1.h"
#include "city/vehicles/MardPlyajiPaxnox.h"
#include "city/vehicles/UdarParticl.h"
#include "city/vehicles/VochxarGnacox.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/driving/DrivingLab.h"
#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLab.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/city/core/TempDataDir.h"

using namespace engine;

namespace {

// A missing animator or controller gives false, so a bare object fails the expectation instead of
// crashing the test. Only layer 0 is searched, and by hash, so the name must match exactly and a
// state on another layer counts as absent.
bool HasState(const Animator* a, const char* state) {
    return a && a->Controller() && a->Controller()->FindState(0, Animator::StringToHash(state)) >= 0;
}
// Parameters belong to the whole controller, so no layer is given. Only the name is checked: a
// parameter of the wrong type would still pass.
bool HasParameter(const Animator* a, const char* name) {
    return a && a->Controller() && a->Controller()->FindParameter(Animator::StringToHash(name)) >= 0;
}

class DrivingContentTest : public ::testing::Test {
protected:
    // The order matters: shared static state is cleared first, then the models, people and lab are
    // registered, and only then is the scene loaded by name. The two frames give the spawner time
    // to make its car, which the test reads through spawner->car.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        content::vehicles::RegisterVehicleModels();
        content::vehicles::RegisterStreetPeople();
        content::vehicles::RegisterVehicleLab();
        content::driving::RegisterDrivingLab();
        SceneManager::LoadScene(content::driving::kDrivingLabScene);
        world.Frame(0.02f);
        world.Frame(0.02f);
    }
    // GameControl is static and outlives the fixture, so it is cleared here too, for whichever
    // test runs next in the process.
    void TearDown() override { GameControl::Reset(); }
    // Declared before the world, so it is constructed first and destroyed last; the world lives
    // entirely within its lifetime.
    TempDataDir data;
    World world;
};

TEST_F(DrivingContentTest, EveryNameTheDrivingAsksForIsInTheScene) {
    // Tagged objects and what is looked for on them.
    GameObject* bar = GameObject::FindWithTag(CarKyanq::kTag);
    // ASSERT is used where the pointer is dereferenced next, EXPECT where the remaining checks can
    // still run and report.
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponent<CarKyanq>(), nullptr);
    EXPECT_TRUE(HasState(bar->GetComponent<Animator>(), "CarKyanqAnim"));
    GameObject* arrest = GameObject::FindWithTag("Arrested");
    ASSERT_NE(arrest, nullptr);
    EXPECT_NE(arrest->GetComponent<PlayableDirector>(), nullptr);
    EXPECT_NE(arrest->GetComponent<Animator>(), nullptr);
    EXPECT_NE(arrest->GetComponent<ArrestScene>(), nullptr);
    ASSERT_NE(arrest->GetComponent<ArrestScene>()->panel, nullptr);
    EXPECT_NE(arrest->GetComponent<ArrestScene>()->panel->transform()->Find("Card/GoOnButton"), nullptr);  // hidden till then
    GameObject* effect = GameObject::FindWithTag("PoliceArest");
    ASSERT_NE(effect, nullptr);
    for (const char* s : {"PoliceEffectTrue", "PoliceEffect"}) EXPECT_TRUE(HasState(effect->GetComponent<Animator>(), s)) << s;
    GameObject* music = GameObject::FindWithTag("ActionMusic");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->GetComponent<AudioSource>(), nullptr);
    for (const char* s : {"AudioMinus", "AudioMinus 0"}) EXPECT_TRUE(HasState(music->GetComponent<Animator>(), s)) << s;
    EXPECT_NE(GameObject::FindWithTag("CarMusic"), nullptr);
    GameObject* chased = GameObject::FindWithTag("MardPolice");
    ASSERT_NE(chased, nullptr);
    // The police chase whatever carries this tag, so it has to hang under the player's object to
    // move along with them.
    EXPECT_TRUE(chased->transform()->IsChildOf(GameObject::FindWithTag("dambul")->transform()));

    // The spawner's car ids: "Car_0" ... "Car_7" made, the drone and the UFO standing in the scene.
    for (int id = 0; id < CarSpawner::kOrdinaryCars; ++id) EXPECT_TRUE(Templates::Exists("Car_" + std::to_string(id)));
    auto* spawner = GameObject::Find("Car Spawner")->GetComponent<CarSpawner>();
    // These two are references set in the scene, not templates made by id. With either one unset,
    // choosing it falls back to "Car_0".
    ASSERT_NE(spawner->drone, nullptr);
    ASSERT_NE(spawner->ufo, nullptr);
    EXPECT_EQ(spawner->drone->gameObject()->Name(), content::vehicles::kDrone);
    // This is the car the spawner made during the frames in SetUp. Its "Flare" child is the flash
    // shown on a hit, found by that exact name.
    EXPECT_NE(spawner->car.Get()->GetComponent<UdarParticl>(), nullptr);
    EXPECT_NE(spawner->car.Get()->transform()->Find("Flare"), nullptr);
    EXPECT_TRUE(Templates::Exists(AutoUdar::kLightResource));

    // The police car's lights, siren and chase, off until a chase.
    GameObject* police = GameObject::Find(content::vehicles::kPoliceCar);
    ASSERT_NE(police, nullptr);
    auto* cop = police->GetComponent<CopVsCar>();
    ASSERT_NE(cop, nullptr);
    // The component is switched on only when the chase begins, about two seconds after the
    // player's car sets it off.
    EXPECT_FALSE(cop->Enabled());
    ASSERT_NE(cop->migalkeq, nullptr);
    EXPECT_EQ(cop->migalkeq->Name(), content::vehicles::kLightBar);
    ASSERT_NE(cop->PoliceSound, nullptr);
    // An arrest takes 25 s of staying close, so the siren has to repeat to last through a chase.
    EXPECT_TRUE(cop->PoliceSound->loop);

    // Smoke is found by its tag; props are struck as "udar".
    GameObject* smoke = Instantiate(Template(content::driving::kSmoke));
    // The tag is read from an instance, since that is what a search by tag meets in the scene.
    EXPECT_EQ(smoke->Tag(), "Smoke");
    for (const char* prop : {content::driving::kLampPost, content::driving::kBin, content::driving::kSignPost,
                             content::driving::kBollard}) {
        // Props are numbered from 0 in the scene, so the first of each kind stands for the rest.
        GameObject* p = GameObject::Find(std::string(prop) + " 0");
        ASSERT_NE(p, nullptr) << prop;
        EXPECT_EQ(p->Tag(), "udar");
        auto* udar = p->GetComponent<AutoUdar>();
        ASSERT_NE(udar, nullptr);
        EXPECT_TRUE(udar->anjatvox && udar->Miacox);
        // A template is needed only when the count is above zero; at zero the name is not checked.
        if (udar->trgNumber > 0) {
            EXPECT_TRUE(Templates::Exists(udar->myTemplate.name)) << prop;
        }
    }

    // Sheep clips, beach people's bools and every reacting person's hit state.
    auto* sheep = GameObject::Find(std::string(content::driving::kSheep) + " 0");
    ASSERT_NE(sheep, nullptr);
    // Sheep play clips by name through this component's own animation, so the clips are looked up
    // there and not as controller states.
    auto* legacy = sheep->GetComponent<VochxarGnacox>()->anim;
    for (const char* clip : {"run", "idle"}) EXPECT_NE(legacy->GetState(clip), nullptr) << clip;
    for (const std::string& name : content::driving::BeachPeople()) {
        GameObject* person = GameObject::Find(name);
        ASSERT_NE(person, nullptr) << name;
        // Taken from the component's field, not from the object, so the names are checked on the
        // very animator that the component holds.
        const Animator* a = person->GetComponent<MardPlyajiPaxnox>()->anim;
        // All three names share one expectation: a failure tells which person is wrong, but not
        // which name.
        EXPECT_TRUE(HasParameter(a, "Helnel") && HasParameter(a, "Qaylel") && HasState(a, "Hit_One")) << name;
        EXPECT_NE(person->GetComponent<LookAtBehaviour1>(), nullptr);
    }
    for (const std::string& name : content::driving::Onlookers()) {
        GameObject* person = GameObject::Find(name);
        ASSERT_NE(person, nullptr) << name;
        // Here the animator may sit on a child of the person, so the search goes down the
        // hierarchy.
        EXPECT_TRUE(HasState(person->GetComponentInChildren<Animator>(), "Hit_One")) << name;
    }
}

}  // namespace
