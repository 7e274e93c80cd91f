// The vehicle content: the names the city asks for exist and keep the paint contract, every car
// stands and drives on its own gear, and the cars differ at a glance.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/FlashingLights.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;
namespace v = content::vehicles;

namespace {

class VehicleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        GameControl::Reset();
        v::RegisterVehicleModels();
        v::RegisterStreetPeople();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) world.Frame(0.02f);
    }
    static MeshRenderer* BodyOf(GameObject* car) {
        Transform* body = car->transform()->Find("Body");
        return body ? body->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    }
    World world;
};

// The player's cars by the names the garage and the spawner build them by, their body's paint
// in slot 1 under the name traffic paint and the garage look for, tagged for the garage's
// repaint; the paints themselves by name, and unknown names refused.
TEST_F(VehicleContentTest, CarsKeepTheNamesAndThePaintContract) {
    for (int id = 0; id < v::kCarCount; ++id) {
        SCOPED_TRACE(id);
        GameObject* car = Instantiate(Template("Car_" + std::to_string(id)), {id * 20.0f, 0.05f, 0}, Quat::identity);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->Tag(), "Vehicle");
        EXPECT_NE(car->GetComponent<AIVehicle>(), nullptr);
        EXPECT_NE(car->GetComponent<SelfDestruct>(), nullptr);
        MeshRenderer* body = BodyOf(car);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->gameObject()->Tag(), "Car1");
        ASSERT_GT(body->MaterialCount(), 1);
        EXPECT_EQ(body->SlotMaterial(1)->name, v::kBodyPaint);
        // Everything drawn with the paint is in slot 1, and the body has paint to show.
        int painted = 0;
        for (const auto& part : body->Parts()) painted += part.slot == 1;
        EXPECT_GT(painted, 0);
    }
    for (const std::string& t : v::TrafficTemplates()) {
        GameObject* car = Instantiate(Template(t), {0, 0.05f, 60.0f}, Quat::identity);
        ASSERT_NE(car, nullptr) << t;
        // Traffic wears a random paint in the paint slot from its first enable; the police its own.
        const std::string& paint = BodyOf(car)->SlotMaterial(1)->name;
        if (t == v::kPoliceCar) {
            EXPECT_EQ(paint, v::kBodyPaint);
        } else {
            bool known = false;
            for (const std::string& name : v::PaintNames()) known = known || paint == name + " (Instance)";
            EXPECT_TRUE(known) << t << ": " << paint;
        }
        EXPECT_NE(BodyOf(car)->gameObject()->Tag(), "Car1") << t;  // the garage repaints only the player's
        Destroy(car);
    }
    ASSERT_EQ(v::PaintNames().size(), 5u);
    for (const std::string& name : v::PaintNames()) {
        ASSERT_NE(v::Paint(name), nullptr) << name;
        EXPECT_EQ(v::Paint(name)->name, name);
    }
    EXPECT_EQ(v::Paint("RealisticCar01_Body_Purple"), nullptr);
    EXPECT_TRUE(Templates::Exists(v::kDrone));
    EXPECT_TRUE(Templates::Exists(v::kUfo));
}

// Every car stands level on its four wheels and drives off under full throttle.
TEST_F(VehicleContentTest, EveryCarStandsAndDrives) {
    std::vector<std::string> names;
    for (int id = 0; id < v::kCarCount; ++id) names.push_back("Car_" + std::to_string(id));
    names.emplace_back(v::kPoliceCar);
    float x = 0.0f;
    std::vector<CarController*> cars;
    for (const std::string& n : names) {
        GameObject* go = Instantiate(Template(n), {x, 0.05f, 0}, Quat::identity);
        x += 25.0f;
        auto* ai = go->GetComponent<AIVehicle>();
        ai->SetEnabled(false);
        cars.push_back(ai->Car());
    }
    Run(2.0f);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Transform* t = cars[i]->transform();
        EXPECT_EQ(cars[i]->Vehicle()->GroundedWheelCount(), 4);
        EXPECT_LT(Vec3::Angle(t->Up(), Vec3::up), 2.0f);
        EXPECT_NEAR(t->Position().y, 0.0f, 0.05f);
        EXPECT_LT(std::fabs(t->Position().z), 0.1f);
        cars[i]->SetInput(1.0f, 0.0f);
    }
    Run(3.0f);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_GT(cars[i]->ForwardSpeed(), 8.0f);
        EXPECT_LT(Vec3::Angle(cars[i]->transform()->Up(), Vec3::up), 5.0f);
        EXPECT_LT(std::fabs(cars[i]->transform()->Position().x - 25.0f * static_cast<float>(i)), 0.5f);
    }
}

// No two of the player's cars share a size, so they tell apart by shape as well as colour.
TEST_F(VehicleContentTest, CarsDifferAtAGlance) {
    std::set<std::tuple<int, int, int>> sizes;
    for (int id = 0; id < v::kCarCount; ++id) {
        GameObject* car = Instantiate(Template("Car_" + std::to_string(id)));
        const Bounds b = BodyOf(car)->LocalBounds();
        // Taxi and saloon share a shape; the taxi's roof sign makes it taller.
        sizes.emplace(std::lround(b.extents.x * 20.0f), std::lround(b.extents.y * 20.0f), std::lround(b.extents.z * 20.0f));
        Destroy(car);
    }
    EXPECT_EQ(sizes.size(), static_cast<std::size_t>(v::kCarCount));
}

// The police car's flashing part goes by the name the chase shows and hides, starts dark, and
// flashes its lamps in turn once shown.
TEST_F(VehicleContentTest, PoliceLightBarFlashesWhenShown) {
    GameObject* police = Instantiate(Template(v::kPoliceCar));
    Transform* bar = police->transform()->Find(v::kLightBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    bar->gameObject()->SetActive(true);
    auto* flasher = bar->gameObject()->GetComponent<FlashingLights>();
    ASSERT_NE(flasher, nullptr);
    ASSERT_EQ(flasher->groups.size(), 2u);
    std::set<int> lit;
    for (int i = 0; i < 40; ++i) {
        world.Frame(0.02f);
        lit.insert(flasher->LitGroup());
        EXPECT_NE(flasher->groups[0]->ActiveSelf(), flasher->groups[1]->ActiveSelf());
    }
    EXPECT_EQ(lit.size(), 2u);
}

// Pedestrians of every look walk on the kit's component.
TEST_F(VehicleContentTest, PedestrianLooksAreWalkers) {
    ASSERT_GE(v::PedestrianTemplates().size(), 4u);
    for (const std::string& t : v::PedestrianTemplates()) {
        GameObject* p = Instantiate(Template(t));
        ASSERT_NE(p, nullptr) << t;
        EXPECT_NE(p->GetComponent<Pedestrian>(), nullptr) << t;
        Destroy(p);
    }
}

}  // namespace
