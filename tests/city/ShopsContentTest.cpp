#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>

#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "city/core/GlobalEvent.h"
#include "city/garage/CarDataBase.h"
#include "city/garage/CarView.h"
#include "city/garage/Garage.h"
#include "city/garage/GaragePanel.h"
#include "content/HospitalSettings.h"
#include "content/city/shops/ClothesModels.h"
#include "content/city/shops/GarageScreen.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/ShopsInCity.h"
#include "content/city/shops/ShopsScenes.h"
#include "content/city/shops/WardrobeScreen.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;
using content::SettingsError;
using content::city::ShopSettings;
using J = ProceduralRig::Joint;

namespace {

class ShopsContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content::vehicles::RegisterVehicleModels();
        content::city::RegisterShops();
    }
    void SetUp() override { GlobalEvent::ClearAll(); }
    void TearDown() override { GlobalEvent::ClearAll(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    TempDataDir data;
    World world;
};

// Which joints an item of a slot may sit on.
bool JointOfSlot(int slot, int bone) {
    const J j = static_cast<J>(bone);
    switch (slot) {
        case 0: return j == J::Head;
        case 1: return j == J::Chest || j == J::Spine || j == J::LeftUpperArm || j == J::RightUpperArm ||
                       j == J::LeftLowerArm || j == J::RightLowerArm;
        case 2: return j == J::Hips || j == J::LeftUpperLeg || j == J::RightUpperLeg || j == J::LeftLowerLeg ||
                       j == J::RightLowerLeg;
        default: return j == J::LeftFoot || j == J::RightFoot || j == J::LeftLowerLeg || j == J::RightLowerLeg;
    }
}

}  // namespace

// The shipped files load clean: ten cars with ids 0-9 whose models exist, and four slots of at
// least four items, each an item template of that slot.
TEST_F(ShopsContentTest, TheShippedSettingsLoadAndNameWhatExists) {
    ShopSettings settings;
    EXPECT_TRUE(settings.Load(content::HospitalSettings::DefaultFolder()).empty());
    EXPECT_TRUE(settings.CheckTemplates(content::city::ShowcaseModel).empty());
    ASSERT_EQ(settings.cars.size(), 10u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < settings.cars.size(); ++i) {
        EXPECT_EQ(settings.cars[i].id, static_cast<int>(i));
        names.insert(settings.cars[i].nameCar);
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(settings.cars[0].price, 0);
    for (int slot = 0; slot < ClothesDataBase::kSlots; ++slot) {
        const auto& items = settings.clothes[static_cast<std::size_t>(slot)];
        EXPECT_GE(items.size(), 4u) << slot;
        for (const std::string& item : items) {
            bool found = false;
            for (const auto& known : content::city::ClothesItems()) found = found || (known.name == item && known.slot == slot);
            EXPECT_TRUE(found) << item << " is not an item of slot " << slot;
        }
    }
}

// A bad file names its field and the reason, and leaves the list it would have filled alone.
TEST_F(ShopsContentTest, BadSettingsNameTheFieldAndTheReason) {
    const struct {
        const char* which;
        const char* text;
        const char* field;
        const char* reason;
    } cases[] = {
        {"cars", "{", "", "not valid JSON"},
        {"cars", R"({"cars": []})", "cars", "at least one car"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "A", "price": 0}], "extra": 1})", "extra", "not a known field"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "A"}]})", "cars[0].price", "is missing"},
        {"cars", R"({"cars": [{"id": 1, "nameCar": "A", "price": 0}]})", "cars[0].id", "its place in the list, 0"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "A", "price": -5}]})", "cars[0].price", "at least 0"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "A", "price": 9999999999}]})", "cars[0].price", "too large"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "", "price": 0}]})", "cars[0].nameCar", "not be empty"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "A", "price": 0}, {"id": 1, "nameCar": "A", "price": 5}]})",
         "cars[1].nameCar", "an earlier car"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "player_money", "price": 0}]})", "cars[0].nameCar", "something else"},
        {"cars", R"({"cars": [{"id": 0, "nameCar": "Clothes2", "price": 0}]})", "cars[0].nameCar", "something else"},
        {"clothes", R"({"slots": []})", "slots", "four slots"},
        {"clothes",
         R"({"slots": [{"slot": "Torso", "items": ["a"]}, {"slot": "Head", "items": ["b"]}, {"slot": "Pants", "items": ["c"]}, {"slot": "Shoes", "items": ["d"]}]})",
         "slots[0].slot", "must be \"Head\""},
        {"clothes",
         R"({"slots": [{"slot": "Head", "items": ["a"]}, {"slot": "Torso", "items": []}, {"slot": "Pants", "items": ["c"]}, {"slot": "Shoes", "items": ["d"]}]})",
         "slots[1].items", "at least one"},
        {"clothes",
         R"({"slots": [{"slot": "Head", "items": ["a", "a"]}, {"slot": "Torso", "items": ["b"]}, {"slot": "Pants", "items": ["c"]}, {"slot": "Shoes", "items": ["d"]}]})",
         "slots[0].items[1]", "already in this slot"},
        {"clothes",
         R"({"slots": [{"slot": "Head", "items": [3]}, {"slot": "Torso", "items": ["b"]}, {"slot": "Pants", "items": ["c"]}, {"slot": "Shoes", "items": ["d"]}]})",
         "slots[0].items[0]", "must be a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<SettingsError> error;
        bool untouched = false;
        if (std::string(c.which) == "cars") {
            std::vector<CarInfo> cars = {{0, "marker", 1}};
            error = ShopSettings::ParseCars("cars.json", c.text, cars);
            untouched = cars.size() == 1 && cars[0].nameCar == "marker";
        } else {
            std::array<std::vector<std::string>, ClothesDataBase::kSlots> clothes;
            clothes[0] = {"marker"};
            error = ShopSettings::ParseClothes("clothes.json", c.text, clothes);
            untouched = clothes[0].size() == 1 && clothes[0][0] == "marker";
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file, std::string(c.which) + ".json");
        EXPECT_EQ(error->field, c.field);
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
        EXPECT_TRUE(untouched);
    }
}

// A missing file and names of models or items that do not exist leave the lists empty, logged.
TEST_F(ShopsContentTest, MissingFilesAndUnknownModelsLeaveTheListsEmpty) {
    testing_support::TestDir dir;
    testing_support::WriteAll(dir / "cars.json", R"({"cars": [{"id": 0, "nameCar": "Kart", "price": 0}, {"id": 1, "nameCar": "Tank", "price": 9}]})");
    ShopSettings settings;
    testing_support::LogCapture log;
    const auto errors = settings.Load(dir.path);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "clothes.json");
    EXPECT_NE(errors[0].reason.find("cannot be read"), std::string::npos);
    EXPECT_EQ(log.Problems("[Settings]: clothes.json"), 1);
    ASSERT_EQ(settings.cars.size(), 2u);

    settings.clothes[2] = {"Jeans", "Moon Boots"};
    const auto missing = settings.CheckTemplates([](int id) { return id == 1 ? std::string("No Such Model") : content::vehicles::CarTemplate(id); });
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].field, "cars[1].id");
    EXPECT_EQ(missing[1].field, "slots[2].items[1]");
    EXPECT_TRUE(settings.cars.empty());
    for (const auto& slot : settings.clothes) EXPECT_TRUE(slot.empty());
}

// Every item is one skinned renderer whose shapes sit on the joints of its slot; worn, each shape
// is drawn near its joint; each item and slot has an icon of its own.
TEST_F(ShopsContentTest, ItemsSitOnTheJointsOfTheirSlotAndHaveIcons) {
    GameObject* figure = GameObject::Create("Figure");
    auto* rig = figure->AddComponent<ProceduralRig>();
    rig->skinnedBody = true;
    rig->Build(RigKind::Person);
    std::set<const engine::Image*> icons;
    for (const auto& item : content::city::ClothesItems()) {
        SCOPED_TRACE(item.name);
        GameObject* worn = Instantiate(Template(item.name), rig->Skin()->transform()->Parent());
        ASSERT_NE(worn, nullptr);
        const auto skins = worn->GetComponentsInChildren<SkinnedMeshRenderer>();
        ASSERT_EQ(skins.size(), 1u);
        SkinnedMeshRenderer* r = skins[0];
        r->bones = rig->Skin()->bones;
        EXPECT_GE(r->Parts().size(), 2u);
        for (const auto& part : r->Parts()) {
            ASSERT_GE(part.bone, 0);
            EXPECT_TRUE(JointOfSlot(item.slot, part.bone)) << ProceduralRig::JointName(static_cast<J>(part.bone));
            const Vector3 at(r->PartToWorld(part, worn->transform()->LocalToWorldMatrix())[3]);
            EXPECT_LT(Vec3::Distance(at, rig->Part(static_cast<J>(part.bone))->Position()), 0.55f);
        }
        const engine::Image* icon = content::city::ClothesIcon(item.name);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icons.insert(icon).second);
        Destroy(worn);
    }
    for (const char* slot : {"Head", "Torso", "Pants", "Shoes"}) EXPECT_NE(content::city::ClothesIcon(slot), nullptr);
    for (int id = 0; id < 10; ++id) EXPECT_NE(content::city::CarIcon(id), nullptr) << id;
}

// Everything the wardrobe's code asks for by name is there: the camera's states for every slot,
// one list per slot with an outline per item, and the figure dressed from the saved choice.
TEST_F(ShopsContentTest, TheWardrobeHasWhatItsCodeAsksFor) {
    PlayerPrefs::SetInt(ClothesDataBase::SlotKey(1), 2);  // the hoodie
    content::city::Wardrobe w = content::city::PlaceWardrobe({0, 0, 0}, 0, true);
    Frames(2);
    const AnimatorController* controller = w.camera->GetComponent<Animator>()->Controller();
    for (int n = 0; n < ClothesDataBase::kSlots; ++n)
        for (const std::string& state : {"CamerAnim" + std::to_string(n), "CamerAnim" + std::to_string(n) + " 0"})
            EXPECT_GE(controller->FindState(0, Animator::StringToHash(state)), 0) << state;
    ASSERT_EQ(w.panel->clothes.size(), 4u);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(w.panel->clothes[static_cast<std::size_t>(n)].clothesChose.size(),
                  ShopSettings::Shared().clothes[static_cast<std::size_t>(n)].size());
    EXPECT_EQ(w.figure->WornName(1), ShopSettings::Shared().clothes[1][1]);
    int tiles = 0;
    for (const auto& go : world.Objects()) tiles += go->Name().rfind("Wear ", 0) == 0 && go->GetComponent<ui::Button>();
    std::size_t items = 0;
    for (const auto& slot : ShopSettings::Shared().clothes) items += slot.size();
    EXPECT_EQ(static_cast<std::size_t>(tiles), items);

    // The camera comes close for a slot and goes back to the whole figure.
    const Vector3 whole = w.camera->transform()->Position();
    w.panel->OpenClothes(0);
    Frames(40);
    const Vector3 close = w.camera->transform()->Position();
    EXPECT_LT(Vec3::Distance(close, w.figure->transform()->Position() + Vector3(0, 1.9f, 0)), 1.6f);
    w.panel->Back();
    Frames(40);
    EXPECT_LT(Vec3::Distance(w.camera->transform()->Position(), whole), 1e-3f);
}

// The garage: a tile per car in id order, the car's models and the five paints resolved, the
// chosen car shown in its saved paint.
TEST_F(ShopsContentTest, TheGarageHasATilePerCarAndItsPaints) {
    PlayerPrefs::SetString("Color", "RealisticCar01_Body_Paint02");
    content::city::GarageScreen g = content::city::PlaceGarage({0, 0, 0}, 0, true);
    g.panel->Open(true);
    Frames(2);
    ASSERT_EQ(g.panel->cars.size(), ShopSettings::Shared().cars.size());
    for (std::size_t i = 0; i < g.panel->cars.size(); ++i) {
        EXPECT_EQ(g.panel->cars[i]->SiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(g.panel->cars[i]->carInfo.id, static_cast<int>(i));
        EXPECT_TRUE(Templates::Exists(g.panel->ShowcaseTemplate(static_cast<int>(i)).name)) << i;
    }
    for (std::string_view paint : Garage::kPaintNames) EXPECT_NE(g.paintShop->PaintOf(paint), nullptr);
    GameObject* shown = g.panel->car.Get();
    ASSERT_NE(shown, nullptr);
    Transform* body = shown->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->gameObject()->CompareTag("Car1"));
    EXPECT_EQ(body->gameObject()->GetComponent<MeshRenderer>()->SlotMaterial(Garage::kPaintSlot)->name,
              "RealisticCar01_Body_Paint02");
    // The older spawner's editions are there to be made.
    for (const char* edition : {"Exlusive (1)", "Exlusive (6)", "Exlusive (7)", "Exlusive (8)", "Exlusive (9)", "NewCar"})
        EXPECT_TRUE(Templates::Exists(edition)) << edition;
}

// Placed in the city, a screen's room and camera are off until it opens, so the city pays nothing
// for them and its own camera keeps the view; the way in is on the HUD meanwhile.
TEST_F(ShopsContentTest, InTheCityTheScreensShowOnlyWhileOpen) {
    content::city::GarageScreen g = content::city::PlaceGarage({0, -300, 0}, 0, false);
    content::city::Wardrobe w = content::city::PlaceWardrobe({60, -300, 0}, 90, false);
    Frames(2);
    const struct {
        const char* shop;
        GameObject* stage;
        GameObject* camera;
        GameObject* openButton;
        std::function<void(bool)> open;
    } screens[] = {{"garage", g.stage, g.camera->gameObject(), g.openButton, [&](bool on) { g.panel->Open(on); }},
                   {"wardrobe", w.stage, w.camera->gameObject(), w.openButton, [&](bool on) { w.panel->Open(on); }}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.shop);
        EXPECT_FALSE(s.stage->ActiveSelf());
        EXPECT_FALSE(s.camera->ActiveSelf());
        EXPECT_TRUE(s.openButton->ActiveSelf());
        s.open(true);
        Frames(2);
        EXPECT_TRUE(s.stage->ActiveSelf());
        EXPECT_EQ(Camera::main(), s.camera->GetComponent<Camera>());
        EXPECT_FALSE(s.openButton->ActiveSelf());
        s.open(false);
        EXPECT_FALSE(s.stage->ActiveSelf());
        EXPECT_EQ(Camera::main(), nullptr);
    }
    // Opened, the garage shows the chosen car; the wardrobe's figure is dressed.
    g.panel->Open(true);
    Frames(2);
    ASSERT_NE(g.panel->car.Get(), nullptr);
    EXPECT_TRUE(g.panel->car->ActiveInHierarchy());
}

// In a city scene: the screens out of sight below it, their ways in on the HUD hidden while a
// mini-game runs, the player dressed from the saved choice (its body rebuilt as a skinned one) and
// dressed anew when the wardrobe changes something.
TEST_F(ShopsContentTest, ACityGetsBothShopsAndItsPlayerIsDressed) {
    PlayerPrefs::SetInt(ClothesDataBase::SlotKey(0), 4);  // the cowboy hat
    GameObject* player = GameObject::Create("City Player");
    player->SetTag("dambul");
    player->transform()->SetPosition({987, 20, 960});
    player->AddComponent<ProceduralRig>()->Build(RigKind::Person);
    GameObject* cityCamera = GameObject::Create("City Camera");
    cityCamera->SetTag("MainCamera");
    cityCamera->AddComponent<Camera>();
    GameObject* hud = GameObject::Create("City HUD");
    hud->AddComponent<ui::Canvas>();
    // A screen that only shows when asked for (a pause menu): a shop leaves it as it was.
    GameObject* menu = GameObject::Create("Pause Menu");
    menu->AddComponent<ui::Canvas>();
    menu->SetActive(false);
    content::city::CityShops shops = content::city::PlaceShopsInCity({987, 20, 960}, 90);
    Frames(2);

    ASSERT_NE(shops.playerClothes, nullptr);
    EXPECT_EQ(shops.playerClothes->WornName(0), "Cowboy Hat");
    EXPECT_LT(shops.garage.root->transform()->Position().y, -200.0f);
    EXPECT_LT(shops.wardrobe.root->transform()->Position().y, -200.0f);
    EXPECT_EQ(Camera::main(), cityCamera->GetComponent<Camera>());

    GlobalEvent::startMiniGame();
    EXPECT_FALSE(shops.garage.openButton->ActiveSelf());
    EXPECT_FALSE(shops.wardrobe.openButton->ActiveSelf());
    GlobalEvent::endMiniGame();
    EXPECT_TRUE(shops.garage.openButton->ActiveSelf());

    shops.wardrobe.panel->Open(true);
    Frames(1);
    EXPECT_EQ(Camera::main(), shops.wardrobe.camera);
    // Only the wardrobe's screen shows: the city's HUD and the garage's way in are away meanwhile.
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(shops.garage.openButton->ActiveInHierarchy());
    shops.wardrobe.panel->OpenClothes(1);
    shops.wardrobe.panel->WearingTorso(0);
    EXPECT_EQ(shops.playerClothes->WornName(1), ShopSettings::Shared().clothes[1][0]);
    EXPECT_EQ(shops.wardrobe.figure->WornName(1), ShopSettings::Shared().clothes[1][0]);
    shops.wardrobe.panel->Open(false);
    Frames(1);
    EXPECT_EQ(Camera::main(), cityCamera->GetComponent<Camera>());
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_TRUE(shops.garage.openButton->ActiveInHierarchy());
    EXPECT_FALSE(menu->ActiveSelf());

    // A player without a person's rig is left alone, and it is said.
    testing_support::LogCapture log;
    GameObject* box = GameObject::Create("Box Player");
    EXPECT_EQ(content::city::DressFigure(*box), nullptr);
    EXPECT_EQ(log.Problems("no person's rig"), 1);
}
