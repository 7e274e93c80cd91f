#include <gtest/gtest.h>

#include "hospital/actors/hud/CameraController.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

namespace {

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        for (int i = 0; i < 3; ++i) {
            cams[i] = GameObject::Create("Virtual Camera " + std::to_string(i))
                          ->AddComponent<engine::VirtualCamera>();
            cams[i]->followOffset = Vector3(0, 10 + 10 * i, -10);
            cams[i]->priority = 7;
        }
        // Built as a scene is: the fields are set before the controller wakes.
        world.BeginConstruction();
        GameObject* real = GameObject::Create("Main Camera");
        camera = real->AddComponent<engine::Camera>();
        brain = real->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = {engine::CameraBlend::Style::Linear, 1.0f};
        controller = real->AddComponent<CameraController>();
        controller->cameraBrain = brain;
        controller->firstCamera = CameraType::Start;
        controller->virtualCameras = {
            {CameraType::Tutorial, cams[2]}, {CameraType::Start, cams[0]}, {CameraType::Main, cams[1]}};
        world.EndConstruction();
        player = GameObject::Create("Player")->transform();
        player->SetPosition({4, 0, 6});
    }
    std::array<int, 3> Priorities() const {
        return {cams[0]->priority, cams[1]->priority, cams[2]->priority};
    }

    engine::World world;
    engine::VirtualCamera* cams[3] = {};  // start, main, tutorial
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraController* controller = nullptr;
    engine::Transform* player = nullptr;
};

}  // namespace

// At creation the first camera holds the priority and the brain is off; aiming at the player turns
// it on with every camera following and looking at the player.
TEST_F(CameraControllerTest, StartsOnTheFirstCameraWithTheBrainOffUntilAimed) {
    EXPECT_EQ(CameraController::Instance(), controller);
    EXPECT_EQ(CameraController::MainCamera(), camera);
    EXPECT_FALSE(brain->Enabled());
    EXPECT_EQ(Priorities(), (std::array<int, 3>{100, 0, 0}));
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->CameraType(), CameraType::Start);
    world.Frame(0.1f);
    EXPECT_EQ(brain->transform()->Position(), Vector3(0));  // nothing moves the camera yet

    CameraController::SetMainTarget(player);
    EXPECT_TRUE(brain->Enabled());
    EXPECT_EQ(CameraController::MainTarget(), player);
    EXPECT_EQ(brain->transform()->Position(), player->Position());
    for (auto* c : cams) {
        EXPECT_EQ(c->Follow(), player);
        EXPECT_EQ(c->LookAt(), player);
    }
    world.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), cams[0]);
    EXPECT_EQ(brain->transform()->Position(), Vector3(4, 10, -4));
}

// Enabling a camera gives it 100 and every other 0, and the brain blends to it; the camera
// that is already active changes nothing, not even priorities set by hand since.
TEST_F(CameraControllerTest, EnableCameraSwitchesPrioritiesAndTheBrainBlends) {
    CameraController::SetMainTarget(player);
    world.Frame(0.1f);
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(Priorities(), (std::array<int, 3>{0, 100, 0}));
    world.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), cams[1]);
    EXPECT_TRUE(brain->IsBlending());
    for (int i = 0; i < 5; ++i) world.Frame(0.1f);
    EXPECT_NEAR(brain->transform()->Position().y, 15.0f, 1e-3f);

    cams[0]->priority = 55;
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(Priorities(), (std::array<int, 3>{55, 100, 0}));

    CameraController::EnableCamera(CameraType::Tutorial);
    EXPECT_EQ(Priorities(), (std::array<int, 3>{0, 0, 100}));
    EXPECT_EQ(CameraController::GetCamera(CameraType::Tutorial)->VirtualCamera(), cams[2]);
    EXPECT_EQ(CameraController::GetCamera(CameraType::Start)->VirtualCamera(), cams[0]);
}
