// The names the flow's code asks for by string exist in the content: every scene it loads is
// registered and in the build order (at the indices the pause menu's buttons mean), every
// entrance leads to a hub, the menu's resources are there, and every interior has its fade and
// its way back.
#include <gtest/gtest.h>

#include "city/flow/HubLoader.h"
#include "city/flow/LoadStarter2.h"
#include "city/flow/lvl2.h"
#include "content/city/flow/CityFlowParts.h"
#include "content/city/flow/FlowScenes.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

TEST_F(FlowFixture, EveryNameTheFlowAsksForIsInTheContent) {
    std::vector<std::string> scenes = {"Consent", "DepiStart", "Depi Tun", "Depi City", "DepiMetro", "Depi Pub",
                                       "Depi Gymn", "DepiClub2", "Depi Parfume Shop", "HomeScene",
                                       LoadStarter2::kIntroScene, HubLoader::kMenuScene};
    for (const auto& d : content::flow::LoadingDestinations()) scenes.push_back(d);
    for (const auto& door : content::flow::EntranceDoors({}, {}, {}, {})) scenes.push_back(door.level);
    for (const auto& name : scenes) {
        EXPECT_TRUE(SceneRegistry::Exists(name)) << name;
        EXPECT_GE(SceneRegistry::IndexOf(name), 0) << name << " is not in the build order";
    }
    EXPECT_EQ(SceneRegistry::NameOf(0), "Consent");
    EXPECT_EQ(SceneRegistry::NameOf(1), "DepiStart");  // But.startGame
    EXPECT_EQ(SceneRegistry::NameOf(3), "Depi City");  // But.pilot
    EXPECT_EQ(SceneRegistry::IndexOf("Hospital"), SceneRegistry::IndexOf("City") + 1);

    Enter("Menu", 0.1f);  // the menu registers its night looks when nobody has
    for (const char* material : {"_materialOne", "building Night", "Tree 2"}) EXPECT_TRUE(Resources::MaterialExists(material)) << material;
    for (const char* resource : {"NIghtTheme", "Point Light", "Audio Source Naxaban"}) EXPECT_TRUE(Resources::Exists(resource)) << resource;

    for (const char* interior : {"Home", "Gymn", "Pub", "Club2", "Metro", "Init", "HomeScene", "Parfume Shop"}) {
        Enter(interior, 0.1f);
        EXPECT_NE(GameObject::FindWithTag("Mtecucich"), nullptr) << interior;
        EXPECT_NE(GameObject::FindWithTag("MainCamera"), nullptr) << interior;
        bool back = false;
        for (const lvl2* e : FindObjectsOfType<lvl2>()) back = back || e->level == "Depi City";
        EXPECT_TRUE(back) << interior << " has no way back to the city";
    }
}

}  // namespace
