#pragma once
// A world with the shipped shooter scenes registered, a data folder of the test's own, and helpers
// to load a scene, step frames of game time and reach the level's pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "city/core/GameData.h"
#include "content/shooter/ShooterCharacters.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterSounds.h"
#include "platform/kits/CameraBrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/CameraBlendController.h"
#include "shooter/player/PlayerGun.h"
#include "city/core/GlobalEvent.h"
#include "content/Content.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/player/PlayerController.h"
#include "tests/city/core/TempDataDir.h"

namespace shootertest {

class ShooterFixture : public ::testing::Test {
public:  // the helpers are used from tables of cases too
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        GlobalEvent::ClearAll();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        GameData::showAds = false;
        GlobalValue::levelPlaying = 1;
        GlobalValue::isSound = GlobalValue::isMusic = true;
        world = std::make_unique<engine::World>();
        content::RegisterAll();
        soundToken = SoundManager::SoundPlayed().Add([this](const std::string& name) { sounds.push_back(name); });
    }
    void TearDown() override {
        SoundManager::SoundPlayed().Remove(soundToken);
        world.reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        engine::DebugCommands::Reset();
        GlobalEvent::ClearAll();
        engine::Time::Reset();
    }

    // A new world for the next case of a table; the old one goes first, as only one is current.
    void FreshWorld() {
        world.reset();
        engine::Time::Reset();
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
    }
    // Loads a scene and runs its first frames.
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Frame(kFrame);
        }
    }
    // Runs frames until the condition holds or `seconds` of real time have passed; true if it held.
    template <class F>
    bool RunUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / kFrame)); ++i) {
            if (condition()) {
                return true;
            }
            world->Frame(kFrame);
        }
        return condition();
    }

    // A bare level without the street: a long floor, the main camera with its brain, the sounds,
    // the game manager and the shipped player "Shooter Kai" standing at the origin.
    PlayerController* MiniLevel() {
        content::shooter::NameShooterLayers();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->SetLayer(content::shooter::kGroundLayer);
        floor->transform()->SetPosition({0, -0.1f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {400, 0.2f, 40};
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        auto* brain = cam->AddComponent<engine::CameraBrain>();
        brain->ignoreTimeScale = true;
        brain->defaultBlend.style = engine::CameraBlend::Style::Cut;
        cam->AddComponent<CameraBlendController>();
        engine::GameObject* game = engine::GameObject::Create("Game");
        auto* sound = game->AddComponent<SoundManager>();
        sound->soundGameover = content::shooter::Sound("Game Over");
        sound->soundGamefinish = content::shooter::Sound("Finish");
        game->AddComponent<GameManager>();
        engine::Instantiate(engine::Template(content::shooter::kKaiTemplate), engine::Vector3(0.0f),
                            engine::Quat::identity);
        Frames(2);
        return Player();
    }
    // A shipped target (enemy, hostage, barrel) at a spot, facing -z (towards the street).
    engine::GameObject* Place(const char* templateName, const engine::Vector3& at, float yaw = 180.0f) {
        return engine::Instantiate(engine::Template(templateName), at, engine::Quat::Euler(0, yaw, 0));
    }
    int Count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    GameManager* Game() const { return GameManager::Instance.Get(); }
    PlayerController* Player() const { return Game() ? Game()->Player() : nullptr; }

    TempDataDir data;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> sounds;  // every effect played, by clip name
    engine::Event<const std::string&>::Token soundToken = 0;
};

}  // namespace shootertest
