/*
 * Builds the level's whole canvas in code: the HUD, the start prompt, the two result panels and
 * the loading overlay. A MenuManager goes on the canvas root first, and each part made afterwards
 * is stored in its fields or calls back into it. The small helpers create single pieces, and
 * BuildLevelHud puts them in place and decides what starts hidden.
 */
#include "content/shooter/ShooterHud.h"

#include <string>

#include "content/Outdoors.h"
#include "content/shooter/ShooterUi.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "shooter/flow/MenuManager.h"
#include "shooter/player/GunCursorUI.h"
#include "shooter/player/ShootBtn.h"
#include "shooter/player/UIBulletHolder.h"

namespace content::shooter {
namespace {

using namespace engine;
using ui::UIBuilder;

constexpr const char* kBulletIconTemplate = "Bullet Icon";

const Color kWhite = RgbColor(0xFFFFFF);

// A round icon button on a dark disc: the switch's image is the icon.
ui::Image* IconButton(GameObject* parent, const std::string& name, Vector2 at, const Image* sprite,
                      std::function<void()> onClick) {
    // The disc takes the taps and the icon lies on it. The icon is what is returned, because the
    // sound and music switches change its sprite and leave the disc alone.
    ui::Image* disc = UIBuilder::CreateImage(parent, name, RgbColor(0x1F2330, 0.55f), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(disc->gameObject(), {1, 1}, at, {76, 76});
    auto* button = disc->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = disc;
    button->onClick.AddListener(std::move(onClick));
    ui::Image* icon = UIBuilder::CreateImage(disc->gameObject(), "Icon", kWhite, sprite);
    // Otherwise the icon, on top, would catch the tap meant for the disc's button.
    icon->raycastTarget = false;
    UIBuilder::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    return icon;
}

// A result panel: the dimmed screen, a card with its title, the level's name and three buttons.
GameObject* ResultPanel(GameObject* canvas, MenuManager* menu, const std::string& name, const std::string& title,
                        unsigned titleColour, const char* sprite) {
    // Besides returning the panel, this adds its level label and its next button to the menu's
    // lists, so that both panels can be updated together.
    GameObject* panel = Panel(canvas, name, RgbColor(0x0B0E16, 0.62f));
    GameObject* card = Card(panel, "Card", {0, 0}, {640, 440}, RgbColor(0xFFFDF7));
    ui::Image* badge = UIBuilder::CreateImage(card, "Badge", kWhite, ui::SpriteBank::Get(sprite));
    badge->raycastTarget = false;
    UIBuilder::Place(badge->gameObject(), {0.5f, 1}, {0, 60}, {150, 150});
    Label(card, "Title", title, 52, RgbColor(titleColour), {0.5f, 1}, {0, -90}, {600, 70});
    menu->txtLevels.emplace_back(Label(card, "Level", "", 30, RgbColor(0x5A6072), {0.5f, 1}, {0, -150}, {600, 44}, false));
    // The raw `menu` pointer holds because the MenuManager sits on the canvas above these buttons
    // and goes when they do.
    Button(card, "RestartButton", "RESTART", 0xFF8A3D, {0.5f, 0.5f}, {-150, -70}, {260, 84},
           [menu] { menu->Restart(); });
    ui::Button* next = Button(card, "NextButton", "NEXT LEVEL", 0x2FA84F, {0.5f, 0.5f}, {150, -70}, {260, 84},
                              [menu] { menu->NextLevel(); });
    menu->butNext.emplace_back(next->gameObject());
    Button(card, "HomeButton", "HOME", 0x5B6CFF, {0.5f, 0.5f}, {0, -170}, {260, 72}, [menu] { menu->Home(); });
    // Hidden until the level ends; the caller stores the panel in the menu, which can then show
    // it.
    panel->SetActive(false);
    return panel;
}

void RegisterBulletIcon() {
    // The template outlives a single HUD, so building another one must not register it twice.
    if (Templates::Exists(kBulletIconTemplate)) {
        return;
    }
    Templates::Register(kBulletIconTemplate, [](GameObject& root) {
        auto* image = root.AddComponent<ui::Image>();
        image->sprite = ui::SpriteBank::Get("bullet");
        image->raycastTarget = false;
        auto* rt = ui::RectOf(&root);
        // Anchored at the left middle, so an x position is measured from the start of the row.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {22, 44};
    });
}

}  // namespace

void BuildLevelHud() {
    RegisterBulletIcon();
    ui::Canvas* canvas = UIBuilder::CreateCanvas("Shooter Canvas", 10);
    GameObject* root = canvas->gameObject();
    auto* menu = root->AddComponent<MenuManager>();

    GameObject* hud = Stretched(root, "HUD");
    menu->uI = hud;
    // The level's name over the progress bar to the finish flag.
    GameObject* top = UIBuilder::CreateObject(hud, "Top Bar");
    UIBuilder::Place(top, {0.5f, 1}, {0, -14}, {560, 92});
    auto* topBack = top->AddComponent<ui::Image>();
    topBack->color = RgbColor(0x1F2330, 0.5f);
    topBack->cornerRadius = 20;
    topBack->raycastTarget = false;
    // The text is left empty: this label joins those of the two result panels in `txtLevels`,
    // three in all.
    menu->txtLevels.emplace_back(Label(top, "Level Title", "", 30, kWhite, {0.5f, 1}, {0, -6}, {520, 40}));
    ui::Slider* progress = UIBuilder::CreateSlider(top, "Progress", RgbColor(0xFFB23E));
    UIBuilder::Place(progress->gameObject(), {0.5f, 0}, {-14, 16}, {440, 20});
    // The bar just shows progress, so it takes no input and its handle is hidden. The handle is
    // looked up by name, hence the check for null.
    progress->interactable = false;
    if (Transform* handle = progress->transform()->Find("Handle Slide Area")) {
        handle->gameObject()->SetActive(false);
    }
    menu->progressSlider = progress;
    ui::Image* flag = UIBuilder::CreateImage(top, "Finish Flag", kWhite, ui::SpriteBank::Get("star"));
    flag->raycastTarget = false;
    UIBuilder::Place(flag->gameObject(), {0.5f, 0}, {232, 10}, {34, 34});

    // The sprites are set before the buttons are made, because IconButton takes its first picture
    // from these fields.
    menu->switches.soundImageOn = ui::SpriteBank::Get("speaker");
    menu->switches.soundImageOff = ui::SpriteBank::Get("speaker off");
    menu->switches.musicImageOn = ui::SpriteBank::Get("note");
    menu->switches.musicImageOff = ui::SpriteBank::Get("note off");
    menu->switches.soundImage =
        IconButton(hud, "SoundButton", {-112, -20}, menu->switches.soundImageOn, [menu] { menu->TurnSound(); });
    // The discs are 76 wide and their positions 88 apart, which leaves a gap of 12.
    menu->switches.musicImage =
        IconButton(hud, "MusicButton", {-24, -20}, menu->switches.musicImageOn, [menu] { menu->TurnMusic(); });

    // The crosshair in the middle of the screen: where every bullet goes.
    ui::Image* sight = UIBuilder::CreateImage(hud, "Crosshair", kWhite, ui::SpriteBank::Get("crosshair"));
    sight->raycastTarget = false;
    UIBuilder::Place(sight->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    // The component goes on the HUD and not on the crosshair, since the crosshair starts inactive
    // and a component on it would not be updated.
    auto* cursor = hud->AddComponent<GunCursorUI>();
    cursor->cursorImage = sight->gameObject();
    sight->gameObject()->SetActive(false);

    // The bullets of the segment, in a row above the shoot button.
    GameObject* bullets = UIBuilder::CreateObject(hud, "Bullets");
    // Room for 24 per bullet, with icons 22 wide, leaves 2 between them.
    UIBuilder::Place(bullets, {1, 0}, {-40, 230}, {UIBulletHolder::kIcons * 24.0f, 50});
    auto* holder = bullets->AddComponent<UIBulletHolder>();
    // Names the template that RegisterBulletIcon made sure of at the top of this function.
    holder->bulletItemUI = kBulletIconTemplate;
    holder->bulletContainer = bullets;
    holder->imageRemain = ui::SpriteBank::Get("bullet");
    holder->imageEmpty = ui::SpriteBank::Get("ring");

    // The shoot button: big, round and red, bottom right where the thumb rests.
    ui::Image* shoot = UIBuilder::CreateImage(hud, "ShootButton", RgbColor(0xE63946), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(shoot->gameObject(), {1, 0}, {-40, 30}, {180, 180});
    auto* shootButton = shoot->gameObject()->AddComponent<ui::Button>();
    shootButton->targetGraphic = shoot;
    auto* trigger = shoot->gameObject()->AddComponent<ShootBtn>();
    // The button and its ShootBtn share one object, so the captured pointer lasts as long as the
    // listener.
    shootButton->onClick.AddListener([trigger] { trigger->Shoot(); });
    ui::Image* mark = UIBuilder::CreateImage(shoot->gameObject(), "Icon", kWhite, ui::SpriteBank::Get("crosshair"));
    mark->raycastTarget = false;
    UIBuilder::Place(mark->gameObject(), {0.5f, 0.5f}, {0, 16}, {84, 84});
    Label(shoot->gameObject(), "Text", "SHOOT", 28, kWhite, {0.5f, 0}, {0, 18}, {170, 36});

    // Before the first tap.
    GameObject* prompt = Panel(root, "BeginText", RgbColor(0x000000, 0.0f));  // the whole screen takes the tap
    GameObject* band = UIBuilder::CreateObject(prompt, "Band");
    UIBuilder::Place(band, {0.5f, 0}, {0, 70}, {760, 150});
    auto* bandBack = band->AddComponent<ui::Image>();
    bandBack->color = RgbColor(0x1F2330, 0.7f);
    bandBack->cornerRadius = 30;
    // Lets a tap on the band through to the full-screen prompt behind it.
    bandBack->raycastTarget = false;
    Label(band, "Tap", "TAP TO START", 56, kWhite, {0.5f, 1}, {0, -12}, {740, 70});
    Label(band, "Hint", "Shoot the masked gunmen. Spare the hostages.", 26, RgbColor(0xFFD27A), {0.5f, 0}, {0, 16},
          {740, 40}, false);
    menu->beginText = prompt;

    // Both panels come back inactive; they are built now so that the menu has its labels and
    // buttons from the start.
    menu->gameOver = ResultPanel(root, menu, "GameOverPanel", "MISSION FAILED", 0xD62839, "heart");
    menu->finish = ResultPanel(root, menu, "LevelCompletePanel", "LEVEL COMPLETE", 0x2FA84F, "stars");

    menu->LoadingUI = LoadingOverlay(root);
}

}  // namespace content::shooter
