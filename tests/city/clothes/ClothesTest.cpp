#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "city/core/GlobalEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;
using J = ProceduralRig::Joint;

namespace {

// Three items a slot, each a skinned renderer with one box on the slot's joint.
constexpr J kSlotJoint[] = {J::Head, J::Chest, J::Hips, J::LeftFoot};
std::string ItemName(int slot, int item) { return "Test Cloth " + std::to_string(slot) + "-" + std::to_string(item); }

class ClothesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalEvent::ClearAll();
        for (int slot = 0; slot < 4; ++slot)
            for (int item = 0; item < 3; ++item)
                Templates::Register(ItemName(slot, item), [slot](GameObject& root) {
                    auto* r = root.AddComponent<SkinnedMeshRenderer>();
                    r->SetSharedMaterial(Material::Create("Cloth"));
                    r->AddBonePart(&Mesh::Primitive(PrimitiveType::Cube), TRS({0, 0.1f, 0}, Quat::identity, Vector3(0.3f)), 0,
                                   static_cast<int>(kSlotJoint[slot]));
                });
    }
    void TearDown() override { GlobalEvent::ClearAll(); }

    void MakeDataBase() {
        auto* db = GameObject::Create("Clothes Database")->AddComponent<ClothesDataBase>();
        for (int slot = 0; slot < 4; ++slot)
            for (int item = 0; item < 3; ++item) db->clothes[static_cast<std::size_t>(slot)].clothesPref.emplace_back(ItemName(slot, item));
    }
    // A person with a skinned body, dressed by PlayerClothes.
    PlayerClothes* MakeFigure() {
        GameObject* figure = GameObject::Create("Figure");
        rig = figure->AddComponent<ProceduralRig>();
        rig->skinnedBody = true;
        rig->Build(RigKind::Person);
        auto* clothes = figure->AddComponent<PlayerClothes>();
        clothes->playerSkin = rig->Skin();
        return clothes;
    }
    // The wardrobe screen: slot buttons, a list per slot with an outline per item, a title and a camera.
    PlayerClothesPanel* MakePanel(bool withCamera = true) {
        auto* panel = GameObject::Create("Wardrobe")->AddComponent<PlayerClothesPanel>();
        panel->clothesPanel = GameObject::Create("Lists");
        panel->buttonPanel = GameObject::Create("Slot Buttons");
        panel->clothesPanel->SetActive(false);
        panel->nameClothesText = GameObject::Create("Title")->AddComponent<ui::Text>();
        for (int slot = 0; slot < 4; ++slot) {
            PlayerClothesPanel::Clothes c;
            c.clothesScroll = GameObject::Create("List " + std::to_string(slot), panel->clothesPanel->transform());
            for (int item = 0; item < 3; ++item)
                c.clothesChose.emplace_back(GameObject::Create("Outline " + std::to_string(item), c.clothesScroll->transform()));
            panel->clothes.push_back(c);
        }
        if (withCamera) {
            auto controller = std::make_shared<AnimatorController>();
            controller->AddLayer("Base");
            controller->AddState(0, "Still", 1.0f, true);
            for (int slot = 0; slot < 4; ++slot) {
                controller->AddState(0, "CamerAnim" + std::to_string(slot), 1.0f, false);
                controller->AddState(0, "CamerAnim" + std::to_string(slot) + " 0", 1.0f, false);
            }
            camera = GameObject::Create("Wardrobe Camera")->AddComponent<Animator>();
            camera->SetController(controller);
            panel->mainCamera = camera;
        }
        return panel;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    static int Saved(int slot) { return PlayerPrefs::GetInt(ClothesDataBase::SlotKey(slot), 0); }
    std::string CameraState() const {
        const AnimatorState* s = camera->CurrentState(0);
        return s ? s->name : "";
    }
    static std::optional<int> OutlineOn(const PlayerClothesPanel& panel, int slot) {
        std::optional<int> on;
        const auto& outlines = panel.clothes[static_cast<std::size_t>(slot)].clothesChose;
        for (std::size_t i = 0; i < outlines.size(); ++i)
            if (outlines[i]->ActiveSelf()) {
                EXPECT_FALSE(on.has_value()) << "two outlines on";
                on = static_cast<int>(i);
            }
        return on;
    }

    std::optional<TempDataDir> data{std::in_place};
    std::optional<World> world_{std::in_place};
    World& world = *world_;
    ProceduralRig* rig = nullptr;
    Animator* camera = nullptr;
};

}  // namespace

// Choosing an item stores it and dresses the figure at once; choosing it again takes it off; the
// outline follows what is worn; another item replaces the first rather than joining it.
TEST_F(ClothesTest, ChoosingAnItemPutsItOnAndChoosingItAgainTakesItOff) {
    MakeDataBase();
    PlayerClothes* figure = MakeFigure();
    PlayerClothesPanel* panel = MakePanel();
    Frames(1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(figure->clothesDonned[static_cast<std::size_t>(slot)].Get(), nullptr);

    panel->OpenClothes(1);
    EXPECT_EQ(panel->nameClothesText->text, "Torso");
    EXPECT_TRUE(panel->clothes[1].clothesScroll->ActiveSelf());
    EXPECT_FALSE(panel->clothes[0].clothesScroll->ActiveSelf());
    EXPECT_TRUE(panel->clothesPanel->ActiveSelf());
    EXPECT_FALSE(panel->buttonPanel->ActiveSelf());
    EXPECT_FALSE(OutlineOn(*panel, 1).has_value());

    panel->WearingTorso(2);
    EXPECT_EQ(Saved(1), 3);
    GameObject* worn = figure->clothesDonned[1].Get();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Name(), ItemName(1, 2));
    EXPECT_EQ(figure->WornName(1), ItemName(1, 2));
    EXPECT_EQ(OutlineOn(*panel, 1), 2);

    const Ref<GameObject> first(worn);
    panel->WearingTorso(0);  // another top replaces it
    EXPECT_EQ(Saved(1), 1);
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    int tops = 0;
    for (const auto& go : world.Objects())
        tops += !go->IsDestroyPending() && go->Name().rfind("Test Cloth 1-", 0) == 0;
    EXPECT_EQ(tops, 1);
    EXPECT_EQ(OutlineOn(*panel, 1), 0);

    panel->WearingTorso(0);  // the same one again: off
    EXPECT_EQ(Saved(1), 0);
    EXPECT_EQ(figure->clothesDonned[1].Get(), nullptr);
    EXPECT_TRUE(figure->WornName(1).empty());
    EXPECT_FALSE(OutlineOn(*panel, 1).has_value());
    for (int slot : {0, 2, 3}) EXPECT_EQ(Saved(slot), 0);

    // A disabled figure no longer follows the wardrobe.
    figure->SetEnabled(false);
    panel->WearingTorso(1);
    EXPECT_EQ(figure->clothesDonned[1].Get(), nullptr);
}

// What was chosen is on the figure again after a restart: a new world over the same saved
// preferences, the figure made afresh.
TEST_F(ClothesTest, TheChoiceIsRestoredAfterARestart) {
    const std::filesystem::path dir = data->path;
    {
        MakeDataBase();
        MakeFigure();
        PlayerClothesPanel* panel = MakePanel();
        Frames(1);
        panel->OpenClothes(0);
        panel->WearingHead(1);
        panel->Back();
        panel->OpenClothes(3);
        panel->WearingShoes(2);
        panel->WearingShoes(0);
        panel->OpenClothes(2);
        panel->WearingPants(0);
        panel->WearingPants(0);  // on and off again
    }
    PlayerPrefs::Close();
    world_.reset();
    world_.emplace();
    PlayerPrefs::Open(dir.string());
    World& again = *world_;
    MakeDataBase();
    PlayerClothes* figure = MakeFigure();
    for (int i = 0; i < 2; ++i) again.Frame(0.02f);
    EXPECT_EQ(figure->WornName(0), ItemName(0, 1));
    EXPECT_TRUE(figure->WornName(1).empty());
    EXPECT_TRUE(figure->WornName(2).empty());
    EXPECT_EQ(figure->WornName(3), ItemName(3, 0));
    // The wardrobe opened on a slot outlines what the figure wears there.
    PlayerClothesPanel* panel = MakePanel();
    again.Frame(0.02f);
    panel->OpenClothes(3);
    EXPECT_EQ(panel->wearingClothes, 1);
    EXPECT_EQ(OutlineOn(*panel, 3), 0);
}

// A saved value that names no item of the catalogue (a catalogue that shrank, a hand-edited
// store) leaves that slot bare with a log line, keeps the value, and dresses the other slots.
TEST_F(ClothesTest, SavedValuesOutsideTheCatalogueLeaveTheSlotBare) {
    const struct {
        int saved;
        bool logged;
    } cases[] = {{4, true}, {1000, true}, {-2, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        PlayerPrefs::SetInt(ClothesDataBase::SlotKey(2), c.saved);
        PlayerPrefs::SetInt(ClothesDataBase::SlotKey(0), 1);
        MakeDataBase();
        testing_support::LogCapture log;
        PlayerClothes* figure = MakeFigure();
        Frames(1);
        EXPECT_EQ(figure->WornName(0), ItemName(0, 0));
        EXPECT_EQ(figure->WornName(2), c.saved == 3 ? ItemName(2, 2) : "");
        EXPECT_EQ(log.Problems("\"Clothes2\" = " + std::to_string(c.saved)), c.logged ? 1 : 0);
        EXPECT_EQ(Saved(2), c.saved);
        for (const auto& go : world.Objects()) Destroy(go.get());
        Frames(1);
    }
    // Without a catalogue nothing can be worn, and it says so.
    testing_support::LogCapture log;
    PlayerClothes* figure = MakeFigure();
    Frames(1);
    EXPECT_TRUE(figure->WornName(0).empty());
    EXPECT_GE(log.Problems("no clothes database"), 1);
    // A slot number from outside 0..3 is refused.
    GlobalEvent::updateClothes(7);
    EXPECT_EQ(log.Problems("no clothes slot 7"), 1);
}

// The item takes the body's bones: it is made beside the body and drawn on the joint it was made
// for, following the rig as it moves.
TEST_F(ClothesTest, AnItemFollowsTheBodysBones) {
    MakeDataBase();
    PlayerClothes* figure = MakeFigure();
    PlayerPrefs::SetInt(ClothesDataBase::SlotKey(0), 2);
    Frames(1);
    GameObject* hat = figure->clothesDonned[0].Get();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->transform()->Parent(), rig->Skin()->transform()->Parent());
    auto* r = hat->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->bones.size(), rig->Skin()->bones.size());
    EXPECT_EQ(r->rootBone.Get(), rig->Skin()->rootBone.Get());
    for (const Vector3& at : {Vector3(0, 0, 0), Vector3(3, 0, -2)}) {
        figure->transform()->SetPosition(at);
        rig->Part(J::Head)->SetLocalEulerAngles({20, 0, 0});
        const Vector3 drawn(r->PartToWorld(r->Parts()[0], hat->transform()->LocalToWorldMatrix())[3]);
        EXPECT_LT(Vec3::Distance(drawn, rig->Part(J::Head)->TransformPoint({0, 0.1f, 0})), 1e-4f);
    }
}

// The camera swings to the slot and back: opening and going back alternate the two states of the
// slot's animation; opening the same slot twice without going back does too; no camera, no swing.
TEST_F(ClothesTest, TheCameraAlternatesTheSlotsTwoStates) {
    MakeDataBase();
    PlayerClothesPanel* panel = MakePanel();
    Frames(1);
    panel->OpenClothes(1);
    EXPECT_EQ(CameraState(), "CamerAnim1");
    panel->OpenClothes(1);
    EXPECT_EQ(CameraState(), "CamerAnim1 0");
    panel->OpenClothes(2);
    EXPECT_EQ(CameraState(), "CamerAnim2");
    panel->Back();
    EXPECT_EQ(CameraState(), "CamerAnim2 0");
    EXPECT_FALSE(panel->clothesPanel->ActiveSelf());
    EXPECT_TRUE(panel->buttonPanel->ActiveSelf());
    EXPECT_FALSE(panel->open);

    PlayerClothesPanel* bare = MakePanel(false);
    Frames(1);
    bare->OpenClothes(3);
    bare->Back();
    EXPECT_FALSE(bare->open);
    EXPECT_EQ(bare->nameClothesText->text, "Shoes");
}

// Opening the panel shows its objects and hides the others, and tells the city.
TEST_F(ClothesTest, OpenSwapsTheScreensAndRaisesOpenClothes) {
    PlayerClothesPanel* panel = MakePanel(false);
    GameObject* hud = GameObject::Create("HUD");
    GameObject* wardrobe = GameObject::Create("Wardrobe Screen");
    panel->closeObjects = {hud};
    panel->openObjects = {wardrobe};
    std::vector<bool> raised;
    GlobalEvent::openClothes.Add([&](bool open) { raised.push_back(open); });
    Frames(1);
    panel->Open(true);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(wardrobe->ActiveSelf());
    panel->Open(false);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(wardrobe->ActiveSelf());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}
