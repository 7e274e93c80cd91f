/*
 * Builds the shooter's menu scene: a small 3D stage with the two characters on pedestals, and over
 * it a canvas with the main panel, the level grid, the settings with their reset question, and the
 * loading overlay. Buttons do no work themselves; they call HomeMenu, ResetData, MainMenu_Level or
 * the controls page. HomeMenu is created before the panels so the buttons can capture it, and it
 * receives each panel through a field as soon as that panel is built.
 */
#include "content/shooter/ShooterMenu.h"

#include <functional>
#include <string>

#include "content/Outdoors.h"
#include "content/shooter/ShooterCharacters.h"
#include "content/shooter/ShooterDebug.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterSounds.h"
#include "content/shooter/ShooterUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlsPage.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "shooter/flow/CharacterHolder.h"
#include "shooter/flow/HomeMenu.h"
#include "shooter/flow/LevelManagerUI.h"
#include "shooter/flow/MainMenu_Level.h"
#include "shooter/flow/ResetData.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/flow/SoundManager.h"

namespace content::shooter {
namespace {

using namespace engine;
using ui::UIBuilder;

// Has to match the numbered plans of the levels: a plan added there gets no button here until this
// is raised, and the grid's spacing is worked out for five.
constexpr int kMenuLevels = 5;

const Color kInk = RgbColor(0x1F2330);
const Color kWhite = RgbColor(0xFFFFFF);

// The stage is plain scenery around the origin, with the camera on the -z side looking towards +z.
// The floor's top is at y = 0, which the pedestals and the backdrop stand on.
void Stage() {
    NameShooterLayers();
    OutdoorLook look;
    look.skyTint = 0x7FC4F5;
    look.horizon = 0xFFEBD2;
    look.ground = 0xE9E2D6;
    look.ambient = 0x8A8FA8;
    look.sunEuler = {45, 30, 0};
    look.sunIntensity = 0.9f;
    LightOutdoors(look);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->fieldOfView = 38;
    cam->transform()->SetPosition({0, 1.9f, -6.6f});
    cam->transform()->LookAt(Vector3(0, 1.05f, 0));
    GameObject* floor = Primitives::Create(PrimitiveType::Cube, "Stage Floor", Material::Create("Stage", RgbColor(0xB9A68A)));
    floor->transform()->SetPosition({0, -0.1f, 2});
    floor->transform()->SetLocalScale({30, 0.2f, 14});
    floor->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    GameObject* wall = Primitives::Create(PrimitiveType::Cube, "Backdrop", Material::Create("Backdrop", RgbColor(0x8CCFC2)));
    wall->transform()->SetPosition({0, 3, 7});
    wall->transform()->SetLocalScale({30, 6, 0.4f});
    // The two arrays run in parallel, Kai first. Menu() keeps the same order and the same two
    // colours for its buttons, so each button matches a pedestal; change them together.
    const float spots[2] = {-1.55f, 1.55f};
    const int ids[2] = {kKaiID, kNoraID};
    for (int i = 0; i < 2; ++i) {
        GameObject* pad = Primitives::Create(PrimitiveType::Cylinder, "Pedestal",
                                             Material::Create("Pedestal", RgbColor(i == 0 ? 0xFF9F45 : 0x36C2B4)));
        pad->transform()->SetPosition({spots[i], 0.1f, 0});
        pad->transform()->SetLocalScale({1.6f, 0.1f, 1.6f});
        GameObject* holder = GameObject::Create(i == 0 ? "Kai" : "Nora");
        // 0.2 is the top of the pedestal, so the model stands on it and not in it.
        holder->transform()->SetPosition({spots[i], 0.2f, 0});
        // Half a turn faces the models to the camera; the extra 20 degrees is mirrored, giving 200
        // for Kai and 160 for Nora.
        holder->transform()->SetEulerAngles({0, 180.0f + (i == 0 ? 20.0f : -20.0f), 0});
        BuildShowcaseModel(holder->transform(), ids[i]);
    }
}

// Wires the whole interface. The button callbacks capture plain pointers to components on this
// canvas, which works because those components sit on objects of the same hierarchy as the buttons
// and go away with them.
void Menu() {
    GameObject* game = GameObject::Create("Game");
    auto* sounds = game->AddComponent<SoundManager>();
    sounds->musicsGame = Sound("Music");
    sounds->musicsGameVolume = 0.5f;
    sounds->soundClick = Sound("Click");
    auto* holder = GameObject::Create("Character Holder")->AddComponent<CharacterHolder>();
    // The levels fill their holder with the same pairs. Since the first holder is the one kept
    // across scene loads, the two lists must stay equal, or the characters would depend on which
    // scene was opened first.
    holder->Characters = {{kKaiTemplate, kKaiID}, {kNoraTemplate, kNoraID}};
    game->AddComponent<ShooterDebug>();

    ui::Canvas* canvas = UIBuilder::CreateCanvas("Menu Canvas", 10);
    GameObject* root = canvas->gameObject();
    auto* menu = root->AddComponent<HomeMenu>();

    // The main panel: title, the two characters to pick, the ways on.
    GameObject* main = UIBuilder::CreateObject(root, "UI");
    ui::RectOf(main)->Stretch();
    GameObject* title = Card(main, "Title Card", {0, 300}, {620, 96}, RgbColor(0x1F2330, 0.78f));
    Label(title, "Title", "RESCUE RUN", 58, kWhite, {0.5f, 0.5f}, {0, 4}, {600, 80});
    const char* names[2] = {"KAI", "NORA"};
    const int ids[2] = {kKaiID, kNoraID};
    const unsigned colours[2] = {0xFF9F45, 0x36C2B4};
    for (int i = 0; i < 2; ++i) {
        // A copy for the callback, which runs long after this loop's variables are gone.
        const int id = ids[i];
        ui::Button* pick = Button(main, std::string("Choose ") + names[i], names[i], colours[i], {0.5f, 0.5f},
                                  {i == 0 ? -480.0f : 480.0f, -20}, {210, 70}, [menu, id] { menu->ChooseCharacter(id); });
        // The chosen one wears a yellow tag with a star under its name.
        GameObject* mark = UIBuilder::CreateObject(pick->gameObject(), "Chosen");
        UIBuilder::Place(mark, {0.5f, 0}, {0, -50}, {190, 44});
        auto* tag = mark->AddComponent<ui::Image>();
        tag->color = RgbColor(0xFFD23F);
        tag->cornerRadius = 22;
        // The tag hangs below the button, so leaving its image out of pointer hits keeps it from
        // enlarging the area that can be clicked.
        tag->raycastTarget = false;
        ui::Image* star = UIBuilder::CreateImage(mark, "Star", kWhite, ui::SpriteBank::Get("star"));
        star->raycastTarget = false;
        UIBuilder::Place(star->gameObject(), {0, 0.5f}, {10, 0}, {34, 34});
        Label(mark, "Text", "CHOSEN", 24, kInk, {0.5f, 0.5f}, {16, 0}, {150, 34});
        menu->characterChoices.push_back({id, mark});
    }
    Button(main, "PlayButton", "PLAY", 0xE63946, {0.5f, 0}, {0, 70}, {320, 96}, [menu] { menu->ShowLevelUI(true); });
    Button(main, "FeatureTestButton", "FEATURE TEST", 0x5B6CFF, {0, 0}, {190, 60}, {300, 70},
           [menu] { menu->LoadTestFeatureScene(); });
    Button(main, "SettingsButton", "SETTINGS", 0x6C757D, {1, 0}, {-190, 60}, {300, 70},
           [menu] { menu->ShowSettings(true); });
    Button(main, "CityButton", "CITY", 0x2FA84F, {0, 1}, {120, -60}, {200, 64}, [menu] { menu->LoadCity(); });
    Button(main, "MainMenuButton", "MAIN MENU", 0x6C757D, {1, 1}, {-150, -60}, {260, 64}, [menu] { menu->LoadMenu(); });
    menu->UI = main;

    // The level grid: its buttons are numbered by their order.
    GameObject* levels = Panel(root, "LevelUI", RgbColor(0x10131C, 0.7f));
    GameObject* card = Card(levels, "Card", {0, 0}, {980, 460}, RgbColor(0xFFFDF7));
    Label(card, "Title", "CHOOSE A LEVEL", 46, kInk, {0.5f, 1}, {0, -50}, {800, 70});
    GameObject* grid = UIBuilder::CreateObject(card, "Levels");
    UIBuilder::Place(grid, {0.5f, 0.5f}, {0, 10}, {900, 180});
    for (int i = 0; i < kMenuLevels; ++i) {
        GameObject* cell = UIBuilder::CreateObject(grid, "Level Button");
        // Steps of 180 from -360 put the five cells at -360, -180, 0, 180 and 360, with gaps of 30
        // between them, inside the 900 wide grid. Creation order is therefore also the order from
        // left to right.
        UIBuilder::Place(cell, {0.5f, 0.5f}, {-360.0f + 180.0f * static_cast<float>(i), 0}, {150, 150});
        auto* hit = cell->AddComponent<ui::Image>();
        // Fully transparent, yet it is what the pointer hits: the visible backgrounds and the lock
        // ignore the pointer, so the click area stays the same whichever of them is shown.
        hit->color = RgbColor(0xFFFFFF, 0.0f);
        auto* button = cell->AddComponent<ui::Button>();
        button->targetGraphic = hit;
        // Both backgrounds fill the cell, one over the other, and are handed to MainMenu_Level
        // together with the number and the lock. Later siblings are drawn on top, so the number
        // and lock must be created after them.
        ui::Image* normal = UIBuilder::CreateImage(cell, "Background", RgbColor(0x5B6CFF));
        normal->cornerRadius = 26;
        normal->raycastTarget = false;
        ui::RectOf(normal->gameObject())->Stretch();
        ui::Image* next = UIBuilder::CreateImage(cell, "Background Next", RgbColor(0xFF8A3D));
        next->cornerRadius = 26;
        next->raycastTarget = false;
        ui::RectOf(next->gameObject())->Stretch();
        ui::Text* number = Label(cell, "Number", "", 64, kWhite, {0.5f, 0.5f}, {0, 0}, {140, 100});
        ui::Image* lock = UIBuilder::CreateImage(cell, "Lock", kWhite, ui::SpriteBank::Get("lock"));
        lock->raycastTarget = false;
        UIBuilder::Place(lock->gameObject(), {0.5f, 0.5f}, {0, 0}, {84, 84});
        auto* level = cell->AddComponent<MainMenu_Level>();
        level->TextLevel = number;
        level->Locked = lock->gameObject();
        level->backgroundNormal = normal->gameObject();
        // The field called backgroundInActive receives the orange background, the one the hint
        // below describes as the next level to beat.
        level->backgroundInActive = next->gameObject();
        // The callback holds a checked reference, so a click after the component is gone does
        // nothing.
        engine::Ref<MainMenu_Level> ref(level);
        button->onClick.AddListener([ref] {
            if (MainMenu_Level* l = ref.Get()) {
                l->LoadScene();
            }
        });
    }
    // Added after the loop, when every cell exists and its MainMenu_Level has its references.
    grid->AddComponent<LevelManagerUI>();
    Label(card, "Hint", "Beat a level to open the next. The orange one is next to beat.", 24, RgbColor(0x5A6072),
          {0.5f, 0}, {0, 120}, {900, 40}, false);
    Button(card, "BackButton", "BACK", 0x6C757D, {0.5f, 0}, {0, 30}, {220, 70}, [menu] { menu->ShowLevelUI(false); });
    menu->LevelUI = levels;

    // Settings: the two switches and the reset, which asks first.
    GameObject* settings = Panel(root, "SettingsUI", RgbColor(0x10131C, 0.7f));
    GameObject* box = Card(settings, "Card", {0, 0}, {640, 530}, RgbColor(0xFFFDF7));
    Label(box, "Title", "SETTINGS", 46, kInk, {0.5f, 1}, {0, -50}, {600, 70});
    // The sprites have to be set before the loop, because the icons are created from them. Both
    // icons begin with their "on" picture whatever the current setting, and HomeMenu is given the
    // images so it can exchange them.
    menu->switches.soundImageOn = ui::SpriteBank::Get("speaker");
    menu->switches.soundImageOff = ui::SpriteBank::Get("speaker off");
    menu->switches.musicImageOn = ui::SpriteBank::Get("note");
    menu->switches.musicImageOff = ui::SpriteBank::Get("note off");
    for (int i = 0; i < 2; ++i) {
        const bool sound = i == 0;
        ui::Image* disc = UIBuilder::CreateImage(box, sound ? "SoundButton" : "MusicButton", RgbColor(0x1F2330),
                                                 ui::SpriteBank::Get("circle"));
        UIBuilder::Place(disc->gameObject(), {0.5f, 0.5f}, {sound ? -110.0f : 110.0f, 40}, {110, 110});
        auto* button = disc->gameObject()->AddComponent<ui::Button>();
        button->targetGraphic = disc;
        button->onClick.AddListener([menu, sound] { sound ? menu->TurnSound() : menu->TurnMusic(); });
        ui::Image* icon = UIBuilder::CreateImage(disc->gameObject(), "Icon", kWhite,
                                                 sound ? menu->switches.soundImageOn : menu->switches.musicImageOn);
        icon->raycastTarget = false;
        UIBuilder::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {70, 70});
        (sound ? menu->switches.soundImage : menu->switches.musicImage) = icon;
        Label(box, "Caption", sound ? "SOUND" : "MUSIC", 24, RgbColor(0x5A6072), {0.5f, 0.5f},
              {sound ? -110.0f : 110.0f, -40}, {160, 34});
    }
    // Keys, gamepad buttons and the kept volumes: the game's controls page, above this window.
    ui::ControlsPage* controls = ui::ControlsPage::Build(900);
    engine::Ref<ui::ControlsPage> controlsRef(controls);
    Button(box, "ControlsButton", "CONTROLS AND SOUND", 0x2D7FF9, {0.5f, 0}, {0, 125}, {440, 70}, [controlsRef] {
        if (ui::ControlsPage* page = controlsRef.Get()) page->Open();
    });
    // The reset takes two steps: the red button only calls Reset(), and the buttons in the
    // question call ConfirmReset() or CancelReset(). The component finds the question through
    // confirmPanel, set below.
    auto* reset = box->AddComponent<ResetData>();
    Button(box, "ResetButton", "RESET PROGRESS", 0xD62839, {0.5f, 0}, {-120, 40}, {300, 70}, [reset] { reset->Reset(); });
    Button(box, "BackButton", "BACK", 0x6C757D, {0.5f, 0}, {170, 40}, {200, 70}, [menu] { menu->ShowSettings(false); });
    // A child of the settings panel rather than of its card: created after the card, it covers it,
    // and it disappears along with the settings.
    GameObject* confirm = Panel(settings, "ConfirmReset", RgbColor(0x10131C, 0.6f));
    GameObject* ask = Card(confirm, "Card", {0, 0}, {640, 340}, RgbColor(0xFFFDF7));
    Label(ask, "Question", "Start the levels over?", 38, kInk, {0.5f, 1}, {0, -50}, {580, 60});
    Label(ask, "Detail", "Unlocked levels and the chosen character are forgotten.\nYour city progress stays.",
          22, RgbColor(0x5A6072), {0.5f, 1}, {0, -120}, {600, 70}, false);
    Button(ask, "ConfirmResetButton", "YES, RESET", 0xD62839, {0.5f, 0}, {-130, 40}, {230, 70},
           [reset] { reset->ConfirmReset(); });
    Button(ask, "CancelResetButton", "NO", 0x6C757D, {0.5f, 0}, {130, 40}, {200, 70}, [reset] { reset->CancelReset(); });
    // Hidden from the start, so that the settings do not open with the question already showing.
    confirm->SetActive(false);
    reset->confirmPanel = confirm;
    menu->SettingsUI = settings;

    // Created last under the canvas root, so it is drawn over all the panels above.
    menu->LoadingUI = LoadingOverlay(root);
}

}  // namespace

// Registers under the name that ShooterSceneNames lists first. The callback captures nothing, so
// each call builds the stage and the interface from scratch.
void RegisterShooterMenu() {
    SceneRegistry::Register(std::string(ShooterScenes::kMenu), [](Scene&) {
        Stage();
        Menu();
    });
}

}  // namespace content::shooter
