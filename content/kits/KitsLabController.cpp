/*
 * Lets the player try one kit at a time and keeps the rest of the scene in step with that choice.
 * SetMode is the hub: it enables the chosen kit's components, disables those of the other two,
 * then points the camera, the marker display and the hint at the same object. Update polls the
 * keys and runs the countdown that hides a finished message. That countdown lives in shownFor,
 * which NextMessage stops, the typing-done handler starts and Update advances. Awake has to record
 * the start poses before anything moves, because ResetCurrent puts objects back to them.
 */
#include "content/kits/KitsLabController.h"

#include <nlohmann/json.hpp>

#include "content/kits/LabWalker.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/Input.h"
#include "platform/kits/aircraft/AircraftAudio.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/aircraft/AircraftLandingGear.h"
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace content::kitslab {

using namespace engine;

namespace {

// Indexed by the value of Mode, so the order must stay Walk, Helicopter, Aeroplane. A new mode
// needs an entry here and in kModes in StateJson, or the lookup runs past the end.
const char* kHints[] = {
    "Walk: WASD or the left stick, Shift runs.\nDrag, right mouse or right stick turns; wheel or pinch zooms.",
    "Helicopter: W/S forward, A/D turn, Space up, Shift down, Q/E slide.\nPhone: left half moves, right half climbs.",
    "Aeroplane: Space/Shift throttle, S pulls up, W dives,\nA/D roll, Q/E rudder. R puts it back on the runway.",
};

// A missing object becomes JSON null; otherwise the three numbers form an array in the order x, y,
// z.
nlohmann::json Where(const GameObject* go) {
    if (!go) return nullptr;
    const Vector3 p = go->transform()->Position();
    return {p.x, p.y, p.z};
}

// Does nothing when the object or the component is absent, so callers need no checks. It turns off
// the component and not the object, so a parked vehicle stays in the scene.
template <class T>
void Switch(GameObject* go, bool on) {
    if (T* c = go ? go->GetComponent<T>() : nullptr) c->SetEnabled(on);
}

// Moves an object at once. The velocities are cleared too, or a body caught in flight would carry
// its old speed and spin away from the new place. The figure as built has no Rigidbody, so it is
// simply moved.
void Place(GameObject* go, const Vector3& position, const Quaternion& rotation) {
    if (!go) return;
    go->transform()->SetPositionAndRotation(position, rotation);
    if (auto* body = go->GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3::zero);
        body->SetAngularVelocity(Vec3::zero);
    }
}

}  // namespace

// An object that isn't set keeps the default Pose, the origin with no rotation; Place ignores a
// missing object anyway.
void KitsLabController::Awake() {
    auto remember = [](const Ref<GameObject>& go, Pose& pose) {
        if (go) pose = {go->transform()->Position(), go->transform()->Rotation()};
    };
    remember(figure, figureStart);
    remember(helicopter, helicopterStart);
    remember(aeroplane, aeroplaneStart);
    // Zero is what starts the countdown, since Update counts only from 0 upwards. The second
    // argument marks this controller as the handler's owner, so that OnDestroy can remove it.
    if (typer) typer->OnTypingDone.Add([this] { shownFor = 0.0f; }, this);
}

// The mode field already says Walk, but that alone switches nothing; this call turns the vehicles'
// controls off and sets up the camera and hint.
void KitsLabController::Start() {
    if (GameObject* panel = messagePanel.Get()) panel->SetActive(false);
    SetMode(Mode::Walk);
}

// The callback holds a bare pointer to this controller, so OnDisable has to replace it with an
// empty one.
void KitsLabController::OnEnable() {
    DebugCommands::SetStateProvider([this] { return StateJson(); });
}

void KitsLabController::OnDisable() {
    DebugCommands::SetStateProvider({});
}

// The handler added in Awake captures this controller and must not outlive it. The typer may
// already have gone, hence the check.
void KitsLabController::OnDestroy() {
    if (TypewriterText* t = typer.Get()) t->OnTypingDone.RemoveOwner(this);
}

// The keys are handled in order, so if 2 and R go down in the same frame the helicopter is chosen
// first and then reset. With two mode keys at once, the later one in the list wins.
void KitsLabController::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1)) SetMode(Mode::Walk);
    if (Input::GetKeyDown(KeyCode::Alpha2)) SetMode(Mode::Helicopter);
    if (Input::GetKeyDown(KeyCode::Alpha3)) SetMode(Mode::Aeroplane);
    if (Input::GetKeyDown(KeyCode::Alpha4)) ToggleMarker();
    if (Input::GetKeyDown(KeyCode::Alpha5)) NextMessage();
    if (Input::GetKeyDown(KeyCode::R)) ResetCurrent();
    // Comma and full stop swing the view round, for a look at a vehicle from the side.
    const float swing = (Input::GetKey(KeyCode::Period) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::Comma) ? 1.0f : 0.0f);
    // Uses unscaled time, so the view still turns when the time scale is lowered. With a frame of
    // 0.02 s, holding full stop passes 1.8 to Rotate; holding both keys gives 0 and no call.
    if (OrbitCamera* cam = orbit.Get(); cam && swing != 0.0f) cam->Rotate(swing * 90.0f * Time::unscaledDeltaTime, 0.0f);
    // A finished message stays up a while, then the panel goes, as a phone's notice does.
    if (shownFor >= 0.0f) {
        shownFor += Time::deltaTime;
        if (shownFor > messageShowSeconds) {
            // Going below 0 ends the countdown, so the panel isn't switched off again on each
            // later frame.
            shownFor = -1.0f;
            if (GameObject* panel = messagePanel.Get()) panel->SetActive(false);
        }
    }
}

// Calling it with the mode already in force applies everything again, which also puts the camera's
// distance, pitch and yaw back to their defaults. It doesn't move the figure or the vehicles.
void KitsLabController::SetMode(Mode m) {
    mode = m;
    Switch<LabWalker>(figure, m == Mode::Walk);
    SwitchHelicopter(m == Mode::Helicopter);
    SwitchAeroplane(m == Mode::Aeroplane);
    // May be null; the camera and the marker display then get no target, and the yaw falls back to
    // 0.
    GameObject* followed = m == Mode::Walk ? figure.Get() : m == Mode::Helicopter ? helicopter.Get() : aeroplane.Get();
    if (OrbitCamera* cam = orbit.Get()) {
        const bool onFoot = m == Mode::Walk;
        cam->SetTarget(followed ? followed->transform() : nullptr);
        cam->targetOffset = onFoot ? Vector3(0, 1.5f, 0) : Vector3(0, 1.0f, 0);
        // Keep each distance within the limits set below it: 5 lies in 1.5 to 10 on foot, 14 and
        // 20 lie in 6 to 45 for the vehicles.
        cam->distance = onFoot ? 5.0f : m == Mode::Helicopter ? 14.0f : 20.0f;
        cam->maxDistance = onFoot ? 10.0f : 45.0f;
        cam->minDistance = onFoot ? 1.5f : 6.0f;
        cam->pitch = onFoot ? 15.0f : 12.0f;
        // Starts the view from the target's own heading, whichever way it was left facing.
        cam->yaw = followed ? followed->transform()->EulerAngles().y : 0.0f;
        cam->alignBehindTarget = !onFoot;
        cam->touchInput = onFoot;  // touches and the right stick fly the vehicles
        cam->stickInput = onFoot;
    }
    if (WaypointMarkerHud* hud = markers.Get()) hud->LocalPlayer = followed ? followed->transform() : nullptr;
    if (ui::Text* text = hint.Get()) text->text = kHints[static_cast<int>(m)];
}

void KitsLabController::SwitchHelicopter(bool on) {
    GameObject* heli = helicopter.Get();
    if (!heli) return;
    Switch<HelicopterControl>(heli, on);
    Switch<HelicopterRotor>(heli, on);
    if (auto* sound = heli->GetComponent<AudioSource>()) {
        // Choosing the helicopter again while flying it leaves the running sound alone instead of
        // starting it over.
        if (on && !sound->isPlaying()) sound->Play();
        if (!on) sound->Stop();
    }
}

// AircraftController isn't switched here, so it stays as it was when the player changes to another
// kit.
void KitsLabController::SwitchAeroplane(bool on) {
    GameObject* plane = aeroplane.Get();
    if (!plane) return;
    Switch<AircraftUserControl>(plane, on);
    Switch<AircraftSurfaceAnimator>(plane, on);
    Switch<AircraftLandingGear>(plane, on);
    Switch<AircraftAudio>(plane, on);
    if (on) {
        // BuildAeroplane parks the body as kinematic. The first switch to this mode frees it, and
        // leaving the mode doesn't freeze it again, so it can still come down from the air.
        if (auto* body = plane->GetComponent<Rigidbody>()) body->isKinematic = false;
    } else if (auto* flight = plane->GetComponent<AircraftController>()) {
        flight->SetThrottle(0.0f);  // left alone it glides down and lands rather than fly off for good
    }
}

// Flips a flag on the first marker instead of removing it, so index 0 stays valid for StateJson.
void KitsLabController::ToggleMarker() {
    if (WaypointMarkerHud* hud = markers.Get(); hud && !hud->markers.empty())
        hud->markers[0].Hide = !hud->markers[0].Hide;
}

void KitsLabController::NextMessage() {
    // The empty check also protects the remainder below from dividing by zero.
    if (messages.empty() || !typer) return;
    if (GameObject* panel = messagePanel.Get()) panel->SetActive(true);
    // Stops the countdown of the previous message, or Update could hide the panel halfway through
    // this one. It comes before Type, so that a typing-done call made during Type wouldn't be
    // overwritten.
    shownFor = -1.0f;
    typer->Type(messages[nextMessage]);
    // Wraps round: with three messages the index runs 0, 1, 2 and back to 0.
    nextMessage = (nextMessage + 1) % messages.size();
}

void KitsLabController::ResetCurrent() {
    switch (mode) {
        case Mode::Walk: Place(figure, figureStart.position, figureStart.rotation); break;
        case Mode::Helicopter:
            // The helicopter is moved with its control and rotor disabled. Switching it back on
            // also starts the rotor sound afresh.
            SwitchHelicopter(false);
            Place(helicopter, helicopterStart.position, helicopterStart.rotation);
            SwitchHelicopter(true);
            break;
        case Mode::Aeroplane:
            // No off and on here: the controls stay enabled and the throttle is cleared, or the
            // aeroplane would stand at its start with the old setting.
            Place(aeroplane, aeroplaneStart.position, aeroplaneStart.rotation);
            if (auto* flight = aeroplane ? aeroplane->GetComponent<AircraftController>() : nullptr)
                flight->SetThrottle(0.0f);
            break;
    }
    // Comes last, once the target is in its new place, because the camera takes its position from
    // that transform.
    if (OrbitCamera* cam = orbit.Get()) cam->Snap();
}

// The figure's entry is always written, with a null position if it is missing. The other objects'
// sections are left out when their object is absent, so a reader must allow for missing keys.
std::string KitsLabController::StateJson() const {
    static const char* kModes[] = {"walk", "helicopter", "aeroplane"};
    nlohmann::json state;
    state["scene"] = SceneManager::ActiveSceneName();
    state["time"] = Time::time;
    state["timeScale"] = Time::timeScale;
    state["mode"] = kModes[static_cast<int>(mode)];
    state["figure"] = {{"position", Where(figure.Get())}};
    if (const GameObject* heli = helicopter.Get()) {
        const auto* control = heli->GetComponent<HelicopterControl>();
        // Without a control component the section is still written, with false and zeros.
        state["helicopter"] = {{"position", Where(heli)},
                               {"on", control && control->Enabled()},
                               {"currentYRotation", control ? control->currentYRotation : 0.0f},
                               {"enginePower", control ? control->EnginePower() : 0.0f}};
    }
    if (const GameObject* plane = aeroplane.Get()) {
        const auto* flight = plane->GetComponent<AircraftController>();
        const auto* gear = plane->GetComponent<AircraftLandingGear>();
        const auto* user = plane->GetComponent<AircraftUserControl>();
        // Here "on" means that the player's controls are enabled. An aeroplane without a landing
        // gear component counts as having its gear down.
        state["aeroplane"] = {{"position", Where(plane)},
                              {"on", user && user->Enabled()},
                              {"forwardSpeed", flight ? flight->ForwardSpeed() : 0.0f},
                              {"altitude", flight ? flight->Altitude() : 0.0f},
                              {"grounded", flight && flight->IsGrounded()},
                              {"throttle", flight ? flight->Throttle() : 0.0f},
                              {"gearDown", !gear || gear->IsDown()}};
    }
    if (const WaypointMarkerHud* hud = markers.Get(); hud && !hud->markers.empty()) {
        const Transform* target = hud->markers[0].m_Target.Get();
        const auto& view = hud->GetView(0);
        // Both arms are spelled as json because a name and a null have no common type; a marker
        // without a target reports null.
        state["marker"] = {{"target", target ? nlohmann::json(target->gameObject()->Name()) : nlohmann::json()},
                           {"hidden", hud->markers[0].Hide},
                           {"visible", view.visible},
                           {"onScreen", view.onScreen},
                           {"metres", view.metres}};
    }
    if (const TypewriterText* t = typer.Get()) {
        const GameObject* panel = messagePanel.Get();
        state["message"] = {{"text", t->FullText()},
                            {"shownCharacters", t->VisibleCharacters()},
                            {"typing", t->IsTyping()},
                            {"panel", panel && panel->ActiveInHierarchy()}};
    }
    if (const OrbitCamera* cam = orbit.Get())
        state["camera"] = {{"distance", cam->CurrentDistance()}, {"pulledIn", cam->IsPulledIn()}};
    return state.dump();
}

}  // namespace content::kitslab
