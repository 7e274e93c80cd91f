/*
 * Plays a text script as if a person were at the controls. Parse turns the text into a list of
 * steps before anything runs, and one bad line leaves the list empty. OnFrameBegin then works
 * through the list, calling Step until one needs more time; movement, taps, keys and drags go out
 * through InputFeed, and the game's own commands through DebugCommands. `index`, `started`,
 * `elapsed` and `phase` hold the place in the script between frames. Fail ends the run for good:
 * it records the error, skips the remaining steps and quits the application.
 */
#include "platform/input/ScenarioPlayer.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/app/Screen.h"
#include "platform/core/Excerpt.h"
#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/KeyNames.h"
#include "platform/input/ScriptSteered.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// One id from Began to Ended makes the drag a single finger to the input system.
constexpr int kDragTouchId = 7001;
// Slack for time sums: sixty frames of 1/60 s may add up to slightly less than 1, which would cost
// a step an extra frame.
constexpr float kEpsilon = 1e-4f;
// A goto that gains less than this for kStuckSeconds steps aside for kSidestepSeconds, as a person
// walks round a post that stands in the straight line.
constexpr float kStuckGain = 0.2f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kSidestepSeconds = 0.6f;

// The whole word must be a finite number: "1.5s" fails because parsing stops before its end, and
// "inf" and "nan" parse but are turned down by the last test.
bool Number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// The carriage return counts as blank so that files with Windows line ends read the same.
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && Blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The line after its first word, as written: object names may hold blanks.
std::string_view AfterVerb(std::string_view line) {
    // "goto  Front Desk " gives "Front Desk"; blanks inside the rest are kept.
    line = Trim(line);
    std::size_t i = 0;
    while (i < line.size() && !Blank(line[i])) {
        ++i;
    }
    return Trim(line.substr(i));
}

// An object name: the text as it stands, or between double quotes (for a name that ends like a
// `within` clause). Empty with `why` set when it is not a name.
std::string ObjectName(std::string_view text, std::string& why) {
    text = Trim(text);
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        if (close == std::string_view::npos) {
            why = "the name's closing quote is missing";
            return {};
        }
        if (!Trim(text.substr(close + 1)).empty()) {
            why = "nothing may follow the quoted name";
            return {};
        }
        // The text between the quotes is not trimmed, so a name may begin or end with a blank.
        text = text.substr(1, close - 1);
    }
    if (text.empty()) {
        why = "the name is empty";
    }
    return std::string(text);
}

}  // namespace

bool ScenarioPlayer::Load(const std::string& path, std::string& err) {
    std::error_code ec;
    // A folder may open as a stream on some systems, so it is told apart first. With the error
    // code a missing path does not throw; it goes on to fail at opening.
    if (std::filesystem::is_directory(path, ec)) {
        err = "the scenario " + path + " is a folder, not a file of steps";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = "cannot read the scenario " + path;
        return false;
    }
    // Read no more than the cap allows (a device such as /dev/zero never ends).
    std::string text(kMaxScriptBytes + 1, '\0');
    // One byte more than the cap is asked for: a file of exactly kMaxScriptBytes passes, and a
    // longer one shows itself by filling the buffer. A shorter file sets eof and fail but not bad,
    // so only bad counts as a read error.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        err = "cannot read the scenario " + path;
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        err = "the scenario " + path + " is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KB";
        return false;
    }
    if (!Parse(text, err, path)) {
        return false;
    }
    // A script of nothing but comments and blank lines parses without error and is refused here.
    if (steps.empty()) {
        err = "the scenario " + path + " has no steps" + (text.empty() ? " (the file is empty)" : "");
        return false;
    }
    return true;
}

// Resets the run as well, so a player can be given a new script. Syntax errors go to `err`; the
// member `error` is for failures while running.
bool ScenarioPlayer::Parse(std::string_view text, std::string& err, std::string src) {
    steps.clear();
    index = 0;
    started = false;
    failed = false;
    error.clear();
    source = std::move(src);
    int lineNo = 0;
    std::size_t pos = 0;
    // The test includes the end position, so empty text and the empty line after a final newline
    // each get one pass and leave through the breaks below.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) {
            nl = text.size();
        }
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        // Checked before the comment is cut off, so a long comment counts too.
        if (line.size() > kMaxLineLength) {
            err = source + ":" + std::to_string(lineNo) + ": the line is longer than " +
                  std::to_string(kMaxLineLength) + " characters: \"" + Excerpt(line) + "\"";
            steps.clear();
            return false;
        }
        // A # starts a comment wherever it stands, even between quotes, so object names in a
        // script cannot contain one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        auto w = SplitWords(line);
        if (w.empty()) {
            if (nl == text.size()) {
                break;
            }
            continue;
        }
        ScenarioStep s;
        s.line = lineNo;
        s.text = std::string(line);
        while (!s.text.empty() && (s.text.back() == ' ' || s.text.back() == '\t' || s.text.back() == '\r')) {
            s.text.pop_back();
        }
        // Returns false so that a caller can report and leave in one statement; the steps already
        // read are dropped.
        auto bad = [&](const std::string& why) {
            err = source + ":" + std::to_string(lineNo) + ": " + why + " in \"" + Excerpt(s.text) + "\"";
            steps.clear();
            return false;
        };
        // Numbers read before a bad word stay in the step, which does no harm as every caller then
        // rejects it.
        auto nums = [&](std::size_t from, std::size_t count) {
            for (std::size_t i = from; i < from + count; ++i) {
                float v = 0;
                if (i >= w.size() || !Number(w[i], v)) {
                    return false;
                }
                s.numbers.push_back(v);
            }
            return true;
        };
        // The clause must end the line: for "move 0 1 for 2" it starts at word 3 and the line has
        // exactly 5 words.
        auto forSeconds = [&](std::size_t at) {
            return w.size() == at + 2 && w[at] == "for" && Number(w[at + 1], s.seconds) && s.seconds >= 0;
        };
        const std::string& verb = w[0];
        if (verb == "wait") {
            s.verb = ScenarioStep::Verb::Wait;
            if (w.size() != 2 || !Number(w[1], s.seconds) || s.seconds < 0) {
                return bad("expected: wait SECONDS");
            }
        } else if (verb == "move") {
            s.verb = ScenarioStep::Verb::Move;
            if (!nums(1, 2) || !forSeconds(3)) {
                return bad("expected: move X Z for SECONDS");
            }
            // Each axis is checked alone, so the full diagonal 1 1 is allowed.
            if (std::fabs(s.numbers[0]) > 1 || std::fabs(s.numbers[1]) > 1) {
                return bad("X and Z must lie in -1..1");
            }
        } else if (verb == "goto") {
            s.verb = ScenarioStep::Verb::Goto;
            std::string_view rest = AfterVerb(line);
            // A trailing "within R" is the distance; the name is everything before it.
            const std::size_t n = w.size();
            // A name quoted up to the end of the line has no distance after it, so `goto "Post
            // within 3"` looks for an object of that whole name.
            const bool quotedToEnd = !rest.empty() && rest.back() == '"';
            if (!quotedToEnd && n >= 2 && (w[n - 1] == "within" || (n >= 3 && w[n - 2] == "within"))) {
                // Refuses a missing or non-positive distance, and also "goto within 3", whose
                // three words leave no room for a name.
                if (w[n - 1] == "within" || !Number(w[n - 1], s.within) || s.within <= 0 || n < 4) {
                    return bad("expected: goto NAME [within METRES]");
                }
                // The last "within" is the one cut: "goto Room within reach within 2" keeps the
                // name "Room within reach".
                rest = Trim(rest.substr(0, rest.rfind("within")));
            }
            std::string why;
            s.name = ObjectName(rest, why);
            if (s.name.empty()) {
                return bad("expected: goto NAME [within METRES] (" + why + ")");
            }
        } else if (verb == "tap") {
            s.verb = ScenarioStep::Verb::Tap;
            std::string why;
            s.name = ObjectName(AfterVerb(line), why);
            if (s.name.empty()) {
                return bad("expected: tap NAME (" + why + ")");
            }
        } else if (verb == "key") {
            s.verb = ScenarioStep::Verb::Key;
            if (w.size() != 2 && !(w.size() == 4 && forSeconds(2))) {
                return bad("expected: key KEY [for SECONDS]");
            }
            s.key = KeyFromName(w[1]);
            if (s.key == KeyCode::None) {
                return bad("no key named \"" + Excerpt(w[1]) + "\"");
            }
        } else if (verb == "drag") {
            s.verb = ScenarioStep::Verb::Drag;
            if (!nums(1, 4) || !forSeconds(5)) {
                return bad("expected: drag X1 Y1 X2 Y2 for SECONDS");
            }
            for (float v : s.numbers) {
                if (v < 0 || v > 1) {
                    return bad("drag positions are fractions of the screen, 0..1");
                }
            }
        } else if (verb == "screenshot" || verb == "state") {
            s.verb = verb == "screenshot" ? ScenarioStep::Verb::Screenshot : ScenarioStep::Verb::State;
            // File names are a single word, so they cannot contain blanks.
            if (w.size() != 2) {
                return bad("expected: " + verb + " FILE");
            }
            s.name = w[1];
        } else if (verb == "give") {
            s.verb = ScenarioStep::Verb::Give;
            // The amount is only checked here; the command later receives it as text, from
            // `words`.
            if (w.size() != 3 || !nums(2, 1)) {
                return bad("expected: give CURRENCY AMOUNT");
            }
            s.name = w[1];
            s.words = w;
        } else if (verb == "teleport") {
            // A debug command of the game, like give: puts the player on the named object.
            s.verb = ScenarioStep::Verb::Give;
            if (w.size() < 2) {
                return bad("expected: teleport NAME");
            }
            s.name = w[1];
            s.words = w;
        } else if (verb == "hire") {
            // A debug command of the game, like give: hires the named zone's next nurse.
            s.verb = ScenarioStep::Verb::Give;
            if (w.size() < 2) {
                return bad("expected: hire ZONE");
            }
            s.name = w[1];
            s.words = w;
        } else if (verb == "patient") {
            // A debug command of the game, like give: a visitor brings a patient to the named zone.
            s.verb = ScenarioStep::Verb::Give;
            if (w.size() < 2) {
                return bad("expected: patient ZONE [TYPE [SICKNESS]]");
            }
            s.name = w[1];
            s.words = w;
        } else if (verb == "look") {
            // A debug command of the game, like give: turns the camera (YAW [DISTANCE HEIGHT]).
            s.verb = ScenarioStep::Verb::Give;
            if (w.size() != 2 && w.size() != 4) {
                return bad("expected: look YAW [DISTANCE HEIGHT]");
            }
            s.name = w[1];
            s.words = w;
        } else if (verb == "timescale") {
            s.verb = ScenarioStep::Verb::TimeScale;
            if (w.size() != 2 || !nums(1, 1) || s.numbers[0] < 0) {
                return bad("expected: timescale X (0 or more)");
            }
            s.words = w;
        } else if (verb == "quit") {
            s.verb = ScenarioStep::Verb::Quit;
            if (w.size() != 1) {
                return bad("quit takes nothing");
            }
        } else if (DebugCommands::Has(verb)) {
            // Any other debug command the game registered before the script was read.
            s.verb = ScenarioStep::Verb::Give;
            // The built-in verbs are compared first, so a registered command with one of their
            // names is handled by the branch above.
            s.name = verb;
            s.words = w;
        } else {
            return bad("unknown step \"" + Excerpt(verb) + "\"");
        }
        steps.push_back(std::move(s));
        if (nl == text.size()) {
            break;
        }
    }
    return true;
}

void ScenarioPlayer::Fail(const ScenarioStep& s, const std::string& why) {
    failed = true;
    error = source + ":" + std::to_string(s.line) + ": " + Excerpt(s.text) + ": " + why;
    Log::Error("[Scenario] " + error);
    // Leaves nothing for OnFrameBegin to run, and the centred stick below stops the player from
    // walking on.
    index = steps.size();
    SetStick(0, 0);
    Application::Quit();
}

GameObject* ScenarioPlayer::Player() const {
    // A locator that is set has the last word: if it returns null, the marked object and the tag
    // are not tried.
    if (playerLocator) {
        return playerLocator();
    }
    if (GameObject* marked = ScriptSteered::Current()) {
        return marked;
    }
    return GameObject::FindWithTag("Player");
}

void ScenarioPlayer::SetStick(float x, float z) {
    // Gamepad axes read 0 without a gamepad, so the script claims one before it moves the stick.
    InputFeed::GamepadConnected(true);
    InputFeed::Gamepad(GamepadAxis::LeftX, x);
    InputFeed::Gamepad(GamepadAxis::LeftY, z);  // pushed away moves forward
}

void ScenarioPlayer::OnFrameBegin() {
    // Held frames add nothing to `elapsed`, so the current step resumes with the time it had left.
    if (failed || (holdWhile && holdWhile())) {
        return;
    }
    // Unscaled time keeps the script going when a step has set the time scale to 0.
    const float dt = Time::unscaledDeltaTime;
    bool firstFrameOfStep = !started;
    // Only a step begun in an earlier frame gains time; one that starts below begins at 0.
    if (started) {
        elapsed += dt;
    }
    // Steps that finish at once let the next one start in the same frame.
    for (int guard = 0; index < steps.size() && guard < 256; ++guard) {
        if (!started) {
            started = true;
            // Time by which the previous step overran is not carried over.
            elapsed = 0;
            phase = 0;
            firstFrameOfStep = true;
        }
        if (!Step(steps[index], firstFrameOfStep)) {
            return;
        }
        // Fail has already moved `index` to the end, so it must not be advanced again.
        if (failed) {
            return;
        }
        ++index;
        started = false;
        firstFrameOfStep = true;
    }
}

bool ScenarioPlayer::Step(ScenarioStep& s, bool first) {
    using V = ScenarioStep::Verb;
    switch (s.verb) {
        case V::Wait:
            return elapsed + kEpsilon >= s.seconds;
        case V::Move:
            if (first) {
                // Set once; the stick is expected to keep its position until it is centred at the
                // end of the step.
                SetStick(s.numbers[0], s.numbers[1]);
            }
            if (elapsed + kEpsilon < s.seconds) {
                return false;
            }
            SetStick(0, 0);
            return true;
        case V::Goto: {
            // Looked up again each frame, so a moving target is followed and one that disappears
            // fails the step.
            GameObject* target = GameObject::Find(s.name);
            if (!target) {
                Fail(s, "no active object named \"" + Excerpt(s.name) + "\"");
                return true;
            }
            GameObject* player = Player();
            if (!player) {
                Fail(s, "no player to steer (no object marked ScriptSteered, nothing tagged \"Player\")");
                return true;
            }
            const Vector3 from = player->transform()->Position();
            const Vector3 to = target->transform()->Position();
            Vector3 d = to - from;
            // Height is ignored: a target straight above or below the player counts as reached.
            d.y = 0;
            const float dist = Vec3::Magnitude(d);
            if (dist <= s.within) {
                SetStick(0, 0);
                return true;
            }
            // Comes after the arrival test, so getting there on the last frame still succeeds.
            if (elapsed > gotoTimeout) {
                Fail(s,
                     "still " + std::to_string(dist) + " m away after " + std::to_string(gotoTimeout) + " s");
                return true;
            }
            // Along the navigation mesh when there is one: towards the first path corner not yet
            // reached; past the path's end (a target inside an obstacle), or without a mesh, straight.
            Vector3 corners[32];
            const int count = NavMesh::CalculatePath(from, to, corners, 32);
            for (int i = 0; i < count; ++i) {
                Vector3 c = corners[i] - from;
                c.y = 0;
                // Corners within 0.25 m count as reached, which also passes over one at the
                // player's own feet. If none is farther, `d` remains the straight line.
                if (Vec3::Magnitude(c) > 0.25f) {
                    d = c;
                    break;
                }
            }
            if (first) gotoSidestepUntil = -1.0f;
            // Progress is the straight distance to the target. With a best of 5.0 m at 2 s, the
            // player must come below 4.8 m by 3.5 s or step aside.
            if (first || dist < gotoBest - kStuckGain) {
                gotoBest = dist;
                gotoBestAt = elapsed;
            } else if (elapsed - gotoBestAt > kStuckSeconds) {
                // Dated ahead, so that the 1.5 s count only begins once the 0.6 s sidestep is
                // over: the next one comes 2.1 s after this one at the earliest.
                gotoBestAt = elapsed + kSidestepSeconds;  // the next check after the step aside
                // Changing sides each time gets round an obstacle whose first side is blocked.
                gotoSide = -gotoSide;
                gotoSidestepUntil = elapsed + kSidestepSeconds;
            }
            Vector3 heading = Vec3::Normalize(d);
            if (elapsed < gotoSidestepUntil) {
                // A quarter turn on the ground: heading (0, 0, 1) becomes (1, 0, 0) with side 1
                // and (-1, 0, 0) with side -1.
                heading = Vector3(heading.z * gotoSide, 0, -heading.x * gotoSide);  // square to the way
            }
            const float yaw = movementYaw ? movementYaw() : 0.0f;
            // The heading is in world space, while the game turns the stick by `movementYaw`;
            // turning back by the same angle cancels that. Without the callback the two agree.
            const Vector3 local = Quat::Euler(0, -yaw, 0) * heading;
            SetStick(local.x, local.z);
            return false;
        }
        case V::Tap: {
            // The press and the release fall in different frames, so the input states show the
            // button down before it goes up.
            if (phase == 0) {
                // The first active UI element of that name that shows on the screen; a 3D object
                // of the same name does not count.
                ui::Rect r;
                bool named = false, shown = false;
                for (ui::RectTransform* rt : FindObjectsOfType<ui::RectTransform>()) {
                    if (rt->gameObject()->Name() != s.name) {
                        continue;
                    }
                    named = true;
                    // Only the centre has to be on the screen, as that is where the press lands.
                    // `r` keeps this element's rectangle after the break.
                    if (rt->ScreenRect(r) && r.center().x >= 0 && r.center().y >= 0 &&
                        r.center().x <= static_cast<float>(Screen::width) &&
                        r.center().y <= static_cast<float>(Screen::height)) {
                        shown = true;
                        break;
                    }
                }
                if (!shown) {
                    const std::string quoted = std::string(1, '"').append(Excerpt(s.name)).append(1, '"');
                    // Tells apart an element that is off the screen, an object that is not UI, and
                    // a name nobody has.
                    Fail(s, named                      ? quoted + " is not on the screen"
                            : GameObject::Find(s.name) ? quoted + " is not a UI element"
                                                       : "no active UI element named " + quoted);
                    return true;
                }
                const Vector2 c = r.center();
                // The rectangle counts from the bottom and the feed from the top: with a height of
                // 1080, a centre at 1000 becomes 80.
                const float x = c.x, y = static_cast<float>(Screen::height) - c.y;  // window pixels, top left
                InputFeed::MouseMove(x, y);
                InputFeed::MouseButton(0, true, x, y);
                // Kept for the release, which then lands on the same point even if the element has
                // moved or vanished after the press.
                s.numbers = {x, y};
                phase = 1;
                return false;
            }
            InputFeed::MouseButton(0, false, s.numbers[0], s.numbers[1]);
            return true;
        }
        case V::Key:
            if (first) {
                InputFeed::KeyDown(s.key);
                // Returns even when the duration is 0, so the key is down for at least one frame.
                return false;
            }
            if (elapsed + kEpsilon < s.seconds) {
                return false;
            }
            InputFeed::KeyUp(s.key);
            return true;
        case V::Drag: {
            const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
            // No flip here: the fractions count from the top left, as the feed does. On an 800 by
            // 600 screen, 0.5 0.9 is (400, 540), near the bottom.
            const Vector2 a{s.numbers[0] * w, s.numbers[1] * h}, b{s.numbers[2] * w, s.numbers[3] * h};
            if (first) {
                InputFeed::Touch(kDragTouchId, TouchPhase::Began, a.x, a.y);
                return false;
            }
            if (phase == 1) {
                InputFeed::Touch(kDragTouchId, TouchPhase::Ended, b.x, b.y);
                return true;
            }
            // A drag of 0 seconds goes to its end in one move and so takes three frames: down,
            // moved, lifted.
            const float t = s.seconds > 0 ? Mathf::Clamp01(elapsed / s.seconds) : 1.0f;
            const Vector2 p = a + (b - a) * t;
            InputFeed::Touch(kDragTouchId, TouchPhase::Moved, p.x, p.y);
            if (t >= 1.0f - kEpsilon) {
                phase = 1;  // lift the finger on the next frame
            }
            return false;
        }
        case V::Screenshot:
            if (!backend) {
                Fail(s, "no backend to take a screenshot");
            } else if (!backend->WriteScreenshot(s.name)) {
                Fail(s, backend->IsHeadless() ? "the headless backend draws nothing to take a screenshot of"
                                              : "the screenshot could not be written");
            }
            return true;
        case V::State: {
            std::string why;
            if (!DebugCommands::WriteState(s.name, why)) {
                Fail(s, why);
            }
            return true;
        }
        case V::Give:
        case V::TimeScale: {
            std::string why;
            // The first word is the command and the others its arguments: "give gold 50" runs
            // "give" with "gold" and "50". Timescale takes the same route.
            if (!DebugCommands::Run(s.words.front(), {s.words.begin() + 1, s.words.end()}, why)) {
                Fail(s, why);
            }
            return true;
        }
        case V::Quit:
            Application::Quit();
            return true;
    }
    return true;
}

}  // namespace engine
