#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

class WaypointMarkerHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        GameObject* beacon = GameObject::Create("Beacon");
        target = beacon->transform();
        hud = GameObject::Create("Markers")->AddComponent<WaypointMarkerHud>();
        hud->markers.emplace_back();
        hud->markers[0].m_Target = target;
    }
    void Frame() { world.Frame(1.0f / 60.0f); }

    // The drawn commands of a sprite (ring, arrow) or of a text, with their centres on the screen.
    struct Drawn {
        Vector2 centre;
        UIRect window;
    };
    std::vector<Drawn> Find(const char* sprite, const std::string& text = "") const {
        std::vector<Drawn> out;
        const engine::Image* img = sprite ? ui::SpriteBank::Get(sprite) : nullptr;
        for (const UIDrawCommand& c : ui::UISystem::Get().DrawData().commands) {
            const bool match = img ? (c.kind == UIDrawCommand::Kind::Image && c.image == img)
                                   : (c.kind == UIDrawCommand::Kind::Text && c.text == text);
            if (match) out.push_back({{c.rect.x + c.rect.w * 0.5f, 720.0f - (c.rect.y + c.rect.h * 0.5f)}, c.rect});
        }
        return out;
    }

    World world;
    Camera* camera = nullptr;
    Transform* target = nullptr;
    WaypointMarkerHud* hud = nullptr;
};

}  // namespace

// A target in view gets a ring over the marked point and its distance below, in whole metres
// from the local player (the camera while there is none).
TEST_F(WaypointMarkerHudTest, OnScreenARingSitsOverTheTargetWithItsDistance) {
    target->SetPosition({3, 0, 20});
    Frame();
    const Vector3 expected = camera->WorldToScreenPoint(Vector3(3, 2, 20));
    const auto& view = hud->GetView(0);
    ASSERT_TRUE(view.visible);
    EXPECT_TRUE(view.onScreen);
    EXPECT_NEAR(view.screen.x, expected.x, 0.5f);
    EXPECT_NEAR(view.screen.y, expected.y, 0.5f);
    const auto rings = Find("ring");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0].centre.x, expected.x, 1.0f);
    EXPECT_NEAR(rings[0].centre.y, expected.y, 1.0f);
    EXPECT_TRUE(Find("pointer").empty());
    EXPECT_EQ(view.label, "20 m");  // 20.2 m from the camera
    ASSERT_EQ(Find(nullptr, "20 m").size(), 1u);
    EXPECT_LT(Find(nullptr, "20 m")[0].centre.y, rings[0].centre.y);  // under the ring

    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({3, 0, 5});
    hud->LocalPlayer = player->transform();
    Frame();
    EXPECT_EQ(hud->GetView(0).label, "15 m");
    EXPECT_EQ(Find(nullptr, "15 m").size(), 1u);
}

// Off the screen, or behind the camera, an arrow at the screen's edge points the way to turn,
// with the distance beside it and inside the screen.
TEST_F(WaypointMarkerHudTest, OffScreenAnArrowAtTheEdgePointsTheWay) {
    const float margin = hud->edgeMargin;
    const struct {
        const char* name;
        Vector3 where;
        float x, y;  // the arrow's centre; a negative value: anywhere along that axis
        float degrees;
    } cases[] = {
        {"right", {200, 0, 20}, 1280 - margin, -1, -90},
        {"left", {-200, 0, 20}, margin, -1, 90},
        {"above", {0, 200, 20}, -1, 720 - margin, 0},
        {"behind, to the right", {30, 0, -50}, 1280 - margin, 360, -90},
        {"straight behind", {0, 0, -50}, 640, margin, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target->SetPosition(c.where);
        Frame();
        const auto& view = hud->GetView(0);
        ASSERT_TRUE(view.visible);
        EXPECT_FALSE(view.onScreen);
        EXPECT_TRUE(Find("ring").empty());
        const auto arrows = Find("pointer");
        ASSERT_EQ(arrows.size(), 1u);
        if (c.x >= 0) {
            EXPECT_NEAR(arrows[0].centre.x, c.x, 1.5f);
        }
        if (c.y >= 0) {
            EXPECT_NEAR(arrows[0].centre.y, c.y, 1.5f);
        }
        EXPECT_NEAR(Mathf::DeltaAngle(c.degrees, view.arrowDegrees), 0.0f, 8.0f);
        const std::string metres = std::to_string(Mathf::RoundToInt(Vec3::Magnitude(c.where))) + " m";
        EXPECT_EQ(view.label, metres);
        const auto labels = Find(nullptr, metres);
        ASSERT_EQ(labels.size(), 1u);
        const UIRect r = labels[0].window;
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.x + r.w, 1280.0f);
        EXPECT_LE(r.y + r.h, 720.0f);
    }
}

// `Hide`, a target that is gone, no camera, a marker taken off the list and a switched-off HUD
// all show nothing; un-hidden or put back, the marker comes back.
TEST_F(WaypointMarkerHudTest, HiddenOrTargetlessMarkersShowNothing) {
    target->SetPosition({0, 0, 30});
    auto drawn = [&] { return Find("ring").size() + Find("pointer").size() + Find(nullptr, "30 m").size(); };
    Frame();
    EXPECT_EQ(drawn(), 2u);

    hud->markers[0].Hide = true;
    Frame();
    EXPECT_FALSE(hud->GetView(0).visible);
    EXPECT_EQ(drawn(), 0u);
    hud->markers[0].Hide = false;
    Frame();
    EXPECT_EQ(drawn(), 2u);

    hud->SetEnabled(false);
    Frame();
    EXPECT_EQ(drawn(), 0u);
    hud->SetEnabled(true);

    camera->gameObject()->SetActive(false);  // no main camera
    Frame();
    EXPECT_EQ(drawn(), 0u);
    camera->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(drawn(), 2u);

    hud->markers.clear();  // taken off the list
    Frame();
    EXPECT_EQ(drawn(), 0u);
    hud->markers.emplace_back();
    hud->markers[0].m_Target = target;
    Frame();
    EXPECT_EQ(drawn(), 2u);

    Destroy(target->gameObject());
    Frame();
    Frame();
    EXPECT_FALSE(hud->GetView(0).visible);
    EXPECT_EQ(Find("ring").size() + Find("pointer").size(), 0u);
}
