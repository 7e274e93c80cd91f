/*
 * Builds the shared pieces of the flow's scenes from engine objects: geometry, light and people on
 * one side, screen canvases on the other. Larger builders lean on smaller ones: BuildRoom,
 * WallSign and ExitToCity go through Box, while Box and Part take their materials from Mat, whose
 * static map outlives the scenes. BuildFade goes through BuildStateFade, which wires an Animator
 * to a StateFade, so that from then on the animator's state decides the opacity frame by frame.
 * ExitToCity joins both sides, as its door and its screen button act on one lvl2 component.
 */
#include "content/city/flow/FlowKit.h"

#include <cmath>

#include <map>

#include "city/WalletView.h"
#include "city/flow/Disable.h"
#include "city/flow/Enabler.h"
#include "city/flow/lvl2.h"
#include "content/Outdoors.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::flow {

using namespace engine;

Color Hex(unsigned rgb, float alpha) { return RgbColor(rgb, alpha); }

// The map holds weak pointers, so a material lives as long as something uses it. Once the last
// user is gone the slot is expired, and the next request creates the material again and refills
// the same slot.
MaterialPtr Mat(const std::string& name, unsigned rgb, float alpha) {
    // Shared per name and colour: the renderer batches by mesh and state, and colours ride on
    // the instances, but one material per look keeps a scene's memory small.
    static std::map<std::pair<std::string, unsigned>, std::weak_ptr<Material>> made;
    // Alpha goes into the top byte above the 24-bit colour: 0.9 gives 229 after truncation. Two
    // alphas that truncate to the same byte share one material, with the alpha of whichever was
    // asked for first.
    const unsigned key = rgb ^ (static_cast<unsigned>(alpha * 255.0f) << 24);
    auto& slot = made[{name, key}];
    if (auto m = slot.lock()) return m;
    auto m = Material::Create(name, Hex(rgb, alpha));
    slot = m;
    return m;
}

// The size is applied as the object's scale, so anything parented to a box would be stretched with
// it. Put companions beside the box, under the same parent.
GameObject* Box(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size, unsigned rgb,
                bool solid) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, Mat(name, rgb), parent);
    go->transform()->SetLocalPosition(centre);
    go->transform()->SetLocalScale(size);
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

// The material is named after the primitive type, so parts of one shape and colour share a
// material wherever they are used.
GameObject* Part(Transform* parent, PrimitiveType type, const Vector3& at, const Vector3& scale, unsigned rgb,
                 const Vector3& euler) {
    return Primitives::AddPart(parent, type, at, scale, Mat(Primitives::Name(type), rgb), euler);
}

Camera* ViewCamera(const Vector3& at, const Vector3& lookAt, float fieldOfView) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = fieldOfView;
    cam->farClipPlane = 400.0f;
    // The position has to be set before LookAt, because the direction is worked out from where the
    // camera stands.
    go->transform()->SetPosition(at);
    go->transform()->LookAt(lookAt);
    // Off until the device tier asks for it.
    go->AddComponent<ColorFilter>()->SetEnabled(false);
    go->AddComponent<Disable>();
    return cam;
}

// Entrances find this canvas by its tag, so the tag and the two state names are a contract. The
// first state goes from clear to dark in 1.2 seconds, the second from dark to clear in 1.5, and
// the sorting order of 20500 puts it over canvases such as the interiors' at 10.
GameObject* BuildFade() {
    GameObject* canvas = BuildStateFade("Fade", 0x05080F, {{lvl2::kFadeState, 0, 1, false, 1.2f}, {"MtecucichStartMenu", 1, 0, false, 1.5f}},
                                        20500, true);
    canvas->SetTag("Mtecucich");
    return canvas;
}

// Recomputes the opacity from the animator's current state on layer 0 and keeps nothing between
// frames. A state that matches no curve, such as "Idle", leaves alpha at 0 and so clears the
// screen.
void StateFade::LateUpdate() {
    ui::Image* img = image.Get();
    const auto* animator = GetComponent<Animator>();
    if (!img || !animator) return;
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Normalized time can run past 1 after a state has finished; the clamp is what makes a fade
    // hold its final value.
    const float t = Mathf::Clamp01(info.normalizedTime);
    float alpha = 0.0f;
    // A dip folds time into a triangle: t = 0.25 gives 1 - |0.5 - 1| = 0.5, t = 0.5 gives 1 and t
    // = 1 gives 0 again. If two curves name the same state, the later one wins.
    for (const Curve& c : curves)
        if (info.IsName(c.state)) alpha = Mathf::Lerp(c.from, c.to, c.dip ? 1.0f - std::fabs(2.0f * t - 1.0f) : t);
    img->color.a = alpha;
    // Set on each update, so a value written to raycastTarget elsewhere does not last. In the 1.5
    // second fade from dark, presses are let through again from the halfway point, 0.75 seconds
    // in.
    img->raycastTarget = blockWhenDark && alpha > 0.5f;  // a screen going dark takes no more presses
}

// The animator's states and the component's curves come from the same list, so the names compared
// in StateFade::LateUpdate match the states that can play. The image starts transparent and lets
// presses through until an update says otherwise.
GameObject* BuildStateFade(const std::string& name, unsigned rgb, const std::vector<StateFade::Curve>& curves,
                           int sortingOrder, bool blockWhenDark) {
    GameObject* canvas = ScreenCanvas(name, sortingOrder);
    ui::Image* img = ui::UIBuilder::CreateImage(canvas, "Colour", Hex(rgb, 0.0f));
    ui::RectOf(img->gameObject())->Stretch();
    img->raycastTarget = false;
    auto controller = std::make_shared<AnimatorController>();
    const int l = controller->AddLayer("Base");
    controller->AddState(l, "Idle", 1.0f, true);
    for (const auto& c : curves) {
        controller->AddState(l, c.state, c.seconds, false);
        // A dip returns to "Idle" by itself when it ends. A plain fade gets no way out, so it
        // stays in its state, holding `to`, until something plays another state.
        if (c.dip) controller->AddExitTransition(l, c.state, "Idle", 1.0f, {}, 0.0f);
    }
    controller->SetDefaultState(l, "Idle");
    canvas->AddComponent<Animator>()->SetController(controller);
    auto* fade = canvas->AddComponent<StateFade>();
    fade->image = img;
    fade->curves = curves;
    fade->blockWhenDark = blockWhenDark;
    return canvas;
}

GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // Width and height count equally in the scale. On a 2560 x 1440 screen both are twice the
    // reference, so one canvas unit covers two pixels.
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                Vector2 position, Vector2 area, unsigned rgb, bool bold) {
    ui::Text* t = ui::UIBuilder::CreateText(parent, name, text, size, Hex(rgb));
    t->bold = bold;
    // Text takes no presses, so a label laid over a button does not swallow them.
    t->raycastTarget = false;
    ui::UIBuilder::Place(t->gameObject(), anchor, position, area);
    return t;
}

ui::Button* RoundButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                        Vector2 position, Vector2 size, unsigned rgb, std::function<void()> onClick) {
    ui::Button* b = ui::UIBuilder::CreateButton(parent, name, caption, Hex(rgb));
    ui::UIBuilder::Place(b->gameObject(), anchor, position, size);
    // Half the height as radius makes the ends full half circles: a button 80 high gets 40.
    if (auto* img = b->GetComponent<ui::Image>()) img->cornerRadius = size.y * 0.5f;
    // An empty std::function throws when it is called, so it is not added as a listener.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

void WalletLabel(GameObject* canvas) {
    ui::Image* coinBox = ui::UIBuilder::CreateImage(canvas, "Wallet", Hex(0xFFFFFF, 0.9f));
    coinBox->cornerRadius = 30.0f;
    ui::UIBuilder::Place(coinBox->gameObject(), {0, 1}, {150, -50}, {240, 64});
    ui::Image* coin = ui::UIBuilder::CreateImage(coinBox->gameObject(), "Coin", Hex(0xFFC93C), ui::SpriteBank::Get("coin"));
    coin->raycastTarget = false;
    ui::UIBuilder::Place(coin->gameObject(), {0, 0.5f}, {36, 0}, {48, 48});
    ui::Text* amount = Label(coinBox->gameObject(), "WalletText", "0", 34, {0.5f, 0.5f}, {24, 0}, {160, 50}, 0x2E3A4C, true);
    // WalletView is handed the text it writes to; until it does, the label shows the "0" given
    // above.
    coinBox->gameObject()->AddComponent<WalletView>()->cointText = amount;
}

// With a parent, `at` is local to it; without one it is a world position. The size goes on the
// collider and not on the scale, so the object can take children undistorted.
GameObject* TriggerVolume(Transform* parent, const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent) go->transform()->SetLocalPosition(at);
    else go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return go;
}

void TitleBoard(GameObject* canvas, const std::string& title, const std::string& subtitle, unsigned accent) {
    ui::Image* board = ui::UIBuilder::CreateImage(canvas, "Title Board", Hex(0xFFFFFF, 0.88f));
    board->cornerRadius = 28.0f;
    board->raycastTarget = false;
    // Top left, clear of the signs on the scene's back wall.
    ui::UIBuilder::Place(board->gameObject(), {0.0f, 1.0f}, {24, -16}, {420, subtitle.empty() ? 76.0f : 100.0f});
    // With a subtitle the title moves up by 14 and the subtitle sits at -28, which keeps both
    // inside the board's 100 units (50 either way). Without one the title is centred on a board of
    // 76.
    Label(board->gameObject(), "Title", title, 46, {0.5f, 0.5f}, {0, subtitle.empty() ? 0.0f : 14.0f}, {400, 58}, accent,
          true);
    if (!subtitle.empty()) Label(board->gameObject(), "Subtitle", subtitle, 22, {0.5f, 0.5f}, {0, -28}, {400, 32});
}

// The room's origin is the middle of its open front edge, at floor level: x runs from -width/2 to
// width/2, z from 0 to the depth, and the floor's top is y = 0. The interiors place their
// furniture by these coordinates.
Transform* BuildRoom(const std::string& name, const RoomLook& l) {
    Transform* room = GameObject::Create(name)->transform();
    const float w = l.width, d = l.depth, h = l.height;
    Box(room, "Floor", {0, -0.1f, d * 0.5f}, {w, 0.2f, d}, l.floor, true);
    // Walls are 0.3 thick and shifted outwards by half of that, so their inner faces lie exactly
    // on the room's bounds. The extra 0.6 in length makes them overlap at the back corners and
    // leaves no gap.
    Box(room, "Back Wall", {0, h * 0.5f, d + 0.15f}, {w + 0.6f, h, 0.3f}, l.wall, true);
    Box(room, "Left Wall", {-w * 0.5f - 0.15f, h * 0.5f, d * 0.5f}, {0.3f, h, d + 0.6f}, l.wall, true);
    Box(room, "Right Wall", {w * 0.5f + 0.15f, h * 0.5f, d * 0.5f}, {0.3f, h, d + 0.6f}, l.wall, true);
    Box(room, "Skirting", {0, 0.12f, d - 0.02f}, {w, 0.24f, 0.06f}, l.skirting);
    Box(room, "Skirting", {-w * 0.5f + 0.02f, 0.12f, d * 0.5f}, {0.06f, 0.24f, d}, l.skirting);
    Box(room, "Skirting", {w * 0.5f - 0.02f, 0.12f, d * 0.5f}, {0.06f, 0.24f, d}, l.skirting);
    return room;
}

void WallSign(Transform* parent, const std::string& text, const Vector3& at, float width, unsigned board,
              unsigned ink) {
    GameObject* sign = Box(parent, "Sign " + text, at, {width, width * 0.22f, 0.08f}, board);
    // The canvas hangs under `parent` and not under the board, whose scale would squash the text.
    // A sign 4 wide gets a canvas of 400 x 88 units at a scale of 1/100, with text of size 60.
    GameObject* canvasObject = GameObject::Create("Sign Canvas", parent);
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    const float px = 100.0f;  // canvas units per metre
    ui::RectOf(canvasObject)->sizeDelta = {width * px, width * 0.22f * px};
    // The board is 0.08 deep, so its front is 0.04 from the centre; at 0.06 the text floats 0.02
    // clear of it.
    canvasObject->transform()->SetLocalPosition(at - Vector3(0, 0, 0.06f));
    canvasObject->transform()->SetLocalScale(Vector3(1.0f / px));
    auto* label = ui::UIBuilder::CreateText(canvasObject, "Label", text, static_cast<int>(width * 0.15f * px), Hex(ink));
    label->bold = true;
    ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {width * px, width * 0.22f * px});
    (void)sign;
}

void LightIndoors(unsigned ambient, std::initializer_list<Vector3> lamps, unsigned lampColor) {
    // Must come first: a reset after the next lines would throw away their ambient light.
    RenderSettings::Reset();
    RenderSettings::ambientLight = Hex(ambient);
    QualitySettings::shadows = ShadowQuality::All;
    GameObject* key = GameObject::Create("Key Light");
    auto* sun = key->AddComponent<Light>();
    sun->intensity = 0.55f;
    sun->color = Hex(0xFFF4E6);
    key->transform()->SetEulerAngles({50, 20, 0});
    int i = 0;
    for (const Vector3& at : lamps) {
        GameObject* lamp = GameObject::Create("Lamp " + std::to_string(++i));
        // Lamps are placed in world space while furniture is local to the room, so the two agree
        // as long as the room stays at the origin.
        lamp->transform()->SetPosition(at);
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 9.0f;
        light->intensity = 1.1f;
        light->color = Hex(lampColor);
    }
}

GameObject* Person(Transform* parent, const Vector3& feet, float yaw, unsigned shirt, unsigned trousers, bool sitting) {
    GameObject* p = GameObject::Create("Person", parent);
    p->transform()->SetLocalPosition(feet);
    p->transform()->SetLocalEulerAngles({0, yaw, 0});
    Transform* t = p->transform();
    // Torso, arms, head and hair are measured from the hip, so sitting lowers them together by
    // 0.4: the head's centre goes from 1.85 to 1.45 above `feet`.
    const float hip = sitting ? 0.5f : 0.9f;
    if (sitting) {
        Part(t, PrimitiveType::Capsule, {-0.12f, 0.5f, 0.25f}, {0.16f, 0.25f, 0.16f}, trousers, {90, 0, 0});
        Part(t, PrimitiveType::Capsule, {0.12f, 0.5f, 0.25f}, {0.16f, 0.25f, 0.16f}, trousers, {90, 0, 0});
    } else {
        Part(t, PrimitiveType::Capsule, {-0.12f, 0.45f, 0}, {0.17f, 0.45f, 0.17f}, trousers);
        Part(t, PrimitiveType::Capsule, {0.12f, 0.45f, 0}, {0.17f, 0.45f, 0.17f}, trousers);
    }
    Part(t, PrimitiveType::Capsule, {0, hip + 0.35f, 0}, {0.46f, 0.4f, 0.3f}, shirt);
    Part(t, PrimitiveType::Capsule, {-0.3f, hip + 0.35f, 0}, {0.13f, 0.33f, 0.13f}, shirt);
    Part(t, PrimitiveType::Capsule, {0.3f, hip + 0.35f, 0}, {0.13f, 0.33f, 0.13f}, shirt);
    Part(t, PrimitiveType::Sphere, {0, hip + 0.95f, 0}, Vector3(0.36f), 0xF2C9A5);
    Part(t, PrimitiveType::Sphere, {0, hip + 1.06f, 0.03f}, {0.38f, 0.2f, 0.38f}, 0x5A3B28);
    return p;
}

// Door, sign and trigger share one turned object, so `yaw` moves the trigger along with the door.
// At yaw 0 the trigger reaches from 0.3 to 1.3 in front of it.
void ExitToCity(Transform* room, const Vector3& door, GameObject* canvas, float yaw) {
    GameObject* exit = GameObject::Create("Exit", room);
    exit->transform()->SetLocalPosition(door);
    exit->transform()->SetLocalEulerAngles({0, yaw, 0});
    Transform* t = exit->transform();
    Box(t, "Exit Door", {0, 1.1f, 0}, {1.4f, 2.2f, 0.12f}, 0x6FA8DC);
    Part(t, PrimitiveType::Sphere, {0.5f, 1.1f, -0.08f}, Vector3(0.12f), 0xD4AF37);
    WallSign(t, "EXIT", {0, 2.55f, 0}, 1.2f, 0x37B36B);
    // The volume in front of the door takes the walker back to the city's hub.
    auto* entrance = TriggerVolume(t, "Exit To City", {0, 1.0f, -0.8f}, {1.6f, 2.0f, 1.0f})->AddComponent<lvl2>();
    entrance->level = "Depi City";
    // The button lives on the canvas and the door in the room, so the listener holds a Ref and
    // does nothing once the component is gone.
    Ref<lvl2> ref(entrance);
    ui::Button* back = RoundButton(canvas, "Back To City", "BACK TO THE CITY", {1, 0}, {-190, 60}, {330, 80}, 0x37B36B, [ref] {
        if (lvl2* e = ref.Get()) e->CityBut();
    });
    // Held back for a moment, so that a press carried over from the way in does not go straight out.
    auto* hold = canvas->AddComponent<Enabler>();
    hold->seconds = 1.0f;
    hold->enable = {Ref<GameObject>(back->gameObject())};
}

}  // namespace content::flow
