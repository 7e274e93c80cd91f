// Resources by name: templates at once or a frame later, materials made once and shared, and a
// name nobody registered loads nothing, with a line in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/ResourceLoader.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Clear();
        Resources::ClearMaterials();
        token = Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType) { logged.push_back(text); });
        Templates::Register("Lamp", [](GameObject& root) { GameObject::Create("Bulb", root.transform()); });
    }
    void TearDown() override {
        Log::MessageReceived().Remove(token);
        Templates::Clear();
        Resources::ClearMaterials();
    }
    World world;
    std::vector<std::string> logged;
    Event<const std::string&, const std::string&, LogType>::Token token{};
};

}  // namespace

TEST_F(ResourcesTest, ATemplateLoadsAtOnceAndANameNobodyHasLoadsNothing) {
    const Template lamp = Resources::Load("Lamp");
    ASSERT_TRUE(lamp);
    GameObject* made = Instantiate(lamp);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Lamp");
    EXPECT_NE(made->transform()->Find("Bulb"), nullptr);
    EXPECT_FALSE(Resources::Load("Lantern"));
    EXPECT_FALSE(Resources::Exists("Lantern"));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("Lantern"), std::string::npos);
}

TEST_F(ResourcesTest, AnAsynchronousLoadIsDoneOnTheNextFrame) {
    const auto lamp = Resources::LoadAsync("Lamp");
    const auto missing = Resources::LoadAsync("Lantern");
    EXPECT_FALSE(lamp->isDone);
    EXPECT_EQ(lamp->progress, 0.0f);
    world.Frame(0.02f);
    ASSERT_TRUE(lamp->isDone);
    EXPECT_EQ(lamp->progress, 1.0f);
    EXPECT_EQ(lamp->asset.name, "Lamp");
    // A missing resource is done too, with nothing in it: a caller waiting frame by frame ends.
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->asset);
    EXPECT_EQ(world.Get<ResourceLoader>().Pending(), 0u);
}

TEST_F(ResourcesTest, AMaterialIsMadeOnceAndSharedByEveryLoad) {
    int made = 0;
    Resources::RegisterMaterial("Night Sky", [&made] {
        ++made;
        return Material::Create("", Color(0, 0, 0.2f, 1));
    });
    const MaterialPtr a = Resources::LoadMaterial("Night Sky");
    const MaterialPtr b = Resources::LoadMaterial("Night Sky");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->name, "Night Sky");  // named after the resource when the factory left it empty
    a->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(Resources::LoadMaterial("Night Sky")->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(Resources::LoadMaterial("Day Sky"), nullptr);
    EXPECT_NE(logged.back().find("Day Sky"), std::string::npos);
}
