/*
 * Drives canvases, controls and the pointer end to end and compares the results with figures
 * worked out by hand. Tests build elements with the fixture's helpers, feed presses and moves in
 * screen space, and let one frame per input turn them into events, values and draw commands.
 * Layout and pointer positions count up from the bottom left, while draw commands count down from
 * the top left. Screen size and the camera hook are static state that the fixture resets around a
 * test, so a test may change them. Recorder turns events into text, so their order can be compared
 * as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UISystem.h"
#include "tests/platform/ui/UIFixture.h"

namespace uitest {
namespace {

// Writes down every pointer event it hears, with the position it carried.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Borrowed from the test, not owned. It must be set before the first event, because Note()
    // writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    // Grows in step with the log of a single recorder, so index i is where entry i happened.
    // Clearing the log alone breaks that pairing.
    std::vector<Vector2> positions;
    void Note(const char* what, PointerEventData& e) {
        log->push_back(Name() + ":" + what);
        positions.push_back(e.position);
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

using UITest = UIFixture;

TEST_F(UITest, RectsFollowAnchorsPivotAndSizeInsideTheirParent) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // screen space
    };
    // The size is the parent's span between the anchors plus the given size, and the pivot sits at
    // the anchor point plus the position. Top right: anchor at 300, 300, pivot at 295, 295, and
    // the 20 x 10 box lies left of and below it, giving 275, 285. With anchors 0 to 1 the span is
    // the parent's 200, so -20 leaves 180.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 120, 100, 50}},  // bottom left of the parent
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}, {180, 180, 40, 40}},  // centred
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {275, 285, 20, 10}},                  // top right, inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 180, 180}},  // stretched with a margin
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 210, 200, 30}},  // stretched across
    };
    GameObject* parent = Element("Parent", {100, 100}, {200, 200});
    for (const auto& c : cases) {
        GameObject* go = GameObject::Create("Child", parent->transform());
        auto* rt = RectOf(go);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        Rect r;
        ASSERT_TRUE(rt->ScreenRect(r));
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
    // A local scale scales about the pivot.
    GameObject* scaled = Element("Scaled", {0, 0}, {100, 100}, parent);
    // Element() put the pivot at the bottom left; moving it to the middle centres the element on
    // the parent's corner at 100. Halved to 50 wide it runs from 75 to 125, while scaling about
    // its left edge would start at 50.
    RectOf(scaled)->pivot = {0.5f, 0.5f};
    scaled->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Rect r;
    ASSERT_TRUE(RectOf(scaled)->ScreenRect(r));
    EXPECT_FLOAT_EQ(r.x, 75.0f);
    EXPECT_FLOAT_EQ(r.width, 50.0f);
    // Outside any canvas there is no screen rect.
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_FALSE(RectOf(loose)->ScreenRect(r));
}

TEST_F(UITest, ScalerAndScreenToLocalPointAgree) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    scaler->matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    Screen::width = 1600;  // width says 4, height says 2: halfway in log space is sqrt(8)
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(8.0f), 1e-4f);
    Screen::width = 800;
    EXPECT_EQ(canvas->Size(), Vector2(400, 300));

    GameObject* go = Element("Box", {50, 50}, {100, 40});
    auto* rt = RectOf(go);
    // In canvas units the box now covers 0 to 100 across and 30 to 70 up; doubled, that is 0, 60
    // to 200, 140 in pixels.
    rt->pivot = {0.5f, 0.5f};
    Rect r;
    ASSERT_TRUE(rt->ScreenRect(r));
    EXPECT_EQ(r.min(), Vector2(0, 60));  // the pivot sits at (50, 50) canvas units
    EXPECT_EQ(r.size(), Vector2(200, 80));
    Vector2 local;
    // Pixel 200, 100 is 100, 50 in canvas units, and taking off the pivot at 50, 50 leaves 50, 0.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {200, 100}, nullptr, local));
    EXPECT_EQ(local, Vector2(50, 0));  // the pivot is the local origin, in canvas units
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {199, 139}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {201, 100}));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, rt), Vector2(100, 100));
}

TEST_F(UITest, TransformsFollowTheLayoutAndMovingThemMovesTheElement) {
    canvasObject->AddComponent<CanvasScaler>()->scaleFactor = 2;
    GameObject* go = GameObject::Create("Badge", canvasObject->transform());
    auto* rt = RectOf(go);
    // The anchors stay at their central default, so at factor 2 the pivot lands at 400 + 2 * 10 =
    // 420 and 300 + 2 * 20 = 340.
    rt->anchoredPosition = {10, 20};
    rt->sizeDelta = {30, 30};
    Frame();
    // A screen element's world position is its pivot in screen pixels.
    EXPECT_EQ(go->transform()->Position(), Vector3(420, 340, 0));
    EXPECT_EQ(go->transform()->LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, go->transform()->Position()),
              Vector2(420, 340));
    // A tween moving the Transform in screen pixels moves the element.
    go->transform()->SetPosition({100, 100, 0});
    Frame();
    // From the centre at 400, 300 the move is -300, -200 pixels, or -150, -100 units at factor 2.
    EXPECT_EQ(rt->anchoredPosition, Vector2(-150, -100));
    Rect r;
    ASSERT_TRUE(rt->ScreenRect(r));
    EXPECT_EQ(r.center(), Vector2(100, 100));
    // Anchored position and Transform moves add up.
    rt->anchoredPosition += Vector2(5, 0);
    go->transform()->SetLocalPosition(go->transform()->LocalPosition() + Vector3(0, 5, 0));
    ASSERT_TRUE(rt->ScreenRect(r));
    EXPECT_EQ(r.center(), Vector2(110, 110));
    // Placed by its Transform before any layout: the anchored position is taken from it.
    GameObject* placed = GameObject::Create("Placed", canvasObject->transform());
    placed->transform()->SetLocalPosition({-40, 0, 0});
    EXPECT_EQ(RectOf(placed)->rect().width, 100.0f);
    EXPECT_EQ(RectOf(placed)->anchoredPosition, Vector2(-40, 0));
}

TEST_F(UITest, PointerEventsComeInOrderDownDragUpClickWithScreenPositions) {
    std::vector<std::string> log;
    Panel("Pad", {100, 100}, {200, 200})->gameObject()->AddComponent<Recorder>()->log = &log;
    auto* rec = GameObject::Find("Pad")->GetComponent<Recorder>();
    Press({150, 150});
    MoveTo({155, 150});  // within the drag threshold: no drag yet
    MoveTo({180, 160});
    MoveTo({200, 170});
    Release({200, 170});
    // The click still comes after a drag because press and release hit the same element, and end
    // comes last, after up and click.
    const std::vector<std::string> expected = {"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag",
                                               "Pad:up",   "Pad:click", "Pad:end"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(rec->positions.size(), expected.size());
    EXPECT_EQ(rec->positions[0], Vector2(150, 150));
    EXPECT_EQ(rec->positions[2], Vector2(180, 160));
    EXPECT_EQ(rec->positions[4], Vector2(200, 170));

    // Released outside: up, but no click.
    log.clear();
    Press({150, 150});
    // The pointer jumps there with no move in between, so no begin or drag is expected. The up
    // still goes to Pad, where the press began.
    Release({600, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up"}));
    // Pressed outside: nothing at all.
    log.clear();
    Click({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(UITest, HitTestingTakesTheFrontMostElementAndCanvasGroupsCanLetPointersThrough) {
    std::vector<std::string> log;
    auto recorder = [&](GameObject* go) { go->AddComponent<Recorder>()->log = &log; };
    Image* back = Panel("Back", {100, 100}, {300, 300});
    Image* front = Panel("Front", {150, 150}, {100, 100});  // a later sibling draws over
    recorder(back->gameObject());
    recorder(front->gameObject());
    // A label inside the front panel that has no handler passes its events up to the panel.
    GameObject* label = Element("Label", {10, 10}, {50, 20}, front->gameObject());
    // The label covers 160 to 210 across and 160 to 180 up, so clicks at 200, 200 miss it and the
    // one at 165, 165 hits it.
    label->AddComponent<Text>()->text = "Hi";

    struct Case {
        const char* what;
        std::function<void()> arrange;
        Vector2 at;
        std::string expected;
    };
    GameObject* overlay = nullptr;
    // The cases run in order on one scene, and arrange() changes what the earlier ones left
    // behind. Reordering them, or adding one in the middle, alters the state that the later ones
    // start from.
    const std::vector<Case> cases = {
        {"front wins", [] {}, {200, 200}, "Front:click"},
        {"only the back is here", [] {}, {120, 120}, "Back:click"},
        {"label bubbles to its panel", [] {}, {165, 165}, "Front:click"},
        {"group without raycasts lets it through",
         [&] { front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {200, 200},
         "Back:click"},
        {"target off",
         [&] {
             // Undoes the previous case, so that raycastTarget is the sole reason the click goes
             // through. The label's flag stays off for the remaining cases.
             front->GetComponent<CanvasGroup>()->blocksRaycasts = true;
             front->raycastTarget = false;
             label->GetComponent<Text>()->raycastTarget = false;
         },
         {200, 200},
         "Back:click"},
        {"inactive element is not hit",
         [&] {
             front->raycastTarget = true;
             front->gameObject()->SetActive(false);
         },
         {200, 200},
         "Back:click"},
        {"a canvas of higher order is in front",
         [&] {
             front->gameObject()->SetActive(true);
             overlay = GameObject::Create("Overlay");
             overlay->AddComponent<Canvas>()->sortingOrder = 5;
             GameObject* cover = GameObject::Create("Cover", overlay->transform());
             // The anchors are central by default, so this size covers the whole 800 x 600 screen,
             // and the order of the canvases alone decides who is hit.
             RectOf(cover)->sizeDelta = {800, 600};
             cover->AddComponent<Image>();
             recorder(cover);
         },
         {200, 200},
         "Cover:click"},
        {"a lower order is behind",
         [&] { overlay->GetComponent<Canvas>()->sortingOrder = -5; },
         {200, 200},
         "Front:click"},
    };
    for (const auto& c : cases) {
        c.arrange();
        log.clear();
        Click(c.at);
        std::string clicks;
        for (const auto& l : log) {
            if (l.ends_with(":click")) {
                // Joined without a separator: if two elements were clicked, the text would read
                // "Front:clickBack:click" and match no case.
                clicks += l;
            }
        }
        EXPECT_EQ(clicks, c.expected) << c.what;
    }
}

TEST_F(UITest, ButtonsClickOnlyWhileInteractable) {
    Image* img = Panel("Play", {100, 100}, {100, 50});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({150, 125});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic, img);

    Press({150, 125});
    EXPECT_EQ(img->tint, button->colors.pressedColor);
    EXPECT_EQ(clicks, 1);  // a click comes with the release
    Release({150, 125});
    EXPECT_EQ(img->tint, button->colors.normalColor);
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    Click({150, 125});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(img->tint, button->colors.disabledColor);
    button->interactable = true;
    // The group sits on the canvas object, an ancestor, while the button's own flag stays true:
    // either one being off blocks the click.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({150, 125});
    EXPECT_EQ(clicks, 2);
    group->interactable = true;
    Click({150, 125});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UITest, SlidersFollowThePointerAndTogglesSwitchWithinTheirGroup) {
    GameObject* sliderGo = Element("Volume", {100, 100}, {200, 20});
    sliderGo->AddComponent<Image>();
    GameObject* fill = Element("Fill", {0, 0}, {0, 0}, sliderGo);
    RectOf(fill)->Stretch();
    fill->AddComponent<Image>();
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->fillRect = RectOf(fill);
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // The bar runs from 100 to 300, so 150 is 50 / 200 = 0.25 of a range of 10. A press alone sets
    // the value, before any motion.
    Press({150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo({152, 110});  // sliders drag from the first motion, without a threshold
    EXPECT_FLOAT_EQ(slider->value(), 2.6f);
    MoveTo({500, 110});  // beyond the end: clamped
    Release({500, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // One change for the press and one for each move; the release at the same clamped place
    // reports nothing more.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(changes[0], 2.5f);
    EXPECT_FLOAT_EQ(changes[1], 2.6f);
    EXPECT_FLOAT_EQ(changes[2], 10.0f);
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax.x, 1.0f);
    slider->wholeNumbers = true;
    // 3.4 rounds to 3, and the fill's right anchor follows the rounded value: 3 / 10 = 0.3.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax.x, 0.3f);

    auto* groupGo = GameObject::Create("Group");
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        Image* box = Panel("T" + std::to_string(i), {400.0f + 50.0f * i, 400}, {40, 40});
        GameObject* check = Element("Check", {5, 5}, {30, 30}, box->gameObject());
        toggles[i] = box->gameObject()->AddComponent<Toggle>();
        toggles[i]->graphic = check->AddComponent<Image>();
        // The first is on before it joins the group, and is set quietly, so the group starts with
        // exactly one toggle on.
        toggles[i]->SetIsOnWithoutNotify(i == 0);
        toggles[i]->SetGroup(group);
    }
    Frame();
    // The boxes are 40 wide at 400, 450 and 500, so 470 is the middle of the second. Switching it
    // on turns the first off through the group.
    Click({470, 420});  // the second
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->graphic->Enabled());
    EXPECT_TRUE(toggles[1]->graphic->Enabled());
    Click({470, 420});  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    Click({470, 420});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UITest, DrawDataIsBackToFrontInWindowPixelsWithGroupAlphaAndFills) {
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    // Set on the canvas, so it reaches the children: the opaque background comes out with alpha 1
    // * 0.5, while its blue stays 0.6.
    group->alpha = 0.5f;
    Image* bg = Panel("Background", {0, 0}, {800, 600});
    bg->color = {0.2f, 0.4f, 0.6f, 1};
    Image* ring = Panel("Ring", {100, 400}, {64, 64});
    ring->sprite = SpriteBank::Get("ring");
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillAmount = 0.25f;
    ring->fillOrigin = Image::Top;
    ring->fillClockwise = false;
    ring->transform()->SetLocalEulerAngles({0, 0, 30});  // turned counter-clockwise
    Text* label = Element("Label", {10, 10}, {200, 30})->AddComponent<Text>();
    label->text = "1.5K";
    label->fontSize = 20;
    label->bold = true;
    label->alignment = UITextAlign::MiddleCenter;
    Panel("Hidden", {0, 0}, {10, 10})->color.a = 0;  // invisible: nothing to draw
    Frame();
    const auto& cmds = UISystem::Get().DrawData().commands;
    // Four elements were built, and the fully transparent one adds no command. The rest keep their
    // sibling order, which the indexes below rely on.
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, UIDrawCommand::Kind::Rect);
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(cmds[0].color.b, 0.6f);
    EXPECT_EQ(cmds[1].kind, UIDrawCommand::Kind::Image);
    EXPECT_EQ(cmds[1].image, SpriteBank::Get("ring"));
    EXPECT_FLOAT_EQ(cmds[1].rect.x, 100.0f);
    // The ring's top edge is at 400 + 64 = 464 from the bottom, so 136 from the top. The rect
    // leaves out the turn, which travels separately as rotation.
    EXPECT_FLOAT_EQ(cmds[1].rect.y, 600.0f - 464.0f);  // origin top left
    EXPECT_EQ(cmds[1].fill, UIFillMethod::Radial360);
    EXPECT_FLOAT_EQ(cmds[1].fillAmount, 0.25f);
    EXPECT_EQ(cmds[1].fillOrigin, 2);
    EXPECT_FALSE(cmds[1].fillClockwise);
    EXPECT_NEAR(cmds[1].rotation, 30.0f, 1e-3f);
    EXPECT_EQ(cmds[0].rotation, 0.0f);
    EXPECT_EQ(cmds[2].kind, UIDrawCommand::Kind::Text);
    EXPECT_EQ(cmds[2].text, "1.5K");
    EXPECT_TRUE(cmds[2].bold);
    EXPECT_FLOAT_EQ(cmds[2].fontSize, 20.0f);
    EXPECT_FLOAT_EQ(cmds[2].rect.y, 560.0f);

    // A scaled canvas scales the text with it.
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    Frame();
    EXPECT_FLOAT_EQ(UISystem::Get().DrawData().commands[2].fontSize, 40.0f);
}

TEST_F(UITest, WorldCanvasesProjectThroughTheCameraHookAndDrawUnderScreenCanvases) {
    GameObject* worldGo = GameObject::Create("Area");
    auto* worldCanvas = worldGo->AddComponent<Canvas>();
    worldCanvas->renderMode = RenderMode::WorldSpace;
    // The size is in world units here: 2 x 2 centred on x = 10 covers 9 to 11. The camera below
    // puts that right of the 800-pixel screen, yet a command is still expected.
    RectOf(worldGo)->sizeDelta = {2, 2};
    worldGo->transform()->SetPosition({10, 0, 0});
    GameObject* icon = GameObject::Create("Icon", worldGo->transform());
    RectOf(icon)->Stretch();
    icon->AddComponent<Image>()->color = {1, 0, 0, 1};
    Panel("Hud", {0, 0}, {50, 50});
    Frame();
    ASSERT_EQ(UISystem::Get().DrawData().commands.size(),
              1u);  // no camera yet: the world canvas is not drawn

    // A stand-in camera: 100 pixels per metre, world origin at the screen's centre.
    Canvas::SetCameraProjection(
        [](const Vector3& w, Vector2& s) {
            // The two hooks must undo each other, or drawing and pointer lookups would disagree:
            // world x 10.5 gives pixel 1450, and pixel 1450 gives 10.5 back.
            s = Vector2(400 + 100 * w.x, 300 + 100 * w.y);
            return true;
        },
        [](Vector2 s, Vector3& origin, Vector3& dir) {
            origin = {(s.x - 400) / 100, (s.y - 300) / 100, -10};
            dir = {0, 0, 1};
            return true;
        });
    Frame();
    const auto& cmds = UISystem::Get().DrawData().commands;
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].color, Color(1, 0, 0, 1));  // the world canvas first, under the HUD
    EXPECT_FLOAT_EQ(cmds[0].rect.x, 1300.0f);
    EXPECT_FLOAT_EQ(cmds[0].rect.w, 200.0f);
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(icon), {1450, 350}, nullptr, local));
    // Pixel 1450, 350 is world 10.5, 0.5; the icon's pivot is at 10, 0, which leaves 0.5, 0.5.
    EXPECT_NEAR(local.x, 0.5f, 1e-5f);
    EXPECT_NEAR(local.y, 0.5f, 1e-5f);
}

TEST_F(UITest, BuiltControlsWorkWhenClickedAndDraggedWhereTheyShow) {
    Canvas* hud = UIBuilder::CreateCanvas("Hud", 1);
    // Changed after the canvas is made. The mouse feed reads the height on each call, so the
    // clicks below are flipped against 720, not 600.
    Screen::width = 1280;
    Screen::height = 720;
    Button* button = UIBuilder::CreateButton(hud->gameObject(), "Buy", "Buy");
    UIBuilder::Place(button->gameObject(), {0.5f, 0.5f}, {0, 200}, {200, 64});
    Slider* slider = UIBuilder::CreateSlider(hud->gameObject(), "Focus");
    Toggle* toggle = UIBuilder::CreateToggle(hud->gameObject(), "Sound", "Sound");
    UIBuilder::Place(toggle->gameObject(), {0.5f, 0.5f}, {0, -200}, {220, 40});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    // Aims by the rect in screen pixels, so the test holds whatever scale the built canvas has. It
    // uses EXPECT_TRUE because a fatal assertion needs a function that returns void.
    auto centre = [](Component* c) {
        Rect r;
        EXPECT_TRUE(RectOf(c->gameObject())->ScreenRect(r));
        return r.center();
    };
    Click(centre(button));
    EXPECT_EQ(clicks, 1);
    Click(centre(toggle));  // on the label: still the toggle
    // A built toggle starts on, so one click turns it off and hides its graphic.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic->Enabled());
    Rect bar;
    ASSERT_TRUE(RectOf(slider->gameObject())->ScreenRect(bar));
    // Pressed away from the goal, so that the drag, not the press, has to bring the value to 0.75.
    Press({bar.x + bar.width * 0.1f, bar.center().y});
    MoveTo({bar.x + bar.width * 0.75f, bar.center().y});
    Release({bar.x + bar.width * 0.75f, bar.center().y});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // The label is drawn over its button, inside it.
    const auto& cmds = UISystem::Get().DrawData().commands;
    auto label =
        std::find_if(cmds.begin(), cmds.end(), [](const UIDrawCommand& c) { return c.text == "Buy"; });
    ASSERT_NE(label, cmds.end());
    const Rect b = [&] {
        Rect r;
        RectOf(button->gameObject())->ScreenRect(r);
        return r;
    }();
    EXPECT_FLOAT_EQ(label->rect.x, b.x);
    EXPECT_FLOAT_EQ(label->rect.w, b.width);
    EXPECT_GT(label->fontSize, 20.0f);
}

}  // namespace
}  // namespace uitest
