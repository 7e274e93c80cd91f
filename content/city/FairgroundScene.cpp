/*
 * Sets up the playable fairground: sky and haze, meadow, rides, an orbiting and a free-flying
 * camera, a small UI, and text commands that drive it all for debugging. Registration only stores
 * callbacks; the world is filled when the scene registry runs the build function. Commands and
 * buttons hold no pointers to scene objects but look them up by type or name on each use. What
 * links the parts is therefore object names and component types, and a command reports an error
 * when a camera, cat show or named object it needs isn't there.
 */
#include "content/city/FairgroundScene.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "city/rides/RideAnimator.h"
#include "city/utilities/Demo_Animator_CatShort.h"
#include "city/utilities/Destruct.h"
#include "city/utilities/Destruct_Camera.h"
#include "city/utilities/ExampleClass.h"
#include "city/utilities/FreeflightCamera1.h"
#include "city/utilities/SmoothCameraOrbit1.h"
#include "city/utilities/TerrainLOD.h"
#include "content/city/FairgroundContent.h"
#include "content/city/ShapeKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundBank.h"
#include "platform/input/DebugCommands.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::city {
namespace {

using namespace engine;

// Joins words[from, to) with single blanks; a `to` past the end is cut to the list's size.
// Joined({"Booth", "Door", "20"}, 0, 2) gives "Booth Door".
std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < words.size(); ++i) s += (s.empty() ? "" : " ") + words[i];
    return s;
}

// True only if the whole text is one finite number. stof alone would take "12abc" as 12, so `used`
// must reach the end; "inf" and "nan" parse but fail isfinite. stof throws on text with no number
// or one out of range, hence the catch. `out` may have been written even when the result is false,
// so use it only on true.
bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Gathers a fresh JSON snapshot at every call. "boothDoorOpen" and "catShow" are left out when
// their objects are not found, so a reader must allow for missing keys.
std::string FairgroundState() {
    nlohmann::json state;
    state["scene"] = SceneManager::ActiveSceneName();
    state["time"] = Time::time;
    state["timeScale"] = Time::timeScale;
    nlohmann::json rides = nlohmann::json::array();
    for (RideAnimator* ride : FindObjectsOfType<RideAnimator>())
        rides.push_back({{"name", ride->gameObject()->Name()}, {"moving", ride->Enabled()}});
    state["rides"] = rides;
    // Counts the breakables still whole: a broken one adds 0.
    int crates = 0;
    for (Destruct* d : FindObjectsOfType<Destruct>()) crates += d->IsBroken() ? 0 : 1;
    state["breakables"] = crates;
    int debris = 0;
    // Objects waiting to be destroyed are still in the world's list, so they are skipped to keep
    // cleared debris out of the count.
    for (const auto& go : World::Current().Objects())
        if (!go->IsDestroyPending() && go->Name() == "FracturedClone") ++debris;
    state["debris"] = debris;
    // Keyed by object name, unlike the rides array: two terrains sharing a name would leave one
    // entry, the later one.
    nlohmann::json lods = nlohmann::json::object();
    for (TerrainLOD* t : FindObjectsOfType<TerrainLOD>())
        lods[t->gameObject()->Name()] = static_cast<int>(t->LOD);
    state["terrainLOD"] = lods;
    if (GameObject* door = GameObject::Find("Booth Door"))
        if (auto* a = door->GetComponent<Animator>())
            state["boothDoorOpen"] = a->GetCurrentAnimatorStateInfo(0).IsName("Open");
    if (auto cats = FindObjectsOfType<Demo_Animator_CatShort>(); !cats.empty())
        state["catShow"] = cats.front()->i;
    return state.dump();
}

// Publishes the scene's state for `state FILE` while the scene is up.
class FairgroundDebug final : public Component {
public:
    // Passes the function itself, not its result, so the state is worked out when it is asked for.
    void OnEnable() override { DebugCommands::SetStateProvider(FairgroundState); }
    void OnDisable() override { DebugCommands::SetStateProvider({}); }
};

// Passes true so that the orbit camera is found even while "freecam on" has its object inactive;
// "freecam off" depends on that to bring it back. Null if the scene has none.
SmoothCameraOrbit1* OrbitCamera() {
    auto all = FindObjectsOfType<SmoothCameraOrbit1>(true);
    return all.empty() ? nullptr : all.front();
}

// Points the orbit camera at a named object and sets its pose at once. "Wilde Maus 60 30 20" gives
// the name "Wilde Maus", distance 60, yaw 30, pitch 20 and the default height of 6. Values not
// given keep the camera's current ones, except the height. On an error nothing on the camera has
// changed.
bool View(const std::vector<std::string>& args, std::string& error) {
    // The name may have blanks: numbers at the end are the distance, yaw, pitch and height.
    std::size_t end = args.size();
    std::vector<float> numbers;
    // Reads backwards from the last word, inserting at the front to restore the typed order. The
    // first word is always left to the name, and at most four numbers are taken, so a fifth one
    // from the end stays in the name.
    while (end > 1 && numbers.size() < 4) {
        float v = 0.0f;
        if (!ParseFloat(args[end - 1], v)) break;
        numbers.insert(numbers.begin(), v);
        --end;
    }
    const std::string name = Joined(args, 0, end);
    GameObject* target = GameObject::Find(name);
    SmoothCameraOrbit1* orbit = OrbitCamera();
    if (!target || !orbit) {
        error = target ? "no orbit camera" : "no object named \"" + name + "\"";
        return false;
    }
    orbit->target = target;
    if (!numbers.empty()) {
        // Widens the limits to admit the requested distance: with the scene's 8 to 420, asking for
        // 500 raises the maximum to 500. The wider range stays for later use. Current and desired
        // distance are set together so that there is no gap left to close.
        orbit->maxDistance = std::max(orbit->maxDistance, numbers[0]);
        orbit->minDistance = std::min(orbit->minDistance, numbers[0]);
        orbit->desiredDistance = orbit->currentDistance = numbers[0];
    }
    if (numbers.size() > 1) orbit->xDeg = numbers[1];
    if (numbers.size() > 2) orbit->yDeg = numbers[2];
    // Looks at a point this high above the object's foot.
    orbit->targetOffset = Vector3(0, numbers.size() > 3 ? -numbers[3] : -6.0f, 0);
    orbit->rotation = Quat::Euler(orbit->yDeg, orbit->xDeg, 0.0f);
    orbit->transform()->SetRotation(orbit->rotation);
    orbit->idleTimer = 0.0f;
    orbit->idleSmooth = 0.0f;
    return true;
}

// The scene's debug steps. They are registered with the scene, before any script is read, and
// find the scene's objects when they run.
void RegisterDebugCommands() {
    DebugCommands::Register("rides", "rides on|off: sets every ride going or stops it",
                            [](const std::vector<std::string>& args, std::string& error) {
                                // The arguments come without the command's own name, so the first
                                // word after it is args[0].
                                if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
                                    error = "expected: rides on|off";
                                    return false;
                                }
                                for (RideAnimator* r : FindObjectsOfType<RideAnimator>())
                                    r->SetEnabled(args[0] == "on");
                                return true;
                            });
    DebugCommands::Register(
        "view", "view NAME [DISTANCE [YAW [PITCH [HEIGHT]]]]: the orbit camera looks at the object", View);
    DebugCommands::Register(
        "freecam", "freecam on|off: the free camera in place of the orbiting one, or back",
        [](const std::vector<std::string>& args, std::string& error) {
            SmoothCameraOrbit1* orbit = OrbitCamera();
            auto frees = FindObjectsOfType<FreeflightCamera1>(true);
            if (args.size() != 1 || (args[0] != "on" && args[0] != "off") || !orbit || frees.empty()) {
                // Missing cameras are reported ahead of a wrong argument.
                error = orbit && !frees.empty() ? "expected: freecam on|off" : "no cameras to switch";
                return false;
            }
            const bool free = args[0] == "on";
            Transform* f = frees.front()->transform();
            // The free camera takes the orbit camera's pose on every call, "off" included, so
            // flying starts from the view last orbited and a flown position is not kept.
            f->SetPositionAndRotation(orbit->transform()->Position(), orbit->transform()->Rotation());
            f->gameObject()->SetActive(free);
            orbit->gameObject()->SetActive(!free);
            return true;
        });
    DebugCommands::Register(
        "cat", "cat next|back: the cat show's next or previous animation",
        [](const std::vector<std::string>& args, std::string& error) {
            // Steps only the first cat found, whereas the buttons in Overlay step every one.
            auto cats = FindObjectsOfType<Demo_Animator_CatShort>();
            if (args.size() != 1 || cats.empty() || (args[0] != "next" && args[0] != "back")) {
                error = cats.empty() ? "no cat show here" : "expected: cat next|back";
                return false;
            }
            if (args[0] == "next")
                cats.front()->NextAnimation();
            else
                cats.front()->BackAnimation();
            return true;
        });
}

void Sky() {
    OutdoorLook look;
    look.skyTint = 0x6FB8F0;
    look.horizon = 0xE6F4FF;
    look.ground = 0xCFE3C4;
    look.ambient = 0x7A8296;
    look.sunEuler = {52, 35, 0};
    look.sunColor = 0xFFF3E0;
    LightOutdoors(look);
    // Haze towards the far hills.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The same colour as the horizon above, so that distant ground fades into the sky. Linear fog
    // is half strength midway, at 560, and full at 900, short of both cameras' far plane at 1200,
    // which hides the cut.
    RenderSettings::fogColor = Hex(0xE6F4FF);
    RenderSettings::fogStartDistance = 220;
    RenderSettings::fogEndDistance = 900;
    QualitySettings::shadowDistance = 400;
}

void Overlay() {
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Fair UI");
    GameObject* root = canvas->gameObject();
    ui::Image* badge = ui::UIBuilder::CreateImage(root, "Title", Hex(0xFFFFFF, 0.88f));
    badge->cornerRadius = 18;
    ui::UIBuilder::Place(badge->gameObject(), {0, 1}, {20, -18}, {260, 58});
    ui::Text* title =
        ui::UIBuilder::CreateText(badge->gameObject(), "Title Text", "Fairground", 34, Hex(0x3A4A6B));
    title->bold = true;
    ui::UIBuilder::Place(title->gameObject(), {0.5f, 0.5f}, {0, 0}, {260, 58});
    // The cat show's previous and next animation.
    const struct {
        const char* name;
        const char* label;
        float x;
        bool next;
    } buttons[] = {{"Cat Back", "<", -96, false}, {"Cat Next", ">", -20, true}};
    for (const auto& b : buttons) {
        ui::Button* button = ui::UIBuilder::CreateButton(root, b.name, b.label, Hex(0xB197FC));
        ui::UIBuilder::Place(button->gameObject(), {1, 0}, {b.x, 20}, {64, 56});
        // Copied and captured by value because the click comes after this function has returned,
        // when `b` and the array are gone.
        const bool next = b.next;
        button->onClick.AddListener([next] {
            for (Demo_Animator_CatShort* cat : FindObjectsOfType<Demo_Animator_CatShort>()) {
                if (next)
                    cat->NextAnimation();
                else
                    cat->BackAnimation();
            }
        });
    }
    ui::Text* label = ui::UIBuilder::CreateText(root, "Cat Label", "Cat show", 22, Hex(0x3A4A6B));
    ui::UIBuilder::Place(label->gameObject(), {1, 0}, {-20, 80}, {140, 30});
}

// Creates everything in the scene. The cameras must keep their component types, since the debug
// commands find them by those.
void BuildScene() {
    Sky();
    // The meadow round the fairground, out to the hills.
    GameObject* meadow = GameObject::Create("Meadow");
    ShapeKit(meadow).Box({0, -0.3f, 0}, {2400, 0.4f, 2400}, 0x8CCB6E);
    // Relies on the box having put its MeshRenderer on the meadow object itself; the result is not
    // checked for null.
    meadow->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    BuildFairground(Vec3::zero);
    // An empty object that serves as the orbit camera's first target, until the view command picks
    // another.
    GameObject* centre = GameObject::Create("Fairground Centre");
    centre->transform()->SetPosition({0, 4, -14});

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 1200;
    cam->AddComponent<AudioListener>();
    cam->transform()->SetRotation(Quat::Euler(36, 18, 0));
    auto* orbit = cam->AddComponent<SmoothCameraOrbit1>();
    orbit->target = centre;
    orbit->distance = 170;
    orbit->minDistance = 8;
    orbit->maxDistance = 420;
    orbit->yMinLimit = 5;
    orbit->autoRotate = 3;
    cam->AddComponent<ExampleClass>();
    auto* gun = cam->AddComponent<Destruct_Camera>();
    gun->shotSound = {SoundBank::Get("shot")};
    gun->removeDebrisDelay = 4.0f;
    gun->impactForce = 0.35f;
    gun->gunShotFrequency = 0.3f;

    // A second camera to fly about with, off until "camera free".
    GameObject* free = GameObject::Create("Free Camera");
    // Both cameras carry the MainCamera tag, which works because just one is active at a time:
    // this one starts off, and freecam always sets the two to opposite states.
    free->SetTag("MainCamera");
    auto* freeCamera = free->AddComponent<Camera>();
    freeCamera->fieldOfView = 55;
    freeCamera->farClipPlane = 1200;
    free->AddComponent<FreeflightCamera1>();
    auto* body = free->AddComponent<Rigidbody>();
    // Kinematic and without gravity, so that the physics doesn't pull the camera down.
    body->isKinematic = true;
    body->useGravity = false;
    free->SetActive(false);

    // Sits on an object of its own, so switching cameras doesn't disable it and take the state
    // provider away.
    GameObject::Create("Fairground Debug")->AddComponent<FairgroundDebug>();
    Overlay();
}

}  // namespace

// Call before the scene is loaded by name. The templates are registered first, so they are in
// place by the time the build callback runs.
void RegisterFairgroundScene() {
    RegisterFairgroundTemplates();
    RegisterDebugCommands();
    SceneRegistry::Register("Fairground", [](Scene&) { BuildScene(); });
}

}  // namespace content::city
