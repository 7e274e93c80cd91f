#pragma once
// A fresh save store with the shipped scenes and templates registered, for tests of the content
// players actually get.
#include "content/Content.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace hospitaltest {

class ShippedContentFixture : public SaveStoreFixture {
protected:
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
