/*
 * Builds the driving layer of a city scene in code and gives scripts a way to watch and steer it.
 * PlaceDriving makes the core objects and returns pointers to the main ones; PlaceRoutePoint needs
 * the HUD from that result, while the other placing functions stand on their own. The small
 * components poll each frame: three of them compare the current animator state with fixed names,
 * so the names given to StatesController must match those strings. Much of the wiring goes through
 * tags and the shared GameControl::driving flag, so renaming a tag breaks a link without a build
 * error. The autodrive command fills AutoDriver's route, and that component then plays the part of
 * a gamepad.
 */
#include "content/city/driving/DrivingPlacement.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

#include "city/core/Wallet.h"
#include "city/vehicles/ArrestScene.h"
#include "city/vehicles/AutoUdar.h"
#include "city/vehicles/CarKyanq.h"
#include "city/vehicles/CarSpawner.h"
#include "city/vehicles/CopVsCar.h"
#include "city/vehicles/Point.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/vehicles/VehicleLook.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/InputFeed.h"
#include "platform/input/StateRegistry.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::driving {

using namespace engine;
using vehicles::Hex;

namespace {

// ---- small content behaviours -------------------------------------------------------------------

// Plays what its animator says: the chase music fades in on "AudioMinus 0" and out on "AudioMinus"
// (then stops).
class MusicFader final : public Component {
public:
    // Time for a whole fade between silence and full volume. It is a divisor in Update, so it must
    // stay above zero.
    float fadeSeconds = 1.5f;
    void Update() override {
        auto* source = GetComponent<AudioSource>();
        auto* animator = GetComponent<Animator>();
        if (!source || !animator) return;
        const bool in = animator->GetCurrentAnimatorStateInfo(0).IsName("AudioMinus 0");
        // Unscaled time keeps the fade at the same pace when the game's time scale changes. At 60
        // frames a second a step is about 0.0167 / 1.5 = 0.011, so silence to full takes some 90
        // frames.
        const float step = Time::unscaledDeltaTime / fadeSeconds;
        source->volume = Mathf::Clamp01(source->volume + (in ? step : -step));
        // The source stops after the volume has reached zero, so the loop does not break off
        // audibly. Nothing in this class starts the clip: whoever switches the animator to
        // "AudioMinus 0" has to play it too.
        if (!in && source->volume <= 0.0f && source->isPlaying()) source->Stop();
    }
};

// The police on the player's tail: red and blue light at the screen's edges, flashing in turn
// while "PoliceEffectTrue" plays, gone on "PoliceEffect".
class EdgeFlasher final : public Component {
public:
    // Both bands are assigned after the component has been added, hence the null checks in Update.
    ui::Image* red = nullptr;
    ui::Image* blue = nullptr;
    void Update() override {
        auto* animator = GetComponent<Animator>();
        const bool on = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("PoliceEffectTrue");
        // One cycle lasts half a second, a quarter for each colour. At 0.6 s the remainder is 0.1
        // and red is lit; at 0.8 s it is 0.3 and blue is lit.
        const bool redTurn = std::fmod(Time::unscaledTime, 0.5f) < 0.25f;
        // Just the alpha changes, so each band keeps the colour it was created with. When the
        // state is off both drop to zero in the same frame, without a fade.
        if (red) red->color.a = on && redTurn ? 0.45f : 0.0f;
        if (blue) blue->color.a = on && !redTurn ? 0.45f : 0.0f;
    }
};

// The damage bar: shown while the player drives, shaken for a moment when "CarKyanqAnim" plays,
// red when nearly empty; and it takes the player's leaving a car.
class DamageBarLook final : public Component {
public:
    GameObject* frame = nullptr;
    ui::Image* fill = nullptr;
    // Rest position of the frame. The shake is added to this value and not to the current
    // position, so the frame cannot drift and comes back exactly.
    Vector2 home{0.0f};
    void OnEnable() override {
        exitToken = VehicleEntry::OnExitedVehicle().Add(
            [this](VehicleEntry*, AIVehicle*) {
                if (auto* bar = GetComponent<CarKyanq>()) bar->PlayerGetOutCar();
            },
            this);
    }
    // The handler captures this object, so it has to be taken off the static event whenever the
    // component is disabled; OnEnable adds it again with a new token.
    void OnDisable() override { VehicleEntry::OnExitedVehicle().Remove(exitToken); }
    void Update() override {
        // The frame is a child of the object that carries this component. Hiding the child leaves
        // this Update running, which is needed to show the bar again; hiding the whole object
        // would switch it off for good. The comparison avoids setting the active state when
        // nothing has changed.
        if (frame && frame->ActiveSelf() != GameControl::driving) frame->SetActive(GameControl::driving);
        auto* animator = GetComponent<Animator>();
        if (frame && animator) {
            const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
            // A sine that dies away over one pass of the state: at normalized time 0.04 it gives 8
            // * sin(1.6) * 0.96, about 7.7 units to the side, and near 1 it is almost nothing. The
            // check against 1 ends the shake even if the animator stays in that state.
            const float shake = info.IsName("CarKyanqAnim") && info.normalizedTime < 1.0f
                                    ? 8.0f * std::sin(info.normalizedTime * 40.0f) * (1.0f - info.normalizedTime)
                                    : 0.0f;
            ui::RectOf(frame)->anchoredPosition = home + Vector2(shake, 0.0f);
        }
        // The limit comes from CarKyanq, so the colour change follows that constant if it is
        // tuned. A fill exactly at the limit already counts as red.
        if (auto* bar = GetComponent<CarKyanq>(); bar && fill)
            fill->color = bar->Fill() <= CarKyanq::kSmokeAt ? Hex(0xE5383B) : Hex(0x39D98A);
    }

private:
    Event<VehicleEntry*, AIVehicle*>::Token exitToken = 0;
};

// ---- the state for scripts ----------------------------------------------------------------------

class DrivingState final : public Component {
public:
    CarSpawner* spawner = nullptr;
    CarKyanq* bar = nullptr;
    Transform* player = nullptr;

    void OnEnable() override {
        // The callback holds a pointer to this component, so its registration lasts just as long
        // as the component is enabled; OnDisable resets it.
        contribution = StateContribution("driving", [this](nlohmann::json& s) { Write(s); });
    }
    void OnDisable() override { contribution.Reset(); }

    // Writes one snapshot of the driving. Except for the player's position, every key is written
    // on each call, with null, 0 or a full bar standing for something absent, so a script can read
    // the keys without testing for them first.
    void Write(nlohmann::json& s) const {
        s["driving"] = GameControl::driving;
        s["carId"] = spawner ? spawner->choseCar : 0;
        const VehicleEntry* entry = player ? player->gameObject()->GetComponent<VehicleEntry>() : nullptr;
        const AIVehicle* car = entry ? entry->Vehicle() : nullptr;
        // "car" is what the player sits in at this moment, and a vehicle without a car controller
        // is reported as null. "playerCar" below is the spawner's car, which is reported while the
        // player is on foot as well.
        if (car && car->Car()) {
            const Vector3 p = car->transform()->Position();
            s["car"] = {{"name", car->Name()}, {"speed", car->Car()->SpeedKmh()}, {"position", {p.x, p.y, p.z}}};
        } else {
            s["car"] = nullptr;
        }
        if (const GameObject* spawned = spawner ? spawner->car.Get() : nullptr) {
            const Vector3 p = spawned->transform()->Position();
            s["playerCar"] = {{"name", spawned->Name()}, {"position", {p.x, p.y, p.z}}};
        } else {
            s["playerCar"] = nullptr;
        }
        s["damage"] = bar ? bar->Fill() : 1.0f;
        s["police"] = Police();
        const PopulationController* population = Population();
        s["vehicles"] = population ? population->LiveVehicles() : 0;
        s["pedestrians"] = population ? population->LivePedestrians() : 0;
        // A walker waiting inside a helicopter is not about in the street.
        if (player && player->gameObject()->ActiveInHierarchy()) {
            const Vector3 p = player->Position();
            // Assigning the nested key adds to an existing "player" object; assigning a whole new
            // object here would wipe what other contributors wrote.
            s["player"]["position"] = {p.x, p.y, p.z};  // beside what other parts say of the player
        }
        s["wallet"] = Wallet::GetCoint();
        const GameObject* arrested = GameObject::FindWithTag(ArrestScene::kTag);
        const auto* arrest = arrested ? arrested->GetComponent<ArrestScene>() : nullptr;
        s["arrested"] = arrest && arrest->Showing();
        int fallen = 0;
        // The tag alone is not enough: an object counts when it also carries an AutoUdar that has
        // been knocked over.
        for (const GameObject* prop : GameObject::FindGameObjectsWithTag("udar"))
            if (const auto* p = prop->GetComponent<AutoUdar>(); p && p->KnockedOver()) ++fallen;
        s["propsDown"] = fallen;
    }

private:
    StateContribution contribution;
    static const PopulationController* Population() {
        const GameObject* ai = GameObject::FindWithTag(PopulationController::kTag);
        return ai ? ai->GetComponent<PopulationController>() : nullptr;
    }
    // The police car furthest into a chase (nearest to the player among equals).
    nlohmann::json Police() const {
        const CopVsCar* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& go : World::Current().Objects()) {
            // Objects already marked for destruction are still in the world's list, so they are
            // passed over and a removed police car is not reported.
            const auto* cop = go->IsDestroyPending() ? nullptr : go->GetComponent<CopVsCar>();
            if (!cop) continue;
            // A chasing or given-up car reports its own distance. For the other states the
            // straight line to the player is measured here, or 0 is used when there is no player.
            const float d = cop->GetState() == CopVsCar::State::Chasing || cop->GetState() == CopVsCar::State::GivenUp
                                ? cop->Distance()
                                : (player ? Vec3::Distance(cop->transform()->Position(), player->Position()) : 0.0f);
            // State outweighs distance: a chasing car 80 m away beats a triggered one at 5 m.
            // Between two waiting cars at 30 m and 12 m the nearer wins, and on an exact tie the
            // one found first stays.
            const auto rank = [](CopVsCar::State st) {
                switch (st) {
                    case CopVsCar::State::Chasing: return 3;
                    case CopVsCar::State::Triggered: return 2;
                    case CopVsCar::State::GivenUp: return 1;
                    case CopVsCar::State::Waiting: return 0;
                }
                return 0;
            };
            if (!best || rank(cop->GetState()) > rank(best->GetState()) ||
                (rank(cop->GetState()) == rank(best->GetState()) && d < bestDistance)) {
                best = cop;
                bestDistance = d;
            }
        }
        // With no police car in the world the key becomes JSON null, not an empty object.
        if (!best) return nullptr;
        return {{"state", std::string(CopVsCar::StateName(best->GetState()))}, {"distance", bestDistance}};
    }
};

// ---- the script's steering aid ------------------------------------------------------------------

// Holds the gamepad stick for the player's car: towards each waypoint in turn, slowing for
// sharp turns, braking to a stop at the last one.
class AutoDriver final : public Component {
public:
    // Waypoints are held as references that can turn empty, since a target may be destroyed during
    // the drive. Update skips such entries.
    std::vector<Ref<GameObject>> route;
    float cruise = 12.0f;  // m/s
    // Index of the waypoint being driven to; equal to the route's size once the drive is finished.
    // It must go back to 0 whenever the route is replaced.
    std::size_t next = 0;

    void Update() override {
        const GameObject* player = GameObject::FindWithTag("dambul");
        const auto* entry = player ? player->GetComponent<VehicleEntry>() : nullptr;
        const AIVehicle* car = entry ? entry->Vehicle() : nullptr;
        while (next < route.size() && !route[next].Get()) ++next;
        if (!car || !car->Car()) {
            // Without a car the stick is let go but the route and index stay, so the drive resumes
            // at the same waypoint once the player is in a car again.
            Release();
            return;
        }
        const float speed = car->Car()->ForwardSpeed();
        // The component remains enabled after the last point. Full reverse stick is held while
        // rolling forward and full forward stick while rolling back, until the speed is within 0.3
        // m/s. After that holding is false and this branch no longer touches the input.
        if (next >= route.size()) {
            // Past the last point: brake to a stop, then let go of the stick.
            if (holding && std::fabs(speed) > 0.3f) Hold(0.0f, speed > 0.0f ? -1.0f : 1.0f);
            else Release();
            return;
        }
        const Transform* t = car->transform();
        const Vector3 goal = route[next].Get()->transform()->Position();
        Vector3 to = goal - t->Position();
        // Height is left out, so a waypoint slightly above or below the car can still be reached.
        to.y = 0.0f;
        const bool last = next + 1 == route.size();
        const float distance = Vec3::Magnitude(to);
        // Points on the way count as reached from 7 m, which lets the car begin its turn early;
        // the last one needs 3 m so that the stop is close to it. The next waypoint is steered for
        // from the following frame.
        if (distance < (last ? 3.0f : 7.0f)) {
            ++next;
            return;
        }
        const Vector3 local = t->InverseTransformPoint(goal);
        // The angle off the car's nose, in radians, is doubled, so full lock comes at half a
        // radian, about 29 degrees. A goal 10 m ahead and 2 m to the right gives atan2(2, 10) * 2,
        // about 0.39. Positive is to the right.
        const float steer = Mathf::Clamp(std::atan2(local.x, local.z) * 2.0f, -1.0f, 1.0f);
        // Towards the last point the wanted speed shrinks with the distance: 10 m away it is 2 + 8
        // = 10 m/s, and from 12.5 m outwards the default cruise of 12 applies. Elsewhere a steer
        // above 0.5, some 14 degrees off the nose, brings it down to 6 m/s.
        const float wanted = last ? std::min(cruise, 2.0f + distance * 0.8f) : (std::fabs(steer) > 0.5f ? 6.0f : cruise);
        // Throttle is proportional to the missing speed: 10 m/s with 12 wanted gives 0.6, while 12
        // m/s with 6 wanted gives -1.8, clamped to full braking.
        Hold(steer, Mathf::Clamp((wanted - speed) * 0.3f, -1.0f, 0.9f));
    }
private:
    void Hold(float steer, float throttle) {
        // The pad is declared connected on each call, so steering works on a machine without a
        // real gamepad.
        InputFeed::GamepadConnected(true);
        InputFeed::Gamepad(GamepadAxis::LeftX, steer);
        InputFeed::Gamepad(GamepadAxis::LeftY, throttle);
        holding = true;
    }
    void Release() {
        // Zeroes the axes once, after a hold. Without this check an idle AutoDriver would
        // overwrite the stick every frame and fight with other input.
        if (!holding) return;
        InputFeed::Gamepad(GamepadAxis::LeftX, 0.0f);
        InputFeed::Gamepad(GamepadAxis::LeftY, 0.0f);
        holding = false;
    }
    bool holding = false;
};

// Builds a one-layer controller with a state for each name. The first name becomes the default, so
// the order matters: the callers list the quiet state first ("AudioMinus", "PoliceEffect",
// "Idle"). No transitions are added, so the states have to be played by name from code.
std::shared_ptr<const AnimatorController> StatesController(std::initializer_list<const char*> states) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer");
    bool first = true;
    for (const char* s : states) {
        c->AddState(0, s, 1.0f, false, RigMotion::Custom);
        if (first) c->SetDefaultState(0, s);
        first = false;
    }
    return c;
}

// The pose is set after parenting and in world space, so callers pass scene coordinates even for a
// marker under a parent. A null parent leaves it at the root of the scene.
Transform* Marker(const std::string& name, const Vector3& at, float yaw, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    return go->transform();
}

// The band starts with zero alpha, so nothing shows before EdgeFlasher's first update. It takes no
// raycasts because it lies over the edge of the screen and would otherwise swallow presses there.
ui::Image* EdgeBand(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, unsigned rgb) {
    ui::Image* band = ui::UIBuilder::CreateImage(parent, name, Hex(rgb, 0.0f));
    band->raycastTarget = false;
    ui::UIBuilder::Place(band->gameObject(), anchor, {0, 0}, size);
    return band;
}

// The arrest: a card over the dimmed screen with what happened and GO ON; the timeline player
// (a wreck) lowers black bands while it shows, the animator (the police) is its other switch.
ArrestScene* BuildArrestScene(const DrivingPoints& points, CarSpawner* spawner, CarKyanq* bar) {
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Arrest Scene", 40);
    GameObject* root = canvas->gameObject();
    root->SetTag(ArrestScene::kTag);
    auto* director = root->AddComponent<PlayableDirector>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(StatesController({"Arrest"}));
    // The animator is one of the scene's two switches, so it has to start disabled; left on, it
    // would signal an arrest from the beginning.
    animator->SetEnabled(false);

    GameObject* bands = ui::UIBuilder::CreateObject(root, "Slow Motion Bands");
    ui::RectOf(bands)->Stretch();
    // The value serves both as the vertical anchor (0 bottom, 1 top) and as the choice of name.
    // Comparing floats exactly works here because both are literals.
    for (float y : {0.0f, 1.0f}) {
        ui::Image* band = ui::UIBuilder::CreateImage(bands, y == 0.0f ? "Band Bottom" : "Band Top", Hex(0x000000, 0.85f));
        band->raycastTarget = false;
        ui::UIBuilder::Place(band->gameObject(), {0.5f, y}, {0, 0}, {4000, 90});
    }
    bands->SetActive(false);
    auto timeline = std::make_shared<TimelineAsset>();
    // The bands are active for an hour of timeline, far longer than the card is shown, so they
    // stay down for as long as the director plays.
    timeline->AddActivation(bands, 0.0, 3600.0);
    director->playableAsset = timeline;
    director->playOnAwake = true;
    // The director is set to play on awake, so it is disabled here to keep the bands up until a
    // wreck enables it.
    director->SetEnabled(false);

    GameObject* panel = ui::UIBuilder::CreateObject(root, "ArrestPanel");
    ui::RectOf(panel)->Stretch();
    ui::Image* dim = ui::UIBuilder::CreateImage(panel, "Dim", Hex(0x0B1020, 0.45f));
    ui::RectOf(dim->gameObject())->Stretch();
    ui::Image* card = ui::UIBuilder::CreateImage(panel, "Card", Hex(0x1F2A44, 0.95f), ui::SpriteBank::Get("rounded"));
    ui::UIBuilder::Place(card->gameObject(), {0.5f, 0.5f}, {0, 0}, {640, 330});
    ui::Image* stripe = ui::UIBuilder::CreateImage(card->gameObject(), "Police Stripe", Hex(0x2A6BFF));
    ui::UIBuilder::Place(stripe->gameObject(), {0.5f, 1.0f}, {0, -34}, {520, 10});
    ui::Text* title = ui::UIBuilder::CreateText(card->gameObject(), "Title", "ARRESTED", 64, Hex(0xFFFFFF));
    title->bold = true;
    ui::UIBuilder::Place(title->gameObject(), {0.5f, 1.0f}, {0, -92}, {600, 80});
    ui::Text* message = ui::UIBuilder::CreateText(card->gameObject(), "Message", "", 26, Hex(0xD8E2F2));
    ui::UIBuilder::Place(message->gameObject(), {0.5f, 0.5f}, {0, -8}, {600, 50});
    ui::Button* goOn = ui::UIBuilder::CreateButton(card->gameObject(), "GoOnButton", "GO ON", Hex(0x39D98A));
    ui::UIBuilder::Place(goOn->gameObject(), {0.5f, 0.0f}, {0, 40}, {260, 70});

    auto* scene = root->AddComponent<ArrestScene>();
    scene->panel = panel;
    scene->message = message;
    scene->safePoint = Marker("Safe Point", points.safePoint, 0.0f);
    scene->spawner = spawner;
    scene->damageBar = bar;
    // Capturing the raw pointer works because the button sits below the root that carries the
    // ArrestScene, so both live and go together.
    goOn->onClick.AddListener([scene] { scene->GoOn(); });
    return scene;
}

}  // namespace

// Builds everything in dependency order: the spawner first, then the HUD and damage bar, then the
// arrest scene, which takes both. The returned pointers refer to objects owned by the scene. A
// null player is accepted: the police target is left out and the state reports no player position.
DrivingScene PlaceDriving(const DrivingPoints& points) {
    DrivingScene out;
    // What the police chase: a mark carried by the player, in or out of a car.
    if (points.player) Marker("Police Target", points.player->Position() + Vector3(0, 1, 0), 0.0f, points.player)
                           ->gameObject()
                           ->SetTag("MardPolice");

    // The car radio stands in the scene; the chase silences it.
    GameObject* radio = GameObject::Create("Car Radio");
    radio->SetTag("CarMusic");
    auto* radioSource = radio->AddComponent<AudioSource>();
    radioSource->playOnAwake = false;
    radioSource->bus = AudioBus::Music;

    GameObject* action = GameObject::Create("Action Music");
    action->SetTag("ActionMusic");
    auto* music = action->AddComponent<AudioSource>();
    music->clip = ChaseMusic();
    music->bus = AudioBus::Music;
    music->loop = true;
    music->playOnAwake = false;
    // Starts silent to agree with the default state "AudioMinus"; MusicFader raises the volume
    // from here once the other state plays.
    music->volume = 0.0f;
    action->AddComponent<Animator>()->SetController(StatesController({"AudioMinus", "AudioMinus 0"}));
    action->AddComponent<MusicFader>();

    // The player's car.
    GameObject* spawnerObject = GameObject::Create("Car Spawner");
    auto* spawner = spawnerObject->AddComponent<CarSpawner>();
    spawner->carTrans = Marker("Car Start", points.carStart, points.carStartYaw, spawnerObject->transform());
    spawner->carTransMoti = Marker("Car After Garage", points.carAfterGarage, points.carAfterGarageYaw, spawnerObject->transform());
    spawner->drone = points.drone;
    spawner->ufo = points.ufo;
    out.spawner = spawner;

    // The HUD: the damage bar at the top left, the edge flashes of the chase, the route buttons.
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Driving HUD", 20);
    out.hud = canvas->gameObject();
    GameObject* effect = ui::UIBuilder::CreateObject(canvas->gameObject(), "Police Effect");
    ui::RectOf(effect)->Stretch();
    effect->SetTag("PoliceArest");
    effect->AddComponent<Animator>()->SetController(StatesController({"PoliceEffect", "PoliceEffectTrue"}));
    auto* flasher = effect->AddComponent<EdgeFlasher>();
    flasher->red = EdgeBand(effect, "Red Edge", {0.0f, 0.5f}, {120, 2000}, 0xFF2A2A);
    flasher->blue = EdgeBand(effect, "Blue Edge", {1.0f, 0.5f}, {120, 2000}, 0x2A6BFF);

    GameObject* barObject = ui::UIBuilder::CreateObject(canvas->gameObject(), "Damage Bar");
    // The damage command finds the bar through this tag, so it belongs on the object that holds
    // the CarKyanq.
    barObject->SetTag(CarKyanq::kTag);
    ui::RectOf(barObject)->Stretch();
    ui::Image* frame = ui::UIBuilder::CreateImage(barObject, "Damage Frame", Hex(0x1F2A44, 0.8f), ui::SpriteBank::Get("rounded"));
    frame->raycastTarget = false;
    const Vector2 home{24, -84};
    ui::UIBuilder::Place(frame->gameObject(), {0, 1}, home, {330, 56});
    ui::Text* label = ui::UIBuilder::CreateText(frame->gameObject(), "Damage Label", "CAR", 24, Hex(0xFFFFFF));
    label->bold = true;
    ui::UIBuilder::Place(label->gameObject(), {0, 0.5f}, {14, 0}, {60, 40});
    ui::Image* back = ui::UIBuilder::CreateImage(frame->gameObject(), "Damage Back", Hex(0x0B1020, 0.9f));
    ui::UIBuilder::Place(back->gameObject(), {0, 0.5f}, {80, 0}, {236, 26});
    ui::Image* fill = ui::UIBuilder::CreateImage(frame->gameObject(), "Damage Fill", Hex(0x39D98A));
    // A filled image is cut to its fill amount. It has the same place and size as the dark back
    // and is created after it, so the lost part of the bar shows the back through.
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    ui::UIBuilder::Place(fill->gameObject(), {0, 0.5f}, {80, 0}, {236, 26});
    auto* bar = barObject->AddComponent<CarKyanq>();
    // The templates are fetched by name at this point, so they must have been registered before
    // PlaceDriving is called.
    bar->smoke = Template(kSmoke);
    bar->fire = Template(kFire);
    bar->pajar = Template(kPajar);
    bar->carKyanq = fill;
    barObject->AddComponent<Animator>()->SetController(StatesController({"Idle", "CarKyanqAnim"}));
    auto* look = barObject->AddComponent<DamageBarLook>();
    look->frame = frame->gameObject();
    look->fill = fill;
    look->home = home;
    out.damageBar = bar;

    out.arrest = BuildArrestScene(points, spawner, bar);

    auto* state = canvas->gameObject()->AddComponent<DrivingState>();
    state->spawner = spawner;
    state->bar = bar;
    state->player = points.player;
    // Off until the autodrive command gives it a route, so it costs nothing and leaves the gamepad
    // alone in normal play.
    canvas->gameObject()->AddComponent<AutoDriver>()->SetEnabled(false);
    return out;
}

// Numbers the copies from 0 and counts just those that were really made, so the names have no
// gaps. Each call starts at 0 again, so placing the same prop in two calls gives repeated names.
void PlaceProps(const std::string& prop, const std::vector<Vector3>& at, float yaw, Transform* parent) {
    int i = 0;
    for (const Vector3& p : at)
        if (GameObject* go = Instantiate(Template(prop), p, Quat::Euler(0, yaw, 0), parent))
            go->SetName(prop + " " + std::to_string(i++));
}

void PlaceSheep(const Vector3& centre, float radius, int count, Transform* parent) {
    for (int i = 0; i < count; ++i) {
        // A loose flock: a ring of sheep at varied distances, each facing its own way.
        const float a = static_cast<float>(i) * 2.39996f;  // the golden angle spreads them evenly
        // The square root spreads the flock evenly by area instead of crowding the middle. With
        // radius 14 and 8 sheep the first stands at 14 * sqrt(0.5 / 8) = 3.5 m and the last at
        // about 13.6 m, so none reaches the full radius. A count of 0 skips the loop and with it
        // the division.
        const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const Vector3 at = centre + Vector3(r * std::sin(a), 0, r * std::cos(a));
        if (GameObject* go = Instantiate(Template(kSheep), at, Quat::Euler(0, a * Mathf::Rad2Deg, 0), parent))
            go->SetName(std::string(kSheep) + " " + std::to_string(i));
    }
}

void PlaceBeachPeople(const Vector3& from, const Vector3& to, Transform* parent) {
    const std::size_t n = BeachPeople().size();
    for (std::size_t i = 0; i < n; ++i) {
        // Runs from 0 to 1 so that the first and last person stand on the two end points. A single
        // person goes to the middle, which also avoids dividing by zero.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        const Vector3 at = Vec3::Lerp(from, to, t);
        Instantiate(Template(BeachPeople()[i]), at, Quat::Euler(0, 170.0f + 15.0f * static_cast<float>(i), 0), parent);
    }
}

// The cast of onlookers is reused in turn when there are more places than people, so the list must
// not be empty if a place is given. Each next one is turned 45 degrees further.
void PlaceOnlookers(const std::vector<Vector3>& at, Transform* parent) {
    for (std::size_t i = 0; i < at.size(); ++i)
        Instantiate(Template(Onlookers()[i % Onlookers().size()]), at[i], Quat::Euler(0, 45.0f * static_cast<float>(i), 0), parent);
}

void PlaceCoins(const std::vector<Vector3>& at, Transform* parent) {
    int i = 0;
    for (const Vector3& p : at)
        if (GameObject* go = Instantiate(Template(kCoin), p, Quat::identity, parent)) go->SetName("Coin " + std::to_string(i++));
}

void PlaceRoutePoint(const DrivingScene& scene, const Vector3& at, const std::vector<Vector3>& route, Transform* parent) {
    GameObject* go = Instantiate(Template(kRoutePoint), at, Quat::identity, parent);
    // Without a HUD the route point still stands in the scene, but gets neither markers nor a
    // button.
    if (!go || !scene.hud) return;
    auto* point = go->GetComponent<Point>();
    // The markers share one parent, so the whole route is shown or hidden by switching a single
    // object.
    GameObject* group = GameObject::Create("Route Markers", parent);
    for (std::size_t i = 0; i < route.size(); ++i) {
        GameObject* m = GameObject::Create("Route Marker " + std::to_string(i), group->transform());
        m->transform()->SetPosition(route[i]);
        Primitives::AddPart(m->transform(), PrimitiveType::Cylinder, {0, 3.0f, 0}, {0.5f, 3.0f, 0.5f},
                            vehicles::Mat("Route Beam", 0x39D98A, false));
        Primitives::AddPart(m->transform(), PrimitiveType::Sphere, {0, 6.4f, 0}, Vector3(1.0f), vehicles::Mat("Route Flag", 0x2F80ED));
    }
    group->SetActive(false);
    ui::Button* button = ui::UIBuilder::CreateButton(scene.hud, "RouteGoButton", "GO: ROUTE", Hex(0x2F80ED));
    ui::UIBuilder::Place(button->gameObject(), {1.0f, 0.0f}, {-30, 150}, {260, 70});
    button->onClick.AddListener([point] { point->ButtonGo1(); });
    button->gameObject()->SetActive(false);
    // The point receives the marker group and the button, both hidden until then, because neither
    // is its child and it could not reach them through its own transform.
    point->pointGroup1 = group;
    point->Buttongo1 = button->gameObject();
}

// Returns null when the template cannot be instantiated. The status is set straight after
// creation, since a car meant for traffic needs it before it starts and looks for its lane.
GameObject* PlacePolice(const Vector3& at, float yaw, bool inTraffic) {
    GameObject* police = Instantiate(Template(vehicles::kPoliceCar), at, Quat::Euler(0, yaw, 0));
    if (!police) return nullptr;
    // Traffic from its start (the car finds its lane when it starts), or parked where it stands.
    if (auto* vehicle = police->GetComponent<AIVehicle>())
        vehicle->vehicleStatus = inTraffic ? VehicleStatus::AI : VehicleStatus::EmptyOff;
    return police;
}

void RegisterDrivingCommands() {
    DebugCommands::Register("damage", "damage AMOUNT: the player's car takes that much off its bar (1 is all of it)",
                            [](const std::vector<std::string>& args, std::string& error) {
                                float amount = 0.0f;
                                try {
                                    // A wrong number of arguments and text that is no number both
                                    // end up as 0, so the range check below rejects them with one
                                    // message.
                                    amount = args.size() == 1 ? std::stof(args[0]) : 0.0f;
                                } catch (...) {
                                    amount = 0.0f;
                                }
                                // Written as a negated range so that a parsed "nan" is refused
                                // too: every comparison with it is false, whereas testing for
                                // amount <= 0 or amount > 1 would let it pass.
                                if (!(amount > 0.0f && amount <= 1.0f)) {
                                    error = "damage takes one amount above 0, at most 1";
                                    return false;
                                }
                                GameObject* player = GameObject::FindWithTag("dambul");
                                const auto* entry = player ? player->GetComponent<VehicleEntry>() : nullptr;
                                AIVehicle* car = entry ? entry->Vehicle() : nullptr;
                                GameObject* barObject = GameObject::FindWithTag(CarKyanq::kTag);
                                auto* bar = barObject ? barObject->GetComponent<CarKyanq>() : nullptr;
                                if (!car || !bar) {
                                    error = "the player drives no car, or the scene has no damage bar";
                                    return false;
                                }
                                bar->Dameg(amount, car->transform());
                                return true;
                            });
    DebugCommands::Register("autodrive", "autodrive NAME, NAME... | off: steer the player's car through the named objects",
                            [](const std::vector<std::string>& args, std::string& error) {
                                AutoDriver* driver = nullptr;
                                for (const auto& go : World::Current().Objects())
                                    if ((driver = go->GetComponent<AutoDriver>())) break;
                                if (!driver) {
                                    error = "no driving in this scene";
                                    return false;
                                }
                                // The old route is dropped before the arguments are read, and the
                                // index goes with it, since it would point into the wrong list.
                                driver->route.clear();
                                driver->next = 0;
                                if (args.size() == 1 && args[0] == "off") {
                                    driver->SetEnabled(false);
                                    // A disabled driver gets no more updates and so cannot let go
                                    // of the stick itself; without these two lines the car would
                                    // keep its last steering and throttle.
                                    InputFeed::Gamepad(GamepadAxis::LeftX, 0.0f);
                                    InputFeed::Gamepad(GamepadAxis::LeftY, 0.0f);
                                    return true;
                                }
                                // Names may hold spaces: the words are joined and split at commas.
                                std::string line;
                                // The words "Lap", "1,", "Lap", "2" become "Lap 1, Lap 2", which
                                // the loop below splits into "Lap 1" and "Lap 2".
                                for (const std::string& w : args) line += (line.empty() ? "" : " ") + w;
                                std::size_t from = 0;
                                // The last piece has no comma, so its end is taken as the line's
                                // length and the start moves one past it, which ends the loop. An
                                // empty line gets one pass and yields an empty name, which is
                                // skipped.
                                while (from <= line.size()) {
                                    std::size_t comma = line.find(',', from);
                                    if (comma == std::string::npos) comma = line.size();
                                    std::string name = line.substr(from, comma - from);
                                    name.erase(0, name.find_first_not_of(' '));
                                    // For a piece of nothing but spaces the first erase has
                                    // already emptied it; the search then returns npos, which
                                    // wraps to 0 when one is added, so this erase is harmless.
                                    name.erase(name.find_last_not_of(' ') + 1);
                                    from = comma + 1;
                                    if (name.empty()) continue;
                                    GameObject* target = GameObject::Find(name);
                                    if (!target) {
                                        error = "no object named \"" + name + "\"";
                                        return false;
                                    }
                                    driver->route.emplace_back(target);
                                }
                                // With no names at all the route is empty and the driver is
                                // switched off, so the command still succeeds.
                                driver->SetEnabled(!driver->route.empty());
                                return true;
                            });
}

}  // namespace content::driving
