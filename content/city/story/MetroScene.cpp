#include "content/city/story/MetroScene.h"

#include <cmath>
#include <memory>

#include "city/core/SaveSystem.h"
#include "city/flow/Disable.h"
#include "city/story/MetroScript.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/OnFootContent.h"
#include "content/city/story/StorySounds.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::story {

using namespace engine;
using flow::Box;
using flow::Hex;
using flow::Part;
using PT = PrimitiveType;

namespace {

constexpr float kTrackZ = 7.5f;    // the track's middle
constexpr float kPlatformEdge = 5.0f;
constexpr unsigned kMetroBlue = 0x2F6FDE;
constexpr float kArriveSeconds = 6.0f;

GameObject* Unlit(GameObject* go) {
    for (auto* mr : go->GetComponentsInChildren<MeshRenderer>(true)) {
        mr->material()->lit = false;
        mr->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

std::shared_ptr<AnimatorController> States(std::initializer_list<std::pair<const char*, float>> states) {
    auto c = std::make_shared<AnimatorController>();
    const int layer = c->AddLayer("Base");
    for (const auto& [name, length] : states) c->AddState(layer, name, length, false);
    c->SetDefaultState(layer, states.begin()->first);
    return c;
}

// A board with big letters facing -z, whose label can be changed.
ui::Text* NameBoard(Transform* parent, const Vector3& at, float width, unsigned board, const char* text) {
    Box(parent, "Station Board", at, {width, width * 0.2f, 0.1f}, board);
    GameObject* canvasObject = GameObject::Create("Station Board Canvas", parent);
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    const float px = 100.0f;
    ui::RectOf(canvasObject)->sizeDelta = {width * px, width * 0.2f * px};
    canvasObject->transform()->SetLocalPosition(at - Vector3(0, 0, 0.07f));
    canvasObject->transform()->SetLocalScale(Vector3(1.0f / px));
    auto* label = ui::UIBuilder::CreateText(canvasObject, "Station Name", text, static_cast<int>(width * 0.12f * px), Hex(0xFFFFFF));
    label->bold = true;
    label->alignment = UITextAlign::MiddleCenter;
    ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {width * px, width * 0.2f * px});
    return label;
}

void Station(Transform* root) {
    // The hall and the platform, one floor at 0; the track's trench beyond the yellow line.
    Box(root, "Platform", {0, -0.15f, -0.5f}, {44, 0.3f, 11}, 0xD8D4CC, true);
    for (int i = 0; i < 11; ++i)
        Box(root, "Floor Tile Line", {-20.0f + static_cast<float>(i) * 4.0f, 0.005f, -0.5f}, {0.06f, 0.01f, 11}, 0xBDB8AE);
    Box(root, "Platform Edge", {0, 0.01f, kPlatformEdge - 0.2f}, {44, 0.03f, 0.35f}, 0xFFD54F);
    Box(root, "Trench", {0, -1.25f, kTrackZ}, {44, 0.3f, 5}, 0x3C3C40, true);
    Box(root, "Trench Wall", {0, -0.7f, kPlatformEdge + 0.05f}, {44, 1.1f, 0.1f}, 0x8E8A84, true);
    for (float z : {kTrackZ - 0.75f, kTrackZ + 0.75f}) Box(root, "Rail", {0, -1.0f, z}, {44, 0.12f, 0.12f}, 0xB0B0B0);
    for (int i = 0; i < 22; ++i)
        Box(root, "Sleeper", {-21.0f + static_cast<float>(i) * 2.0f, -1.08f, kTrackZ}, {0.3f, 0.06f, 2.2f}, 0x5D4A3A);
    // The far wall with the metro's blue band and the station's name; the hall's back wall.
    Box(root, "Far Wall", {0, 2.4f, 10.3f}, {44, 7.4f, 0.4f}, 0xE7EEF3, true);
    Box(root, "Ceiling Edge", {0, 6.2f, 9.0f}, {44, 0.4f, 3.0f}, 0xC9D3DC);
    Box(root, "Blue Band", {0, 1.2f, 10.08f}, {44, 0.5f, 0.05f}, kMetroBlue);
    // The hall's front is open to the view: a low rail where its wall would be.
    Box(root, "Hall Rail", {0, 0.5f, -5.8f}, {44, 1.0f, 0.3f}, 0xB8C2CC, true);
    for (float x : {-22.2f, 22.2f}) Box(root, "Hall End", {x, 2.0f, -2.0f}, {0.4f, 4.0f, 8.0f}, 0xE7EEF3, true);
    // The tunnel's mouths at both ends: dark inside, framed in blue.
    for (float x : {-22.5f, 22.5f}) {
        Box(root, "Tunnel Mouth", {x, 0.7f, kTrackZ}, {1.0f, 4.2f, 5.4f}, 0x1A1D24);
        Box(root, "Tunnel Frame", {x, 2.9f, kTrackZ}, {1.2f, 0.4f, 5.8f}, kMetroBlue);
    }
    Box(root, "Tunnel Inside", {-50, 0.7f, kTrackZ}, {55, 4.2f, 5.6f}, 0x101216);
    // Benches and pillars along the platform, a ticket gate's frame, the map of the lines.
    for (int i = 0; i < 4; ++i) {
        const float x = -13.5f + static_cast<float>(i) * 9.0f;
        Box(root, "Bench", {x, 0.45f, 0.6f}, {2.4f, 0.12f, 0.7f}, kMetroBlue, true);
        Box(root, "Bench Legs", {x, 0.2f, 0.6f}, {2.0f, 0.4f, 0.12f}, 0x6A7280);
        Part(root, PT::Cylinder, {x + 4.5f, 1.5f, 3.2f}, {0.5f, 1.5f, 0.5f}, 0xF2F2F2);
    }
    // The map of the line on its stand: two stations on a red route.
    Box(root, "Map Stand", {8, 0.8f, -3.0f}, {0.2f, 1.6f, 0.2f}, 0x6A7280);
    Unlit(Box(root, "Line Map", {8, 1.9f, -3.0f}, {3.0f, 1.3f, 0.08f}, 0xFFFFFF));
    Unlit(Box(root, "Line Map Route", {8, 1.9f, -3.05f}, {2.4f, 0.1f, 0.05f}, 0xE2504A));
    for (float x : {6.9f, 9.1f}) Unlit(Part(root, PT::Sphere, {x, 1.9f, -3.08f}, Vector3(0.28f), kMetroBlue));
    flow::WallSign(root, "METRO", {-12, 3.6f, 10.05f}, 3.4f, kMetroBlue);
    // People waiting.
    flow::Person(root, {-14.0f, 0.12f, 0.5f}, 0, 0xFF8A65, 0x3D4B6B, true);
    flow::Person(root, {10.0f, 0, 3.0f}, 180, 0x81C784);
    flow::Person(root, {-4.5f, 0, 2.6f}, 150, 0xFFD54F, 0x5D4037);
}

GameObject* Train(Transform* root) {
    GameObject* train = GameObject::Create("Metro Train", root);
    train->transform()->SetLocalPosition({-70, 0, kTrackZ});
    Transform* t = train->transform();
    // The carriage: its floor level with the platform, walls with windows, a door on the
    // platform's side, seats along the far side, poles, and a roof that comes off for riders.
    Box(t, "Carriage Floor", {0, -0.1f, 0}, {18, 0.2f, 3.0f}, 0x6D7A86, true);
    Box(t, "Underframe", {0, -0.7f, 0}, {17, 1.0f, 2.6f}, 0x30343A);
    Box(t, "Far Side", {0, 1.2f, 1.45f}, {18, 2.4f, 0.1f}, 0xF5F7FA, true);
    for (float x0 : {-9.0f, 1.6f}) {
        const float len = x0 < 0 ? 7.4f : 7.4f;
        Box(t, "Near Side", {x0 + len * 0.5f, 1.2f, -1.45f}, {len, 2.4f, 0.1f}, 0xF5F7FA, true);
    }
    for (float x : {-9.0f, 9.0f}) Box(t, "End Wall", {x, 1.2f, 0}, {0.1f, 2.4f, 3.0f}, 0xF5F7FA, true);
    for (float z : {-1.51f, 1.51f}) {
        Box(t, "Blue Stripe", {0, 0.55f, z}, {18.05f, 0.35f, 0.03f}, kMetroBlue);
        for (int i = 0; i < 5; ++i) {
            const float x = -7.6f + static_cast<float>(i) * 3.8f;
            if (z < 0 && std::fabs(x) < 1.6f) continue;  // the door
            Unlit(Box(t, "Window", {x, 1.55f, z}, {2.2f, 0.9f, 0.03f}, 0x9FC9EE));
        }
    }
    Box(t, "Door Frame", {0, 2.3f, -1.5f}, {3.2f, 0.2f, 0.12f}, 0xFFD54F);
    // The step from the platform's edge into the door.
    Box(t, "Door Step", {0, -0.1f, -2.0f}, {2.8f, 0.2f, 1.1f}, 0x8A96A8, true);
    for (int i = 0; i < 4; ++i) {
        const float x = -7.0f + static_cast<float>(i) * 4.6f;
        Box(t, "Seat", {x, 0.45f, 1.0f}, {3.2f, 0.18f, 0.7f}, kMetroBlue, true);
        Box(t, "Seat Back", {x, 0.85f, 1.33f}, {3.2f, 0.7f, 0.12f}, 0x2458B8);
        Part(t, PT::Cylinder, {x + 2.3f, 1.2f, 0.1f}, {0.08f, 1.2f, 0.08f}, 0xC0C0C0);
    }
    GameObject* roof = Box(t, "Roof", {0, 2.5f, 0}, {18.2f, 0.2f, 3.2f}, 0xDDE3EA);
    Box(roof->transform(), "Roof Vent", {0, 1.2f, 0}, {0.3f, 1.0f, 0.5f}, 0xB0B8C2);
    // Lamps front and back.
    for (float x : {-9.05f, 9.05f})
        for (float z : {-0.9f, 0.9f}) Unlit(Part(t, PT::Sphere, {x, 0.5f, z}, Vector3(0.28f), 0xFFF3B0));
    flow::Person(t, {-5.0f, 0.1f, 0.8f}, 180, 0xE57373, 0x3D4B6B, true);
    train->AddComponent<Animator>()->SetController(
        States({{"Waiting", 1.0f}, {MetroScript::kArriveState, kArriveSeconds}, {MetroScript::kLeaveState, 1.0f}}));
    train->AddComponent<TrainMotion>();
    auto* chime = train->AddComponent<AudioSource>();
    chime->clip = TrainChime();
    chime->playOnAwake = false;
    return train;
}

GameObject* Tunnel(Transform* root) {
    GameObject* wall = GameObject::Create("Tunnel Wall", root);
    wall->SetTag("Finish");
    wall->AddComponent<Animator>()->SetController(
        States({{"Open", 1.0f}, {MetroScript::kTunnelStill, 1.0f}, {MetroScript::kTunnelRushing, 1.0f}}));
    auto* rumble = wall->AddComponent<AudioSource>();
    rumble->clip = TrainRumble();
    rumble->loop = true;
    rumble->playOnAwake = false;
    rumble->volume = 0.5f;
    wall->AddComponent<TunnelSleeve>();
    GameObject* sleeve = GameObject::Create("Sleeve", wall->transform());
    Transform* s = sleeve->transform();
    // Walls close by the carriage, a dark slab over the platform, lights in rows along them.
    Box(s, "Sleeve Near", {0, 1.3f, kPlatformEdge + 0.4f}, {40, 3.0f, 0.3f}, 0x23262E);
    Box(s, "Sleeve Far", {0, 1.3f, 9.7f}, {40, 3.0f, 0.3f}, 0x23262E);
    Box(s, "Sleeve Over Platform", {0, 2.9f, 0.5f}, {40, 0.2f, 9.0f}, 0x15171C);
    GameObject* lights = GameObject::Create("Tunnel Lights", s);
    for (int i = 0; i < 10; ++i)
        for (float z : {kPlatformEdge + 0.2f, 9.5f}) {
            GameObject* lamp = Unlit(Box(lights->transform(), "Tunnel Light", {-20.0f + static_cast<float>(i) * 4.0f, 2.2f, z}, {1.4f, 0.18f, 0.1f}, 0xFFE082));
            (void)lamp;
        }
    // The rider's view: from over the carriage, looking down through its open top.
    GameObject* view = GameObject::Create("Ride Camera", s);
    view->SetTag("MainCamera");
    auto* cam = view->AddComponent<Camera>();
    cam->depth = 5.0f;
    cam->fieldOfView = 58.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Hex(0x0C0E12);
    view->transform()->SetLocalPosition({-6.0f, 9.0f, 1.5f});
    view->transform()->LookAt({0.5f, 0.4f, kTrackZ});
    sleeve->SetActive(false);
    return wall;
}

void BuildMetro() {
    flow::LightIndoors(0x8A94A0, {{-12, 4.2f, 2}, {0, 4.2f, 2}, {12, 4.2f, 2}, {0, 3.5f, 8}}, 0xFFFFFF);
    GameObject* rootObject = GameObject::Create("Metro Station");
    Transform* root = rootObject->transform();
    Station(root);
    GameObject* train = Train(root);
    Tunnel(root);
    auto* board = rootObject->AddComponent<StationBoard>();
    board->label = NameBoard(root, {4, 3.6f, 10.05f}, 7.0f, kMetroBlue, "CENTRAL");
    board->train = train;

    // The player comes down the stairs at the hall's east end, the camera behind and above.
    // The player on foot, tagged "dambul" (the one a script's goto steers), with its orbit camera.
    onfoot::PlayerSetup setup;
    setup.at = {17.0f, 0.05f, -2.5f};
    setup.yaw = 270.0f;
    setup.cameraDistance = 7.0f;
    setup.cameraPitch = 33.0f;
    setup.canvasName = "Metro Controls";
    Camera* camera = onfoot::BuildPlayer(setup).camera;
    camera->clearFlags = CameraClearFlags::SolidColor;  // the dark of the underground round the station
    camera->backgroundColor = Hex(0x1B222C);
    camera->gameObject()->AddComponent<ColorFilter>()->SetEnabled(false);
    camera->gameObject()->AddComponent<Disable>();
    flow::BuildFade();
    GameObject* canvas = flow::ScreenCanvas("Metro Canvas", 10);
    flow::TitleBoard(canvas, "Metro", "walk to the edge: the train comes", 0x5E87C9);
    flow::ExitToCity(root, {-21.9f, 0, -2.0f}, canvas, 90.0f);
    GameObject* back = GameObject::Find("Back To City");

    // The volumes: the platform (the train waits while someone is on it), the edge where the
    // train is called in, the carriage's door.
    auto metro = [&](const char* name, int trg, Transform* parent, const Vector3& at, const Vector3& size) {
        auto* m = flow::TriggerVolume(parent, name, at, size)->AddComponent<MetroScript>();
        m->trgNumber = trg;
        m->Anim = train;
        m->button = back;
        return m;
    };
    // The platform's volume takes in the train standing at it, so a rider stays within it.
    metro("Platform Volume", 4, root, {0, 1.0f, 4.6f}, {36, 2.0f, 9.6f});
    metro("Call Volume", 1, root, {2, 1.0f, 3.0f}, {8, 2.0f, 2.0f});
    // Nobody steps off the edge: a rail along it, open at the train's door while the train stands there.
    for (float x0 : {-22.0f, 1.5f}) {
        const float len = x0 < 0 ? 20.5f : 20.5f;
        GameObject* rail = GameObject::Create("Edge Guard", root);
        rail->transform()->SetLocalPosition({x0 + len * 0.5f, 1.0f, kPlatformEdge + 0.1f});
        rail->AddComponent<BoxCollider>()->size = {len, 2.0f, 0.2f};
    }
    GameObject* gap = GameObject::Create("Door Gap Guard", root);
    gap->transform()->SetLocalPosition({0, 1.0f, kPlatformEdge + 0.1f});
    gap->AddComponent<BoxCollider>()->size = {3.0f, 2.0f, 0.2f};
    train->GetComponent<TrainMotion>()->doorGuard = gap;
    metro("Door Volume", 2, train->transform(), {0, 1.0f, -0.6f}, {2.6f, 2.0f, 1.4f});
}

}  // namespace

void TrainMotion::LateUpdate() {
    const auto* animator = GetComponent<Animator>();
    if (!animator) return;
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    const bool arriving = info.IsName(MetroScript::kArriveState);
    if (arriving && !wasArriving) {
        if (auto* chime = GetComponent<AudioSource>()) chime->Play();
        // After a ride the train is already at the platform: it only creeps the last metres.
        arriveFrom = wasLeaving ? platformX - 2.5f : tunnelX;
    }
    wasArriving = arriving;
    wasLeaving = info.IsName(MetroScript::kLeaveState);
    Vector3 p = transform()->LocalPosition();
    Vector3 euler{0, 0, 0};
    if (arriving) {
        const float t = Mathf::Clamp01(info.normalizedTime);
        const float ease = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        p.x = arriveFrom + (platformX - arriveFrom) * ease;
    } else if (info.IsName(MetroScript::kLeaveState)) {
        p.x = platformX;
        euler.x = std::sin(Time::time * 7.0f) * 0.5f;  // the carriage rocks on the rails
    } else {
        p.x = tunnelX;
    }
    transform()->SetLocalPosition(p);
    transform()->SetLocalEulerAngles(euler);
    // The gap at the door is open only while the train stands at the platform.
    const bool standing = (arriving && info.normalizedTime >= 1.0f) || info.IsName(MetroScript::kLeaveState);
    if (GameObject* guard = doorGuard.Get())
        if (auto* box = guard->GetComponent<BoxCollider>(); box && box->Enabled() == standing) box->SetEnabled(!standing);
    // The roof comes off while a rider is inside, so the view sees them.
    bool rider = false;
    for (Transform* c : transform()->Children())
        if (c->gameObject()->CompareTag("dambul")) rider = true;
    if (Transform* roof = transform()->Find("Roof"); roof && roof->gameObject()->ActiveSelf() == rider)
        roof->gameObject()->SetActive(!rider);
}

void TunnelSleeve::LateUpdate() {
    const auto* animator = GetComponent<Animator>();
    Transform* sleeve = transform()->Find("Sleeve");
    if (!animator || !sleeve) return;
    const bool rushing = animator->GetCurrentAnimatorStateInfo(0).IsName(MetroScript::kTunnelRushing);
    if (sleeve->gameObject()->ActiveSelf() != rushing) sleeve->gameObject()->SetActive(rushing);
    if (!rushing) return;
    if (Transform* lights = sleeve->Find("Tunnel Lights")) {
        // The lights stream past towards the back of the train, wrapping round the sleeve's length.
        for (Transform* lamp : lights->Children()) {
            Vector3 p = lamp->LocalPosition();
            p.x -= speed * Time::deltaTime;
            if (p.x < -20.0f) p.x += 40.0f;
            lamp->SetLocalPosition(p);
        }
    }
}

const char* StationBoard::ArrivalFor(int city) { return city == 1 ? "UPPER TOWN" : city == 2 ? "OLD TOWN" : "CENTRAL"; }
const char* StationBoard::DepartureFor(int city) { return city == 1 ? "OLD TOWN" : city == 2 ? "UPPER TOWN" : "CENTRAL"; }

void StationBoard::Start() {
    const SaveSystem* save = SaveSystem::instance.Get();
    if (ui::Text* t = label.Get()) t->text = DepartureFor(save ? save->city : 0);
}

void StationBoard::LateUpdate() {
    GameObject* t = train.Get();
    if (!t || arrived) return;
    const auto* a = t->GetComponent<Animator>();
    if (!a) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (info.IsName(MetroScript::kLeaveState)) rode = true;
    // Pulled in after a ride: this is the other line's station.
    if (rode && info.IsName(MetroScript::kArriveState)) {
        arrived = true;
        const SaveSystem* save = SaveSystem::instance.Get();
        if (ui::Text* l = label.Get()) l->text = ArrivalFor(save ? save->city : 0);
    }
}

void RegisterMetroScene() {
    SceneRegistry::Register("Metro", [](Scene&) { BuildMetro(); });
}

}  // namespace content::story
