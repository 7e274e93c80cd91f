#include "content/shooter/ShooterHud.h"

#include <string>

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

Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

const Color kInk = Hex(0x1F2330);
const Color kWhite = Hex(0xFFFFFF);

ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color color,
                Vector2 anchor, Vector2 at, Vector2 area, bool bold = true) {
    ui::Text* t = UIBuilder::CreateText(parent, name, text, size, color);
    t->bold = bold;
    t->raycastTarget = false;
    UIBuilder::Place(t->gameObject(), anchor, at, area);
    return t;
}

ui::Button* TextButton(GameObject* parent, const std::string& name, const std::string& text, unsigned colour,
                       Vector2 at, Vector2 size) {
    ui::Button* b = UIBuilder::CreateButton(parent, name, text, Hex(colour));
    UIBuilder::Place(b->gameObject(), {0.5f, 0.5f}, at, size);
    if (Transform* label = b->transform()->Find("Text")) {
        label->gameObject()->GetComponent<ui::Text>()->fontSize = 30;
    }
    return b;
}

GameObject* Stretched(GameObject* parent, const std::string& name) {
    GameObject* go = UIBuilder::CreateObject(parent, name);
    ui::RectOf(go)->Stretch();
    return go;
}

// A round icon button on a dark disc: the switch's image is the icon.
ui::Image* IconButton(GameObject* parent, const std::string& name, Vector2 at, const Image* sprite,
                      std::function<void()> onClick) {
    ui::Image* disc = UIBuilder::CreateImage(parent, name, Hex(0x1F2330, 0.55f), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(disc->gameObject(), {1, 1}, at, {76, 76});
    auto* button = disc->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = disc;
    button->onClick.AddListener(std::move(onClick));
    ui::Image* icon = UIBuilder::CreateImage(disc->gameObject(), "Icon", kWhite, sprite);
    icon->raycastTarget = false;
    UIBuilder::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    return icon;
}

// A result panel: the dimmed screen, a card with its title, the level's name and three buttons.
GameObject* ResultPanel(GameObject* canvas, MenuManager* menu, const std::string& name, const std::string& title,
                        unsigned titleColour, const char* sprite) {
    GameObject* panel = Stretched(canvas, name);
    panel->AddComponent<ui::Image>()->color = Hex(0x0B0E16, 0.62f);
    GameObject* card = UIBuilder::CreateObject(panel, "Card");
    UIBuilder::Place(card, {0.5f, 0.5f}, {0, 0}, {640, 440});
    auto* back = card->AddComponent<ui::Image>();
    back->color = Hex(0xFFFDF7);
    back->cornerRadius = 28;
    ui::Image* badge = UIBuilder::CreateImage(card, "Badge", kWhite, ui::SpriteBank::Get(sprite));
    badge->raycastTarget = false;
    UIBuilder::Place(badge->gameObject(), {0.5f, 1}, {0, 60}, {150, 150});
    Label(card, "Title", title, 52, Hex(titleColour), {0.5f, 1}, {0, -90}, {600, 70});
    menu->txtLevels.emplace_back(Label(card, "Level", "", 30, Hex(0x5A6072), {0.5f, 1}, {0, -150}, {600, 44}, false));
    TextButton(card, "RestartButton", "RESTART", 0xFF8A3D, {-150, -70}, {260, 84})
        ->onClick.AddListener([menu] { menu->Restart(); });
    ui::Button* next = TextButton(card, "NextButton", "NEXT LEVEL", 0x2FA84F, {150, -70}, {260, 84});
    next->onClick.AddListener([menu] { menu->NextLevel(); });
    menu->butNext.emplace_back(next->gameObject());
    TextButton(card, "HomeButton", "HOME", 0x5B6CFF, {0, -170}, {260, 72})
        ->onClick.AddListener([menu] { menu->Home(); });
    panel->SetActive(false);
    return panel;
}

void RegisterBulletIcon() {
    if (Templates::Exists(kBulletIconTemplate)) {
        return;
    }
    Templates::Register(kBulletIconTemplate, [](GameObject& root) {
        auto* image = root.AddComponent<ui::Image>();
        image->sprite = ui::SpriteBank::Get("bullet");
        image->raycastTarget = false;
        auto* rt = ui::RectOf(&root);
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
    topBack->color = Hex(0x1F2330, 0.5f);
    topBack->cornerRadius = 20;
    topBack->raycastTarget = false;
    menu->txtLevels.emplace_back(Label(top, "Level Title", "", 30, kWhite, {0.5f, 1}, {0, -6}, {520, 40}));
    ui::Slider* progress = UIBuilder::CreateSlider(top, "Progress", Hex(0xFFB23E));
    UIBuilder::Place(progress->gameObject(), {0.5f, 0}, {-14, 16}, {440, 20});
    progress->interactable = false;
    if (Transform* handle = progress->transform()->Find("Handle Slide Area")) {
        handle->gameObject()->SetActive(false);
    }
    menu->progressSlider = progress;
    ui::Image* flag = UIBuilder::CreateImage(top, "Finish Flag", kWhite, ui::SpriteBank::Get("star"));
    flag->raycastTarget = false;
    UIBuilder::Place(flag->gameObject(), {0.5f, 0}, {232, 10}, {34, 34});

    menu->switches.soundImageOn = ui::SpriteBank::Get("speaker");
    menu->switches.soundImageOff = ui::SpriteBank::Get("speaker off");
    menu->switches.musicImageOn = ui::SpriteBank::Get("note");
    menu->switches.musicImageOff = ui::SpriteBank::Get("note off");
    menu->switches.soundImage =
        IconButton(hud, "SoundButton", {-112, -20}, menu->switches.soundImageOn, [menu] { menu->TurnSound(); });
    menu->switches.musicImage =
        IconButton(hud, "MusicButton", {-24, -20}, menu->switches.musicImageOn, [menu] { menu->TurnMusic(); });

    // The crosshair in the middle of the screen: where every bullet goes.
    ui::Image* sight = UIBuilder::CreateImage(hud, "Crosshair", kWhite, ui::SpriteBank::Get("crosshair"));
    sight->raycastTarget = false;
    UIBuilder::Place(sight->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* cursor = hud->AddComponent<GunCursorUI>();
    cursor->cursorImage = sight->gameObject();
    sight->gameObject()->SetActive(false);

    // The bullets of the segment, in a row above the shoot button.
    GameObject* bullets = UIBuilder::CreateObject(hud, "Bullets");
    UIBuilder::Place(bullets, {1, 0}, {-40, 230}, {UIBulletHolder::kIcons * 24.0f, 50});
    auto* holder = bullets->AddComponent<UIBulletHolder>();
    holder->bulletItemUI = kBulletIconTemplate;
    holder->bulletContainer = bullets;
    holder->imageRemain = ui::SpriteBank::Get("bullet");
    holder->imageEmpty = ui::SpriteBank::Get("ring");

    // The shoot button: big, round and red, bottom right where the thumb rests.
    ui::Image* shoot = UIBuilder::CreateImage(hud, "ShootButton", Hex(0xE63946), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(shoot->gameObject(), {1, 0}, {-40, 30}, {180, 180});
    auto* shootButton = shoot->gameObject()->AddComponent<ui::Button>();
    shootButton->targetGraphic = shoot;
    auto* trigger = shoot->gameObject()->AddComponent<ShootBtn>();
    shootButton->onClick.AddListener([trigger] { trigger->Shoot(); });
    ui::Image* mark = UIBuilder::CreateImage(shoot->gameObject(), "Icon", kWhite, ui::SpriteBank::Get("crosshair"));
    mark->raycastTarget = false;
    UIBuilder::Place(mark->gameObject(), {0.5f, 0.5f}, {0, 16}, {84, 84});
    Label(shoot->gameObject(), "Text", "SHOOT", 28, kWhite, {0.5f, 0}, {0, 18}, {170, 36});

    // Before the first tap.
    GameObject* prompt = Stretched(root, "BeginText");
    prompt->AddComponent<ui::Image>()->color = Hex(0x000000, 0.0f);  // the whole screen takes the tap
    GameObject* band = UIBuilder::CreateObject(prompt, "Band");
    UIBuilder::Place(band, {0.5f, 0}, {0, 70}, {760, 150});
    auto* bandBack = band->AddComponent<ui::Image>();
    bandBack->color = Hex(0x1F2330, 0.7f);
    bandBack->cornerRadius = 30;
    bandBack->raycastTarget = false;
    Label(band, "Tap", "TAP TO START", 56, kWhite, {0.5f, 1}, {0, -12}, {740, 70});
    Label(band, "Hint", "Shoot the masked gunmen. Spare the hostages.", 26, Hex(0xFFD27A), {0.5f, 0}, {0, 16},
          {740, 40}, false);
    menu->beginText = prompt;

    menu->gameOver = ResultPanel(root, menu, "GameOverPanel", "MISSION FAILED", 0xD62839, "heart");
    menu->finish = ResultPanel(root, menu, "LevelCompletePanel", "LEVEL COMPLETE", 0x2FA84F, "stars");

    GameObject* loading = Stretched(root, "Loading");
    loading->AddComponent<ui::Image>()->color = Hex(0x10131C, 0.92f);
    Label(loading, "Text", "LOADING...", 48, kWhite, {0.5f, 0.5f}, {0, 0}, {600, 80});
    menu->LoadingUI = loading;
}

}  // namespace content::shooter
