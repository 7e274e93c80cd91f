/*
 * Builds what the player needs in the hospital in two stages. RegisterPlayerTemplates stores
 * recipes under names: two pop-up labels, the player's model and the player itself, which refers
 * to its model only by template name. BuildPlayerContent then fills the main scene with the camera
 * rig, the HUD and the floating-text controller, and hands the last two to the game controller
 * through its fields. Pop-ups are looked up by the same names, so the templates have to be
 * registered before one is shown. The starting money sits on an object of its own and waits for
 * the wallet, whichever of the two starts first.
 */
#include "content/hospital/PlayerContent.h"

#include <memory>
#include <string>

#include "content/HospitalSettings.h"
#include "content/hospital/SecretaryContent.h"
#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/hud/CurrenciesUIController.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/player/PlayerAnimationHandler.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/player/PlayerGraphics.h"
#include "hospital/actors/texts/FloatingTextBehaviour.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "hospital/start/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/input/ScriptSteered.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/save/SaveController.h"
#include "platform/save/StringHash.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace content {
namespace {

using namespace engine;

// Shared by RegisterFloatingText and BuildFloatingTexts, so that the registered name and the one
// in the case table can't drift apart.
constexpr const char* kMaxTextTemplate = "Floating Text Max";
constexpr const char* kMoneyTextTemplate = "Floating Text Money";
// Scales the rig, the capsule, the agent's height and the storage points together. The collider
// and agent radius and the effects' positions are plain numbers and don't follow it.
constexpr float kModelSize = 1.25f;

// Takes the colour as 0xRRGGBB with the alpha apart. For 0xFF8FB1 the shifts give 255, 143 and
// 177, so about 1.0, 0.56 and 0.69. Bits above the lowest 24 are masked off, so an alpha packed
// into the number would be lost.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

// Idle and run for the legs, the arms raised by the "Hands" layer, and a step event at each
// foot fall of the run.
std::shared_ptr<const AnimatorController> PlayerAnimatorController() {
    using C = AnimatorController;
    // Built on the first call and then shared by every player model, which is why callers get it
    // as const: a change would reach all of them.
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", AnimatorControllerParameterType::Bool);
        c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float, 1.0f);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        const int run = c->AddState(0, "Run", 0.7f, true, RigMotion::Locomotion);
        // Ties the run's speed to the parameter, whose default of 1 leaves the run at its normal
        // pace until something sets it.
        c->SetStateSpeed(0, run, 1.0f, "Movement Multiplier");
        c->AddEvent(0, run, 0.15f, Tarvel::PlayerAnimationHandler::kLeftStepEvent);
        c->AddEvent(0, run, 0.5f, Tarvel::PlayerAnimationHandler::kRightStepEvent);
        c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.1f);
        c->AddTransition(0, "Run", "Idle", {C::IfNot("Run")}, 0.15f);
        // Layers are addressed by the order they are added in: the base layer is 0 and this one is
        // 1, as the state below expects. It starts at weight 0, so the arms follow the base layer
        // until the weight is raised.
        c->AddLayer("Hands", 0.0f);
        c->AddState(1, "Hold", 1.0f, true);
        return c;
    }();
    return controller;
}

// Makes a child object with a particle system that stays silent until its holder plays it. The
// position is local to the parent. An end colour with alpha 0 makes the particles fade out instead
// of vanishing at once. Callers set rate, bursts and lifetime on the result.
ParticleSystem* Effect(Transform* parent, const std::string& name, const Vector3& at, Color from, Color to) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({-90, 0, 0});  // emits upwards
    auto* p = go->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->startColor = from;
    p->endColor = to;
    return p;
}

// A pop-up label on a small world canvas tilted towards the camera above.
void RegisterFloatingText(const char* name, unsigned colour, int fontSize) {
    // Colour and size are captured by value because the recipe runs long after this function has
    // returned.
    Templates::Register(name, [colour, fontSize](GameObject& root) {
        auto* canvas = root.AddComponent<ui::Canvas>();
        canvas->renderMode = ui::RenderMode::WorldSpace;
        ui::RectOf(&root)->sizeDelta = {300, 120};
        root.transform()->SetLocalEulerAngles({50, 0, 0});
        // Brings the canvas from layout units to world size: 300 by 120 becomes 6 by 2.4 units.
        root.transform()->SetLocalScale(Vector3(0.02f));
        auto* behaviour = root.AddComponent<Tarvel::FloatingTextBehaviour>();
        ui::Text* label = ui::UIBuilder::CreateText(&root, "Label", "", fontSize, Hex(colour));
        label->bold = true;
        ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 120});
        behaviour->floatingText = label;
        behaviour->offset = {0, 1.2f, 0};  // a short rise: it stays on the screen
        behaviour->time = 0.9f;
        behaviour->scaleTime = 0.25f;
        behaviour->scaleAnimationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    });
}

// Fills a rect over its whole parent.
void Stretch(GameObject* go) {
    // With the anchors in opposite corners, sizeDelta is added to the parent's size, so zero means
    // exactly as large as the parent, also after the parent is resized.
    auto* rt = ui::RectOf(go);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
}

// Lays out the touch strip, the ring with its knob and the hint, then hands them to the joystick
// component. The caller stores the result in the page.
Tarvel::FloatingJoystick* BuildJoystick(GameObject* page) {
    GameObject* area = ui::UIBuilder::CreateObject(page, "Joystick");
    auto* rt = ui::RectOf(area);
    // The anchors span the bottom edge, so the strip is as wide as the page and 520 high, measured
    // up from the bottom.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 520};
    ui::UIBuilder::CreateImage(area, "Touch Area", Color(1, 1, 1, 0));
    Stretch(area->transform()->Find("Touch Area")->gameObject());
    area->AddComponent<ui::Image>()->color = Color(1, 1, 1, 0);  // the area itself takes the touches
    GameObject* bg = ui::UIBuilder::CreateObject(area, "Background");
    auto* bgRect = ui::RectOf(bg);
    bgRect->anchorMin = bgRect->anchorMax = {0, 0};
    bgRect->pivot = {0.5f, 0.5f};
    // Measured from the strip's lower left corner to the ring's centre, so the 220 wide ring
    // covers 530 to 750 across and 40 to 260 up.
    bgRect->anchoredPosition = {640, 150};
    bgRect->sizeDelta = {220, 220};
    auto* bgImage = bg->AddComponent<ui::Image>();
    bgImage->sprite = ui::SpriteBank::Get("ring");
    // The ring, the knob and the hint let touches through, so that a finger put down on them still
    // reaches the area behind.
    bgImage->raycastTarget = false;
    GameObject* knob = ui::UIBuilder::CreateObject(bg, "Handle");
    ui::UIBuilder::Place(knob, {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto* knobImage = knob->AddComponent<ui::Image>();
    knobImage->sprite = ui::SpriteBank::Get("circle");
    knobImage->raycastTarget = false;
    // The hint: a finger-like arrow over the stick until the first touch.
    ui::Image* hint =
        ui::UIBuilder::CreateImage(area, "Pointer", Hex(0xFFFFFF, 0.9f), ui::SpriteBank::Get("arrow"));
    auto* hintRect = ui::RectOf(hint->gameObject());
    hintRect->anchorMin = hintRect->anchorMax = {0, 0};
    hintRect->pivot = {0.5f, 0.5f};
    // Centred over the ring: 80 high around 300, it begins at 260, just where the ring's top edge
    // ends.
    hintRect->anchoredPosition = {640, 300};
    hintRect->sizeDelta = {80, 80};
    hint->raycastTarget = false;

    auto* stick = area->AddComponent<Tarvel::FloatingJoystick>();
    stick->backgroundImage = bgImage;
    stick->handleImage = knobImage;
    stick->pointerObject = hint->gameObject();
    // Dark and translucent, so the ring reads on the pale floors and the lawn alike.
    stick->backgroundActiveColor = Hex(0x3A3F55, 0.5f);
    stick->backgroundDisableColor = Hex(0x3A3F55, 0.25f);
    stick->handleActiveColor = Hex(0xFF8FB1, 1.0f);
    stick->handleDisableColor = Hex(0xFFFFFF, 0.8f);
    stick->deadZone = 0.0f;
    return stick;
}

// Builds the canvas, the page controller and the game page. Children made later lie over earlier
// ones, so the order of the calls below decides what is drawn on top and gets a touch first.
void BuildHud(Tarvel::GameController& controller) {
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Hospital Canvas", 10);
    auto* pages = canvas->gameObject()->AddComponent<Tarvel::UIController>();
    pages->canvas = canvas;

    GameObject* pageObject = ui::UIBuilder::CreateObject(canvas->gameObject(), "UIGame");
    Stretch(pageObject);
    auto* page = pageObject->AddComponent<Tarvel::UIGame>();
    page->joystick = BuildJoystick(pageObject);

    // The money counter: a white pill at the top left with the coin and the amount.
    ui::Image* pill =
        ui::UIBuilder::CreateImage(pageObject, "Money", Hex(0xFFFFFF), ui::SpriteBank::Get("rounded"));
    // Anchored to the page's top left corner; y points up, so the negative offset moves the pill
    // down into the screen.
    ui::UIBuilder::Place(pill->gameObject(), {0, 1}, {28, -24}, {300, 84});
    ui::Image* coin =
        ui::UIBuilder::CreateImage(pill->gameObject(), "Coin", Color(1), ui::SpriteBank::Get("coin"));
    ui::UIBuilder::Place(coin->gameObject(), {0, 0.5f}, {10, 0}, {68, 68});
    ui::Text* amount = ui::UIBuilder::CreateText(pill->gameObject(), "Amount", "0", 52, Hex(0x3A3F55));
    amount->bold = true;
    ui::UIBuilder::Place(amount->gameObject(), {0, 0.5f}, {88, 0}, {200, 76});
    amount->alignment = UITextAlign::MiddleLeft;
    ui::Text* gain = ui::UIBuilder::CreateText(pill->gameObject(), "Gain", "", 44, Hex(0x2FA84F));
    gain->bold = true;
    // Hangs below the pill. The pill reaches 42 under its centre and this label covers 70 to 130
    // under it, which leaves a gap of 28.
    ui::UIBuilder::Place(gain->gameObject(), {0.5f, 0.5f}, {0, -100}, {200, 60});
    gain->gameObject()->SetActive(false);
    auto* counter = pill->gameObject()->AddComponent<Tarvel::CurrenciesUIController>();
    counter->amountText = amount;
    counter->gainText = gain;
    page->currenciesUIController = counter;

    // The drop button, bottom right, shown while something is carried. After the joystick, so it
    // takes the touches over it.
    ui::Button* drop = ui::UIBuilder::CreateButton(pageObject, "DropButton", "DROP", Hex(0xFF6F61));
    ui::UIBuilder::Place(drop->gameObject(), {1, 0}, {-40, 40}, {220, 110});
    // The label is found by its child name. If the button has no such child, it simply keeps its
    // default look.
    if (Transform* label = drop->transform()->Find("Text")) {
        if (auto* text = label->gameObject()->GetComponent<ui::Text>()) {
            text->fontSize = 44;
            text->bold = true;
            text->color = Hex(0xFFFFFF);
        }
    }
    // The page is an ancestor of the button, so the captured pointer stays valid as long as the
    // button can be clicked.
    drop->onClick.AddListener([page] { page->DropButton(); });
    drop->gameObject()->SetActive(false);
    page->dropButtonObject = drop->gameObject();

    // The secretary's window and the review prompt open over the game page.
    BuildSecretaryPages(canvas->gameObject());

    pages->firstPage = page;
    controller.uiController = pages;
}

// Maps each style to the name of a template, not to an object, so nothing is created here but the
// controller itself.
void BuildFloatingTexts(Tarvel::GameController& controller) {
    GameObject* go = GameObject::Create("Floating Texts");
    auto* texts = go->AddComponent<Tarvel::FloatingTextController>();
    Tarvel::FloatingTextCase max;
    max.floatingTextStyle = Tarvel::FloatingTextStyle::Max;
    max.floatingTextBehaviour = kMaxTextTemplate;
    Tarvel::FloatingTextCase money;
    money.floatingTextStyle = Tarvel::FloatingTextStyle::Money;
    money.floatingTextBehaviour = kMoneyTextTemplate;
    texts->floatingTextCases = {max, money};
    controller.floatingTextController = texts;
}

// The virtual cameras high above the player at about 50 degrees; the start view is further out so
// the end of loading moves in on the player.
void BuildCameraRig() {
    GameObject* cameraObject = GameObject::FindWithTag("MainCamera");
    // Without a tagged main camera there is no rig and no camera controller, and no error either;
    // the HUD and the rest are still built.
    if (!cameraObject) {
        return;
    }
    auto* brain = cameraObject->AddComponent<CameraBrain>();
    brain->defaultBlend.style = CameraBlend::Style::EaseInOut;
    brain->defaultBlend.time = 1.2f;
    struct View {
        Tarvel::CameraType type;
        Vector3 offset;
        float fov;
    };
    // Offsets from the followed target. The start view is about 37 units away, the main one about
    // 17 and the tutorial one about 18. The angle stays near 51 to 54 degrees, since 13 up and
    // 10.5 back give about 51, so a blend mostly changes the distance.
    const View views[] = {{Tarvel::CameraType::Start, {0, 30, -22}, 45},
                          {Tarvel::CameraType::Main, {0, 13, -10.5f}, 45},
                          {Tarvel::CameraType::Tutorial, {0, 14, -11}, 45}};
    std::vector<Tarvel::VirtualCameraCase> cases;
    for (const View& v : views) {
        GameObject* vc =
            GameObject::Create(std::string("Virtual Camera ") + std::to_string(static_cast<int>(v.type)));
        auto* camera = vc->AddComponent<VirtualCamera>();
        camera->followOffset = v.offset;
        camera->fieldOfView = v.fov;
        // Each virtual camera begins in the main camera's pose instead of at the world's origin.
        vc->transform()->SetPosition(cameraObject->transform()->Position());
        vc->transform()->SetRotation(cameraObject->transform()->Rotation());
        Tarvel::VirtualCameraCase c;
        c.cameraType = v.type;
        c.virtualCamera = camera;
        cases.push_back(c);
    }
    // The controller wakes when it is added, so its cameras are set first.
    cameraObject->SetActive(false);
    auto* controller = cameraObject->AddComponent<Tarvel::CameraController>();
    controller->cameraBrain = brain;
    controller->firstCamera = Tarvel::CameraType::Start;
    controller->virtualCameras = cases;
    cameraObject->SetActive(true);
}

// A new player (no stored wallet yet) starts with a little money.
class StartingMoney : public Component {
public:
    // Looks for the stored wallet in Awake, before the game controller's start sets the wallet up.
    // If no save has been loaded, the player doesn't count as new and gets nothing.
    void Awake() override {
        const auto& store = SaveController::Store();
        isNewGame =
            SaveController::IsSaveLoaded() &&
            !store.Find(StringHash(Tarvel::CurrenciesController::SaveName(Tarvel::Currency::Type::Money)));
    }
    void Start() override { Grant(); }

private:
    // The wallet is set up by the game controller's start; wait for it when this starts first.
    void Grant() {
        Tarvel::CurrenciesController* wallet = Tarvel::CurrenciesController::Instance();
        // A missing wallet ends the attempt for good; only one that exists but isn't initialised
        // is tried again.
        if (!isNewGame || !wallet) {
            return;
        }
        if (!wallet->IsInitialised()) {
            // Comes back every frame until the wallet is ready. The flag is still set, so the
            // later call goes through.
            Tween::NextFrame([this] { Grant(); }, this);
            return;
        }
        // Cleared before the money is added, so another call of Grant can't pay a second time.
        isNewGame = false;
        // Read when the game is new, so an edit of the settings counts for the next new game.
        const Tarvel::Currency::Type money = Tarvel::Currency::Type::Money;
        Tarvel::CurrenciesController::Add(money, HospitalSettings::Shared().StartingAmount(money));
    }

    bool isNewGame = false;
};

}  // namespace

// The lambdas run when a template is instantiated, not here, so registering creates no objects.
void RegisterPlayerTemplates() {
    RegisterFloatingText(kMaxTextTemplate, 0xFF4F5E, 96);
    RegisterFloatingText(kMoneyTextTemplate, 0x2FA84F, 80);

    Templates::Register(kHospitalPlayerModelTemplate, [](GameObject& root) {
        auto* animator = root.AddComponent<Animator>();
        animator->SetController(PlayerAnimatorController());
        auto* rig = root.AddComponent<ProceduralRig>();
        rig->size = kModelSize;
        rig->shirtColor = Hex(0x5DBB9B);  // scrubs
        rig->pantsColor = Hex(0x3F8F78);
        rig->hairColor = Hex(0x6B4A2E);
        rig->Build(RigKind::Person);
        GameObject* storage = GameObject::Create("Storage", root.transform());
        // With the model size of 1.25 this is about 1.81 up and 0.75 forward, in front of the
        // chest.
        storage->transform()->SetLocalPosition({0, 1.45f * kModelSize, 0.6f * kModelSize});
        auto* graphics = root.AddComponent<Tarvel::PlayerGraphics>();
        graphics->animator = animator;
        graphics->storageTransform = storage->transform();
        root.AddComponent<Tarvel::PlayerAnimationHandler>();
    });

    Templates::Register(kHospitalPlayerTemplate, [](GameObject& root) {
        root.SetTag("Player");
        auto* capsule = root.AddComponent<CapsuleCollider>();
        capsule->radius = 0.45f;
        // 2.25 high with its centre at 1.125, so the capsule stands exactly on the object's
        // origin. Height and centre have to change together.
        capsule->height = 1.8f * kModelSize;
        capsule->center = {0, 0.9f * kModelSize, 0};
        auto* body = root.AddComponent<Rigidbody>();
        // Moved by code and not by forces, hence also no gravity; the body still takes part in the
        // physics.
        body->isKinematic = true;
        body->useGravity = false;
        auto* agent = root.AddComponent<NavMeshAgent>();
        agent->radius = 0.45f;
        agent->height = 1.8f * kModelSize;
        agent->updateRotation = false;  // the player turns itself towards the stick
        // Off from the start, so the agent doesn't drive the player until other code enables it.
        agent->SetEnabled(false);
        auto* paying = root.AddComponent<Tarvel::MoneyTransferBehaviour>();
        // A ring under the feet, so the player stands out on any floor.
        Primitives::AddPart(root.transform(), PrimitiveType::Cylinder, {0, 0.015f, 0}, {1.3f, 0.015f, 1.3f},
                            Material::Create("Player Ring", Hex(0xFFFFFF, 0.85f)));
        auto* player = root.AddComponent<Tarvel::PlayerBehavior>();
        root.AddComponent<ScriptSteered>();  // scripts' `goto` walks this player
        player->agent = agent;
        player->playerGraphicsTemplate = kHospitalPlayerModelTemplate;
        GameObject* storage = GameObject::Create("Storage", root.transform());
        // The same offset as the storage point in the model template; keep the two in step.
        storage->transform()->SetLocalPosition({0, 1.45f * kModelSize, 0.6f * kModelSize});
        player->storageTransform = storage->transform();

        ParticleSystem* coins =
            Effect(root.transform(), "Money Particles", {0, 1.2f, 0.4f}, Hex(0xFFD54A), Hex(0xFFB300, 0));
        // A steady stream for as long as it plays, unlike the two effects below, which emit one
        // burst per play.
        coins->rateOverTime = 18;
        coins->startSpeed = 4;
        coins->gravityModifier = 0.8f;
        coins->texture = ui::SpriteBank::Get("coin");
        player->moneyParticleSystem = coins;
        // The player and the paying component share this one system, so playing or stopping it
        // through either affects both.
        paying->moneyParticle = coins;
        ParticleSystem* pickUp =
            Effect(root.transform(), "Money Pick Up", {0, 1.0f, 0}, Hex(0xFFE082), Hex(0xFFFFFF, 0));
        pickUp->loop = false;
        // No steady rate: the 14 particles all come from the burst at time 0, and without looping
        // each play gives just one.
        pickUp->rateOverTime = 0;
        pickUp->bursts = {{0.0f, 14}};
        pickUp->duration = 0.5f;
        player->moneyPickUpParticleSystem = pickUp;
        ParticleSystem* dust =
            Effect(root.transform(), "Step Dust", {0, 0.05f, 0}, Hex(0xFFFFFF, 0.8f), Hex(0xE8E2D6, 0));
        dust->loop = false;
        dust->rateOverTime = 0;
        dust->bursts = {{0.0f, 4}};
        dust->duration = 0.3f;
        dust->startSpeed = 0.8f;
        // Longer than the 0.3 the system runs, so the dust lingers a moment after the emission has
        // ended.
        dust->startLifetime = 0.45f;
        dust->startSize = 0.25f;
        player->stepParticleSystem = dust;
    });
}

// Call once per main scene, as each call adds another HUD, text controller and money object.
void BuildPlayerContent(Tarvel::GameController& controller) {
    BuildCameraRig();
    BuildHud(controller);
    BuildFloatingTexts(controller);
    GameObject::Create("Starting Money")->AddComponent<StartingMoney>();
}

}  // namespace content
