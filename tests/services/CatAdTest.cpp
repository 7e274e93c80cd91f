#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"
#include "services/Cat_AD.h"

using namespace engine;

// The prompt shows while the city player stands in the volume; others walking through do not
// bring it up. Its button hands the promoted store page to the desktop.
TEST(Cat_AD, PromptFollowsThePlayerInAndOutAndOpensTheStorePage) {
    struct Case {
        const char* tag;
        bool shows;
    };
    for (const Case& c : {Case{"dambul", true}, Case{"Vehicle", false}}) {
        SCOPED_TRACE(c.tag);
        World world;
        GameObject* prompt = GameObject::Create("CatPrompt");
        prompt->SetActive(false);
        GameObject* zone = GameObject::Create("CatZone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = {4, 4, 2};
        box->isTrigger = true;
        auto* cat = zone->AddComponent<Cat_AD>();
        cat->ad = prompt;

        GameObject* walker = GameObject::Create("Walker");
        walker->SetTag(c.tag);
        walker->transform()->SetPosition({0, 0, -5});
        walker->AddComponent<SphereCollider>()->radius = 0.4f;
        auto* body = walker->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;

        bool seenInside = false;
        for (int i = 0; i < 250; ++i) {  // walk 10 m along +z at 2 m/s, through the volume
            walker->transform()->SetPosition(walker->transform()->Position() + Vector3(0, 0, 0.04f));
            world.Frame(0.02f);
            const float z = walker->transform()->Position().z;
            if (z > -0.2f && z < 0.2f) {
                seenInside = prompt->ActiveSelf();
            }
        }
        EXPECT_EQ(seenInside, c.shows);
        EXPECT_FALSE(prompt->ActiveSelf());  // gone once the walker has left
    }

    std::vector<std::string> opened;
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    World world;
    GameObject::Create("CatZone")->AddComponent<Cat_AD>()->CatHospital();
    Application::SetUrlHandler(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("cathospital"), std::string::npos) << opened[0];
}
