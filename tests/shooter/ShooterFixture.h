#pragma once
// A world with the shipped shooter scenes registered, a data folder of the test's own, and helpers
// to load a scene, step frames of game time and reach the level's pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "city/core/GameData.h"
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
protected:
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
    }
    void TearDown() override {
        world.reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        engine::DebugCommands::Reset();
        GlobalEvent::ClearAll();
        engine::Time::Reset();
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

    GameManager* Game() const { return GameManager::Instance.Get(); }
    PlayerController* Player() const { return Game() ? Game()->Player() : nullptr; }

    TempDataDir data;
    std::unique_ptr<engine::World> world;
};

}  // namespace shootertest
