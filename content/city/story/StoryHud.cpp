/*
 * Builds the story's screen piece by piece in code and returns plain pointers to the pieces in a
 * StoryHud. The buttons get empty handlers here, so they do nothing until the scene wires them.
 * The animators serve as named, timed states: PanelSlide turns the phone's current state and its
 * progress into a position. SetCaller rewrites the name, colour and letter on the phone
 * afterwards, and Ringing rocks the phone icon on the call cards.
 */
#include "content/city/story/StoryHud.h"

#include <cmath>
#include <memory>

#include "city/story/TextScript.h"
#include "city/story/Timeing.h"
#include "content/city/flow/FlowKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::story {

using namespace engine;
using flow::Hex;
using flow::Label;
using flow::RoundButton;

namespace {

// The first name becomes the default state, so the order of the list matters and it must hold at
// least one name. The states do not loop, and they all get the same length.
std::shared_ptr<AnimatorController> States(std::initializer_list<const char*> names, float length) {
    auto c = std::make_shared<AnimatorController>();
    const int layer = c->AddLayer("Base");
    for (const char* n : names) c->AddState(layer, n, length, false);
    c->SetDefaultState(layer, *names.begin());
    return c;
}

ui::Image* Card(GameObject* parent, const std::string& name, unsigned rgb, Vector2 anchor, Vector2 at, Vector2 size,
                float alpha = 0.96f) {
    ui::Image* card = ui::UIBuilder::CreateImage(parent, name, Hex(rgb, alpha));
    // The shorter side sets the rounding: a 560 by 112 card gets 112 * 0.22 = 24.64.
    card->cornerRadius = std::min(size.x, size.y) * 0.22f;
    ui::UIBuilder::Place(card->gameObject(), anchor, at, size);
    return card;
}

// A round picture with a letter on it.
ui::Image* Avatar(GameObject* parent, const std::string& name, char letter, unsigned rgb, Vector2 at, float size) {
    ui::Image* ring = ui::UIBuilder::CreateImage(parent, name, Hex(rgb), ui::SpriteBank::Get("circle"));
    ring->raycastTarget = false;
    ui::UIBuilder::Place(ring->gameObject(), {0, 0.5f}, at, {size, size});
    // The font size is half the picture's: a size of 76 gives 38.
    Label(ring->gameObject(), "Letter", std::string(1, letter), static_cast<int>(size * 0.5f), {0.5f, 0.5f}, {0, 1},
          {size, size}, 0xFFFFFF, true)
        ->alignment = UITextAlign::MiddleCenter;
    return ring;
}

// An incoming call: the caller, a ringing phone and the green answer button.
GameObject* IncomingCall(GameObject* canvas, const char* name, const char* who, const char* line, char letter,
                         unsigned rgb, float y, const char* answerName, ui::Button*& answer) {
    ui::Image* card = Card(canvas, name, 0x1F2A44, {0.5f, 1.0f}, {0, y}, {560, 112});
    GameObject* go = card->gameObject();
    Avatar(go, "Caller", letter, rgb, {64, 0}, 76);
    Label(go, "Who", who, 30, {0, 0.5f}, {160, 16}, {200, 40}, 0xFFFFFF, true)->alignment = UITextAlign::MiddleLeft;
    Label(go, "Line", line, 20, {0, 0.5f}, {160, -20}, {200, 30}, 0xB8C4D9)->alignment = UITextAlign::MiddleLeft;
    ui::Image* bell = ui::UIBuilder::CreateImage(go, "Ringing Phone", Hex(0x3DDC84), ui::SpriteBank::Get("circle"));
    bell->raycastTarget = false;
    ui::UIBuilder::Place(bell->gameObject(), {1, 0.5f}, {-186, 0}, {34, 34});
    bell->gameObject()->AddComponent<Ringing>();
    // The button goes back through the reference parameter, since the return value is already the
    // card.
    answer = RoundButton(go, answerName, "ANSWER", {1, 0.5f}, {-22, 0}, {150, 64}, 0x2EB872, {});
    go->SetActive(false);
    return go;
}

}  // namespace

StoryHud BuildStoryHud(int sortingOrder) {
    StoryHud h;
    h.canvas = flow::ScreenCanvas("Story Canvas", sortingOrder);

    // The phone, on the left (the right holds the shops' ways in): a dark body, its bright screen, the caller's picture and name, the message.
    ui::Image* body = Card(h.canvas, "Text Panel", 0x1F2A44, {0.0f, 0.5f}, {-440, 20}, {420, 250}, 1.0f);
    // The card's starting place (-440, 20) is the same as PanelSlide's hidden, so the phone does
    // not jump when the slide first places it; change the two together.
    h.panel = body->gameObject();
    body->raycastTarget = false;
    // "Hidden" comes first and is the default, so the phone starts put away. PanelSlide reads
    // normalized time, so the 0.35 given here sets how long the slide lasts.
    h.panel->AddComponent<Animator>()->SetController(
        States({"Hidden", TextScript::kSlideIn, TextScript::kSlideOut}, 0.35f));
    h.panel->AddComponent<PanelSlide>();
    ui::Image* screen = Card(h.panel, "Phone Screen", 0xF4F7FB, {0.5f, 0.5f}, {0, -6}, {392, 214}, 1.0f);
    screen->raycastTarget = false;
    GameObject* s = screen->gameObject();
    h.picture = Avatar(s, "Nkar", 'D', 0xFF6F91, {40, 74}, 56);
    h.caller = Label(s, "Caller Name", "Diana", 24, {0, 0.5f}, {108, 82}, {220, 32}, 0x1F2A44, true);
    h.caller->alignment = UITextAlign::MiddleLeft;
    Label(s, "Message Time", "now", 18, {1, 0.5f}, {-40, 82}, {70, 28}, 0x8A96A8)->alignment = UITextAlign::MiddleRight;
    ui::Text* message = Label(s, "Message", "", 22, {0.5f, 0.5f}, {0, -26}, {360, 140}, 0x2E3A4C);
    message->alignment = UITextAlign::UpperLeft;
    message->wrap = true;
    h.console = message->gameObject()->AddComponent<TypewriterText>();
    h.console->charactersPerSecond = 45.0f;
    // The script is handed the console, the panel and the picture, so it comes after all three are
    // made.
    h.phone = h.panel->AddComponent<TextScript>();
    h.phone->TextNumber = 0;
    h.phone->textConsole = h.console;
    h.phone->TextPanel = h.panel;
    h.phone->NkarColor = h.picture;

    // The calls, one above the other at the top of the screen.
    h.dianaCall = IncomingCall(h.canvas, "Zang", "Diana", "is calling you...", 'D', 0xFF6F91, -80, "AnswerDiana",
                               h.answerDiana);
    h.doctorCall = IncomingCall(h.canvas, "Zang2", "The Doctor", "the cat hospital calls", '+', 0x4FA3E3, -80,
                                "AnswerDoctor", h.answerDoctor);

    h.missionButton = RoundButton(h.canvas, "Mission_Button", "ALIENS IN THE DESERT!", {1, 0}, {-30, 230}, {330, 76},
                                  0xE2784A, {});
    h.missionButton->gameObject()->SetActive(false);

    // The countdown: a clock pill at the top, and the card shown when it runs out.
    ui::Image* pill = Card(h.canvas, "Time Text", 0xFFFFFF, {0.5f, 1.0f}, {0, -190}, {200, 64}, 0.94f);
    pill->raycastTarget = false;
    h.timeText = pill->gameObject();
    ui::Image* clock = ui::UIBuilder::CreateImage(h.timeText, "Clock", Hex(0xE2504A), ui::SpriteBank::Get("ring"));
    clock->raycastTarget = false;
    ui::UIBuilder::Place(clock->gameObject(), {0, 0.5f}, {14, 0}, {40, 40});
    Label(h.timeText, "Seconds", "100", 36, {0.5f, 0.5f}, {22, 0}, {120, 50}, 0xE2504A, true)->alignment =
        UITextAlign::MiddleCenter;
    h.timeText->AddComponent<Animator>()->SetController(States({Timeing::kHideState, Timeing::kShowState}, 0.5f));

    ui::Image* failed = Card(h.canvas, "MissionFailed", 0xFFFFFF, {0.5f, 0.5f}, {0, 40}, {520, 230}, 0.97f);
    h.missionFailed = failed->gameObject();
    Label(h.missionFailed, "Failed Title", "MISSION FAILED", 44, {0.5f, 0.5f}, {0, 50}, {480, 60}, 0xE2504A, true)
        ->alignment = UITextAlign::MiddleCenter;
    Label(h.missionFailed, "Failed Line", "Time ran out. Try again?", 24, {0.5f, 0.5f}, {0, 0}, {480, 36})
        ->alignment = UITextAlign::MiddleCenter;
    h.retry = RoundButton(h.missionFailed, "TryAgain", "TRY AGAIN", {0.5f, 0.5f}, {0, -62}, {240, 70}, 0x2EB872, {});

    GameObject* timer = GameObject::Create("Mission Timer");
    h.countdown = timer->AddComponent<Timeing>();
    h.countdown->timeText = h.timeText;
    h.countdown->MissionFailed = h.missionFailed;

    GameObject* markers = GameObject::Create("Waypoint Markers");
    h.markers = markers->AddComponent<WaypointMarkerHud>();
    // One marker entry exists from the start, hidden and with an offset of 3 upwards. The lines
    // below reach it through front(), which must not be called on an empty list.
    h.markers->markers.emplace_back();
    h.markers->markers.front().Hide = true;
    h.markers->markers.front().offset = {0, 3.0f, 0};
    // The countdown shares this marker HUD, so the link has to wait until the HUD is created.
    h.countdown->manager = h.markers;
    return h;
}

void SetCaller(const StoryHud& hud, const std::string& name, unsigned rgb) {
    if (hud.caller) hud.caller->text = name;
    if (hud.picture) {
        hud.picture->color = Hex(rgb);
        // The letter is the first one of the last word: in "The Doctor" the last space is at 3, so
        // the letter is at 4, a D. Without a space rfind gives npos, and npos + 1 wraps to 0, so
        // "Diana" gives its first letter. An empty name gives an empty letter.
        if (auto* letter = hud.picture->GetComponentInChildren<ui::Text>(true)) letter->text = name.substr(name.rfind(' ') + 1, 1);
    }
}

void PanelSlide::LateUpdate() {
    const auto* animator = GetComponent<Animator>();
    auto* rect = ui::RectOf(gameObject());
    if (!animator || !rect) return;
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Normalized time can run past 1 once the state has ended. Unclamped, t = 2 would give an ease
    // of 0 and put the panel back where the slide began.
    const float t = Mathf::Clamp01(info.normalizedTime);
    // Fast at first, then slowing: at t = 0.5 the ease is 0.75, which on the way in puts x at -440
    // + 464 * 0.75 = -92.
    const float ease = 1.0f - (1.0f - t) * (1.0f - t);
    Vector2 at = hidden;
    if (info.IsName(TextScript::kSlideIn)) at = hidden + (shown - hidden) * ease;
    else if (info.IsName(TextScript::kSlideOut)) at = shown + (hidden - shown) * ease;
    if (rect->anchoredPosition != at) rect->anchoredPosition = at;
}

void Ringing::Update() {
    // The angle is worked out from the running phase, not added up, so it stays within 14 degrees
    // either way. A rate of 18 radians a second makes about 2.9 swings a second.
    phase += Time::deltaTime * rate;
    transform()->SetLocalEulerAngles({0, 0, std::sin(phase) * degrees});
}

}  // namespace content::story
