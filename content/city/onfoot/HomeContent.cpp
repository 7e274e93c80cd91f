/*
 * Lays out the flat from plain boxes and cylinders, then fills it with the player, the girl, the
 * dog, sounds, trigger volumes, the HUD and the opening. The pieces are joined by handing objects
 * to the scripts: the volumes and the girl carry CameraRotete, the player's camera carries the But
 * hub and the night fade, and GameStart gets the HUD, the music and the fade. Button callbacks
 * hold a Ref and look it up on each press, so a press does nothing once the target is gone.
 * BuildHomeStoryRoom finds the flat by its name, so it has to run after BuildHomeFlat.
 */
#include "content/city/onfoot/HomeContent.h"

#include <cmath>

#include "city/flow/Disable.h"
#include "city/intro/GameStart.h"
#include "city/onfoot/But.h"
#include "city/onfoot/CameraRotete.h"
#include "city/onfoot/RotateCam.h"
#include "content/StartUp.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/OnFootContent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"

namespace content::onfoot {

using namespace engine;
using flow::Box;
using flow::Hex;
using flow::Part;
using flow::RoundButton;
using PT = PrimitiveType;

namespace {

// Heights are written as kFloor plus the height over the floor. The furniture is placed relative
// to the flat, but the girl, the dog and the sounds are placed in the world with the same
// coordinates, so moving the flat from the origin would leave them behind.
constexpr float kFloor = -1.36f;  // the flat's floor, where the home's scripted spots stand
constexpr float kWallHeight = 2.8f;
constexpr unsigned kWall = 0xFCEFD9, kTrim = 0x9C7350;

// Evening falls while the camera rig plays "night": the ambient light and the lamps go warm and low.
class NightFall : public Component {
public:
    // Filled once by BuildHomeFlat; a lamp created later has to be added here or it keeps its day
    // colour.
    std::vector<Ref<Light>> lamps;
    // The day value here holds only until Start replaces it with the scene's own ambient light.
    // LateUpdate then writes the ambient light every frame, so a change made elsewhere after Start
    // does not last.
    Color dayAmbient{0.55f, 0.52f, 0.47f, 1}, nightAmbient{0.22f, 0.2f, 0.3f, 1};
    // 0 is full day, 1 full night. It is kept between frames, so a change of state halfway turns
    // the fade round from where it stands.
    float amount = 0.0f;
    void Start() override { dayAmbient = RenderSettings::ambientLight; }
    void LateUpdate() override {
        const auto* animator = GetComponent<Animator>();
        if (!animator) return;
        // Matches the state name given to the camera's controller in BuildHomeFlat; rename one and
        // the evening no longer comes.
        const bool night = animator->GetCurrentAnimatorStateInfo(0).IsName("night");
        // Half a unit a second makes the whole change last two seconds: half a second after
        // "night" begins, amount is 0.25.
        amount = Mathf::MoveTowards(amount, night ? 1.0f : 0.0f, Time::deltaTime * 0.5f);
        RenderSettings::ambientLight = Color(Vec3::Lerp(Vector3(dayAmbient), Vector3(nightAmbient), amount), 1.0f);
        // The lamps' own colours are replaced from the first frame by this fixed pair, a pale and
        // a deeper orange. Only the colour is touched, not the intensity.
        for (const auto& l : lamps)
            if (Light* light = l.Get()) light->color = Color(Vec3::Lerp(Vector3(1.0f, 0.89f, 0.72f), Vector3(1.0f, 0.7f, 0.4f), amount), 1.0f);
    }
};

// The way out of the bath shows only while the player lies in it.
class WhileBathing : public Component {
public:
    // Read only for its state flag, which is false while the bath is in use.
    Ref<But> hub;
    Ref<GameObject> button;
    void LateUpdate() override {
        const But* h = hub.Get();
        GameObject* b = button.Get();
        // The button should be active exactly when state is false, so equal values mean it is out
        // of step. Testing first keeps SetActive from being called every frame.
        if (h && b && b->ActiveSelf() == h->state) b->SetActive(!h->state);
    }
};

// Takes two opposite corners seen from above, the smaller x and z first: a reversed pair gives a
// negative size, which the 0.2 minimum would turn into a thin post. The skirting is 0.04 larger
// both ways, so it stands 0.02 proud of each face instead of lying flush with it.
void Wall(Transform* room, const char* name, float x0, float z0, float x1, float z1) {
    const float w = std::max(0.2f, x1 - x0), d = std::max(0.2f, z1 - z0);
    Box(room, name, {(x0 + x1) * 0.5f, kFloor + kWallHeight * 0.5f, (z0 + z1) * 0.5f}, {w, kWallHeight, d}, kWall, true);
    Box(room, "Skirting", {(x0 + x1) * 0.5f, kFloor + 0.08f, (z0 + z1) * 0.5f}, {w + 0.04f, 0.16f, d + 0.04f}, kTrim);
}

// A wall along x at z with door gaps [a, b) between x0 and x1.
void WallX(Transform* room, float z, float x0, float x1, std::initializer_list<std::pair<float, float>> gaps) {
    // The start of the next solid piece, moved to the far side of each gap in turn. The gaps must
    // therefore come in rising order without overlapping. With x from -12 to 9 and gaps -10.2 to
    // -8.6 and 1.8 to 3.4, the pieces are -12 to -10.2, -8.6 to 1.8 and 3.4 to 9.
    float from = x0;
    for (auto [a, b] : gaps) {
        // A gap that begins where the last piece ended leaves nothing to build, so no sliver of
        // wall appears.
        if (a > from) Wall(room, "Wall", from, z - 0.1f, a, z + 0.1f);
        from = b;
    }
    // What remains after the last gap; with an empty list this is the whole wall.
    if (x1 > from) Wall(room, "Wall", from, z - 0.1f, x1, z + 0.1f);
}
// The same walk along z at a fixed x: from -15 to 3 with a gap from -5.2 to -3 it builds -15 to
// -5.2 and -3 to 3.
void WallZ(Transform* room, float x, float z0, float z1, std::initializer_list<std::pair<float, float>> gaps) {
    float from = z0;
    for (auto [a, b] : gaps) {
        if (a > from) Wall(room, "Wall", x - 0.1f, from, x + 0.1f, a);
        from = b;
    }
    if (z1 > from) Wall(room, "Wall", x - 0.1f, from, x + 0.1f, z1);
}

// The slab is 0.2 thick with its centre 0.1 down, which puts its top exactly at kFloor. The sizes
// are not clamped as in Wall, so the smaller corner must come first.
GameObject* Floor(Transform* room, const char* name, float x0, float z0, float x1, float z1, unsigned rgb) {
    return Box(room, name, {(x0 + x1) * 0.5f, kFloor - 0.1f, (z0 + z1) * 0.5f}, {x1 - x0, 0.2f, z1 - z0}, rgb, true);
}

// The flat: living room (west, with the sofa), bathroom and bedroom to the north, the hall to the east.
void Rooms(Transform* room) {
    // The four floors meet edge to edge along z = 3, x = -5 and x = 9 without overlapping, so no
    // two tops fight for the same spot.
    Floor(room, "Living Room Floor", -12, -8, 9, 3, 0xD9B88F);
    Floor(room, "Bathroom Floor", -12, 3, -5, 9, 0xBFE3FF);
    Floor(room, "Bedroom Floor", -5, 3, 9, 9, 0xE8C9A0);
    Floor(room, "Hall Floor", 9, -15, 22, 3, 0xC9B79C);
    WallX(room, -8, -12, 9, {});
    WallX(room, 9, -12, 9, {});
    // The first gap leads to the bathroom, the second to the bedroom. The Bedroom Door Volume is
    // centred on the second at x = 2.6 and must move with it.
    WallX(room, 3, -12, 9, {{-10.2f, -8.6f}, {1.8f, 3.4f}});
    WallX(room, 3.0f, 9, 22, {});
    WallX(room, -15, 9, 22, {});
    WallZ(room, -12, -8, 9, {});
    WallZ(room, -5, 3, 9, {});
    // The doorway between living room and hall. Its middle, z = -4.1, is also the centre of the
    // Hall Door Volume.
    WallZ(room, 9, -15, 3, {{-5.2f, -3.0f}});
    WallZ(room, 22, -15, 3, {});
    // Windows onto the sea in the north wall.
    for (float x : {-2.0f, 4.0f}) Box(room, "Window", {x, kFloor + 1.7f, 8.88f}, {2.4f, 1.3f, 0.05f}, 0xBFE3FF);
}

// A box is placed by its centre, so a piece standing on the floor sits at half its height: the
// sofa seat is 0.44 high and centred at 0.22.
void Furniture(Transform* room) {
    // Living room: the sofa the girl sits on (facing east), the rug, the television, the kitchen corner.
    Box(room, "Rug", {1.5f, kFloor + 0.02f, -2.9f}, {3.6f, 0.04f, 4.0f}, 0xE57373);
    // The girl's starting place and the Sofa Volume are set by separate numbers around this seat;
    // moving the sofa means moving them as well.
    Box(room, "Sofa Seat", {-0.9f, kFloor + 0.22f, -2.9f}, {1.1f, 0.44f, 3.2f}, 0x5C8DD6, true);
    Box(room, "Sofa Back", {-1.4f, kFloor + 0.7f, -2.9f}, {0.3f, 0.9f, 3.2f}, 0x4A78BF);
    for (float z : {-4.6f, -1.2f}) Box(room, "Sofa Arm", {-0.95f, kFloor + 0.45f, z}, {1.1f, 0.5f, 0.3f}, 0x4A78BF);
    Box(room, "Coffee Table", {1.5f, kFloor + 0.35f, -2.9f}, {1.0f, 0.08f, 1.8f}, 0xB08454);
    Box(room, "TV Stand", {5.2f, kFloor + 0.3f, -2.9f}, {0.6f, 0.6f, 2.4f}, 0x6B4F3A, true);
    GameObject* tv = Box(room, "TV", {5.25f, kFloor + 1.2f, -2.9f}, {0.1f, 1.1f, 2.0f}, 0x27364F);
    (void)tv;
    Box(room, "Kitchen Counter", {-10.6f, kFloor + 0.45f, -5.0f}, {2.2f, 0.9f, 5.0f}, 0xFFFFFF, true);
    Box(room, "Counter Top", {-10.6f, kFloor + 0.92f, -5.0f}, {2.3f, 0.06f, 5.1f}, 0x6D7B8D);
    Box(room, "Fridge", {-11.2f, kFloor + 1.0f, -1.4f}, {1.1f, 2.0f, 1.1f}, 0xE0E6EE, true);
    // The armchair the player sits in on the first visit.
    Box(room, "Armchair", {4.6f, kFloor + 0.22f, -6.3f}, {1.2f, 0.44f, 1.2f}, 0xFFB347, true);
    Box(room, "Armchair Back", {4.6f, kFloor + 0.7f, -6.95f}, {1.2f, 0.9f, 0.25f}, 0xE29B4A);
    // Bathroom: the bath, the basin.
    GameObject* bath = GameObject::Create("Bath", room);
    // The bath's parts are laid out in its own frame, long side along z, and turned together, so
    // the angle can change without touching them.
    bath->transform()->SetLocalPosition({-8.9f, kFloor, 6.9f});
    bath->transform()->SetLocalEulerAngles({0, 124.7f, 0});
    // A tub with rims, water inside it and the taps at its foot.
    Box(bath->transform(), "Tub", {0, 0.1f, 0}, {1.0f, 0.2f, 2.2f}, 0xFFFFFF);
    for (float x : {-0.45f, 0.45f}) Box(bath->transform(), "Tub Rim", {x, 0.32f, 0}, {0.1f, 0.64f, 2.2f}, 0xFFFFFF);
    for (float z : {-1.05f, 1.05f}) Box(bath->transform(), "Tub Rim", {0, 0.32f, z}, {1.0f, 0.64f, 0.1f}, 0xFFFFFF);
    // Fits exactly between the rims: their inner faces are at 0.4 and 1.0 from the middle, giving
    // 0.8 by 2.0. At 0.5 high it stays under the rim's top at 0.64.
    Primitives::AddPart(bath->transform(), PT::Cube, {0, 0.5f, 0}, {0.8f, 0.04f, 2.0f}, flow::Mat("Bath Water", 0x7EC8F2, 0.6f));
    Part(bath->transform(), PT::Cylinder, {0, 0.75f, 1.0f}, {0.06f, 0.12f, 0.06f}, 0xB0BEC5);
    Box(room, "Basin", {-11.4f, kFloor + 0.9f, 4.2f}, {0.6f, 0.2f, 0.8f}, 0xFFFFFF);
    // Bedroom: the bed.
    Box(room, "Bed", {4.5f, kFloor + 0.3f, 6.8f}, {2.4f, 0.6f, 3.4f}, 0x8D6E63, true);
    Box(room, "Blanket", {4.5f, kFloor + 0.65f, 6.3f}, {2.45f, 0.12f, 2.3f}, 0x81C784);
    Box(room, "Pillow", {4.5f, kFloor + 0.72f, 8.0f}, {1.8f, 0.2f, 0.6f}, 0xFFF3E0);
    // A ceiling fan over the living room, turning slowly.
    GameObject* fan = GameObject::Create("Ceiling Fan", room);
    fan->transform()->SetLocalPosition({1.5f, kFloor + 2.6f, -2.9f});
    Part(fan->transform(), PT::Cylinder, {0, 0, 0}, {0.25f, 0.08f, 0.25f}, 0x6D4C41);
    // Two long boards crossed at the hub look like four blades. Both are centred on the pivot that
    // RotateCam sits on.
    for (float yaw : {0.0f, 90.0f}) Part(fan->transform(), PT::Cube, {0, -0.02f, 0}, {2.2f, 0.02f, 0.22f}, 0xB08454, {0, yaw, 0});
    fan->AddComponent<RotateCam>()->speed = 120.0f;
    // Hall: the coat rack and the dog's basket by the living room's door.
    Part(room, PT::Cylinder, {20.8f, kFloor + 0.9f, 1.6f}, {0.12f, 0.9f, 0.12f}, 0x6B4F3A);
    // The dog is placed on its own at this same x and z, so basket and dog move together only by
    // hand.
    Part(room, PT::Cylinder, {6.8f, kFloor + 0.1f, -6.6f}, {1.4f, 0.1f, 1.4f}, 0xA1887F);
}

GameObject* Girl() {
    GameObject* girl = GameObject::Create("Girl");
    // On the sofa, facing the room.
    girl->transform()->SetPosition({-0.42f, kFloor, -2.89f});
    girl->transform()->SetEulerAngles({0, 95.73f, 0});
    GivePersonBody(girl, 55.0f, 0.28f, 1.6f);
    MakePerson(girl, kGirlLook);
    // Added switched off, since she begins seated at a spot set by hand.
    girl->AddComponent<NavMeshAgent>()->SetEnabled(false);
    return girl;
}

GameObject* Dog() {
    GameObject* dog = GameObject::Create("Dog");
    dog->transform()->SetPosition({6.8f, kFloor + 0.15f, -6.6f});
    dog->transform()->SetEulerAngles({0, -120, 0});
    auto c = std::make_shared<AnimatorController>();
    // The controller has this one looping state, so the dog stays seated.
    c->AddState(c->AddLayer("Base"), "Sit", 2.0f, true, RigMotion::Sit);
    dog->AddComponent<Animator>()->SetController(c);
    auto* rig = dog->AddComponent<ProceduralRig>();
    // Size, colours and ears are set before Build, and the head is asked for after it, when there
    // are parts to find.
    rig->size = 1.8f;
    rig->furColor = Hex(0xB5773C);
    rig->accentColor = Hex(0xF5E1C8);
    rig->catEars = false;
    rig->Build(RigKind::Cat);
    // Floppy ears, not a cat's points.
    if (Transform* head = rig->Part(ProceduralRig::Joint::Head))
        for (float x : {-0.07f, 0.07f}) Part(head, PT::Sphere, {x, 0.02f, 0}, {0.05f, 0.11f, 0.07f}, 0x7A4E26);
    return dog;
}

// The rooms' named sounds: "enabled" ones play as they are switched on, the others when played.
void Sounds() {
    // One row for each sound object. The names are CameraRotete's own constants, so the objects
    // here follow if a constant changes.
    struct S {
        const char* name;
        Vector3 at;
        AudioClipPtr clip;
        bool enableToPlay;
    } sounds[] = {
        {CameraRotete::kOpenDoorSound, {9, 0, -4}, DoorCreak(), false},
        {CameraRotete::kParSound, {5.2f, 0, -2.9f}, Tune("Living Room Radio", 112.0f, {0, 5, 7, 3}, 5), false},
        {CameraRotete::kNstelSound, {-0.9f, 0, -2.9f}, SoundBank::Get("pop"), false},
        {CameraRotete::kTriggaxjik, {-9, 0, -5}, Voice(), true},
        {CameraRotete::kTriggaxjik1, {2.6f, 0, 2}, Voice(), true},
        {CameraRotete::kDogTrigger, {6.8f, 0, -6.6f}, Bark(), true},
    };
    for (const S& s : sounds) {
        GameObject* go = GameObject::Create(s.name);
        go->transform()->SetPosition(s.at);
        auto* source = go->AddComponent<AudioSource>();
        source->clip = s.clip;
        source->playOnAwake = s.enableToPlay;
        source->volume = 0.6f;
        // Switched off at the start so that it is silent as the scene loads. The other sources
        // stay enabled but have playOnAwake off, so they wait to be played.
        if (s.enableToPlay) source->SetEnabled(false);
    }
}

}  // namespace

// The order counts: the lamps come before NightFall gathers them, the player before the scripts
// put on its camera, and the girl before the CameraRotete scripts that point at her.
GameObject* BuildHomeFlat() {
    GameObject* flat = GameObject::Create("Flat");
    Transform* room = flat->transform();
    Rooms(room);
    Furniture(room);
    // One point for each room, in the order living room, bathroom, bedroom, hall, 0.2 below the
    // top of the walls.
    flow::LightIndoors(0xA89F92, {{-2, kFloor + 2.6f, -2.5f}, {-8.5f, kFloor + 2.6f, 6}, {4, kFloor + 2.6f, 6}, {15, kFloor + 2.6f, -6}});

    // The player, in front of the armchair, with clothes the bath takes off.
    PlayerSetup setup;
    setup.at = {4.6f, kFloor, -4.9f};
    setup.yaw = 180.0f;
    setup.cameraDistance = 8.5f;
    setup.cameraPitch = 55.0f;
    setup.canvasName = "Home Controls";
    OnFootPlayer p = BuildPlayer(setup);
    GameObject* player = p.player;
    // Seen from over the low walls: nothing to pull the camera in for.
    p.orbit->collisionMask = 0;
    p.orbit->maxDistance = 14.0f;
    // Comes after the mask and the distance limit are changed, so it works with the final
    // settings.
    p.orbit->Snap();
    auto* rig = player->GetComponent<ProceduralRig>();
    if (Transform* head = rig->Part(ProceduralRig::Joint::Head)) {
        GameObject* cap = Part(head, PT::Sphere, {0, 0.1f, 0}, {0.24f, 0.12f, 0.25f}, 0xE2504A);
        cap->SetTag("Cloth");
        // The peak is a child of the cap, so its numbers are in the cap's scale: 0.9 of 0.24 is
        // about 0.22 wide. It carries the tag itself, so a search by tag finds it as well as the
        // cap.
        Part(cap->transform(), PT::Cube, {0, -0.1f, 0.8f}, {0.9f, 0.15f, 0.8f}, 0xE2504A)->SetTag("Cloth");
    }
    if (Transform* chest = rig->Part(ProceduralRig::Joint::Chest))
        Part(chest, PT::Cube, {0, 0.0f, 0}, {0.42f, 0.36f, 0.27f}, 0x37B36B)->SetTag("Cloth");
    GameObject* camObject = p.camera->gameObject();
    camObject->AddComponent<ColorFilter>()->SetEnabled(false);
    camObject->AddComponent<Disable>();
    {
        // The two states are given no motion; they act as a switch whose current name NightFall
        // reads. The Animator has to be on the same object as NightFall, which looks for it there.
        auto c = std::make_shared<AnimatorController>();
        const int l = c->AddLayer("Base");
        c->AddState(l, "Idle", 1.0f, true);
        c->AddState(l, "night", 1.0f, true);
        c->SetDefaultState(l, "Idle");
        camObject->AddComponent<Animator>()->SetController(c);
        auto* night = camObject->AddComponent<NightFall>();
        for (Light* l2 : FindObjectsOfType<Light>())
            if (l2->type == LightType::Point) night->lamps.emplace_back(l2);
    }

    GameObject* girl = Girl();
    Dog();
    Sounds();

    // The HUD: what the player can do at home, and the call that comes.
    GameObject* canvas = flow::ScreenCanvas("Home Canvas", 10);
    flow::TitleBoard(canvas, "Home", "your flat by the sea", 0xE29B4A);
    // The hub sits on the camera and not on the HUD, because the HUD is switched off at the end of
    // this function.
    auto* hub = camObject->AddComponent<But>();
    // In spite of the field's name this is the player object, not a canvas.
    hub->menuCanvas = player;
    hub->Canvas = canvas;
    Ref<But> hubRef(hub);

    // Each volume, by what it does (trgNumber), with the girl, the camera rig and the door's button.
    ui::Button* doorButton = RoundButton(canvas, "Door Button", "OPEN THE DOOR", {0.5f, 0}, {0, 170}, {320, 80}, 0x5E87C9, {});
    // This button and the door's are made with empty callbacks, because the hall door's
    // CameraRotete that answers both does not exist yet. The listeners are added once the volumes
    // are built.
    ui::Button* callButton = RoundButton(canvas, "Call Button", "DIANA IS CALLING", {0.5f, 0}, {0, 260}, {360, 80}, 0xFF6F91, {});
    callButton->gameObject()->SetActive(false);
    // Gives every CameraRotete the same objects, so that only trgNumber tells one from another. It
    // captures this function's locals by reference and must not be kept beyond it.
    auto setUp = [&](CameraRotete* c, int trg) {
        c->MyPivot = girl;
        c->MyPivot2 = camObject;
        c->Door = doorButton->gameObject();
        c->Mard = player;
        c->trgNumber = trg;
        c->GirlButtonCul = callButton->gameObject();
        return c;
    };
    struct V {
        const char* name;
        Vector3 at, size;
        int trg;
    } volumes[] = {
        {"Sofa Volume", {1.2f, kFloor + 1, -2.9f}, {2.0f, 2, 3.2f}, 2},
        {"Hall Door Volume", {9.0f, kFloor + 1, -4.1f}, {2.0f, 2, 2.4f}, 3},
        {"Kitchen Volume", {-8.8f, kFloor + 1, -5.0f}, {2.4f, 2, 4.0f}, 4},
        {"Bedroom Door Volume", {2.6f, kFloor + 1, 1.8f}, {2.0f, 2, 2.0f}, 5},
        {"Dog Volume", {6.2f, kFloor + 1, -5.8f}, {2.6f, 2, 2.6f}, 6},
    };
    CameraRotete* door = nullptr;
    CameraRotete* sofa = nullptr;
    for (const V& v : volumes) {
        GameObject* go = flow::TriggerVolume(room, v.name, v.at, v.size);
        CameraRotete* c = setUp(go->AddComponent<CameraRotete>(), v.trg);
        // The buttons need these two instances, picked by number. If the numbers in the table
        // change, these tests must follow, or the Refs stay empty and the buttons quietly do
        // nothing.
        if (v.trg == 3) door = c;
        if (v.trg == 2) sofa = c;
    }
    // The girl hears her own animation events (her call, and whether it still stands).
    CameraRotete* hers = setUp(girl->AddComponent<CameraRotete>(), 0);
    (void)hers;
    Ref<CameraRotete> doorRef(door), sofaRef(sofa), girlRef(hers);
    doorButton->onClick.AddListener([doorRef] {
        if (CameraRotete* c = doorRef.Get()) c->func3();
    });
    callButton->onClick.AddListener([doorRef] {
        if (CameraRotete* c = doorRef.Get()) c->func7();
    });
    // Pairs each button with a CameraRotete method and the instance it runs on: the two sitting
    // actions go to the sofa's volume, the rest to the girl's own.
    struct B {
        const char* name;
        const char* caption;
        void (CameraRotete::*step)();
        Ref<CameraRotete> on;
    } buttons[] = {
        {"Radio Button", "DANCE", &CameraRotete::func4, girlRef},
        {"Sofa Button", "LIE DOWN", &CameraRotete::func5, girlRef},
        {"Sit Button", "SIT TOGETHER", &CameraRotete::func9, sofaRef},
        {"Getup Button", "GET UP", &CameraRotete::func11, sofaRef},
        {"Outside Button", "TO THE DOOR", &CameraRotete::func6, girlRef},
        {"Her Bath Button", "HER BATH", &CameraRotete::func14, girlRef},
    };
    // Buttons 50 high placed 58 apart leave a gap of 8. Six rows run from -60 to -350, and y ends
    // at -408, where the BATH button goes.
    float y = -60;
    for (const B& b : buttons) {
        // Copied out of the row so that the callback holds its own values; the table is a local
        // array and is gone when the button is pressed.
        auto step = b.step;
        Ref<CameraRotete> on = b.on;
        RoundButton(canvas, b.name, b.caption, {1, 1}, {-130, y}, {220, 50}, 0xE29B4A, [on, step] {
            if (CameraRotete* c = on.Get()) (c->*step)();
        });
        y -= 58;
    }
    RoundButton(canvas, "Bath Button", "BATH", {1, 1}, {-130, y}, {220, 50}, 0x5E87C9, [hubRef] {
        if (But* h = hubRef.Get()) h->LoxanalFunc();
    });
    // The bath's way out stays on screen while the HUD is away.
    GameObject* bathCanvas = flow::ScreenCanvas("Bath Canvas", 11);
    // LoxanalFunc is also what the BATH button calls, so the check on state keeps a late press
    // here from calling it when the player is already out.
    ui::Button* out = RoundButton(bathCanvas, "Out Of The Bath", "OUT OF THE BATH", {0.5f, 0}, {0, 80}, {360, 80}, 0x5E87C9, [hubRef] {
        if (But* h = hubRef.Get())
            if (!h->state) h->LoxanalFunc();
    });
    auto* bathing = bathCanvas->AddComponent<WhileBathing>();
    bathing->hub = hub;
    bathing->button = out->gameObject();
    // The front door, back to the city.
    flow::ExitToCity(room, {19.0f, kFloor, -14.85f}, canvas, 180.0f);
    RoundButton(canvas, "Menu Button", "MENU", {1, 1}, {-68, -85}, {118, 56}, 0x8E6FC9, [hubRef] {
        if (But* h = hubRef.Get()) h->MENU();
    });

    // The girl's call rings out while she leans on the wall; getting up shows it again if it stands.
    {
        // The events are added to a copy of the person controller and not to the object
        // PersonController returns.
        auto c = std::make_shared<AnimatorController>(*PersonController());
        const int l = 0;
        // States and functions are tied by name. The state must exist in the person controller, as
        // the result of FindState is passed on unchecked, and "func12" must stay in step with
        // CameraRotete.
        c->AddEvent(l, c->FindState(l, Animator::StringToHash("female_Idle wall 0")), 1.5f, "func12");
        c->AddEvent(l, c->FindState(l, Animator::StringToHash("Getup")), 0.9f, "func13");
        girl->GetComponent<Animator>()->SetController(c);
    }

    // The first visit's opening: the girl waits on the sofa while the screen opens, then the HUD.
    GameObject* title = flow::ScreenCanvas("Opening Canvas", 15);
    flow::TitleBoard(title, "Home, sweet home", "Diana waits in the living room", 0xFF6F91);
    GameObject* skip = nullptr;
    GameObject* opening = GameObject::Create("Opening");
    auto* intro = opening->AddComponent<GameStart>();
    // Taken before the skip button is made, since its callback needs it. The fields are filled in
    // further down, once the objects they point to exist.
    Ref<GameStart> introRef(intro);
    skip = RoundButton(title, "Skip Button", "SKIP", {1, 0}, {-120, 60}, {180, 70}, 0x8E6FC9, [introRef] {
                if (GameStart* g = introRef.Get()) g->func5();
            })->gameObject();
    GameObject* fade = flow::BuildStateFade("Opening Fade", 0x05070D, {{"Mtecucich 0", 0, 1, true, 1.0f}}, 20400);
    GameObject* music = GameObject::Create("Home Music");
    auto* tune = music->AddComponent<AudioSource>();
    tune->clip = Tune("Home Evening", 84.0f, {0, 4, 7, 2}, 8);
    tune->loop = true;
    tune->volume = 0.35f;
    // Kept inactive so that the tune does not start with the scene; GameStart holds it as
    // FoniDzen.
    music->SetActive(false);
    intro->Boy = player;
    intro->Xar = title;
    intro->MyPivot = girl;  // she sits waiting while the screen opens
    intro->MyPivot2 = fade;
    intro->MardCam = camObject;
    intro->Button = canvas;
    intro->FoniDzen = music;
    intro->Skip = skip;
    intro->Girl = girl;
    // Done last, with the HUD complete and already handed to GameStart. The caller therefore
    // receives an inactive canvas.
    canvas->SetActive(false);
    return canvas;
}

// Without an object named "Flat" the frame is created at the top of the scene with the same
// numbers, so it still lands in the same place.
Transform* BuildHomeStoryRoom() {
    GameObject* flat = GameObject::Find("Flat");
    GameObject* frame = GameObject::Create("Story Room", flat ? flat->transform() : nullptr);
    // Turned round: its table-to-television line runs the other way to the flat's.
    frame->transform()->SetLocalPosition({-1.5f, kFloor, 1.7f});
    // The half turn sends a story point (x, z) to (-1.5 - x, 1.7 - z) in the flat. The story's
    // coffee table at (-3, 4.6) thus lands on (1.5, -2.9), exactly where Furniture puts the flat's
    // table. Change the position or the angle and the two come apart.
    frame->transform()->SetLocalEulerAngles({0, 180, 0});
    return frame->transform();
}

}  // namespace content::onfoot
