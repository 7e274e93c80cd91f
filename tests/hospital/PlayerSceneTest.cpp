// The player in a running hospital: the game controller starts the page controller's pages once
// the wallet and level are up and opens the game page when loading ends; the camera switches to its
// main view aimed at the player's camera target; the player pays through its money transfer.
#include <gtest/gtest.h>

#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/player/PlayerTrigger.h"
#include "hospital/core/ui/UIController.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/hospital/LevelFixture.h"

using namespace level_test;

namespace {

// A game page that notes what the wallet said when the page was set up.
class ProbePage : public UIGame {
public:
    bool walletReadyAtInitialise = false;
    void Initialise() override {
        walletReadyAtInitialise =
            CurrenciesController::Instance() && CurrenciesController::Instance()->IsInitialised();
        UIGame::Initialise();
    }
};

class PlayerSceneTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Templates::Register("Player", [](GameObject& root) {
            root.SetTag("Player");
            root.AddComponent<engine::SphereCollider>()->radius = 0.4f;
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            root.AddComponent<MoneyTransferBehaviour>();
            root.AddComponent<PlayerBehavior>();
        });
        editMain = [this](GameController& game) {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            auto* pages = canvas->AddComponent<UIController>();
            page = GameObject::Create("UIGame", canvas->transform())->AddComponent<ProbePage>();
            game.uiController = pages;

            GameObject* cameraObject = GameObject::Create("Main Camera");
            cameraObject->SetActive(false);
            cameraObject->AddComponent<engine::Camera>();
            auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
            auto* cameras = cameraObject->AddComponent<CameraController>();
            cameras->cameraBrain = brain;
            cameras->firstCamera = CameraType::Start;
            for (CameraType type : {CameraType::Start, CameraType::Main}) {
                VirtualCameraCase c;
                c.cameraType = type;
                c.virtualCamera = GameObject::Create("Virtual Camera")->AddComponent<engine::VirtualCamera>();
                cameras->virtualCameras.push_back(c);
            }
            cameraObject->SetActive(true);
        };
    }
    ProbePage* page = nullptr;
};

}  // namespace

TEST_F(PlayerSceneTest, PagesOpenAndTheCameraFollowsThePlayer) {
    StartHospital();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->walletReadyAtInitialise);
    EXPECT_TRUE(page->IsPageDisplayed());
    EXPECT_TRUE(page->gameObject()->ActiveSelf());

    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject(), Player());
    ASSERT_NE(player->CameraTarget(), nullptr);
    EXPECT_EQ(CameraController::MainTarget(), player->CameraTarget());
    ASSERT_NE(CameraController::ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Main);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->virtualCamera->Follow(), player->CameraTarget());
    EXPECT_EQ(player->CameraTarget()->Position(), kSpawn);

    WalkPlayer(Vector3(4.0f, 0.0f, -6.0f));
    EXPECT_EQ(player->CameraTarget()->Position(), Vector3(4.0f, 0.0f, -6.0f));
}

// The purchase areas find the paying side next to the player and the zone opens.
TEST_F(PlayerSceneTest, ThePlayerPaysThroughItsMoneyTransfer) {
    StartHospital();
    CurrenciesController::Set(Currency::Type::Money, 1000);
    WalkPlayer(AreaSpot(0, 1));
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->MoneyTransfer()->PurchaseObject(), ZoneAt(1));
    Seconds(1.5f);
    EXPECT_TRUE(ZoneAt(1)->IsOpened());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 900);
    EXPECT_EQ(player->MoneyTransfer()->PurchaseObject(), nullptr);
}

// A player trigger answers the player's body going in and out, and no other body.
TEST_F(PlayerSceneTest, PlayerTriggerAnswersThePlayerOnly) {
    StartHospital();
    GameObject* volume = GameObject::Create("Trigger");
    volume->transform()->SetPosition(Vector3(-6.0f, 0.0f, -8.0f));
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size = Vector3(2.0f);
    box->isTrigger = true;
    auto* trigger = volume->AddComponent<PlayerTrigger>();
    int entered = 0, left = 0;
    trigger->onPlayerEnter.AddListener([&] { ++entered; });
    trigger->onPlayerLeave.AddListener([&] { ++left; });
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->SetTag("Player");  // tagged, but no player behaviour on it
    stranger->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    stranger->AddComponent<engine::Rigidbody>()->isKinematic = true;
    stranger->transform()->SetPosition(Vector3(-6.0f, 0.0f, -8.0f));
    Frames(2);
    EXPECT_EQ(entered, 0);
    WalkPlayer(Vector3(-6.0f, 0.0f, -8.0f));
    Frames(1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 0);
    WalkPlayer(Vector3(-12.0f, 0.0f, -8.0f));
    Frames(1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}
