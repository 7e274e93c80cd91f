/*
 * Builds one showcase scene in code, with no asset files read here: a stage of primitives,
 * materials, lights and particles, then a UI overlay on top. RegisterLookBook hands the scene
 * registry a builder that runs BuildStage, which sets the global render settings first, places the
 * objects and ends by calling BuildOverlay. Small helpers feed both halves: Hex turns packed
 * colours into floats, Mat makes a material from one, and MakeImage draws the pictures that
 * Checker and Coin keep for the life of the program. Apart from Spin, nothing here runs per frame.
 */
#include "content/LookBook.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace content {
namespace {

using namespace engine;

// Splits a packed 0xRRGGBB value into channels from 0 to 1; alpha comes separately because the
// packed value has no room for it. 0xFF8FA3 gives 255, 143 and 163, so about 1.0, 0.56 and 0.64.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

// Pictures drawn in code: a checker for the textured material, a coin for world icons.
Image MakeImage(const char* name, int size, auto shade) {
    // Calls shade(x, y, size) once per pixel and stores the result as four bytes, row by row, so
    // pixel (x, y) starts at byte (y * size + x) * 4. A size of 64 needs 16384 bytes.
    Image img;
    img.width = img.height = size;
    img.rgba.resize(static_cast<std::size_t>(size * size * 4));
    img.id = Image::NextId();
    img.name = name;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = shade(x, y, size);
            auto* p = &img.rgba[static_cast<std::size_t>((y * size + x) * 4)];
            // Clamping comes before the scaling because a channel above 1 would not fit in a byte
            // and would wrap to a dark value. Rounding instead of truncating turns 0.5 into 128.
            for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c[i]) * 255.0f));
        }
    return img;
}

// The image is a function static, drawn on the first call, so its address stays valid when a
// material keeps it. Squares are 16 pixels wide, four to a side: pixel (0, 0) sums to 0 and is
// blue, pixel (16, 0) sums to 1 and is white.
const Image& Checker() {
    static const Image img = MakeImage("Checker", 64, [](int x, int y, int) {
        return ((x / 16 + y / 16) % 2) ? Hex(0xFFFFFF) : Hex(0x9AD1F5);
    });
    return img;
}

const Image& Coin() {
    static const Image img = MakeImage("Coin", 64, [](int x, int y, int s) {
        // Adding half a pixel measures from the pixel's centre, which keeps the coin symmetrical:
        // at size 64, columns 31 and 32 give -0.0078 and +0.0078. Distances are fractions of the
        // image width, so the shape does not depend on the size.
        const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(s) - 0.5f;
        const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(s) - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The tests run from the outside in: clear beyond 0.48, dark rim down to 0.40, then the
        // face. A corner pixel lies about 0.70 from the centre and is therefore transparent.
        if (r > 0.48f) return Color(0, 0, 0, 0);
        if (r > 0.40f) return Hex(0xE0A526);
        const bool mark = std::fabs(dx) < 0.06f && std::fabs(dy) < 0.22f;
        return mark ? Hex(0xE0A526) : Hex(0xFFD45C);
    });
    return img;
}

// The UI sample, made of the UI's own components: a title label, a coin counter, a slider, a
// toggle, a radial timer, a row of the procedural icons and a button.
void BuildOverlay() {
    using ui::Button;
    using ui::Canvas;
    using ui::Slider;
    using ui::SpriteBank;
    using ui::Text;
    using ui::Toggle;
    using ui::UIBuilder;
    using UIImage = ui::Image;
    // UIImage stands for ui::Image here, because the plain name Image would be confused with
    // engine::Image, the pixel buffer that MakeImage fills.
    Canvas* canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject* root = canvas->gameObject();
    const Color ink = Hex(0x3A4A6B);

    UIImage* title = UIBuilder::CreateImage(root, "Title", Hex(0xFFFFFF, 0.9f));
    title->cornerRadius = 18;
    UIBuilder::Place(title->gameObject(), {0, 1}, {24, -20}, {300, 64});
    Text* titleText = UIBuilder::CreateText(title->gameObject(), "Title Text", "Look Book", 38, ink);
    titleText->bold = true;
    UIBuilder::Place(titleText->gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 64});

    UIImage* counter = UIBuilder::CreateImage(root, "Money", Hex(0x3A4A6B, 0.85f));
    counter->cornerRadius = 32;
    UIBuilder::Place(counter->gameObject(), {1, 1}, {-24, -20}, {210, 64});
    UIImage* coin = UIBuilder::CreateImage(counter->gameObject(), "Coin", Color(1), SpriteBank::Get("coin"));
    UIBuilder::Place(coin->gameObject(), {0, 0.5f}, {8, 0}, {52, 52});
    Text* money = UIBuilder::CreateText(counter->gameObject(), "Money Text", "1.5K", 36, Hex(0xFFFFFF));
    money->bold = true;
    UIBuilder::Place(money->gameObject(), {1, 0.5f}, {-10, 0}, {130, 64});

    Slider* slider = UIBuilder::CreateSlider(root, "Volume", Hex(0x7BD88F));
    UIBuilder::Place(slider->gameObject(), {0, 0}, {24, 36}, {320, 36});
    slider->SetValue(0.7f);
    Toggle* toggle = UIBuilder::CreateToggle(root, "Sound", "Sound");
    UIBuilder::Place(toggle->gameObject(), {0, 0}, {24, 90}, {160, 40});
    toggle->SetIsOn(true);

    // The filled type is what makes fillAmount count: 0.65 shows 65 percent of the circle, swept
    // from the top, so a screenshot catches the timer part way.
    UIImage* timer = UIBuilder::CreateImage(root, "Timer", Hex(0xFF8FB1), SpriteBank::Get("circle"));
    timer->type = UIImage::Type::Filled;
    timer->fillMethod = UIImage::FillMethod::Radial360;
    timer->fillOrigin = UIImage::Top;
    timer->fillAmount = 0.65f;
    UIBuilder::Place(timer->gameObject(), {0, 0}, {354, 26}, {60, 60});

    // The procedural icons in a row along the bottom.
    const char* icons[] = {"coin", "soap", "syringe", "pill", "lock", "heart", "arrow", "stars"};
    // The bound must match the length of the icons array. Positions run from -196 to -196 + 56 * 7
    // = 196, so the row is centred, and 48-wide icons at a step of 56 leave gaps of 8.
    for (int i = 0; i < 8; ++i) {
        UIImage* icon = UIBuilder::CreateImage(root, std::string("Icon ") + icons[i], Color(1), SpriteBank::Get(icons[i]));
        UIBuilder::Place(icon->gameObject(), {0.5f, 0}, {-196.0f + 56.0f * static_cast<float>(i), 24}, {48, 48});
    }

    Button* play = UIBuilder::CreateButton(root, "Play", "PLAY", Hex(0xFFB347));
    UIBuilder::Place(play->gameObject(), {1, 0}, {-24, 24}, {240, 80});
    // The label is looked up by its child name, "Text". If the child or its Text component is
    // absent, the button simply keeps the style it was created with.
    if (auto* label = play->gameObject()->transform()->Find("Text"))
        if (auto* t = label->gameObject()->GetComponent<Text>()) {
            t->fontSize = 40;
            t->bold = true;
            t->color = Hex(0xFFFFFF);
        }
}

// Turns its object slowly, so that a moving frame shows lighting on every side.
class Spin final : public Component {
public:
    float degreesPerSecond = 20.0f;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second 20 degrees becomes a third of a degree per frame, and a full turn takes 18 seconds.
    void Update() override { transform()->Rotate(Vector3(0, degreesPerSecond * Time::deltaTime, 0)); }
};

MaterialPtr Mat(const char* name, unsigned rgb, float alpha = 1.0f) { return Material::Create(name, Hex(rgb, alpha)); }

void BuildStage() {
    // The render settings are static and shared between scenes, so the reset has to come before
    // the assignments below or it could undo them.
    RenderSettings::Reset();
    auto sky = Material::Create("Sky Gradient");
    sky->SetColor("_SkyTint", Hex(0x7EC8F2));
    sky->SetColor("_HorizonColor", Hex(0xE8F5FF));
    sky->SetColor("_GroundColor", Hex(0xDDE6EE));
    RenderSettings::skybox = sky;
    RenderSettings::ambientLight = Hex(0x737A90);
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The fog colour equals the sky's horizon colour, so distant ground melts into the sky without
    // a visible edge. Change the two together.
    RenderSettings::fogColor = Hex(0xE8F5FF);
    // Linear fog grows evenly between the two distances, reaching half strength at 60. The back
    // row is roughly 22 units from the camera, so the exhibits stay clear of it.
    RenderSettings::fogStartDistance = 30;
    RenderSettings::fogEndDistance = 90;
    QualitySettings::shadows = ShadowQuality::All;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->farClipPlane = 200;
    cam->transform()->SetPosition({0, 8.5f, -15});
    cam->transform()->LookAt(Vector3(0, 1.0f, 4));
    auto* vignette = cam->AddComponent<Vignette>();
    vignette->intensity = 0.25f;

    GameObject* sun = GameObject::Create("Sun");
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->intensity = 0.72f;
    sunLight->color = Hex(0xFFF6E8);
    sun->transform()->SetEulerAngles({50, 30, 0});

    auto floor = Primitives::Create(PrimitiveType::Plane, "Floor", Mat("Floor", 0xF6F0E4));
    floor->transform()->SetLocalScale({4, 1, 3});
    floor->transform()->SetPosition({0, 0, 6});
    floor->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    // A mint stage under the back row: one accent colour per zone, as on the hospital floors.
    auto stage = Primitives::Create(PrimitiveType::Cube, "Stage", Mat("Stage", 0xBFEAD9));
    // The slab is 0.02 thick and centred at 0.01, so its top lies just above the floor. Level
    // surfaces would flicker where they overlap.
    stage->transform()->SetPosition({0, 0.01f, 6});
    stage->transform()->SetLocalScale({24, 0.02f, 6});
    stage->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;

    // Front row: one of each primitive, each in its own pastel.
    const struct {
        PrimitiveType type;
        unsigned color;
        Vector3 scale;
        // Height of the object's centre, chosen with the scale so that the shape rests on the
        // floor: a sphere scaled to 1.6 sits at 0.8, a cube of 1.5 at 0.75.
        float y;
    } row[] = {
        {PrimitiveType::Sphere, 0xFF8FA3, {1.6f, 1.6f, 1.6f}, 0.8f},
        {PrimitiveType::Capsule, 0xA8E6A1, {1, 1, 1}, 1.0f},
        {PrimitiveType::Cylinder, 0x9FC9FF, {1.4f, 0.8f, 1.4f}, 0.8f},
        {PrimitiveType::Cube, 0xFFD27F, {1.5f, 1.5f, 1.5f}, 0.75f},
        {PrimitiveType::Plane, 0xC7A8FF, {0.15f, 1, 0.15f}, 0.02f},
        {PrimitiveType::Quad, 0x7FE0D6, {1.5f, 1.5f, 1}, 0.75f},
    };
    // The bound must match the number of rows above. A step of 3.2 from -8 puts the last of the
    // six at 8, so the row is centred on the camera's x of 0.
    for (int i = 0; i < 6; ++i) {
        auto go = Primitives::Create(row[i].type, Primitives::Name(row[i].type), Mat(Primitives::Name(row[i].type), row[i].color));
        go->transform()->SetPosition({-8.0f + 3.2f * static_cast<float>(i), row[i].y, 0});
        go->transform()->SetLocalScale(row[i].scale);
    }

    // Back row: material kinds.
    auto hero = Primitives::Create(PrimitiveType::Cube, "Lit Box", Mat("Lit Box", 0xFF9E7A));
    hero->transform()->SetPosition({-6, 1.25f, 6});
    hero->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
    hero->transform()->SetEulerAngles({0, 30, 0});

    auto checker = Mat("Checker", 0xFFFFFF);
    // The material receives the address of the image, which must outlive it; the static inside
    // Checker sees to that. The white base colour leaves the texture's own colours untinted.
    checker->SetMainTexture(&Checker());
    auto textured = Primitives::Create(PrimitiveType::Cube, "Textured Box", checker);
    textured->transform()->SetPosition({-2, 1, 6});
    textured->transform()->SetLocalScale({2, 2, 2});
    textured->AddComponent<Spin>();

    auto glass = Primitives::Create(PrimitiveType::Sphere, "Glass Sphere", Mat("Glass", 0xBFE8FF, 0.45f));
    glass->transform()->SetPosition({1.5f, 1.2f, 5});
    glass->transform()->SetLocalScale({2.2f, 2.2f, 2.2f});

    auto glowMat = Mat("Glow", 0xFFF3B0);
    // One unlit material is made here and shared by the eight dots of the ring further down, so a
    // change to it shows on all of them.
    glowMat->lit = false;
    // A composed model: a little cat of spheres, a capsule and cylinders on a table.
    GameObject* cat = GameObject::Create("Cat Model");
    cat->transform()->SetPosition({5.5f, 0, 6});
    cat->transform()->SetEulerAngles({0, -30, 0});
    auto fur = Mat("Fur", 0xF2B880);
    auto table = Mat("Table", 0xE2B98A);
    // Parts are placed relative to the cat's root, so moving or turning the root carries table and
    // cat together. The table top is centred at 0.9 and 0.2 thick, which puts its surface at 1.0.
    Primitives::AddPart(cat->transform(), PrimitiveType::Cube, {0, 0.9f, 0}, {3, 0.2f, 2}, table);
    for (float x : {-1.3f, 1.3f})
        for (float z : {-0.8f, 0.8f})
            Primitives::AddPart(cat->transform(), PrimitiveType::Cylinder, {x, 0.4f, z}, {0.2f, 0.4f, 0.2f}, table);
    // The quarter turn about z lays the upright capsule along x. The head and ears then go at
    // positive x and the tail at negative x.
    Primitives::AddPart(cat->transform(), PrimitiveType::Capsule, {0, 1.45f, 0}, {0.8f, 0.5f, 0.8f}, fur, {0, 0, 90});
    Primitives::AddPart(cat->transform(), PrimitiveType::Sphere, {0.9f, 1.8f, 0}, {0.7f, 0.7f, 0.7f}, fur);
    for (float z : {-0.2f, 0.2f})
        Primitives::AddPart(cat->transform(), PrimitiveType::Cube, {0.95f, 2.15f, z}, {0.18f, 0.25f, 0.1f}, fur, {0, 0, 20});
    Primitives::AddPart(cat->transform(), PrimitiveType::Cylinder, {-0.9f, 1.8f, 0}, {0.1f, 0.4f, 0.1f}, fur, {0, 0, -30});

    // Point lights with their glowing bulbs.
    const struct {
        Vector3 pos;
        unsigned color;
    } lamps[] = {{{-4, 2.5f, 3}, 0xFF7AA8}, {{3.5f, 2.5f, 3}, 0x7AC8FF}};
    for (const auto& l : lamps) {
        auto bulb = Primitives::Create(PrimitiveType::Sphere, "Lamp", Mat("Bulb", l.color));
        // The bulb is unlit so that it shows its full colour whatever light falls on it, and it
        // casts no shadow because the point light sits at its very centre.
        bulb->GetComponent<MeshRenderer>()->sharedMaterial()->lit = false;
        bulb->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        bulb->transform()->SetPosition(l.pos);
        bulb->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
        auto* light = bulb->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = Hex(l.color);
        light->range = 7;
        light->intensity = 1.6f;
    }

    // Particles: a fountain of sparkles and a slow puff of bubbles.
    GameObject* fountain = GameObject::Create("Sparkles");
    fountain->transform()->SetPosition({9, 0.2f, 6});
    // Turning -90 degrees about x points the object's forward axis, +z, straight up.
    fountain->transform()->SetEulerAngles({-90, 0, 0});
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->startSpeed = 6;
    ps->gravityModifier = 0.6f;
    ps->startLifetime = 1.6f;
    ps->startSize = 0.35f;
    ps->endSize = 0.15f;
    ps->startColor = Hex(0xFFE27A);
    ps->endColor = Hex(0xFF8FB1, 0.0f);
    ps->coneAngle = 18;
    // The burst at time 0 fills the first moments, before the steady rate has built up. At 40 a
    // second living 1.6 seconds, about 64 sparkles are alive once it settles.
    ps->bursts.push_back({0.0f, 30});
    GameObject* bubbles = GameObject::Create("Bubbles");
    bubbles->transform()->SetPosition({-9, 0.5f, 6});
    bubbles->transform()->SetEulerAngles({-90, 0, 0});
    auto* pb = bubbles->AddComponent<ParticleSystem>();
    pb->rateOverTime = 8;
    pb->startSpeed = 1.2f;
    pb->startLifetime = 3;
    pb->startSize = 0.6f;
    pb->endSize = 1.1f;
    pb->startColor = Hex(0x9FD8FF, 0.9f);
    pb->endColor = Hex(0xD6B8FF, 0.0f);
    pb->bursts.push_back({0.0f, 12});
    pb->shapeRadius = 0.6f;

    // World icons: a coin over the cat.
    GameObject* icon = GameObject::Create("Coin Icon");
    icon->transform()->SetPosition({5.5f, 3.4f, 6});
    auto* sprite = icon->AddComponent<SpriteRenderer>();
    // The bank's coin is preferred; when the lookup gives null, the coin drawn in code takes its
    // place.
    sprite->sprite = ui::SpriteBank::Get("coin") ? ui::SpriteBank::Get("coin") : &Coin();
    sprite->size = {1.2f, 1.2f};

    // An unlit, glowing material on a ring of small spheres.
    for (int i = 0; i < 8; ++i) {
        // Eighths of a full turn place the dots on a circle of radius 1.9 around the glass
        // sphere's x and z. For i = 2 the angle is 90 degrees and the dot lands at (1.5, 0.25,
        // 6.9).
        const float a = static_cast<float>(i) * Mathf::PI / 4.0f;
        auto dot = Primitives::Create(PrimitiveType::Sphere, "Glow Dot", glowMat);
        dot->transform()->SetPosition({1.5f + 1.9f * std::cos(a), 0.25f, 5 + 1.9f * std::sin(a)});
        dot->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    }

    BuildOverlay();
}

}  // namespace

void RegisterLookBook() {
    SceneRegistry::Register("Look Book", [](Scene&) { BuildStage(); });
}

}  // namespace content
