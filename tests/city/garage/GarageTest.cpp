#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "city/core/GlobalEvent.h"
#include "city/core/Wallet.h"
#include "city/garage/CarDataBase.h"
#include "city/garage/CarView.h"
#include "city/garage/CarsSaver.h"
#include "city/garage/Garage.h"
#include "city/garage/GaragePanel.h"
#include "platform/app/Trace.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

constexpr int kCars = 10;
const char* const kNames[kCars] = {"Pip", "Cruiser", "Hauler", "Comet", "Mover", "Cabbie", "Ranger", "Big Blue", "Drone", "UFO"};

// A car as the garage sees one: a body tagged "Car1" whose slot 1 is the paint, a rigid body
// and the clock that clears left cars away.
void BuildTestCar(GameObject& root) {
    root.AddComponent<Rigidbody>();
    root.AddComponent<SelfDestruct>();
    GameObject* body = GameObject::Create("Body", root.transform());
    body->SetTag("Car1");
    auto* r = body->AddComponent<MeshRenderer>();
    r->SetPrimitive(PrimitiveType::Cube);
    r->SetSharedMaterials({Material::Create("Trim"), Material::Create("RealisticCar01_Body")});
}

class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalEvent::ClearAll();
        GameControl::Reset();
        for (int id = 0; id < 8; ++id) Templates::Register("Car_" + std::to_string(id), BuildTestCar);
        Templates::Register("Test Drone", BuildTestCar);
        Templates::Register("Test UFO", BuildTestCar);
        Templates::Register("Exlusive (1)", BuildTestCar);
    }
    void TearDown() override {
        GlobalEvent::ClearAll();
        GameControl::Reset();
        Trace::Close();
    }

    CarDataBase* MakeDataBase() {
        auto* db = GameObject::Create("Car Database")->AddComponent<CarDataBase>();
        for (int id = 0; id < kCars; ++id) db->cars.push_back({id, kNames[id], 100 * id});
        return db;
    }
    // The garage screen: a tile per car under one row, the buy and select buttons, a turntable.
    GaragePanel* MakeGarage() {
        MakeDataBase();
        auto* panel = GameObject::Create("Garage")->AddComponent<GaragePanel>();
        GameObject* row = GameObject::Create("Tiles");
        for (int id = 0; id < kCars; ++id) {
            GameObject* tile = GameObject::Create("Tile " + std::to_string(id), row->transform());
            auto* view = tile->AddComponent<CarView>();
            view->priceText = GameObject::Create("Price", tile->transform())->AddComponent<ui::Text>();
            view->nameText = GameObject::Create("Name", tile->transform())->AddComponent<ui::Text>();
            view->priceObject = GameObject::Create("Badge", tile->transform());
            view->outline = GameObject::Create("Outline", tile->transform());
            view->panelImage = tile->AddComponent<ui::Image>();
            view->activeSprite = &activeSprite;
            view->noActiveSprite = &plainSprite;
            panel->cars.emplace_back(view);
        }
        panel->buyButton = GameObject::Create("Buy");
        panel->select = GameObject::Create("Select");
        panel->priceText = GameObject::Create("Buy Price")->AddComponent<ui::Text>();
        panel->showcase = GameObject::Create("Turntable")->transform();
        panel->droneTemplate = "Test Drone";
        panel->ufoTemplate = "Test UFO";
        return panel;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    CarView* Tile(GaragePanel* p, int id) { return p->cars[static_cast<std::size_t>(id)].Get(); }
    static bool Owned(int id) { return PlayerPrefs::HasKey(kNames[id]); }
    static int Chosen() { return PlayerPrefs::GetInt("Cars", -1); }
    std::vector<nlohmann::json> TraceOf(const std::string& kind) {
        Trace::Close();
        std::vector<nlohmann::json> out;
        std::istringstream lines(testing_support::ReadAll(tracePath));
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == kind) out.push_back(j);
        }
        return out;
    }
    void OpenTrace() { ASSERT_TRUE(Trace::Open(tracePath = dir / "trace.jsonl")); }

    TempDataDir data;
    testing_support::TestDir dir;
    std::string tracePath;
    World world;
    engine::Image activeSprite, plainSprite;
};

}  // namespace

// A fresh install: the first garage gives car 0 and chooses it; its tile has no price and the
// chosen background, every other tile shows its price; car 0 stands on the turntable and stays.
TEST_F(GarageTest, TheFirstStartGivesAndChoosesCarZero) {
    ASSERT_FALSE(PlayerPrefs::HasKey("Cars"));
    GaragePanel* garage = MakeGarage();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("NewGame", 0), 1);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_TRUE(Owned(0));
    for (int id = 1; id < kCars; ++id) EXPECT_FALSE(Owned(id)) << id;
    for (int id = 0; id < kCars; ++id) {
        CarView* t = Tile(garage, id);
        EXPECT_EQ(t->carInfo.id, id);
        EXPECT_EQ(t->nameText->text, kNames[id]);
        EXPECT_EQ(t->priceObject->ActiveSelf(), id != 0) << id;
        EXPECT_EQ(t->panelImage->sprite, id == 0 ? &activeSprite : &plainSprite) << id;
        EXPECT_EQ(t->outline->ActiveSelf(), id == 0) << id;
    }
    EXPECT_FALSE(garage->buyButton->ActiveSelf());
    EXPECT_TRUE(garage->select->ActiveSelf());
    GameObject* shown = garage->car.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "Car_0");
    EXPECT_EQ(shown->transform()->Parent(), garage->showcase.Get());
    EXPECT_FALSE(shown->GetComponent<SelfDestruct>()->Enabled());
    EXPECT_TRUE(shown->GetComponent<Rigidbody>()->isKinematic);

    // A later start keeps what was bought and chosen.
    PlayerPrefs::SetInt("Cars", 3);
    PlayerPrefs::SetString(kNames[3], "true");
    for (const auto& go : world.Objects()) Destroy(go.get());
    Frames(1);
    GaragePanel* again = MakeGarage();
    Frames(1);
    EXPECT_EQ(Chosen(), 3);
    EXPECT_EQ(again->car->Name(), "Car_3");
    EXPECT_EQ(Tile(again, 3)->panelImage->sprite, &activeSprite);
    EXPECT_FALSE(Tile(again, 3)->priceObject->ActiveSelf());
}

// The wallet pays only when it holds the price, and an owned car is never sold again; the car
// stays unchosen until Select.
TEST_F(GarageTest, BuyingSpendsTheWalletOnlyWhenItHoldsThePriceAndOnlyOnce) {
    GaragePanel* garage = MakeGarage();
    Frames(1);
    OpenTrace();
    garage->ClickCar(Tile(garage, 3));  // 300
    EXPECT_TRUE(garage->buyButton->ActiveSelf());
    EXPECT_FALSE(garage->select->ActiveSelf());
    EXPECT_EQ(garage->priceText->text, "300");

    Wallet::AddCoint(299);
    garage->BuyItem();
    EXPECT_EQ(Wallet::GetCoint(), 299);
    EXPECT_FALSE(Owned(3));
    EXPECT_TRUE(garage->buyButton->ActiveSelf());

    Wallet::AddCoint(1);
    garage->BuyItem();
    EXPECT_EQ(Wallet::GetCoint(), 0);
    EXPECT_TRUE(Owned(3));
    EXPECT_EQ(PlayerPrefs::GetString(kNames[3], ""), "true");
    EXPECT_FALSE(garage->buyButton->ActiveSelf());
    EXPECT_TRUE(garage->select->ActiveSelf());
    EXPECT_FALSE(Tile(garage, 3)->priceObject->ActiveSelf());
    EXPECT_EQ(Chosen(), 0);

    Wallet::AddCoint(500);
    garage->BuyItem();  // already owned
    garage->ClickCar(Tile(garage, 0));
    garage->BuyItem();  // the free car, owned from the start
    EXPECT_EQ(Wallet::GetCoint(), 500);

    const auto bought = TraceOf("carBought");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["id"], 3);
    EXPECT_EQ(bought[0]["price"], 300);
    EXPECT_EQ(bought[0]["money"], 0);
}

// Select makes the clicked owned car the city's car: saved, every tile's background updated and
// the city told; an unowned car cannot be chosen.
TEST_F(GarageTest, SelectChoosesAnOwnedCarOnly) {
    GaragePanel* garage = MakeGarage();
    int raised = 0;
    GlobalEvent::selectCar.Add([&] { ++raised; });
    Frames(1);
    OpenTrace();
    PlayerPrefs::SetString(kNames[5], "true");
    garage->ClickCar(Tile(garage, 5));
    garage->Select();
    EXPECT_EQ(Chosen(), 5);
    EXPECT_EQ(raised, 1);
    for (int id = 0; id < kCars; ++id) EXPECT_EQ(Tile(garage, id)->panelImage->sprite, id == 5 ? &activeSprite : &plainSprite);

    testing_support::LogCapture log;
    garage->ClickCar(Tile(garage, 6));
    garage->Select();
    EXPECT_EQ(Chosen(), 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log.Problems("not owned"), 1);

    const auto chosen = TraceOf("carChosen");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]["id"], 5);
}

// While the player drives, the select button stays hidden, even for owned cars.
TEST_F(GarageTest, WhileDrivingSelectStaysHidden) {
    GaragePanel* garage = MakeGarage();
    Frames(1);
    GameControl::driving = true;
    garage->ClickCar(Tile(garage, 0));
    EXPECT_FALSE(garage->select->ActiveSelf());
    Wallet::AddCoint(100);
    garage->ClickCar(Tile(garage, 1));
    garage->BuyItem();
    EXPECT_TRUE(Owned(1));
    EXPECT_FALSE(garage->select->ActiveSelf());
    GameControl::driving = false;
    garage->Open(true);  // opening again refreshes the buttons
    EXPECT_TRUE(garage->select->ActiveSelf());
}

// A saved car id outside the database falls back to car 0 with one log line (not one a tile),
// and the saved value stays for the player to replace by choosing.
TEST_F(GarageTest, ASavedCarOutsideTheDatabaseFallsBackToCarZero) {
    for (int saved : {42, -1}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::SetInt("NewGame", 1);
        PlayerPrefs::SetInt("Cars", saved);
        PlayerPrefs::SetString(kNames[0], "true");
        testing_support::LogCapture log;
        GaragePanel* garage = MakeGarage();
        Frames(1);
        EXPECT_EQ(log.Problems("\"Cars\" = " + std::to_string(saved)), 1);
        ASSERT_NE(garage->car.Get(), nullptr);
        EXPECT_EQ(garage->car->Name(), "Car_0");
        EXPECT_EQ(garage->choseCarInfo.id, 0);
        EXPECT_EQ(Tile(garage, 0)->panelImage->sprite, &activeSprite);
        EXPECT_EQ(Chosen(), saved);
        for (const auto& go : world.Objects()) Destroy(go.get());
        Frames(1);
    }
}

// The showcase is made once per car: clicking the car on show keeps it; another car replaces
// it; the drone and the UFO show their own models.
TEST_F(GarageTest, TheShowcaseIsReplacedOnlyForAnotherCar) {
    GaragePanel* garage = MakeGarage();
    Frames(1);
    const Ref<GameObject> first = garage->car;
    garage->ClickCar(Tile(garage, 0));
    EXPECT_EQ(garage->car.Get(), first.Get());
    garage->ClickCar(Tile(garage, 8));
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(garage->car->Name(), "Test Drone");
    garage->ClickCar(Tile(garage, 9));
    EXPECT_EQ(garage->car->Name(), "Test UFO");
    garage->ClickCar(Tile(garage, 7));
    Frames(1);
    int shown = 0;
    for (const auto& go : world.Objects()) shown += go->transform()->Parent() == garage->showcase.Get();
    EXPECT_EQ(shown, 1);
}

// Opening swaps the screens and tells the city; closing swaps them back.
TEST_F(GarageTest, OpenSwapsTheScreensAndRaisesOpenGarage) {
    GaragePanel* garage = MakeGarage();
    GameObject* hud = GameObject::Create("HUD");
    GameObject* screen = GameObject::Create("Garage Screen");
    garage->closeObjects = {hud};
    garage->openObjects = {screen};
    std::vector<bool> raised;
    GlobalEvent::openGarage.Add([&](bool open) { raised.push_back(open); });
    Frames(1);
    garage->Open(true);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(screen->ActiveSelf());
    garage->Open(false);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// Paint: slot 1 of a body takes the chosen paint; a saved "Color" that is no paint leaves the
// body alone; SetTemplate paints every player's car; a name that is no paint changes nothing.
TEST_F(GarageTest, PaintGoesOnSlotOneAndIsSaved) {
    std::vector<MaterialPtr> paints;
    for (std::string_view name : Garage::kPaintNames) paints.push_back(Material::Create(std::string(name)));
    auto paintOf = [](GameObject* car) {
        return car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>()->SlotMaterial(1)->name;
    };
    auto paintedCar = [&] {
        GameObject* car = Instantiate(Template("Car_1"));
        auto* g = car->transform()->Find("Body")->gameObject()->AddComponent<Garage>();
        g->paints = paints;
        return car;
    };
    const struct {
        const char* saved;
        const char* expected;
    } starts[] = {{nullptr, "RealisticCar01_Body"},
                  {"RealisticCar01_Body_Red", "RealisticCar01_Body_Red"},
                  {"Hot Pink", "RealisticCar01_Body"},
                  {"", "RealisticCar01_Body"}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.saved ? s.saved : "(absent)");
        if (s.saved)
            PlayerPrefs::SetString("Color", s.saved);
        else
            PlayerPrefs::DeleteKey("Color");
        testing_support::LogCapture startLog;
        GameObject* car = paintedCar();
        Frames(1);
        EXPECT_EQ(paintOf(car), s.expected);
        EXPECT_EQ(startLog.Problems("is no paint"), s.saved && std::string(s.saved) == "Hot Pink" ? 1 : 0);
        Destroy(car);
        Frames(1);
    }

    GameObject* a = paintedCar();
    GameObject* b = paintedCar();
    Frames(1);
    Garage* g = a->transform()->Find("Body")->gameObject()->GetComponent<Garage>();
    g->Red("RealisticCar01_Body_Paint01");
    EXPECT_EQ(paintOf(a), "RealisticCar01_Body_Paint01");
    EXPECT_EQ(paintOf(b), "RealisticCar01_Body");  // Red paints its own body only
    EXPECT_EQ(PlayerPrefs::GetString("Color", ""), "RealisticCar01_Body_Paint01");
    g->SetTemplate("RealisticCar01_Body_Black");
    EXPECT_EQ(paintOf(a), "RealisticCar01_Body_Black");
    EXPECT_EQ(paintOf(b), "RealisticCar01_Body_Black");
    EXPECT_EQ(PlayerPrefs::GetString("Color", ""), "RealisticCar01_Body_Black");

    testing_support::LogCapture log;
    g->SetTemplate("Hot Pink");
    g->Red("Hot Pink");
    EXPECT_EQ(paintOf(a), "RealisticCar01_Body_Black");
    EXPECT_EQ(PlayerPrefs::GetString("Color", ""), "RealisticCar01_Body_Black");
    EXPECT_EQ(log.Problems("\"Hot Pink\" is not a paint"), 2);
}

// The older spawner makes the chosen car at its point, or brings the drone or the UFO there.
TEST_F(GarageTest, TheOlderSpawnerMakesOrMovesTheChosenVehicle) {
    MakeDataBase();
    auto* saver = GameObject::Create("Cars Saver")->AddComponent<CarsSaver>();
    GameObject* point = GameObject::Create("Spawn Point");
    point->transform()->SetPosition({10, 0, 20});
    saver->CarTransMoti = point->transform();
    saver->Drone = GameObject::Create("Drone");
    saver->UFO = GameObject::Create("UFO");
    Frames(1);

    saver->TechnicTransform();  // no "Cars" yet: car 0
    EXPECT_EQ(saver->car->Name(), "Car_0");
    EXPECT_EQ(saver->car->transform()->Position(), Vector3(10, 0, 20));
    PlayerPrefs::SetInt("Cars", 3);
    saver->TechnicTransform();
    EXPECT_EQ(saver->car->Name(), "Car_3");
    PlayerPrefs::SetInt("Cars", 8);
    saver->TechnicTransform();
    EXPECT_EQ(saver->Drone->transform()->Position(), Vector3(10, 0, 20));
    PlayerPrefs::SetInt("Cars", 9);
    saver->TechnicTransform();
    EXPECT_EQ(saver->UFO->transform()->Position(), Vector3(10, 0, 32));
    PlayerPrefs::SetInt("Cars", 77);  // no such car: car 0, not a model that does not exist
    testing_support::LogCapture log;
    saver->TechnicTransform();
    EXPECT_EQ(saver->car->Name(), "Car_0");
    EXPECT_EQ(log.Problems("No template named"), 0);
    saver->Exlusive1();
    EXPECT_EQ(saver->car->Name(), "Exlusive (1)");
}
