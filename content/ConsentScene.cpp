/*
 * Builds the "Consent" scene entirely in code, with no prefab or layout file behind it. Small
 * helpers make canvases, boxes, cards, labels and buttons, and two builders assemble them: one the
 * ad service with its overlays, the other the consent panel with its leave-the-game question.
 * Panels start hidden and are handed to Ads and GDRP through their public fields, while button
 * clicks reach those components through weak references. The builders run when the registered
 * scene is built, not at registration.
 */
#include "content/ConsentScene.h"

#include <string>

#include "content/ServicesContent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "services/AdsBanner.h"
#include "services/GDRP.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

const Color kInk(0.16f, 0.18f, 0.26f, 1);
const Color kPaper(0.99f, 0.97f, 0.93f, 1);
const Color kAccent(0.30f, 0.62f, 0.95f, 1);
const Color kMuted(0.88f, 0.87f, 0.84f, 1);

// Sizes and positions below are in units of a 1280 by 720 reference screen; a match of 0.5 weighs
// width and height equally when the real screen has another shape.
GameObject* Canvas(const char* name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<ui::Canvas>()->sortingOrder = order;
    return go;
}

// Both anchors are the same point, so sizeDelta is the box's real size and position is an offset
// from that point of the parent; {0.5, 0.5} measures from the centre.
GameObject* Box(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent->transform());
    ui::RectTransform* r = ui::RectOf(go);
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return go;
}

// Covers the whole parent, so it serves both as a backdrop and as a dimming layer whose children
// sit on top.
GameObject* Fill(GameObject* parent, const char* name, Color color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    ui::RectOf(go)->Stretch();
    go->AddComponent<ui::Image>()->color = color;
    return go;
}

ui::Image* Card(GameObject* go, Color color) {
    auto* img = go->AddComponent<ui::Image>();
    img->color = color;
    img->cornerRadius = 24;
    return img;
}

ui::Text* Label(GameObject* parent, const char* name, std::string text, int size, Vector2 position,
                Vector2 area, bool bold = false,
                engine::UITextAlign align = engine::UITextAlign::MiddleCenter) {
    GameObject* go = Box(parent, name, {0.5f, 0.5f}, position, area);
    auto* t = go->AddComponent<ui::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->bold = bold;
    t->alignment = align;
    t->color = kInk;
    // Captions lie over their buttons; as a raycast target the text would take the pointer in
    // place of the button's image.
    t->raycastTarget = false;
    return t;
}

ui::Button* ButtonAt(GameObject* parent, const char* name, const char* caption, Vector2 position,
                     Vector2 size, Color color, Color textColor) {
    GameObject* go = Box(parent, name, {0.5f, 0.5f}, position, size);
    auto* img = go->AddComponent<ui::Image>();
    img->color = color;
    // Half the height rounds the ends fully: a button 72 high gets a radius of 36.
    img->cornerRadius = size.y * 0.5f;
    auto* b = go->AddComponent<ui::Button>();
    // The caption takes the button's full size and replaces the default ink, so light text can
    // stand on a coloured button.
    Label(go, "Label", caption, 28, {0, 0}, size, true)->color = textColor;
    return b;
}

// The ad service with its two overlays, kept across scene loads as one object tree.
void BuildAdService() {
    // The high sorting order keeps the ad overlays above the consent canvas, which uses 0.
    GameObject* root = Canvas("Ads", 20000);
    GameObject* wait = Fill(root, "InterstitialPanel", Color(0, 0, 0, 0.55f));
    Label(wait, "Text", "An advertisement is coming up...", 34, {0, 0}, {900, 80}, true)->color =
        Color(1, 1, 1, 1);
    wait->SetActive(false);

    GameObject* load = Fill(root, "LoadRewardPanel", Color(0, 0, 0, 0.55f));
    GameObject* card = Box(load, "Card", {0.5f, 0.5f}, {0, 0}, {640, 300});
    Card(card, kPaper);
    Label(card, "Text", "Loading the video ad...", 34, {0, 60}, {580, 80}, true);
    Label(card, "Hint", "Your reward comes once it has played to the end.", 22, {0, 10}, {580, 40});
    ui::Button* cancel = ButtonAt(card, "CancelAdButton", "Cancel", {0, -80}, {240, 72}, kMuted, kInk);
    load->SetActive(false);

    Ads* ads = root->AddComponent<Ads>();
    // The panels are set only after AddComponent returns, so nothing in Ads that runs during that
    // call can count on them.
    ads->starInterstitialPanel = wait;
    ads->loadRewardPanel = load;
    root->AddComponent<AdsBanner>();
    engine::Ref<Ads> ref(ads);
    // The handler holds a Ref instead of the raw pointer, so a click after the component is gone
    // does nothing.
    cancel->onClick.AddListener([ref] {
        if (Ads* a = ref.Get()) {
            a->CloseLoad();
        }
    });
}

void BuildConsentScreen() {
    GameObject* root = Canvas("ConsentCanvas", 0);
    Fill(root, "Background", Color(0.80f, 0.90f, 0.98f, 1));
    auto* gdrp = root->AddComponent<GDRP>();
    engine::Ref<GDRP> ref(gdrp);
    // Makes a click handler from a GDRP method. The reference and the method pointer are captured
    // by value, because the handlers outlive this function and its locals.
    auto on = [ref](void (GDRP::*method)()) {
        return [ref, method] {
            if (GDRP* g = ref.Get()) {
                (g->*method)();
            }
        };
    };

    GameObject* panel = Box(root, "GdrpPanel", {0.5f, 0.5f}, {0, 0}, {900, 560});
    Card(panel, kPaper);
    Label(panel, "Title", "Before you play", 48, {0, 210}, {820, 70}, true);
    Label(panel, "ConsentText",
          "This game is free because it shows advertisements.\n"
          "With your consent our ad partners may use data about your device\n"
          "to choose ads that suit you. Our privacy policy tells you how.",
          26, {0, 80}, {800, 170}, false, engine::UITextAlign::UpperCenter);
    // Accept and Decline stand 340 apart, centre to centre, and are 300 wide, which leaves a gap
    // of 40 between them.
    ButtonAt(panel, "AcceptButton", "Accept", {170, -120}, {300, 88}, kAccent, Color(1, 1, 1, 1))
        ->onClick.AddListener(on(&GDRP::AcceptGDRP));
    ButtonAt(panel, "DeclineButton", "Decline", {-170, -120}, {300, 88}, kMuted, kInk)
        ->onClick.AddListener(on(&GDRP::Close));
    ButtonAt(panel, "PrivacyButton", "Privacy policy", {0, -225}, {300, 60}, kPaper, kAccent)
        ->onClick.AddListener(on(&GDRP::Private));
    // Hidden only once its children are in place; from here on, showing it is up to code holding
    // the gdrpPanel field.
    panel->SetActive(false);

    GameObject* exit = Fill(root, "CloseGamePanel", Color(0, 0, 0, 0.6f));
    GameObject* card = Box(exit, "Card", {0.5f, 0.5f}, {0, 0}, {760, 340});
    Card(card, kPaper);
    Label(card, "Title", "Leave the game?", 42, {0, 100}, {700, 60}, true);
    Label(card, "ExitText", "Without your consent the game cannot start.", 26, {0, 35}, {700, 50});
    ButtonAt(card, "ReturnButton", "Back", {-150, -80}, {260, 84}, kAccent, Color(1, 1, 1, 1))
        ->onClick.AddListener(on(&GDRP::Return));
    ButtonAt(card, "ExitButton", "Leave", {150, -80}, {260, 84}, kMuted, kInk)
        ->onClick.AddListener(on(&GDRP::ExitGame));
    exit->SetActive(false);

    // Both fields point at inactive panels, so GDRP has to reach them through these pointers; a
    // rebuilt layout must keep setting them.
    gdrp->gdrpPanel = panel;
    gdrp->closeGamePanel = exit;
}

}  // namespace

void RegisterConsentScene() {
    engine::SceneRegistry::Register("Consent", [](engine::Scene&) {
        BuildAdService();
        // The error reporter, the connectivity check and analytics live from the first scene on.
        PlacePersistentServices();
        BuildConsentScreen();
    });
}

}  // namespace content
