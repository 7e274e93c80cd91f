/*
 * Collects input between frames and turns it into one snapshot per frame. The feed functions queue
 * key and touch events, add up text and wheel motion, and store the latest mouse position, stick
 * values and acceleration. InputSystemAdvance then drains the queues, working out what went down
 * or up, how far things moved and the phase of each touch. Key, touch and mouse position reads see
 * that snapshot rather than the queues, while stick values and acceleration are read as last fed.
 * Everything sits in one unlocked State object, so feeding, stepping and reading must not overlap
 * across threads.
 */
#include "platform/input/Input.h"

#include <array>
#include <bitset>
#include <climits>
#include <map>
#include <set>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = INT_MIN;  // the mouse's touch, apart from every finger id
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kAxisCount = static_cast<int>(GamepadAxis::Count);
// The keyboard axes move towards their target at this many units a second, and back to 0 as fast.
constexpr float kSensitivity = 3.0f;
constexpr float kGravity = 3.0f;
constexpr float kStickDeadZone = 0.1f;
constexpr float kMouseAxisScale = 0.1f;  // per pixel of motion, per notch of the wheel

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TouchEvent {
    int id;
    TouchPhase phase;
    Vector2 window;
};
// A touch with the bookkeeping that readers do not get. externalId matches the feed's events,
// while touch.fingerId is the small number handed out here; the flags carry a quick tap's end over
// to the next frame.
struct TrackedTouch {
    int externalId = 0;
    Touch touch;
    bool began = false;         // Began this frame
    bool endNextFrame = false;  // ended in the frame it began: report Ended one frame later
    TouchPhase endPhase = TouchPhase::Ended;
    bool ended = false;  // reported Ended or Canceled this frame
};

struct State {
    // Fed between frames.
    std::vector<KeyEvent> keyEvents;
    std::vector<TouchEvent> touchEvents;
    Vector2 mouseWindow{0, 0};
    bool mouseSeen = false;
    bool mouseKnown = false;  // a position had arrived before this frame
    float wheelPending = 0;
    std::array<float, kAxisCount> pad{};
    bool padConnected = false;
    std::string textPending;
    Vector3 accel{0, 0, 0};
    bool touchSeen = false;

    // This frame's snapshot.
    std::bitset<kKeyCount> held, down, up;
    Vector2 mouseScreen{0, 0}, mousePrev{0, 0}, mouseDelta{0, 0};
    float wheel = 0;
    std::vector<TrackedTouch> touches;
    std::string text;
    float smoothH = 0, smoothV = 0;
    std::map<std::string, float, std::less<>> virtualAxes;
    std::set<std::string, std::less<>> unknownAxesLogged;
    Gyroscope gyro;
};

State& S() {
    static State s;
    return s;
}

// Flips y between a top-left and a bottom-left origin: with a height of 600, window y 100 becomes
// 500. The same sum turns it back, which InputSystemReleaseAll relies on.
Vector2 ToScreen(Vector2 window) {
    return {window.x, static_cast<float>(Screen::height) - window.y};
}

int KeyIndex(KeyCode k) {
    return static_cast<int>(k);
}
bool Held(KeyCode k) {
    return S().held[static_cast<std::size_t>(KeyIndex(k))];
}
bool Down(KeyCode k) {
    return S().down[static_cast<std::size_t>(KeyIndex(k))];
}
bool Up(KeyCode k) {
    return S().up[static_cast<std::size_t>(KeyIndex(k))];
}

// The keyboard half of the two axes: whatever keys (and pad buttons) the binding table gives the
// four movement actions.
float RawH() {
    return InputBindings::Axis("MoveRight", "MoveLeft");
}
float RawV() {
    return InputBindings::Axis("MoveForward", "MoveBack");
}

// The dead zone cuts without rescaling: 0.1 reads as 0, but 0.3 stays 0.3. A disconnected pad
// reads 0 whatever was last fed.
float Stick(GamepadAxis a, float sign) {
    if (!S().padConnected) {
        return 0.0f;
    }
    const float v = S().pad[static_cast<std::size_t>(a)] * sign;
    return std::fabs(v) <= kStickDeadZone ? 0.0f : Mathf::Clamp(v, -1.0f, 1.0f);
}
// The feed gives sticks with +y up, as the game's vertical axis reads (the backend flips SDL's).
float StickH() {
    return Stick(GamepadAxis::LeftX, 1.0f);
}
float StickV() {
    return Stick(GamepadAxis::LeftY, 1.0f);
}

// On a tie the first argument wins, so in AxisValue the keyboard beats an equal and opposite
// stick.
float Larger(float a, float b) {
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Moves value towards target by at most 3 * dt. With dt 0.1, going from 0 to 1 gives 0.3; going
// from 0.5 to -1 first drops to 0 and gives -0.3, so a reversal answers at once instead of
// unwinding.
float Smooth(float value, float target, float dt) {
    if (target != 0.0f) {
        if (value != 0.0f && Mathf::Sign(value) != Mathf::Sign(target)) {
            value = 0.0f;  // snap on reversal
        }
        return Mathf::MoveTowards(value, target, kSensitivity * dt);
    }
    return Mathf::MoveTowards(value, 0.0f, kGravity * dt);
}

// Gives the lowest number that no listed touch holds. A touch that ended this frame is still
// listed, so with fingers 0 and 1 down and 0 lifting, a new finger gets 2 in that frame but 0 in
// the next.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& t : S().touches) {
            used |= t.touch.fingerId == id;
        }
        if (!used) {
            return id;
        }
    }
}

// Skips touches that are over or about to be, so a finger that lifts and presses again within one
// frame starts a new touch instead of reviving the old one.
TrackedTouch* FindTouch(int externalId) {
    for (auto& t : S().touches) {
        if (t.externalId == externalId && !t.ended && !t.endNextFrame) {
            return &t;
        }
    }
    return nullptr;
}

// Applies the queued events to the touch list, then settles each touch's phase. An ended touch
// stays listed for one frame so that readers can see Ended or Canceled, and is dropped at the
// start of the following step.
void AdvanceTouches(float dt) {
    auto& s = S();
    std::erase_if(s.touches, [](const TrackedTouch& t) { return t.ended; });
    for (auto& t : s.touches) {
        t.touch.deltaPosition = {0, 0};
        t.began = false;
    }
    // previous[i] is where touches[i] stood before this frame's events. The removal above must
    // come first, and a new touch must be pushed to both lists, or the indices drift apart and one
    // finger's delta is taken from another's position.
    std::vector<Vector2> previous;
    for (auto& t : s.touches) {
        previous.push_back(t.touch.position);
    }
    for (const auto& e : s.touchEvents) {
        const Vector2 p = ToScreen(e.window);
        TrackedTouch* t = FindTouch(e.id);
        if (e.phase == TouchPhase::Began) {
            if (t) {  // a second begin for a finger already down: treat it as motion
                t->touch.position = p;
                continue;
            }
            TrackedTouch n;
            n.externalId = e.id;
            n.touch.fingerId = FreeFingerId();
            n.touch.position = n.touch.rawPosition = p;
            n.began = true;
            s.touches.push_back(n);
            previous.push_back(p);
            continue;
        }
        if (!t) {
            continue;  // motion or release of a finger we never saw go down
        }
        t->touch.position = p;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            // Begin and end came in one batch, as in a quick tap: Began is reported now, the end
            // in the next frame, and the touch goes in the one after, so the press is not missed.
            if (t->began) {
                t->endNextFrame = true;
                t->endPhase = e.phase;
            } else {
                t->ended = true;
                t->touch.phase = e.phase;
            }
        }
    }
    s.touchEvents.clear();
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        auto& t = s.touches[i];
        t.touch.deltaTime = dt;
        if (t.began) {
            t.touch.phase = TouchPhase::Began;
            continue;
        }
        t.touch.deltaPosition = t.touch.position - previous[i];
        if (t.ended) {
            continue;  // phase already set
        }
        if (t.endNextFrame) {
            t.endNextFrame = false;
            t.ended = true;
            t.touch.phase = t.endPhase;
            continue;
        }
        t.touch.phase = (t.touch.deltaPosition != Vector2{0, 0}) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

void Ensure() {
    InputSystem::Ensure();
}

}  // namespace

// ---- the feed ------------------------------------------------------------------------------

void InputFeed::KeyDown(KeyCode key) {
    Ensure();
    if (key != KeyCode::None && key < KeyCode::Count) {
        S().keyEvents.push_back({key, true});
    }
}
void InputFeed::KeyUp(KeyCode key) {
    Ensure();
    if (key != KeyCode::None && key < KeyCode::Count) {
        S().keyEvents.push_back({key, false});
    }
}
void InputFeed::MouseMove(float x, float y) {
    Ensure();
    auto& s = S();
    s.mouseWindow = {x, y};
    s.mouseSeen = true;
    // The mouse acts as a finger only while its button's touch is down or has events queued; plain
    // hovering makes no touch events. A move queued after the release finds no touch and is
    // ignored.
    if (FindTouch(kMouseTouchId) || std::any_of(s.touchEvents.begin(), s.touchEvents.end(),
                                                [](const TouchEvent& e) { return e.id == kMouseTouchId; })) {
        s.touchEvents.push_back({kMouseTouchId, TouchPhase::Moved, {x, y}});
    }
}
void InputFeed::MouseButton(int button, bool down, float x, float y) {
    if (button < 0 || button > 2) {
        return;
    }
    Ensure();
    auto& s = S();
    s.mouseWindow = {x, y};
    s.mouseSeen = true;
    s.keyEvents.push_back({static_cast<KeyCode>(KeyIndex(KeyCode::Mouse0) + button), down});
    // The primary button is also a touch, so that touch-driven controls work with a mouse.
    if (button == 0) {
        s.touchEvents.push_back({kMouseTouchId, down ? TouchPhase::Began : TouchPhase::Ended, {x, y}});
    }
}
void InputFeed::MouseWheel(float delta) {
    Ensure();
    S().wheelPending += delta;
}
void InputFeed::Touch(int id, TouchPhase phase, float x, float y) {
    Ensure();
    if (id == kMouseTouchId) {
        id = kMouseTouchId + 1;
    }
    S().touchSeen = true;
    if (phase == TouchPhase::Stationary) {
        phase = TouchPhase::Moved;
    }
    S().touchEvents.push_back({id, phase, {x, y}});
}
void InputFeed::Gamepad(GamepadAxis axis, float value) {
    Ensure();
    if (axis >= GamepadAxis::Count) {
        return;
    }
    S().pad[static_cast<std::size_t>(axis)] = Mathf::Clamp(value, -1.0f, 1.0f);
}
void InputFeed::GamepadConnected(bool connected) {
    Ensure();
    S().padConnected = connected;
    if (!connected) {
        S().pad.fill(0.0f);
    }
}
void InputFeed::Text(const char* utf8) {
    Ensure();
    if (utf8) {
        S().textPending += utf8;
    }
}
void InputFeed::Acceleration(float x, float y, float z) {
    Ensure();
    S().accel = {x, y, z};
}

// ---- the frame step ------------------------------------------------------------------------

void InputSystemAdvance() {
    auto& s = S();
    // Unscaled, so the keyboard axes keep moving while the time scale is 0.
    const float dt = Time::unscaledDeltaTime;
    s.down.reset();
    s.up.reset();
    // Changes are judged against held: a repeated down does nothing, while a press and release in
    // the same batch set both down and up and leave held false, so a quick tap still shows in
    // GetKeyDown.
    for (const auto& e : s.keyEvents) {
        const auto i = static_cast<std::size_t>(KeyIndex(e.key));
        if (e.down && !s.held[i]) {
            s.held[i] = true;
            s.down[i] = true;
        } else if (!e.down && s.held[i]) {
            s.held[i] = false;
            s.up[i] = true;
        }
    }
    s.keyEvents.clear();
    s.mousePrev = s.mouseScreen;
    s.mouseScreen = ToScreen(s.mouseWindow);
    // The first position the mouse reports is where it is, not a motion from the corner.
    s.mouseDelta = s.mouseKnown ? s.mouseScreen - s.mousePrev : Vector2{0, 0};
    s.mouseKnown = s.mouseSeen;
    s.wheel = s.wheelPending;
    s.wheelPending = 0;
    s.text = std::move(s.textPending);
    s.textPending.clear();
    AdvanceTouches(dt);
    s.smoothH = Smooth(s.smoothH, RawH(), dt);
    s.smoothV = Smooth(s.smoothV, RawV(), dt);
}

// Losing the window lets go of everything: the releases would never arrive otherwise.
void InputSystemReleaseAll() {
    auto& s = S();
    // Queued as ordinary releases rather than cleared in place, so the next step sets the up bits
    // and code waiting for GetKeyUp is told.
    for (int k = 1; k < kKeyCount; ++k) {
        if (s.held[static_cast<std::size_t>(k)]) {
            s.keyEvents.push_back({static_cast<KeyCode>(k), false});
        }
    }
    // Canceled lets readers tell a lost touch from one that was lifted. The position goes back to
    // window space because the step will flip it again.
    for (const auto& t : s.touches) {
        if (!t.ended) {
            s.touchEvents.push_back(
                {t.externalId,
                 TouchPhase::Canceled,
                 {t.touch.position.x, static_cast<float>(Screen::height) - t.touch.position.y}});
        }
    }
    // Sticks have no release event, so they are zeroed at once; the next fed value brings them
    // back.
    s.pad.fill(0.0f);
}

// ---- reads ---------------------------------------------------------------------------------

int Input::touchCount() {
    Ensure();
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    Ensure();
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of bounds");
        return {};
    }
    return S().touches[static_cast<std::size_t>(index)].touch;
}
bool Input::touchSupported() {
    return S().touchSeen;
}
bool Input::mousePresent() {
    return S().mouseSeen;
}
Vector3 Input::mousePosition() {
    Ensure();
    return {S().mouseScreen, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return {0.0f, S().wheel};
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b <= 2 && GetKey(static_cast<KeyCode>(KeyIndex(KeyCode::Mouse0) + b));
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b <= 2 && GetKeyDown(static_cast<KeyCode>(KeyIndex(KeyCode::Mouse0) + b));
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b <= 2 && GetKeyUp(static_cast<KeyCode>(KeyIndex(KeyCode::Mouse0) + b));
}

// Finds an axis by name and returns false when there is none. A virtual axis is looked up first,
// so it replaces a built-in one of the same name, raw or smoothed, even while the bindings are
// suspended.
static bool AxisValue(std::string_view name, bool raw, float& out) {
    auto& s = S();
    if (auto it = s.virtualAxes.find(name); it != s.virtualAxes.end()) {
        out = it->second;
        return true;
    }
    // A page that is listening for a key holds the walk still, the stick's share included.
    const bool held = InputBindings::Suspended();
    if (name == "Horizontal") {
        out = held ? 0.0f : Larger(raw ? RawH() : s.smoothH, StickH());
    } else if (name == "Vertical") {
        out = held ? 0.0f : Larger(raw ? RawV() : s.smoothV, StickV());
    } else if (name == "Mouse X") {
        out = s.mouseDelta.x * kMouseAxisScale;
    } else if (name == "Mouse Y") {
        out = s.mouseDelta.y * kMouseAxisScale;
    } else if (name == "Mouse ScrollWheel") {
        out = s.wheel * kMouseAxisScale;
    } else {
        return false;
    }
    return true;
}

float Input::GetAxis(std::string_view name) {
    Ensure();
    float v = 0;
    if (AxisValue(name, false, v)) {
        return v;
    }
    // The set is shared with GetAxisRaw, so a misspelled axis read every frame logs one error
    // rather than a stream of them.
    if (S().unknownAxesLogged.emplace(name).second) {
        Log::Error("Input Axis " + std::string(name) + " is not setup.");
    }
    return 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
    Ensure();
    float v = 0;
    if (AxisValue(name, true, v)) {
        return v;
    }
    if (S().unknownAxesLogged.emplace(name).second) {
        Log::Error("Input Axis " + std::string(name) + " is not setup.");
    }
    return 0.0f;
}
// The value stays until it is set again or the axes are reset; nothing brings it back to 0 by
// itself.
void Input::SetVirtualAxis(std::string_view name, float value) {
    S().virtualAxes[std::string(name)] = Mathf::Clamp(value, -1.0f, 1.0f);
}

bool Input::GetKey(KeyCode key) {
    Ensure();
    // The bitset is indexed unchecked, so Count and beyond must stop here.
    return key < KeyCode::Count && Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    Ensure();
    return key < KeyCode::Count && Down(key);
}
bool Input::GetKeyUp(KeyCode key) {
    Ensure();
    return key < KeyCode::Count && Up(key);
}
bool Input::anyKey() {
    Ensure();
    return S().held.any();
}
bool Input::anyKeyDown() {
    Ensure();
    return S().down.any();
}

// "Jump", "Fire1", "Submit", "Cancel" and every action the game defines: the binding table's.
bool Input::GetButton(std::string_view name) {
    Ensure();
    return InputBindings::Held(name);
}
bool Input::GetButtonDown(std::string_view name) {
    Ensure();
    return InputBindings::Down(name);
}
bool Input::GetButtonUp(std::string_view name) {
    Ensure();
    return InputBindings::Up(name);
}

Vector3 Input::acceleration() {
    return S().accel;
}
Gyroscope& Input::gyro() {
    return S().gyro;
}
const std::string& Input::inputString() {
    return S().text;
}
bool Input::gamepadConnected() {
    return S().padConnected;
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    Ensure();
    if (axis >= GamepadAxis::Count) {
        return 0.0f;
    }
    if (axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight) {
        return Mathf::Clamp01(Stick(axis, 1.0f));
    }
    return Stick(axis, 1.0f);
}

// Held keys stay held: with a movement key still down, the smoothed axis climbs again from 0 at
// the next step, and GetKey does not change.
void Input::ResetInputAxes() {
    auto& s = S();
    s.smoothH = s.smoothV = 0;
    s.virtualAxes.clear();
    s.mouseDelta = {0, 0};
    s.wheel = 0;
}
// Queues, held keys, touches and the list of logged names go too. The object is overwritten in
// place, so references from gyro and inputString stay valid.
void Input::Reset() {
    S() = State{};
}

}  // namespace engine
