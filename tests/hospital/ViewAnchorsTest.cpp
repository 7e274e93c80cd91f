// Everything the hospital pins to a place in the world shows inside the view of the camera that
// shows it, projected through the live camera of the shipped hospital with every zone bought: the
// "+N" over each zone's money stack, "MAX" over the player in each zone, the ad button of each table
// area sold for an ad, and the tutorial's floating arrow over each of its goals, each for as long as
// it is on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/texts/FloatingTextBehaviour.h"
#include "hospital/actors/tutorial/LevelTutorialBehaviour.h"
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/tables/TableZoneAdButtonBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "platform/app/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

class ViewAnchorsTest : public hospitaltest::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        EnterHospital(true);  // the tutorial's arrows are checked too
        level = LevelSystem::LevelController::CurrentLevel();
        player = PlayerBehavior::GetBehavior();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(player, nullptr);
        // Penniless: standing on a pad pays nothing, so nothing here is bought by walking about.
        CurrenciesController::Set(Currency::Type::Money, 0);
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    }
    // Every room, and then the table areas the rooms offer, bought (areas sold for an ad kept on
    // sale when `keepAdAreas`), and the animations and mesh rebuilds let run.
    void BuyEverything(bool keepAdAreas) {
        for (int round = 0; round < 6; ++round) {
            for (const auto& zone : level->Zones())
                if (zone && !zone->IsOpened()) zone->OnPurchaseCompleted();
            for (engine::Component* c : engine::FindObjectsOfType<engine::Component>()) {
                auto* area = dynamic_cast<TableZoneBehaviour*>(c);
                if (area && !area->IsOpened() && !(keepAdAreas && area->IsAllowedAdOpening())) area->OnPurchaseCompleted();
            }
            Frames(2.5f);
        }
    }
    // The player stands there until the camera and its lead have settled.
    void StandAt(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        Frames(1.5f);
    }
    // Inside the screen, the whole rectangle, with a small margin.
    static std::string OffScreen(const engine::ui::RectTransform* rect) {
        engine::ui::Rect r;
        if (!rect->ScreenRect(r)) return "cannot be projected";
        const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
        const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
        return inside ? "" : "at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") size (" +
                                  std::to_string(r.width) + ", " + std::to_string(r.height) + ")";
    }
    static std::string OffScreen(const engine::Vector3& world) {
        const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(world);
        const bool inside = v.z > 0 && v.x >= 0.02f && v.x <= 0.98f && v.y >= 0.02f && v.y <= 0.98f;
        return inside ? "" : "viewport (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
    }
    // Follows the pop-ups with this text until they are gone; the first frame any leaves the screen.
    std::string FollowPopUps(const std::string& text) {
        int seen = 0;
        for (int frame = 0; frame < 100; ++frame) {
            bool any = false;
            for (FloatingTextBehaviour* popUp : engine::FindObjectsOfType<FloatingTextBehaviour>()) {
                if (popUp->floatingText->text != text) continue;
                any = true;
                ++seen;
                // Its label at full size: the scale tween starts from 0.
                const std::string off = OffScreen(engine::ui::RectOf(popUp->floatingText->gameObject()));
                if (!off.empty()) return "frame " + std::to_string(frame) + ": " + off;
            }
            if (!any && seen > 0) return "";
            world->Frame(0.02f);
        }
        return seen ? "" : "no \"" + text + "\" came";
    }

    LevelSystem::Level* level = nullptr;
    PlayerBehavior* player = nullptr;
};

TEST_F(ViewAnchorsTest, PopUpsAndAdButtonsStayOnTheScreenInEveryZone) {
    TutorialController::EnableTutorial(TutorialStage::Done);
    dynamic_cast<LevelTutorialBehaviour*>(level->levelTutorialBehaviour.Get())->ReleaseLocks();
    BuyEverything(true);
    int stacks = 0, maxes = 0, buttons = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        // "MAX" over the player in the middle of the room.
        StandAt(zone->transform()->Position());
        PlayerBehavior::SpawnMaxText();
        EXPECT_EQ(FollowPopUps("MAX"), "");
        ++maxes;
        Frames(1.1f);  // at most one a second
        // "+N" over the money stack, collected by the player at its edge nearest the camera.
        auto* stack = dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get());
        if (stack) {
            const auto* box = stack->gameObject()->GetComponent<engine::BoxCollider>();
            const float reach = box->center.z - box->size.z * 0.5f + 0.2f;  // the volume's near edge
            StandAt(stack->transform()->Position() + engine::Vector3(0, 0, reach - 0.45f));
            StandAt(stack->transform()->Position() + engine::Vector3(0, 0, reach));
            stack->AddMoney(25);
            EXPECT_EQ(FollowPopUps("+25"), "");
            ++stacks;
        }
    }
    // The ad button over every table area for sale that can be opened for an ad. Each is bought
    // once seen, as the next area of its chain is only offered then.
    std::vector<std::string> seen;
    for (bool more = true; more;) {
        more = false;
        for (TableZoneBehaviour* area : engine::FindObjectsOfType<TableZoneBehaviour>()) {
            if (area->IsOpened() || !area->IsAllowedAdOpening() || !area->PurchaseArea()) continue;
            SCOPED_TRACE(area->gameObject()->Name());
            StandAt(area->PurchaseArea()->transform()->Position());
            auto* button = engine::FindObjectOfType<TableZoneAdButtonBehaviour>();
            ASSERT_NE(button, nullptr) << "the player on the ad trigger brings the button";
            EXPECT_TRUE(button->IsActive());
            EXPECT_EQ(OffScreen(engine::ui::RectOf(button->gameObject())), "");
            seen.push_back(area->gameObject()->Name());
            StandAt(level->Zones()[0]->transform()->Position());
            area->OnPurchaseCompleted();
            Frames(2.5f);
            more = true;
            break;
        }
    }
    buttons = static_cast<int>(seen.size());
    EXPECT_EQ(maxes, 5);
    EXPECT_EQ(stacks, 3);
    EXPECT_EQ(buttons, 4) << "the reception's two hall bays and each ward's pens";
}

TEST_F(ViewAnchorsTest, TheTutorialsFloatingArrowStaysOnTheScreenOverEachGoal) {
    auto* tutorial = dynamic_cast<LevelTutorialBehaviour*>(level->levelTutorialBehaviour.Get());
    ASSERT_NE(tutorial, nullptr);
    Frames(LevelTutorialBehaviour::kCameraVisitTime + 0.5f);  // the first stage's camera visit ends
    int arrows = 0;
    for (TutorialStage stage : {TutorialStage::PickMoney, TutorialStage::UnlockFirstTable, TutorialStage::UnlockSecondTable,
                                TutorialStage::UnlockTableZone, TutorialStage::HireNurse,
                                TutorialStage::UnlockSecondTableZone, TutorialStage::UnlockNextLocation}) {
        SCOPED_TRACE(std::string(EnumName(stage)));
        // Holding the money the first collection brings, the stack is not topped up, so the player
        // standing by it collects nothing; penniless again, a pad stood on takes nothing.
        CurrenciesController::Set(Currency::Type::Money, LevelTutorialBehaviour::kMoneyGoal);
        TutorialController::EnableTutorial(stage);
        CurrenciesController::Set(Currency::Type::Money, 0);
        engine::Vector3 goal;
        ASSERT_TRUE(tutorial->CurrentGoal(goal));
        // The player walks up to the goal: two metres short of it on the camera's side.
        StandAt(goal + engine::Vector3(0, 0, -2.0f));
        TutorialArrowBehaviour* arrow = tutorial->FloatingArrow();
        ASSERT_NE(arrow, nullptr);
        // The tip, and the top of the shaft at the top of its bob.
        const engine::Vector3 tip = arrow->transform()->Position();
        EXPECT_EQ(OffScreen(tip), "");
        EXPECT_EQ(OffScreen(tip + engine::Vector3(0, 1.75f + TutorialArrowBehaviour::kBobHeight, 0)), "");
        ++arrows;
    }
    EXPECT_EQ(arrows, 7);
}

}  // namespace
