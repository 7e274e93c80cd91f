#pragma once
// A fresh save store with the shipped scenes and templates registered, for tests of the content
// players actually get.
#include <cmath>

#include "content/Content.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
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
