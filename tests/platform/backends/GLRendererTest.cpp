// What the GL renderer keeps and leaves out between frames shows in the picture: triangles
// dropped on the CPU for facing away, buffers kept while nothing changed, shadow outlines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backends/SdlBackend.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;

// An offscreen backend and a camera; the GL driver keeps a few allocations past shutdown, so
// each scenario runs in a child that leaves with _exit and its code is the verdict.
struct Stage {
    World world;
    SdlBackend backend{SdlBackendOptions{true, false}};
    Camera* camera = nullptr;
    std::vector<std::uint8_t> px;

    bool Open(const Color& background) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RenderSettings::Reset();
        if (!backend.Open(BackendConfig{kW, kH, false, "test"})) return false;
        world.AddSystem(&backend);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return true;
    }
    void View(const Vector3& from, const Vector3& at) {
        camera->transform()->SetPosition(from);
        camera->transform()->LookAt(at);
    }
    void Frame() {
        world.Frame(0.02f);
        int w = 0, h = 0;
        backend.ReadFrame(px, w, h);
    }
    // The pixel where a world point lands (rows of the read frame run top to bottom).
    const std::uint8_t* At(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const int x = std::clamp(static_cast<int>(s.x), 0, kW - 1);
        const int y = std::clamp(kH - 1 - static_cast<int>(s.y), 0, kH - 1);
        return &px[static_cast<std::size_t>((y * kW + x) * 4)];
    }
    void Close() {
        world.RemoveSystem(&backend);
        backend.Close();
    }
};

bool IsRed(const std::uint8_t* p) { return p[0] > 240 && p[1] < 15 && p[2] < 15; }
bool IsBlue(const std::uint8_t* p) { return p[2] > 240 && p[0] < 15 && p[1] < 15; }

// An unlit red box, plain, mirrored and stretched, seen from all around: culling on the CPU
// must keep exactly the faces the GPU would keep, so the box's middle is always red.
int BoxFromEverySide() {
    Stage s;
    if (!s.Open(Color(0, 0, 1, 1))) return 10;
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    red->lit = false;
    GameObject* box = Primitives::Create(PrimitiveType::Cube, "box", red);
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {0.6f, 1.8f, -1.2f}};
    const Vector3 eyes[] = {{0, 0, -4}, {0, 0, 4}, {4, 0.5f, 0}, {-4, -0.5f, 0}, {0.3f, 4, 0.2f}, {-0.2f, -4, 0.3f},
                            {2.5f, 2.5f, -2.5f}};
    int step = 20;
    for (const Vector3& scale : scales) {
        box->transform()->SetLocalScale(scale);
        box->transform()->SetEulerAngles({10, 25, 0});
        for (const Vector3& eye : eyes) {
            s.View(eye, Vector3(0.0f));
            s.Frame();
            if (!IsRed(s.At(Vector3(0.0f)))) return step;
            if (!IsBlue(&s.px[0])) return step + 1;  // the corner stays background
            ++step;
        }
        step += 10;
    }
    s.Close();
    return 0;
}

// Frames that change nothing reuse the baked buffers; a move, a new colour or a new eye each
// shows at once.
int ChangesShowAfterStillFrames() {
    Stage s;
    if (!s.Open(Color(0, 0, 1, 1))) return 10;
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    red->lit = false;
    GameObject* box = Primitives::Create(PrimitiveType::Cube, "box", red);
    s.View({0, 0, -5}, Vector3(0.0f));
    for (int i = 0; i < 3; ++i) s.Frame();
    if (!IsRed(s.At(Vector3(0.0f)))) return 11;
    box->transform()->SetPosition({1.5f, 0, 0});
    s.Frame();
    if (!IsBlue(s.At(Vector3(0.0f)))) return 12;  // gone from where it was
    if (!IsRed(s.At({1.5f, 0, 0}))) return 13;
    red->SetColor("_Color", Color(0, 1, 0, 1));
    s.Frame();
    const std::uint8_t* p = s.At({1.5f, 0, 0});
    if (p[1] < 240 || p[0] > 15) return 14;
    // From behind, the faces kept for the old eye would all be the hidden ones.
    s.View({1.5f, 0, 5}, {1.5f, 0, 0});
    s.Frame();
    p = s.At({1.5f, 0, 0});
    if (p[1] < 240 || p[0] > 15) return 15;
    s.Close();
    return 0;
}

// Shadows on a lit floor: darker under the sun's line through a ball, darkened once where two
// balls' shadows overlap, and following a ball that moves.
int ShadowsOnTheGround() {
    Stage s;
    if (!s.Open(Color(0, 0, 0, 1))) return 10;
    QualitySettings::shadows = ShadowQuality::All;
    GameObject* sun = GameObject::Create("sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({45, 0, 0});  // down and towards +z
    const Vector3 d = Vec3::Normalize(sun->transform()->Forward());
    Primitives::Create(PrimitiveType::Plane, "floor", Material::Create("Floor", Color(0.8f, 0.8f, 0.8f, 1)));
    auto white = Material::Create("Ball", Color(1, 1, 1, 1));
    GameObject* a = Primitives::Create(PrimitiveType::Sphere, "a", white);
    a->transform()->SetPosition({-0.25f, 1, -2});
    const auto shadowOf = [&](const Vector3& c) { return c - d * (c.y / d.y); };
    s.View({0, 7, 6}, {0, 0, 0});
    s.Frame();
    const int floor = s.At({3, 0, 3})[0];
    const int one = s.At(shadowOf({-0.25f, 1, -2}))[0];
    if (floor < 60 || one > floor - 20) return 11;
    GameObject* b = Primitives::Create(PrimitiveType::Sphere, "b", white);
    b->transform()->SetPosition({0.25f, 1, -2});
    s.Frame();
    const int both = s.At(shadowOf({0, 1, -2}))[0];  // inside both outlines
    if (std::abs(both - one) > 3) return 12;
    a->transform()->SetPosition({-2.5f, 1, -2});
    b->transform()->SetPosition({-2.5f, 1.5f, -2});
    s.Frame();
    if (std::abs(s.At(shadowOf({0, 1, -2}))[0] - floor) > 3) return 13;  // the old shadow is gone
    if (s.At(shadowOf({-2.5f, 1, -2}))[0] > floor - 20) return 14;
    s.Close();
    return 0;
}

// A point light lights what is within its reach and nothing else, and a light that moves while
// the boxes stand still lights the box it moved to.
int PointLightsReachWhatIsNear() {
    Stage s;
    if (!s.Open(Color(0, 0, 0, 1))) return 10;
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    auto grey = Material::Create("Grey", Color(1, 1, 1, 1));
    Primitives::Create(PrimitiveType::Cube, "left", grey)->transform()->SetPosition({-3, 0, 0});
    Primitives::Create(PrimitiveType::Cube, "right", grey)->transform()->SetPosition({3, 0, 0});
    GameObject* lamp = GameObject::Create("lamp");
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 3;
    light->intensity = 2;
    lamp->transform()->SetPosition({-3, 0, -1.5f});
    s.View({0, 0, -8}, Vector3(0.0f));
    for (int i = 0; i < 2; ++i) s.Frame();
    const int left = s.At({-3, 0, -0.5f})[0], right = s.At({3, 0, -0.5f})[0];
    if (left < right + 60) return 11;
    if (std::abs(right - 41) > 6) return 12;  // ambient alone on a side face: 0.2 x 0.8 of white
    lamp->transform()->SetPosition({3, 0, -1.5f});
    s.Frame();
    if (s.At({3, 0, -0.5f})[0] < left - 6 || std::abs(s.At({-3, 0, -0.5f})[0] - right) > 6) return 13;
    s.Close();
    return 0;
}

// A lit box's faces are shaded the same whether their light is worked out per pixel (a point
// light reaches the box, black so it adds nothing) or baked into the colours (no light reaches
// it), and whether the box is mirrored or not: a mirrored box shows its outer faces, lit as such.
int LitFacesAlikeEveryWay() {
    Stage s;
    if (!s.Open(Color(0, 0, 0, 1))) return 10;
    RenderSettings::ambientLight = Color(0.3f, 0.25f, 0.2f, 1);
    GameObject* sun = GameObject::Create("sun");
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->color = Color(1, 0.9f, 0.8f, 1);
    sunLight->intensity = 0.6f;
    sun->transform()->SetEulerAngles({40, -30, 0});  // onto the front, the top and the right
    GameObject* box = Primitives::Create(PrimitiveType::Cube, "box", Material::Create("White", Color(1, 1, 1, 1)));
    GameObject* lamp = GameObject::Create("lamp");
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 20;
    light->color = Color(0, 0, 0, 1);
    s.View({2.5f, 2.0f, -3.0f}, Vector3(0.0f));
    // A point on each face the eye sees: the front (-z), the top (+y) and the right (+x).
    const Vector3 faces[] = {{0.1f, -0.1f, -0.5f}, {0.1f, 0.5f, 0.1f}, {0.5f, -0.1f, 0.1f}};
    std::vector<std::array<int, 3>> expected;
    lamp->SetActive(true);
    s.Frame();
    for (const Vector3& p : faces) expected.push_back({s.At(p)[0], s.At(p)[1], s.At(p)[2]});
    // The faces differ from each other, so a wrong face would show.
    if (std::abs(expected[0][0] - expected[1][0]) < 8 || std::abs(expected[0][0] - expected[2][0]) < 8) return 11;
    int step = 20;
    for (const Vector3& scale : {Vector3(1, 1, 1), Vector3(-1, 1, 1), Vector3(1, -1, -1)})
        for (bool reached : {false, true}) {
            box->transform()->SetLocalScale(scale);
            lamp->SetActive(reached);
            s.Frame();
            for (std::size_t i = 0; i < 3; ++i)
                for (std::size_t c = 0; c < 3; ++c)
                    if (std::abs(s.At(faces[i])[c] - expected[i][c]) > 2) return step + static_cast<int>(i);
            step += 10;
        }
    s.Close();
    return 0;
}

// A floor far larger than a point light's reach is lit around the light, is as it was without
// the light everywhere out of its reach, and shows no crack where it was cut into pieces.
int FloorLitAroundALight() {
    Stage s;
    if (!s.Open(Color(0, 0, 0, 1))) return 10;
    RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    Primitives::Create(PrimitiveType::Plane, "floor", Material::Create("White", Color(1, 1, 1, 1)))
        ->transform()->SetLocalScale({4, 1, 4});
    GameObject* lamp = GameObject::Create("lamp");
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 4;
    light->intensity = 2;
    lamp->transform()->SetPosition({-6, 1, -6});
    s.View({0, 22, -16}, Vector3(0.0f));
    std::vector<Vector3> points;
    for (float x = -15; x <= 15; x += 1.5f)
        for (float z = -12; z <= 15; z += 1.5f) points.push_back({x, 0, z});
    const auto scan = [&](std::vector<int>& out) {
        out.clear();
        for (const Vector3& p : points) out.push_back(s.At(p)[0]);
        // Every pixel of a row across the floor is floor: black would be the background.
        for (float z : {-9.0f, -6.0f, 0.0f, 7.0f}) {
            const Vector3 a = s.camera->WorldToScreenPoint({-14, 0, z}), b = s.camera->WorldToScreenPoint({14, 0, z});
            const int y = std::clamp(kH - 1 - static_cast<int>(a.y), 0, kH - 1);
            for (int x = std::max(static_cast<int>(a.x) + 1, 0); x < std::min(static_cast<int>(b.x), kW); ++x)
                if (s.px[static_cast<std::size_t>((y * kW + x) * 4)] < 40) return false;
        }
        return true;
    };
    std::vector<int> unlit, lit;
    lamp->SetActive(false);
    s.Frame();
    if (!scan(unlit)) return 11;
    lamp->SetActive(true);
    s.Frame();
    if (!scan(lit)) return 12;
    if (s.At({-6, 0, -6})[0] < unlit.front() + 60) return 13;  // under the light
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float reach = Vec3::Distance(points[i], Vector3(-6, 1, -6));
        if (reach > 4.5f && std::abs(lit[i] - unlit[i]) > 2) return 14;
    }
    s.Close();
    return 0;
}

// Every feature set of the mesh shader (lit or not, textured or not, each fog mode, none, one and
// the most point lights) is built from the shader files embedded at build time and draws: a set
// that fails to build logs an error and leaves its ball as background.
int EveryMeshFeatureSetDraws() {
    Stage s;
    if (!s.Open(Color(0, 0, 1, 1))) return 10;
    int shaderErrors = 0;
    Log::MessageReceived().Add(
        [&](const std::string& text, const std::string&, LogType) {
            if (text.find("[Render] shader") != std::string::npos) ++shaderErrors;
        },
        &shaderErrors);
    RenderSettings::ambientLight = Color(0.6f, 0.6f, 0.6f, 1);
    RenderSettings::fogColor = Color(0, 1, 0, 1);
    RenderSettings::fogDensity = 0.1f;
    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 12.0f;
    Image white;
    white.width = white.height = 2;
    white.rgba.assign(16, 255);
    white.id = Image::NextId();
    auto red = Material::Create("Red", Color(1, 0, 0, 1));
    // A ball, not a box: flat faces out of every light's reach are lit ahead on the CPU instead.
    Primitives::Create(PrimitiveType::Sphere, "ball", red);
    // Black lamps reach the ball and add nothing, so only the feature set changes.
    std::vector<GameObject*> lamps;
    for (int i = 0; i < RenderFrame::kMaxPointLights; ++i) {
        GameObject* lamp = GameObject::Create("lamp");
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 5;
        light->color = Color(0, 0, 0, 1);
        lamp->transform()->SetPosition({0.2f * static_cast<float>(i) - 0.7f, 0.5f, -1.5f});
        lamps.push_back(lamp);
    }
    s.View({0, 0, -6}, Vector3(0.0f));
    int step = 20;
    for (int fog = 0; fog <= 3; ++fog)
        for (bool textured : {false, true})
            for (bool lit : {false, true})
                for (int points : {0, 1, RenderFrame::kMaxPointLights}) {
                    if (!lit && points > 0) continue;
                    RenderSettings::fog = fog > 0;
                    if (fog > 0) RenderSettings::fogMode = static_cast<FogMode>(fog);
                    red->lit = lit;
                    red->SetMainTexture(textured ? &white : nullptr);
                    for (int i = 0; i < RenderFrame::kMaxPointLights; ++i) lamps[static_cast<std::size_t>(i)]->SetActive(i < points);
                    s.Frame();
                    const std::uint8_t* p = s.At(Vector3(0, 0, -0.5f));
                    if (shaderErrors > 0) return step;
                    if (p[2] > 15 || p[0] < 30) return step + 1;           // the ball was drawn
                    if ((fog > 0) != (p[1] > 30)) return step + 2;         // fogged exactly when fog is on
                    ++step;
                }
    Log::MessageReceived().RemoveOwner(&shaderErrors);
    s.Close();
    return 0;
}

}  // namespace

TEST(GLRendererTest, LitFacesAreShadedAlikeBakedPerPixelAndMirrored) {
    EXPECT_EXIT(_exit(LitFacesAlikeEveryWay()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, PointLightsReachOnlyWhatIsNearAndFollowTheirMoves) {
    EXPECT_EXIT(_exit(PointLightsReachWhatIsNear()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, BoxIsWholeFromEverySideAndMirrored) {
    EXPECT_EXIT(_exit(BoxFromEverySide()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, MovesColoursAndNewEyesShowAfterStillFrames) {
    EXPECT_EXIT(_exit(ChangesShowAfterStillFrames()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, ShadowsDarkenTheGroundOnceAndFollowTheirCasters) {
    EXPECT_EXIT(_exit(ShadowsOnTheGround()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, FloorIsLitAroundALightAsBeforeElsewhereAndWhole) {
    EXPECT_EXIT(_exit(FloorLitAroundALight()), ::testing::ExitedWithCode(0), "");
}

TEST(GLRendererTest, EveryMeshFeatureSetBuildsFromTheEmbeddedShadersAndDraws) {
    EXPECT_EXIT(_exit(EveryMeshFeatureSetDraws()), ::testing::ExitedWithCode(0), "");
}
