#pragma once
// Plays a scenario script through InputFeed, the path a person's input takes, one step per line:
//   wait S · move X Z for S · goto NAME [within R] · tap NAME · key KEY [for S]
//   drag X1 Y1 X2 Y2 for S · screenshot FILE · state FILE · give CURRENCY N · teleport NAME · timescale X · quit
// NAME is the rest of the line (names may hold blanks), or a name in double quotes.
// `#` starts a comment. Times are seconds of the frame clock (unscaled: a fixed step headless).
// `goto` steers along the navigation mesh when one is built, straight otherwise.
// `move` and `goto` hold the gamepad's left stick, which the "Horizontal" and "Vertical" axes
// read; `drag` positions are fractions of the screen from its top left. A step that cannot be
// done fails the run: the error names the line, and the application is asked to quit.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/System.h"

namespace engine {

class Backend;
class GameObject;

struct ScenarioStep {
    enum class Verb { Wait, Move, Goto, Tap, Key, Drag, Screenshot, State, Give, TimeScale, Quit };
    Verb verb = Verb::Wait;
    int line = 0;
    std::string text;            // the line as written, for messages
    std::string name;            // object, file, currency
    std::vector<float> numbers;  // move: x z; drag: x1 y1 x2 y2; give: n; timescale: x
    float seconds = 0;           // wait, move, key, drag
    float within = 1.0f;         // goto
    KeyCode key = KeyCode::None;
    std::vector<std::string> words;  // give, timescale: the command as typed
};

class ScenarioPlayer final : public System {
public:
    static constexpr int kOrder = -200;  // before InputSystem, after the backend's polling
    // A scenario is a person's list of steps: more than this is a file given by mistake.
    static constexpr std::size_t kMaxScriptBytes = 1u << 20;
    static constexpr std::size_t kMaxLineLength = 1000;
    ScenarioPlayer() { order = kOrder; }

    // Reads and parses a file: a folder, a file larger than kMaxScriptBytes and one without a
    // step are refused. Messages quote a short excerpt of a line, never the whole of it.
    bool Load(const std::string& path, std::string& error);
    // A line longer than kMaxLineLength is an error naming the line.
    bool Parse(std::string_view text, std::string& error, std::string source = "script");

    void OnFrameBegin() override;

    bool Finished() const { return index >= steps.size(); }
    bool Failed() const { return failed; }
    const std::string& Error() const { return error; }
    const std::vector<ScenarioStep>& Steps() const { return steps; }

    // For `screenshot`.
    void SetBackend(Backend* b) { backend = b; }
    // The object that `goto` steers; by default the one the scene marks with ScriptSteered, else the
    // first active object tagged "Player".
    std::function<GameObject*()> playerLocator;
    // Degrees about the vertical axis from world forward to the direction the stick's up moves
    // the player (a camera's yaw); 0 when the stick maps straight onto world x and z.
    std::function<float()> movementYaw;
    float gotoTimeout = 120.0f;  // seconds before an unreachable goto fails
    // While this says so, the steps stand still and their time does not run: a person first deals
    // with what covers the screen (an ad) and then goes on where they were.
    std::function<bool()> holdWhile;

private:
    void Fail(const ScenarioStep& s, const std::string& why);
    // Runs the current step for this frame; true when it is done.
    bool Step(ScenarioStep& s, bool first);
    void SetStick(float x, float z);
    GameObject* Player() const;

    std::vector<ScenarioStep> steps;
    std::string source;
    std::size_t index = 0;
    bool started = false;
    float elapsed = 0;
    int phase = 0;
    float gotoBest = 0, gotoBestAt = 0, gotoSidestepUntil = -1, gotoSide = 1;  // a goto's progress
    bool failed = false;
    std::string error;
    Backend* backend = nullptr;
};

}  // namespace engine
