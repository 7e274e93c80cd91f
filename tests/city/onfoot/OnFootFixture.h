#pragma once
// A flat floor in the flow's test world with the on-foot player the game's scenes use (its
// character, input, orbit camera and on-screen controls), stepped in physics-sized frames.
#include "city/onfoot/ThirdPersonCharacter.h"
#include "city/onfoot/ThirdPersonUserControl.h"
#include "content/city/onfoot/OnFootContent.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/city/flow/FlowFixture.h"

class OnFootFixture : public FlowFixture {
protected:
    static constexpr float kPhysicsFrame = 0.02f;  // one physics step a frame

    void SetUp() override {
        FlowFixture::SetUp();
        engine::GameControl::Reset();
    }
    void TearDown() override {
        engine::GameControl::Reset();
        FlowFixture::TearDown();
    }
    static engine::GameObject* Floor(const engine::Vector3& centre = {0, -0.5f, 0}, const engine::Vector3& size = {80, 1, 80}) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition(centre);
        floor->AddComponent<engine::BoxCollider>()->size = size;
        return floor;
    }
    // The player standing at `at`; the camera held still at `cameraYaw` (its orbit off).
    content::onfoot::OnFootPlayer Player(const engine::Vector3& at = {0, 0, 0}, float cameraYaw = 0.0f) {
        content::onfoot::PlayerSetup setup;
        setup.at = at;
        content::onfoot::OnFootPlayer p = content::onfoot::BuildPlayer(setup);
        p.orbit->SetEnabled(false);
        p.camera->transform()->SetPosition(at + engine::Vector3(0, 2, -4));
        p.camera->transform()->SetEulerAngles({10, cameraYaw, 0});
        character = p.player->GetComponent<ThirdPersonCharacter>();
        control = p.player->GetComponent<ThirdPersonUserControl>();
        body = p.player->GetComponent<engine::Rigidbody>();
        return p;
    }
    void Steps(int n, float dt = kPhysicsFrame) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    static void Hold(engine::KeyCode key) { engine::InputFeed::KeyDown(key); }
    static void Release(engine::KeyCode key) { engine::InputFeed::KeyUp(key); }
    // The horizontal direction of a vector, or zero.
    static engine::Vector3 Flat(engine::Vector3 v) {
        v.y = 0;
        const float l = engine::Vec3::Magnitude(v);
        return l > 1e-4f ? v / l : engine::Vector3(0.0f);
    }

    ThirdPersonCharacter* character = nullptr;
    ThirdPersonUserControl* control = nullptr;
    engine::Rigidbody* body = nullptr;
};
