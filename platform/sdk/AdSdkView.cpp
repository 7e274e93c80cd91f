/*
 * Mirrors the ad state into UI objects by polling: AdSdk calls Sync once per update, and nothing
 * here decides when an ad opens. Sync compares the id of the built page with the current one,
 * destroys or builds page objects to match, refreshes their texts and then runs SyncBanners. Input
 * goes the other way, with the close button calling AdSdk::PressClose, whose effect shows up at
 * the next Sync.
 */
#include "platform/sdk/AdSdkView.h"

#include <cmath>
#include <string>

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Above every game canvas.
constexpr int kPageOrder = 32000;
// Below kPageOrder, so a full-screen ad covers the banners too.
constexpr int kBannerOrder = 31000;

// Where the two anchors coincide, size is the real size; where they are apart, it is added to the
// span between them. AdBrand spans the top half of the 560 by 320 card, so {-40, -20} makes it 520
// by 140.
GameObject* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                  Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    ui::RectTransform* r = ui::RectOf(go);
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return go;
}

ui::Image* Panel(GameObject* go, Color color, float radius = 0) {
    auto* img = go->AddComponent<ui::Image>();
    img->color = color;
    img->cornerRadius = radius;
    return img;
}

ui::Text* Label(GameObject* go, std::string text, int size, Color color, UITextAlign align,
                bool bold = false) {
    auto* t = go->AddComponent<ui::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->bold = bold;
    // Labels stay out of pointer hits, leaving them to the panel or button beneath.
    t->raycastTarget = false;
    return t;
}

// Kept across scene loads, so a scene change does not remove an open ad. The factor matters for
// ConstantPixelSize and the 1280 by 720 reference for ScaleWithScreenSize; setting both lets one
// helper serve the page and the banners.
GameObject* RootCanvas(const char* name, int order, ui::CanvasScaler::ScaleMode mode, float factor) {
    GameObject* go = GameObject::Create(name);
    DontDestroyOnLoad(go);
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = mode;
    scaler->scaleFactor = factor;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = order;
    return go;
}

// Rounds up, so 2.1 reads "3 s" and "0 s" appears only when no time is left.
std::string Seconds(float s) {
    return std::to_string(static_cast<int>(std::ceil(s))) + " s";
}

}  // namespace

// Needs an open page, which Sync has tested before calling. The title, countdown and close button
// are kept in members because Sync goes on updating them.
void AdSdkView::BuildPage() {
    const AdSdk::Page& p = *sdk.CurrentPage();
    pageId = p.id;
    const bool rewarded = p.kind == AdKind::Rewarded;
    const Vector2 mid{0.5f, 0.5f};
    GameObject* root =
        RootCanvas("AdPage", kPageOrder, ui::CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.0f);
    page = root;

    // Full screen and opaque to pointers: nothing of the game underneath can be touched.
    GameObject* back = Child(root, "AdBackground", {0, 0}, {1, 1}, mid, {0, 0}, {0, 0});
    Panel(back, Color(0.10f, 0.12f, 0.18f, 1.0f));

    GameObject* head = Child(root, "AdTitle", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 60});
    title = Label(head, p.title, 40, Color(1, 1, 1, 1), UITextAlign::MiddleCenter, true);

    // The test creative: an obviously made-up product card.
    GameObject* card = Child(root, "AdCreative", mid, mid, mid, {0, 10}, {560, 320});
    Panel(card, rewarded ? Color(1.0f, 0.80f, 0.35f, 1) : Color(0.55f, 0.80f, 1.0f, 1), 24);
    GameObject* brand = Child(card, "AdBrand", {0, 0.5f}, {1, 1}, mid, {0, 0}, {-40, -20});
    Label(brand, rewarded ? "Sparkle Soda" : "Cloud Socks", 56, Color(0.12f, 0.12f, 0.2f, 1),
          UITextAlign::MiddleCenter, true);
    GameObject* line = Child(card, "AdLine", {0, 0}, {1, 0.5f}, mid, {0, 0}, {-40, -20});
    Label(line, rewarded ? "A test advertisement: watch it to the end" : "A test advertisement", 26,
          Color(0.15f, 0.15f, 0.25f, 1), UITextAlign::MiddleCenter);

    GameObject* timer = Child(root, "AdCountdown", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {700, 50});
    countdown = Label(timer, "", 30, Color(1, 1, 1, 0.9f), UITextAlign::MiddleCenter);

    GameObject* close = Child(root, "AdClose", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {150, 64});
    Panel(close, Color(1, 1, 1, 0.95f), 16);
    // PressClose checks the delay again and only drops the page data. These objects stay until the
    // next Sync, so the button is not destroyed from within its own click.
    close->AddComponent<ui::Button>()->onClick.AddListener([this] { sdk.PressClose(); });
    GameObject* closeText = Child(close, "AdCloseLabel", {0, 0}, {1, 1}, mid, {0, 0}, {0, 0});
    Label(closeText, "Close", 30, Color(0.1f, 0.1f, 0.15f, 1), UITextAlign::MiddleCenter, true);
    close->SetActive(false);
    closeButton = close;
}

void AdSdkView::Sync() {
    const AdSdk::Page* p = sdk.CurrentPage();
    // The id test catches one page being closed and another shown between two calls: objects built
    // for id 4 are destroyed and those for id 5 built in the same pass. Reset clears the reference
    // so that the test below can build again.
    if (page && (!p || p->id != pageId)) {
        Destroy(page.Get());
        page.Reset();
    }
    if (p && !page) BuildPage();
    if (p && page) {
        const bool canClose = sdk.CloseButtonVisible();
        if (GameObject* c = closeButton.Get(); c && c->ActiveSelf() != canClose) c->SetActive(canClose);
        if (ui::Text* t = title.Get()) t->text = p->title;
        if (ui::Text* t = countdown.Get()) {
            const float toClose = sdk.settings.closeButtonDelay - p->elapsed;
            if (p->kind == AdKind::Rewarded) {
                t->text = p->completed ? "Reward earned: close the ad to collect it"
                                       : "Reward in " + Seconds(p->Remaining()) +
                                             (canClose ? " (closing now forfeits it)" : "");
            } else {
                // An interstitial never closes by itself. With the default settings it reads "You
                // can close the ad in 2 s" at 1 s, "The ad ends in 1 s; you can close it now" at 4
                // s, and the last text from 5 s on.
                if (!canClose) {
                    t->text = "You can close the ad in " + Seconds(toClose);
                } else if (p->Remaining() > 0.0f) {
                    t->text = "The ad ends in " + Seconds(p->Remaining()) + "; you can close it now";
                } else {
                    t->text = "You can close the ad now";
                }
            }
        }
    }
    SyncBanners();
}

void AdSdkView::SyncBanners() {
    const auto& banners = sdk.Banners();
    bool any = false;
    for (const auto& b : banners) any = any || b->IsVisible();
    // Nothing is created until a banner is first visible. Once the canvas exists the loop must run
    // even with none visible, because it is what hides the slots.
    if (!any && !bannerCanvas) return;
    if (!bannerCanvas) {
        // Banner sizes are in points: 160 points to the inch.
        bannerCanvas = RootCanvas("AdBanners", kBannerOrder, ui::CanvasScaler::ScaleMode::ConstantPixelSize,
                                  Screen::dpi > 0 ? Screen::dpi / 160.0f : 1.0f);
    }
    while (bannerSlots.size() < banners.size()) bannerSlots.emplace_back();
    // Slot i belongs to banner i; AdSdk only appends to its list, so the pairing holds. A slot is
    // filled when its banner is first visible, then hidden and reused.
    for (std::size_t i = 0; i < banners.size(); ++i) {
        const BannerView& b = *banners[i];
        GameObject* slot = bannerSlots[i].Get();
        if (!b.IsVisible()) {
            if (slot) slot->SetActive(false);
            continue;
        }
        if (!slot) {
            slot = Child(bannerCanvas.Get(), "AdBanner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                         {0, 0});
            Panel(slot, Color(0.97f, 0.97f, 0.92f, 1), 4);
            GameObject* text = Child(slot, "AdBannerLabel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            Label(text, "Test banner advertisement", 16, Color(0.2f, 0.2f, 0.3f, 1),
                  UITextAlign::MiddleCenter);
            bannerSlots[i] = slot;
        }
        // Anchor and pivot on the same edge, so that the banner sits flush against it.
        Vector2 a{0.5f, 0.5f};
        switch (b.Position()) {
            case AdPosition::TopLeft:
                a = {0, 1};
                break;
            case AdPosition::TopCenter:
                a = {0.5f, 1};
                break;
            case AdPosition::TopRight:
                a = {1, 1};
                break;
            case AdPosition::CenterLeft:
                a = {0, 0.5f};
                break;
            case AdPosition::Center:
                a = {0.5f, 0.5f};
                break;
            case AdPosition::CenterRight:
                a = {1, 0.5f};
                break;
            case AdPosition::BottomLeft:
                a = {0, 0};
                break;
            case AdPosition::BottomCenter:
                a = {0.5f, 0};
                break;
            case AdPosition::BottomRight:
                a = {1, 0};
                break;
        }
        ui::RectTransform* r = ui::RectOf(slot);
        // Set on each pass for a visible banner, so a changed position or size takes effect at the
        // next Sync. The anchors coincide, so sizeDelta is the full size: at 320 dpi the scale is
        // 2 and 320 points cover 640 pixels.
        r->anchorMin = r->anchorMax = r->pivot = a;
        r->sizeDelta = {static_cast<float>(b.Size().width), static_cast<float>(b.Size().height)};
        // Shown last, so a returning banner appears with its new layout already in place.
        if (!slot->ActiveSelf()) slot->SetActive(true);
    }
}

}  // namespace engine
