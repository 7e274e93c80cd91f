/*
 * Holds the setup that the flow tests share and steps the engine by hand. SetUp resets the static
 * clock, events and state registry before it registers the content and creates the SaveSystem;
 * TearDown clears the registries, the events and SaveSystem::instance again, so that leftovers do
 * not reach the next test. A test calls Enter to load a scene and step it, then Run to let more
 * time pass, and no frame runs unless the test asks for one.
 */
#pragma once
// A world with the game's content registered in a data folder of its own, stepped in frames of
// 0.05 s, with the persistent return point the start-up makes, and the log's warnings kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/core/GlobalEvent.h"
#include "city/core/SaveSystem.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StateRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/city/core/TempDataDir.h"

class FlowFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    void SetUp() override {
        engine::Time::Reset();
        GlobalEvent::ClearAll();
        engine::StateRegistry::Clear();
        content::RegisterAll();
        engine::InputSystem::Ensure();
        engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning || type == engine::LogType::Error) warnings.push_back(text);
            },
            this);
        auto* persistent = engine::GameObject::Create("Persistent");
        save = persistent->AddComponent<SaveSystem>();
    }
    void TearDown() override {
        engine::Log::MessageReceived().RemoveOwner(this);
        engine::SceneRegistry::Clear();
        engine::StateRegistry::Clear();
        GlobalEvent::ClearAll();
        SaveSystem::instance = {};
    }
    void Run(float seconds) {
        // Rounded, because a float quotient such as 0.3f / 0.05f may land just under 6 and a plain
        // cast would then drop a frame.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.Frame(kStep);
    }
    // With seconds at 0 the load is requested but no frame runs.
    void Enter(const std::string& scene, float seconds = 0.2f) {
        engine::SceneManager::LoadScene(scene);
        Run(seconds);
    }
    static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
    bool Warned(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before world, so it is destroyed after it and outlives the world's objects.
    TempDataDir data;
    engine::World world;
    SaveSystem* save = nullptr;
    std::vector<std::string> warnings;
};
