#pragma once
// A fresh save store with the shipped scenes and templates registered, for tests of the content
// players actually get.
#include <cmath>
#include <functional>
#include <vector>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/start/LevelController.h"
#include "platform/input/InputFeed.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace hospitaltest {

class ShippedContentFixture : public SaveStoreFixture {
protected:
    // Whether the walkable mesh covers the floor at p (within `slack` across). The mesh lies a
    // little above the floor, so the sample reaches up and down generously and keeps only a hit
    // straight above or below.
    static bool OnWalkableFloor(const engine::Vector3& p, float slack = 0.01f) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(p, hit, 0.5f) &&
               std::hypot(hit.position.x - p.x, hit.position.z - p.z) <= slack;
    }

    // Loads the hospital's main scene and runs frames until its level is in, the mesh is built and
    // the player made, then a few more. The hospital as it is after the first visit, its tutorial
    // done, unless `withTutorial` (a new game's first visit, locks and all).
    void EnterHospital(bool withTutorial = false) {
        LoadHospital(withTutorial);
        for (int i = 0; i < 300; ++i) {
            world->Frame(0.02f);
            if (Tarvel::LevelSystem::LevelController::CurrentLevel() &&
                engine::NavMeshController::IsNavMeshCalculated() && Tarvel::PlayerBehavior::GetBehavior()) {
                break;
            }
        }
        for (int i = 0; i < 5; ++i) world->Frame(0.02f);
    }

    // Asks for the hospital's main scene, after its first visit unless `withTutorial`.
    static void LoadHospital(bool withTutorial = false) {
        if (!withTutorial) {
            Tarvel::TutorialController::OverrideNextStart(Tarvel::TutorialStage::Done);
        }
        engine::SceneManager::LoadScene(content::kHospitalScene);
    }

    struct Fill {
        float entered = -1.0f;        // when the player stepped into the machine's volume
        std::vector<float> arrivals;  // when each carried item arrived
    };
    // Walks the player into a dispenser's volume with the stick, from 3 m in front of it, and lets it
    // stand there for `frames` frames; `each` runs after every frame with the time since the enter
    // (negative before it).
    Fill StandAtDispenser(Tarvel::DispenserBuilding& dispenser, int frames,
                          const std::function<void(float)>& each = {}) {
        Tarvel::PlayerBehavior* player = Tarvel::PlayerBehavior::GetBehavior();
        const engine::Vector3 volume = dispenser.interactableZoneBehaviour->transform()->Position();
        player->transform()->SetPosition(volume + engine::Vector3(0, 0, 3.0f));
        for (int i = 0; i < 25; ++i) world->Frame(0.02f);
        engine::InputFeed::GamepadConnected(true);
        engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, -1.0f);
        Fill fill;
        for (int i = 0; i < frames; ++i) {
            world->Frame(0.02f);
            if (fill.entered < 0.0f && dispenser.IsPlayerEnteredZone()) {
                fill.entered = engine::Time::time;
                engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, 0.0f);
            }
            while (static_cast<int>(fill.arrivals.size()) < player->CarryingItemsAmount()) {
                fill.arrivals.push_back(engine::Time::time);
            }
            if (each) each(fill.entered < 0.0f ? -1.0f : engine::Time::time - fill.entered);
        }
        engine::InputFeed::GamepadConnected(false);
        return fill;
    }

    void SetUp() override {
        SaveStoreFixture::SetUp();
        engine::SaveController::Shutdown();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        content::RegisterAll();
    }
    void TearDown() override {
        world.reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        SaveStoreFixture::TearDown();
    }
};

}  // namespace hospitaltest
