/*
 * Draws the review dialog and keeps it in step with the review service, which holds all the state:
 * whether the dialog is open, how many stars are chosen and whether the player has been thanked.
 * Sync builds the objects when the dialog opens, recolours and toggles them while it is open, and
 * destroys them once it has closed. Taps travel the other way: the buttons only call the service,
 * and their effect shows at the next Sync.
 */
#include "platform/sdk/ReviewDialogView.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/sdk/ReviewService.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace engine {
namespace {

// Above the game's canvases, below an ad page.
constexpr int kDialogOrder = 31500;

const Color kCard(1, 1, 1, 1);
const Color kInk(0.13f, 0.14f, 0.2f, 1);
const Color kGrey(0.42f, 0.44f, 0.5f, 1);
const Color kAccent(0.10f, 0.45f, 0.85f, 1);
const Color kStarOff(0.82f, 0.83f, 0.86f, 1);
const Color kStarOn(1.0f, 0.74f, 0.12f, 1);

}  // namespace

void ReviewDialogView::Build() {
    using ui::UIBuilder;
    ui::Canvas* canvas = UIBuilder::CreateCanvas("ReviewDialog", kDialogOrder);
    GameObject* top = canvas->gameObject();
    DontDestroyOnLoad(top);
    root = top;

    // Full screen and opaque to pointers: the game underneath waits for the dialog.
    ui::Image* backdrop = UIBuilder::CreateImage(top, "ReviewBackdrop", Color(0.05f, 0.06f, 0.1f, 0.55f));
    ui::RectOf(backdrop->gameObject())->Stretch();

    ui::Image* card = UIBuilder::CreateImage(top, "ReviewCard", kCard);
    card->cornerRadius = 28;
    UIBuilder::Place(card->gameObject(), {0.5f, 0.5f}, {0, 0}, {640, 420});
    GameObject* c = card->gameObject();

    ui::Image* icon = UIBuilder::CreateImage(c, "ReviewAppIcon", Color(1.0f, 0.55f, 0.25f, 1));
    icon->cornerRadius = 20;
    UIBuilder::Place(icon->gameObject(), {0.5f, 1}, {0, -24}, {84, 84});
    // Decorations and labels are taken out of pointer hit testing; the stars and buttons stay in
    // it.
    icon->raycastTarget = false;
    ui::Image* iconStar = UIBuilder::CreateImage(icon->gameObject(), "ReviewAppIconStar", Color(1, 1, 1, 1),
                                                 ui::SpriteBank::Get("heart"));
    UIBuilder::Place(iconStar->gameObject(), {0.5f, 0.5f}, {0, 0}, {52, 52});
    iconStar->raycastTarget = false;

    ui::Text* title = UIBuilder::CreateText(c, "ReviewTitle", "Rate this game", 34, kInk);
    title->bold = true;
    title->raycastTarget = false;
    UIBuilder::Place(title->gameObject(), {0.5f, 1}, {0, -116}, {580, 48});
    ui::Text* line = UIBuilder::CreateText(c, "ReviewLine", "Enjoying it? Tap a star to rate it.", 24, kGrey);
    line->raycastTarget = false;
    UIBuilder::Place(line->gameObject(), {0.5f, 1}, {0, -158}, {580, 36});

    // Handles from an earlier dialog are still here. Left in place, they would push the new stars
    // to indices 5 to 9, which Sync never lights because at most five can be chosen.
    stars.clear();
    // Drawn as glyphs, so that an unchosen star is plainly grey rather than a tinted gold one.
    for (int i = 1; i <= 5; ++i) {
        ui::Text* star = UIBuilder::CreateText(c, "ReviewStar" + std::to_string(i), "\xE2\x98\x85", 78, kStarOff);
        // Centres fall at -184, -92, 0, 92 and 184, so stars 84 wide stand 8 apart, with the third
        // in the middle.
        UIBuilder::Place(star->gameObject(), {0.5f, 0.5f}, {static_cast<float>((i - 3) * 92), -28}, {84, 84});
        // The number is captured by value, so each star reports its own 1 to 5.
        star->gameObject()->AddComponent<ui::Button>()->onClick.AddListener([this, i] { service.ChooseStars(i); });
        stars.emplace_back(star);
    }

    GameObject* row = UIBuilder::CreateObject(c, "ReviewButtons");
    UIBuilder::Place(row, {0.5f, 0}, {0, 34}, {580, 72});
    buttons = row;
    ui::Button* notNow = UIBuilder::CreateButton(row, "ReviewNotNow", "Not now", Color(0.93f, 0.94f, 0.96f, 1));
    UIBuilder::Place(notNow->gameObject(), {0.5f, 0.5f}, {-130, 0}, {220, 64});
    notNow->GetComponentInChildren<ui::Text>()->color = kInk;
    notNow->onClick.AddListener([this] { service.Dismiss(); });
    ui::Button* send = UIBuilder::CreateButton(row, "ReviewSubmit", "Submit", kAccent);
    UIBuilder::Place(send->gameObject(), {0.5f, 0.5f}, {130, 0}, {220, 64});
    send->onClick.AddListener([this] { service.Submit(); });
    submit = send;

    ui::Text* done = UIBuilder::CreateText(c, "ReviewThanks", "Thank you for your review!", 28, kAccent);
    done->bold = true;
    done->raycastTarget = false;
    UIBuilder::Place(done->gameObject(), {0.5f, 0}, {0, 60}, {580, 48});
    // Hidden until a rating is submitted; it shares the bottom of the card with the button row,
    // and Sync swaps the two.
    done->gameObject()->SetActive(false);
    thanks = done->gameObject();

    ui::Button* close = UIBuilder::CreateButton(c, "ReviewClose", "\xC3\x97", Color(0.93f, 0.94f, 0.96f, 1));
    UIBuilder::Place(close->gameObject(), {1, 1}, {-16, -16}, {56, 56});
    close->GetComponentInChildren<ui::Text>()->color = kInk;
    close->GetComponentInChildren<ui::Text>()->fontSize = 34;
    close->onClick.AddListener([this] { service.Dismiss(); });
}

void ReviewDialogView::Sync() {
    if (!service.DialogOpen()) {
        if (GameObject* go = root.Get()) {
            Destroy(go);
        }
        // An empty root is what makes the next opening build a fresh dialog.
        root.Reset();
        return;
    }
    if (!root) {
        Build();
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (ui::Text* star = stars[i].Get()) {
            // Indices start at 0 and the count at 1: with 3 chosen, stars 0, 1 and 2 turn gold.
            star->color = static_cast<int>(i) < service.ChosenStars() ? kStarOn : kStarOff;
        }
    }
    if (ui::Button* b = submit.Get()) {
        // Matches the service, which ignores a submit while no star is chosen.
        b->interactable = service.ChosenStars() > 0;
    }
    // The row must be active exactly when the player has not been thanked, so equal values mean it
    // is out of step. SetActive is then called only on a change, not at every Sync.
    if (GameObject* row = buttons.Get(); row && row->ActiveSelf() == service.Thanked()) {
        row->SetActive(!service.Thanked());
    }
    if (GameObject* t = thanks.Get(); t && t->ActiveSelf() != service.Thanked()) {
        t->SetActive(service.Thanked());
    }
}

}  // namespace engine
