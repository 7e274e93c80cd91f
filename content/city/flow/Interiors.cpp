/*
 * Builds the interiors a hub can lead to, each from plain shapes placed by coordinates in its
 * room. Most builders follow one path: a RoomLook sets size and colours, Frame makes camera, fade
 * and titled canvas from it, BuildRoom raises the walls, then come furniture, people and
 * LightIndoors, and ExitToCity puts the way out on that same canvas. BuildHome differs, taking its
 * flat and canvas from the on-foot content and adding a wardrobe and a story. RegisterInteriors
 * ties the builders to their scene names.
 */
#include "content/city/flow/Interiors.h"

#include "city/Saver.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/HomeContent.h"
#include "content/city/story/HomeStory.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/loading/GameLoading.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"

namespace content::flow {

using namespace engine;

namespace {

using PT = PrimitiveType;

// The camera looks into the open side of the room from above, as the genre's interiors do.
GameObject* Frame(const std::string& title, const std::string& subtitle, unsigned accent, const RoomLook& look,
                  bool narrow = false) {
    // A narrow room (the train) is seen from further back and lower, along its length.
    if (narrow) {
        // Camera and target scale with the room. For the carriage (height 3.2, depth 5) the camera
        // stands 3.52 high at z = -6.5 and looks at z = 3.5.
        Camera* cam = ViewCamera({0, look.height * 1.1f, -look.depth * 1.3f}, {0, 1.2f, look.depth * 0.7f}, 60.0f);
        cam->clearFlags = CameraClearFlags::SolidColor;  // the dark of the tunnel round the carriage
        cam->backgroundColor = Hex(0x161E29);
    } else
        ViewCamera({0, look.height * 2.1f, -look.depth * 0.55f}, {0, 0.8f, look.depth * 0.55f}, 52.0f);
    // The fade belongs to the frame, so an interior built through here has what the entrances
    // play; its order lies far above the 10 of the canvas below.
    BuildFade();
    GameObject* canvas = ScreenCanvas("Interior Canvas", 10);
    TitleBoard(canvas, title, subtitle, accent);
    return canvas;
}

// `go` has to carry a MeshRenderer, as the results of Box and Part passed in here do. Mat gives
// pieces of the same name and colour one material, so choose a look for a glowing piece that no
// lit piece shares.
void Unlit(GameObject* go) {
    auto* mr = go->GetComponent<MeshRenderer>();
    mr->material()->lit = false;
    mr->shadowCastingMode = ShadowCastingMode::Off;
}

// The wardrobe screen: four rows (slots) of four toggles, one choice per row, each row stored
// by the Saver as the player picks.
void BuildWardrobe(GameObject* canvas) {
    static const char* kNames[4][4] = {{"Cap", "Hat", "Band", "Hood"},
                                       {"Tee", "Polo", "Vest", "Coat"},
                                       {"Jeans", "Shorts", "Slacks", "Kilt"},
                                       {"Shoes", "Boots", "Flips", "Clogs"}};
    ui::Image* card = ui::UIBuilder::CreateImage(canvas, "Wardrobe Panel", Hex(0xFFFFFF, 0.9f));
    card->cornerRadius = 24.0f;
    ui::UIBuilder::Place(card->gameObject(), {0, 0.5f}, {24, -30}, {430, 330});
    GameObject* wardrobe = card->gameObject();
    Label(wardrobe, "Wardrobe Title", "WARDROBE", 30, {0.5f, 1.0f}, {0, -30}, {300, 40}, 0xE29B4A, true);
    auto* saver = wardrobe->AddComponent<Saver>();
    // The toggles' listeners hold this Ref instead of the pointer, so a change that arrives after
    // the Saver is gone is ignored.
    Ref<Saver> ref(saver);
    for (int g = 0; g < 4; ++g) {
        // One choice per slot; the groups sit on their own objects, the toggles on the card.
        auto* group = ui::UIBuilder::CreateObject(wardrobe, "Wardrobe Slot " + std::to_string(g + 1))->AddComponent<ui::ToggleGroup>();
        // Lets a row stand with nothing chosen, which is how the rows start out.
        group->allowSwitchOff = true;
        for (int i = 0; i < 4; ++i) {
            // Slots are numbered row by row. Row 2, column 1 ("Shorts") is n = 9: the toggle is
            // named "shlv10", stored in shlv[9] and placed at x = -52, y = -38.
            const int n = g * 4 + i;
            ui::Toggle* t = ui::UIBuilder::CreateToggle(wardrobe, "shlv" + std::to_string(n + 1), kNames[g][i]);
            ui::UIBuilder::Place(t->gameObject(), {0.5f, 0.5f},
                                 {-155.0f + static_cast<float>(i) * 103.0f, 78.0f - static_cast<float>(g) * 58.0f}, {100, 40});
            if (auto* label = t->GetComponentInChildren<ui::Text>()) label->fontSize = 20;
            // The state is set without notifying, and the listener is added last, so building the
            // card does not trigger a save.
            t->SetIsOnWithoutNotify(false);
            t->SetGroup(group);
            // Neither the new value nor the column is passed on: the row alone picks the Saver's
            // method.
            t->onValueChanged.AddListener([ref, g](bool) {
                Saver* s = ref.Get();
                if (!s) return;
                if (g == 0) s->ActiveToggle();
                else if (g == 1) s->ActiveToggle1();
                else if (g == 2) s->ActiveToggle2();
                else s->ActiveToggle3();
            });
            // The Saver gets its toggles by the same numbering as their names, less one, so a
            // change to the order has to be made in both.
            saver->shlv[static_cast<std::size_t>(n)] = t;
        }
    }
}

void BuildHome() {
    // The flat with the player, the girl and the dog; the wardrobe's screen on its HUD.
    GameObject* canvas = onfoot::BuildHomeFlat();
    BuildWardrobe(canvas);
    BuildFade();
    // Find goes by name, so the flat has to exist by now. C++ leaves open which of the two calls
    // among these arguments runs first, so neither may rely on the other.
    story::BuildHomeStory(onfoot::BuildHomeStoryRoom(), canvas, GameObject::Find("Girl"));
}

void BuildGym() {
    // The values follow RoomLook's fields in order: width, depth, height, then floor, wall and
    // skirting. From them Frame puts the camera 9.45 high at z = -6.6, looking at z = 6.6.
    RoomLook look{18, 12, 4.5f, 0x8E9AAF, 0xEDEFF2, 0x5A6170};
    GameObject* canvas = Frame("Gym", "lift, run, stretch", 0xE2504A, look);
    Transform* room = BuildRoom("Gymn", look);
    // Treadmills along the back wall, a bench press, dumbbells on their rack, mats and a mirror.
    for (int i = 0; i < 3; ++i) {
        const float x = -6.0f + static_cast<float>(i) * 3.0f;
        Box(room, "Treadmill Belt", {x, 0.25f, 9.5f}, {1.1f, 0.3f, 2.4f}, 0x333A45, true);
        Box(room, "Treadmill Post", {x, 0.9f, 10.6f}, {1.0f, 1.2f, 0.15f}, 0x9AA3B2);
        Unlit(Box(room, "Treadmill Screen", {x, 1.55f, 10.5f}, {0.7f, 0.35f, 0.1f}, 0x6FE3FF));
    }
    Box(room, "Bench", {3.5f, 0.5f, 5.5f}, {0.7f, 0.2f, 2.2f}, 0xE2504A, true);
    // Turned by 90 degrees about z, the cylinder lies along x as the bar; the two plates below are
    // turned the same way and sit near its ends, 1.1 either side of x = 3.5.
    for (float z : {4.7f}) Part(room, PT::Cylinder, {3.5f, 1.25f, z}, {0.08f, 1.2f, 0.08f}, 0xC0C0C0, {0, 0, 90});
    for (float x : {2.4f, 4.6f}) Part(room, PT::Cylinder, {x, 1.25f, 4.7f}, {0.6f, 0.08f, 0.6f}, 0x2B2B2B, {0, 0, 90});
    Box(room, "Rack", {7.0f, 0.6f, 7.0f}, {1.0f, 1.2f, 3.5f}, 0x5A6170, true);
    for (int i = 0; i < 5; ++i)
        for (float dx : {-0.25f, 0.25f})
            Part(room, PT::Sphere, {7.0f + dx, 1.3f, 5.6f + static_cast<float>(i) * 0.7f}, Vector3(0.3f), 0x2B2B2B);
    // Mats are 1.8 wide at steps of 2.2, which leaves 0.4 between them. They are 0.06 thick and
    // centred at 0.03, so they rest on the floor.
    for (int i = 0; i < 3; ++i)
        Box(room, "Mat", {-5.0f + static_cast<float>(i) * 2.2f, 0.03f, 4.0f}, {1.8f, 0.06f, 3.2f},
            i % 2 ? 0x4FC3F7 : 0x81C784);
    // The left wall's inner face is at x = -9; the mirror's sits at -8.86, just in front of it.
    Unlit(Box(room, "Mirror", {-8.9f, 2.0f, 6.0f}, {0.08f, 2.6f, 6.0f}, 0xCFE8F5));
    WallSign(room, "GYM", {4.0f, 3.4f, 11.95f}, 3.2f, 0xE2504A);
    // Stands on the second treadmill: its belt is at x = -3, and its top is 0.25 + 0.15 = 0.4, the
    // height given for the feet.
    Person(room, {-3.0f, 0.4f, 9.5f}, 180, 0xFF8A65, 0x2B2B2B);
    Person(room, {3.5f, 0, 6.6f}, 180, 0x26A69A, 0x37474F);
    LightIndoors(0x8A9099, {{-4, 3.8f, 6}, {4, 3.8f, 6}}, 0xFFFFFF);
    // The door covers x from -8 to -6.6 and the first treadmill's belt begins at -6.55, so
    // widening either makes them overlap.
    ExitToCity(room, {-7.3f, 0, 11.9f}, canvas);
}

void BuildPub() {
    RoomLook look{16, 11, 4, 0x7A5235, 0xC9A77C, 0x4E3322};
    GameObject* canvas = Frame("Pub", "a pint by the harbour", 0xC9822E, look);
    Transform* room = BuildRoom("Pub", look);
    // The bar with its taps, the shelf of bottles behind it, stools, round tables and a dartboard.
    Box(room, "Bar", {0, 0.6f, 8.0f}, {9.0f, 1.2f, 1.0f}, 0x5D3A22, true);
    // The top starts at 1.2, exactly where the bar ends, and overhangs it by 0.1 on each side.
    Box(room, "Bar Top", {0, 1.25f, 8.0f}, {9.2f, 0.1f, 1.2f}, 0x3E2616);
    for (int i = 0; i < 4; ++i) Part(room, PT::Cylinder, {-1.5f + static_cast<float>(i), 1.6f, 8.0f}, {0.1f, 0.3f, 0.1f}, 0xD4AF37);
    Box(room, "Shelf", {0, 2.2f, 10.7f}, {9.0f, 0.12f, 0.5f}, 0x5D3A22);
    // Fourteen bottles at steps of 0.62 run from x = -4 to 4.06, inside the shelf's 4.5 either
    // way. The remainder of i by 3 cycles through three colours.
    for (int i = 0; i < 14; ++i)
        Part(room, PT::Cylinder, {-4.0f + static_cast<float>(i) * 0.62f, 2.55f, 10.7f}, {0.18f, 0.3f, 0.18f},
             i % 3 == 0 ? 0x2E7D32 : i % 3 == 1 ? 0x8D6E63 : 0xF9A825);
    for (int i = 0; i < 5; ++i) Part(room, PT::Cylinder, {-3.6f + static_cast<float>(i) * 1.8f, 0.45f, 6.8f}, {0.45f, 0.45f, 0.45f}, 0xA1662F);
    for (float x : {-4.5f, 0.0f, 4.5f}) {
        Part(room, PT::Cylinder, {x, 0.75f, 3.5f}, {1.4f, 0.06f, 1.4f}, 0x8B5A2B);
        Part(room, PT::Cylinder, {x, 0.37f, 3.5f}, {0.15f, 0.37f, 0.15f}, 0x3E2616);
        Part(room, PT::Cylinder, {x + 0.3f, 0.9f, 3.4f}, {0.16f, 0.15f, 0.16f}, 0xF9C74F);
    }
    // Both discs are turned to face along x, out from the left wall. The smaller one is 0.05
    // further into the room; at the same depth it would be hidden in the larger.
    Part(room, PT::Cylinder, {-7.85f, 2.2f, 5.0f}, {1.0f, 0.05f, 1.0f}, 0x2B2B2B, {0, 0, 90});
    Part(room, PT::Cylinder, {-7.8f, 2.2f, 5.0f}, {0.5f, 0.05f, 0.5f}, 0xE2504A, {0, 0, 90});
    WallSign(room, "THE HARBOUR PUB", {0, 3.35f, 10.95f}, 5.0f, 0x2E5E3A, 0xF9C74F);
    // Behind the bar: z = 9.2 lies between the bar top's back edge at 8.6 and the shelf's front at
    // 10.45.
    Person(room, {0.5f, 0, 9.2f}, 180, 0xFFFFFF, 0x2B2B2B);
    Person(room, {-1.8f, 0, 6.8f}, 10, 0x4A90D9, 0x3D4B6B, true);
    Person(room, {4.5f, 0, 2.7f}, 0, 0xE57373, 0x3D4B6B, true);
    LightIndoors(0x6E5A48, {{-3, 3.3f, 7}, {3, 3.3f, 7}, {0, 3.3f, 3}}, 0xFFC77A);
    ExitToCity(room, {6.8f, 0, 10.9f}, canvas);
}

void BuildClub() {
    RoomLook look{18, 12, 5, 0x1F1B2E, 0x2C2540, 0x141020};
    GameObject* canvas = Frame("Club", "dance all night", 0xB04CFF, look);
    Transform* room = BuildRoom("Club2", look);
    // The lit dance floor in a checker of colours, the DJ's booth, speakers and coloured lights.
    const unsigned tiles[] = {0xFF4FA3, 0x4FC3F7, 0xB04CFF, 0xFFD54F};
    // Adding column and row shifts the colours by one per row, so tiles side by side differ and
    // diagonals match: column 5, row 4 gives 9 % 4 = 1, the second colour. Steps of 2.0 and 1.6
    // leave gaps of 0.1 between tiles.
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 5; ++z)
            Unlit(Box(room, "Dance Tile", {-5.0f + static_cast<float>(x) * 2.0f, 0.03f, 2.0f + static_cast<float>(z) * 1.6f},
                      {1.9f, 0.06f, 1.5f}, tiles[(x + z) % 4]));
    Box(room, "DJ Booth", {0, 0.7f, 10.6f}, {4.0f, 1.4f, 1.2f}, 0x3A3350, true);
    for (float x : {-1.0f, 1.0f}) Part(room, PT::Cylinder, {x, 1.45f, 10.5f}, {0.8f, 0.05f, 0.8f}, 0x111111);
    for (float x : {-7.5f, 7.5f}) {
        Box(room, "Speaker", {x, 1.3f, 10.0f}, {1.4f, 2.6f, 1.2f}, 0x111111, true);
        // The speaker's front is at z = 10.0 - 0.6 = 9.4, so discs centred at 9.38 show through
        // it. The turn about x points them at the camera.
        Part(room, PT::Cylinder, {x, 1.8f, 9.38f}, {0.9f, 0.05f, 0.9f}, 0x444444, {90, 0, 0});
        Part(room, PT::Cylinder, {x, 0.8f, 9.38f}, {0.6f, 0.05f, 0.6f}, 0x444444, {90, 0, 0});
    }
    // One light per entry in `tiles`, so the loop's bound has to stay within that array's four
    // colours.
    for (int i = 0; i < 4; ++i) Unlit(Part(room, PT::Sphere, {-6.0f + static_cast<float>(i) * 4.0f, 4.6f, 6.0f}, Vector3(0.5f), tiles[i]));
    Unlit(Part(room, PT::Sphere, {0, 4.6f, 3.5f}, Vector3(0.7f), 0xE0E0E0));  // the mirror ball
    WallSign(room, "CLUB", {0, 3.6f, 11.95f}, 4.0f, 0xB04CFF);
    // Stands in the space between the booth's back at z = 11.2 and the wall at 12.
    Person(room, {0, 0, 11.3f}, 180, 0xFFD54F, 0x2B2B2B);
    Person(room, {-3, 0, 4.5f}, 30, 0xFF4FA3);
    Person(room, {2, 0, 5.5f}, 200, 0x4FC3F7);
    Person(room, {-0.5f, 0, 3.0f}, 160, 0xFFFFFF);
    LightIndoors(0x3A3050, {{-5, 4, 5}, {5, 4, 5}, {0, 4, 9}}, 0xD28CFF);
    ExitToCity(room, {-5.0f, 0, 11.9f}, canvas);
}

void BuildCarriage() {
    RoomLook look{16, 5, 3.2f, 0x6D7A86, 0xF2F4F5, 0x5E87C9};
    // The last argument picks Frame's narrow view, which also fills the background with a solid
    // dark colour.
    GameObject* canvas = Frame("Metro Train", "next stop: the city", 0x5E87C9, look, true);
    Transform* room = BuildRoom("Init", look);
    // Seats along both sides, poles, grab rails, windows with the dark tunnel, the route line.
    for (int i = 0; i < 4; ++i) {
        // Seats are 3 long at steps of 4, leaving gaps of 1; the pole at x + 2 stands in the
        // middle of the gap.
        const float x = -6.0f + static_cast<float>(i) * 4.0f;
        Box(room, "Seat", {x, 0.45f, 4.3f}, {3.0f, 0.2f, 0.8f}, 0x5E87C9, true);
        Box(room, "Seat Back", {x, 0.9f, 4.7f}, {3.0f, 0.8f, 0.15f}, 0x4A72B0);
        Unlit(Box(room, "Tunnel Window", {x, 2.0f, 4.98f}, {2.6f, 0.9f, 0.05f}, 0x1E2A38));
        Part(room, PT::Cylinder, {x + 2.0f, 1.6f, 2.5f}, {0.08f, 1.6f, 0.08f}, 0xC0C0C0);
    }
    Part(room, PT::Cylinder, {0, 2.7f, 3.4f}, {0.06f, 8.0f, 0.06f}, 0xC0C0C0, {0, 0, 90});
    Unlit(Box(room, "Route Line", {0, 2.75f, 4.99f}, {10, 0.12f, 0.04f}, 0xE2504A));
    // The stops sit at z = 4.95, a little in front of the line at 4.99, so they show over it. They
    // run from x = -4 to 4 on a line that reaches 5 either way.
    for (int i = 0; i < 5; ++i) Unlit(Part(room, PT::Sphere, {-4.0f + static_cast<float>(i) * 2.0f, 2.75f, 4.95f}, Vector3(0.22f), 0xFFFFFF));
    Person(room, {-6, 0, 4.0f}, 180, 0xFF8A65, 0x3D4B6B, true);
    Person(room, {2, 0, 4.0f}, 180, 0x26A69A, 0x3D4B6B, true);
    Person(room, {4.2f, 0, 2.4f}, 250, 0xFFD54F);
    LightIndoors(0x9AA4AE, {{-4, 3, 2.5f}, {4, 3, 2.5f}}, 0xFFFFFF);
    // The door stands on the left wall, so it is turned by -90 degrees to bring its front, and the
    // trigger with it, round to the inside.
    ExitToCity(room, {-7.9f, 0, 2.5f}, canvas, -90.0f);
}

// Registered as "HomeScene", a different scene from the "Home" made by BuildHome; this one is a
// fixed set without wardrobe or story.
void BuildHomeScene() {
    RoomLook look{14, 10, 3.8f, 0x6B5A4E, 0xB9A6C9, 0x4E3F5E};
    GameObject* canvas = Frame("Evening At Home", "Diana is on her way", 0x8E6FC9, look);
    Transform* room = BuildRoom("HomeScene", look);
    // The evening flat: a dinner table laid for two, candles, a window on the night, a phone.
    Box(room, "Dining Table", {0, 0.75f, 5.0f}, {3.0f, 0.1f, 1.6f}, 0x8D6E63, true);
    for (float x : {-1.3f, 1.3f})
        for (float z : {4.4f, 5.6f}) Part(room, PT::Cylinder, {x, 0.37f, z}, {0.1f, 0.37f, 0.1f}, 0x5D4037);
    // One pass lays a place and a candle: the plate at x = 0.7 brings a candle at 0.7 * 0.3 =
    // 0.21, with its flame just above it.
    for (float x : {-0.7f, 0.7f}) {
        Part(room, PT::Cylinder, {x, 0.82f, 5.0f}, {0.5f, 0.02f, 0.5f}, 0xFFFFFF);
        Part(room, PT::Cylinder, {x * 0.3f, 0.95f, 5.0f}, {0.07f, 0.15f, 0.07f}, 0xFFF8E1);
        Unlit(Part(room, PT::Sphere, {x * 0.3f, 1.15f, 5.0f}, Vector3(0.08f), 0xFFB300));
    }
    for (float z : {3.6f, 6.4f}) Box(room, "Chair", {0, 0.45f, z}, {0.8f, 0.9f, 0.8f}, 0xA1887F, true);
    Unlit(Box(room, "Night Window", {-3.5f, 2.0f, 9.9f}, {4.0f, 1.8f, 0.1f}, 0x1A2550));
    // In front of the window's face at z = 9.85 and within its width, which runs from x = -5.5 to
    // -1.5.
    Unlit(Part(room, PT::Sphere, {-2.4f, 2.5f, 9.8f}, Vector3(0.35f), 0xFFF8DC));
    Box(room, "Sofa", {4.0f, 0.45f, 8.3f}, {3.5f, 0.9f, 1.2f}, 0x7E57C2, true);
    Unlit(Box(room, "Phone", {4.0f, 0.95f, 8.0f}, {0.3f, 0.04f, 0.55f}, 0x80DEEA));
    WallSign(room, "HOME", {3.5f, 2.9f, 9.95f}, 2.6f, 0x8E6FC9);
    Person(room, {2.5f, 0, 6.0f}, 200, 0x4A90D9);
    LightIndoors(0x5A4E6E, {{0, 3, 5}, {4, 3, 8}}, 0xFFB74D);
    // The door fits between the left wall at x = -7 and the window's edge at -5.5, taking -6.9 to
    // -5.5.
    ExitToCity(room, {-6.2f, 0, 9.9f}, canvas);
}

void BuildParfumeShop() {
    RoomLook look{14, 9, 4, 0xF3E5F5, 0xFFF7FB, 0xD8A7C8};
    GameObject* canvas = Frame("Parfume Shop", "scents of the seaside", 0xE86FA8, look);
    Transform* room = BuildRoom("Parfume Shop", look);
    // Shelves of bottles in many shapes and colours, the glass counter with its till, a mirror.
    const unsigned bottle[] = {0xF48FB1, 0xCE93D8, 0x80DEEA, 0xFFE082, 0xA5D6A7, 0xFFAB91};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.9f + static_cast<float>(shelf) * 0.8f;
        Box(room, "Shelf", {0, y, 8.6f}, {11.0f, 0.08f, 0.6f}, 0xFFFFFF);
        for (int i = 0; i < 12; ++i) {
            const float x = -5.0f + static_cast<float>(i) * 0.9f;
            // Each shelf starts one colour further on. Six is even, so odd and even sums stay odd
            // and even after the remainder: a colour keeps its shape on all three shelves, the
            // first, third and fifth as spheres, the others as cylinders.
            const unsigned c = bottle[(i + shelf) % 6];
            if ((i + shelf) % 2)
                Part(room, PT::Cylinder, {x, y + 0.22f, 8.6f}, {0.22f, 0.18f, 0.22f}, c);
            else
                Part(room, PT::Sphere, {x, y + 0.2f, 8.6f}, Vector3(0.34f), c);
            // One cap height serves both shapes, since their tops end close together, at about 0.4
            // above the shelf's centre.
            Part(room, PT::Cylinder, {x, y + 0.47f, 8.6f}, {0.07f, 0.08f, 0.07f}, 0xD4AF37);
        }
    }
    Box(room, "Counter", {2.5f, 0.55f, 4.5f}, {4.0f, 1.1f, 1.0f}, 0xE1BEE7, true);
    Unlit(Box(room, "Counter Glass", {2.5f, 1.15f, 4.5f}, {4.0f, 0.08f, 1.0f}, 0xE3F2FD));
    Box(room, "Till", {3.8f, 1.35f, 4.6f}, {0.6f, 0.35f, 0.5f}, 0x616161);
    Part(room, PT::Sphere, {1.6f, 1.35f, 4.4f}, Vector3(0.35f), 0xF48FB1);
    Unlit(Box(room, "Mirror", {-6.9f, 2.0f, 4.0f}, {0.08f, 2.4f, 2.0f}, 0xE1F5FE));
    WallSign(room, "PARFUME", {-3.0f, 3.4f, 8.95f}, 3.2f, 0xE86FA8);
    Person(room, {2.5f, 0, 5.4f}, 180, 0xFFFFFF, 0xAD1457);
    Person(room, {-2.0f, 0, 6.8f}, 160, 0x80CBC4);
    LightIndoors(0xA898A8, {{-3, 3.4f, 5}, {3, 3.4f, 5}}, 0xFFF0F5);
    // The back wall is taken up by shelves, so the way out is on the right wall at x = 7, turned
    // by 90 degrees to face into the shop.
    ExitToCity(room, {6.9f, 0, 6.5f}, canvas, 90.0f);
}

}  // namespace

// These names are what hubs and the loading screen ask for, so renaming one means changing it
// there too. The builders run when their scene is built, not here.
void RegisterInteriors() {
    SceneRegistry::Register("Home", [](Scene&) { BuildHome(); });
    SceneRegistry::Register("Gymn", [](Scene&) { BuildGym(); });
    SceneRegistry::Register("Pub", [](Scene&) { BuildPub(); });
    SceneRegistry::Register("Club2", [](Scene&) { BuildClub(); });
    SceneRegistry::Register("Init", [](Scene&) { BuildCarriage(); });
    SceneRegistry::Register("HomeScene", [](Scene&) { BuildHomeScene(); });
    SceneRegistry::Register("Parfume Shop", [](Scene&) { BuildParfumeShop(); });
}

}  // namespace content::flow
