/*
 * Runs small scripts of waits, key presses, moves, gotos, taps and drags against a simulated world
 * and checks what the game then sees. A test builds its scene and hands a script to the world's
 * ScenarioPlayer through Play. Run then advances the world in frames of 1/60 s until the player
 * finishes, so times can be checked as frame counts. Walker components turn the scripted input
 * into positions, and buttons and sliders turn it into callbacks. Screen size, the quit request,
 * time scale and debug commands are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/backends/NullBackend.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/Input.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/input/ScriptSteered.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

// Walks at 5 m/s where the movement axes point, and notes the frames a key went down.
class Walker : public Component {
public:
    std::vector<float> spaceDownTimes;
    int spaceHeldFrames = 0;
    std::vector<float> horizontal;
    // At 60 frames a second a full stick moves 5/60, about 0.083 m, per frame. The distance checks
    // after a goto allow one such step on top of the asked radius.
    void Update() override {
        const Vector3 move{Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical")};
        transform()->SetPosition(transform()->Position() + move * 5.0f * Time::deltaTime);
        if (Input::GetKeyDown(KeyCode::Space)) {
            // Unscaled time, so the stamp can be compared with the script's seconds whatever the
            // time scale is.
            spaceDownTimes.push_back(Time::unscaledTime);
        }
        if (Input::GetKey(KeyCode::Space)) {
            ++spaceHeldFrames;
        }
        // Recorded every frame, zeros included, so the count of 1.0 entries is the number of
        // frames the stick was held.
        horizontal.push_back(Input::GetAxisRaw("Horizontal"));
    }
};

// A walker that cannot step into a post of radius 0.5 at `post`: a move that would is not made, as
// a body pressed square against a lamp post stays where it is.
class BlockedWalker : public Component {
public:
    Vector3 post{0, 0, 5};
    void Update() override {
        const Vector3 move{Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical")};
        const Vector3 next = transform()->Position() + move * 5.0f * Time::deltaTime;
        // The whole step is dropped, its sideways part too, so there is no sliding along the post.
        // Coming straight from the origin the walker halts just short of z = 4.5 and stays there
        // until it is steered another way.
        if (Vec3::Distance(next, post) > 0.5f) transform()->SetPosition(next);
    }
};

// Gives each test its own world and its own scratch directory.
class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is fixed because the tap and drag test works out its pixel positions from 800
        // by 600.
        Screen::width = 800;
        Screen::height = 600;
        Application::ClearQuit();
        DebugCommands::Reset();
        // The test's name is part of the path, so a test that removes its directory at the end
        // does not remove another test's files.
        dir = std::filesystem::temp_directory_path() /
              ("scenario-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        Application::ClearQuit();
        DebugCommands::Reset();
        // The timescale step writes this static value, which would otherwise outlive the test that
        // ran the script.
        Time::timeScale = 1;
        std::filesystem::remove_all(dir);
    }
    // Loads the script into the player that belongs to the fixture's world, which is why stepping
    // the world is enough to run it. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value. Errors start with the name given here, test.txt.
    ScenarioPlayer& Play(const std::string& script) {
        auto& p = world.Get<ScenarioPlayer>();
        std::string error;
        EXPECT_TRUE(p.Parse(script, error, "test.txt")) << error;
        return p;
    }
    // Runs until the script ends or fails, or the frame budget runs out.
    void Run(ScenarioPlayer& p, int maxFrames = 2000) {
        // The default budget of 2000 frames is about 33 simulated seconds. Running out of it
        // reports nothing here, so a caller has to check the outcome, such as the distance
        // reached, and not only that the script did not fail.
        for (int i = 0; i < maxFrames && !p.Finished(); ++i) {
            world.Frame(1.0f / 60.0f);
        }
        world.Frame(1.0f / 60.0f);  // let the last input land
    }
    World world;
    std::filesystem::path dir;
};

TEST_F(ScenarioTest, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "test.txt:2: unknown step \"jump\""},
        {"# intro\n\nwait soon", "test.txt:3: expected: wait SECONDS"},
        {"move 2 0 for 1", "test.txt:1: X and Z must lie in -1..1"},
        {"move 1 0", "test.txt:1: expected: move X Z for SECONDS"},
        {"key Hyper", "test.txt:1: no key named \"Hyper\""},
        {"key Space for", "test.txt:1: expected: key KEY [for SECONDS]"},
        {"drag 0 0 1.5 1 for 1", "test.txt:1: drag positions are fractions"},
        {"goto Desk within soon", "test.txt:1: expected: goto NAME [within METRES]"},
        {"goto Desk within", "test.txt:1: expected: goto NAME [within METRES]"},
        {"goto within 2", "test.txt:1: expected: goto NAME [within METRES]"},
        {"goto \"Desk", "test.txt:1: expected: goto NAME [within METRES] (the name's closing quote"},
        {"tap \"\"", "test.txt:1: expected: tap NAME (the name is empty)"},
        {"tap \"Play\" now", "test.txt:1: expected: tap NAME (nothing may follow the quoted name)"},
        {"give Money lots", "test.txt:1: expected: give CURRENCY AMOUNT"},
        {"timescale -1", "test.txt:1: expected: timescale X"},
        {"tap", "test.txt:1: expected: tap NAME"},
        {"quit now", "test.txt:1: quit takes nothing"},
    };
    // This player stands outside any world because the test only parses. The same one is used
    // throughout, so a refused script must not spoil the next Parse.
    ScenarioPlayer p;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(p.Parse(c.script, error, "test.txt")) << c.script;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    ASSERT_TRUE(
        p.Parse("wait 1 # a comment\n\n  tap Play\ngoto Desk within 2.5\nkey space for 0.5\n", error, "ok"));
    ASSERT_EQ(p.Steps().size(), 4u);
    EXPECT_EQ(p.Steps()[1].line, 3);
    EXPECT_FLOAT_EQ(p.Steps()[2].within, 2.5f);
    // The script says "space" in lower case, so key names are matched without regard to case here.
    EXPECT_EQ(p.Steps()[3].key, KeyCode::Space);

    // Names are the rest of the line as written, or quoted when they end like a within clause.
    const struct {
        // Blanks around a name are dropped and those inside are kept, as in "Buy  Ward A". Only a
        // closing within clause is split off, so "Desk near 2" is all name. Without a clause the
        // radius is 1, which a tap step carries as well.
        const char* line;
        const char* name;
        float within;
    } names[] = {
        {"goto Soap Dispenser", "Soap Dispenser", 1.0f},
        {"goto  Buy  Ward A   within 0.5 ", "Buy  Ward A", 0.5f},
        {"goto \"Gate within 2\"", "Gate within 2", 1.0f},
        {"goto \"Gate within 2\" within 3", "Gate within 2", 3.0f},
        {"goto Desk near 2", "Desk near 2", 1.0f},
        {"tap Drop Button", "Drop Button", 1.0f},
        {"tap \"Drop Button\" # the big one", "Drop Button", 1.0f},
    };
    for (const auto& n : names) {
        ASSERT_TRUE(p.Parse(n.line, error, "ok")) << n.line << ": " << error;
        // Parse replaces the earlier steps: the player held four before this loop and must hold
        // exactly one after each line.
        ASSERT_EQ(p.Steps().size(), 1u);
        EXPECT_EQ(p.Steps()[0].name, n.name) << n.line;
        EXPECT_FLOAT_EQ(p.Steps()[0].within, n.within) << n.line;
    }
}

TEST_F(ScenarioTest, WaitsKeysAndMovesTakeTheirSimulatedTime) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    auto& p = Play("wait 0.5\nkey Space for 0.25\nmove 1 0 for 0.5\nquit\n");
    Run(p);
    EXPECT_FALSE(p.Failed()) << p.Error();
    ASSERT_EQ(walker->spaceDownTimes.size(), 1u);
    // The script's clock starts with its first frame, which ends at 1/60 s.
    EXPECT_NEAR(walker->spaceDownTimes[0] - 1.0f / 60.0f, 0.5f, 1e-4f);
    // 0.25 s at 60 frames a second is 15 frames, and the 0.5 s move below is 30. Exact counts show
    // that a step neither loses nor gains a frame where the next one takes over.
    EXPECT_EQ(walker->spaceHeldFrames, 15);
    EXPECT_EQ(std::count(walker->horizontal.begin(), walker->horizontal.end(), 1.0f), 30);
    EXPECT_EQ(walker->horizontal.back(), 0.0f);  // released at the end
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ScenarioTest, GotoSteersThePlayerToTheNamedObject) {
    GameObject* player = GameObject::Create("Hero");
    player->SetTag("Player");
    player->AddComponent<Walker>();
    GameObject::Create("Desk")->transform()->SetPosition({6, 0, -8});
    auto& p = Play("goto Desk within 0.5\n");
    Run(p);
    EXPECT_FALSE(p.Failed()) << p.Error();
    // The radius plus one frame's step, since the walker may still move once on the input of the
    // frame in which it arrived.
    EXPECT_LE(Vec3::Distance(player->transform()->Position(), {6, 0, -8}), 0.5f + 5.0f / 60.0f);
    // The distance is the root of 36 + 64, which is 10, and stopping 0.5 m early gives about 1.9
    // s. If both axes could be 1 at once the walker would go faster than 5 m/s on this slanted
    // line and arrive too soon.
    EXPECT_NEAR(Time::unscaledTime, 10.0f / 5.0f, 0.1f);  // ten metres at 5 m/s, in a straight line

    // A name with blanks is found whole, not by its first word.
    GameObject::Create("Front")->transform()->SetPosition({-20, 0, 0});
    // "Front" lies far off on the other side, so a search by the first word alone would lead the
    // player away and fail the distance check.
    GameObject::Create("Front Desk")->transform()->SetPosition({6, 0, -2});
    auto& spaced = Play("goto Front Desk within 0.5\n");
    Run(spaced);
    EXPECT_FALSE(spaced.Failed()) << spaced.Error();
    EXPECT_LE(Vec3::Distance(player->transform()->Position(), {6, 0, -2}), 0.5f + 5.0f / 60.0f);

    // The step parses, since a name is only looked up when the step runs. The failure then carries
    // the script's name, the line and the step as written.
    auto& q = Play("wait 0.1\ngoto Nowhere\n");
    Run(q);
    EXPECT_TRUE(q.Failed());
    EXPECT_NE(q.Error().find("test.txt:2: goto Nowhere: no active object named \"Nowhere\""),
              std::string::npos)
        << q.Error();
    // This script has no quit step: the failure itself has to ask for the quit.
    EXPECT_TRUE(Application::QuitRequested());
}

// A post square in the straight line: the goto steps aside once it gains nothing, and arrives.
TEST_F(ScenarioTest, GotoStepsRoundAPostInTheStraightLine) {
    GameObject* player = GameObject::Create("Hero");
    player->SetTag("Player");
    player->AddComponent<BlockedWalker>();
    // The gate, the start and the post at z = 5 share x = 0, so the direct heading has no sideways
    // part that could carry the walker past the post by chance.
    GameObject::Create("Far Gate")->transform()->SetPosition({0, 0, 12});
    auto& p = Play("goto Far Gate within 0.5\n");
    // 1800 frames are 30 simulated seconds, well beyond the 8 s checked below, so a slow detour
    // shows up as a late arrival and not as a spent budget.
    Run(p, 60 * 30);
    EXPECT_FALSE(p.Failed()) << p.Error();
    EXPECT_LE(Vec3::Distance(player->transform()->Position(), {0, 0, 12}), 0.5f + 5.0f / 60.0f);
    // Unhindered, the 11.5 m to the radius take 2.3 s, which leaves a little under 6 s for getting
    // round the post.
    EXPECT_LT(Time::unscaledTime, 8.0f) << "a few seconds lost at the post, not the goto's whole timeout";
}

// The scene says whom scripts steer: a marked walker whatever its tag (the city's is "dambul"), before
// any object tagged "Player"; without a marker the "Player" is steered, and without either the step
// fails. Only a walker moves with the stick, so a goto aimed at a still object never arrives.
TEST_F(ScenarioTest, GotoSteersTheMarkedObjectElseTheOneTaggedPlayer) {
    // It has no Walker yet, so the first goto can arrive only if the marked object is the one
    // being steered.
    GameObject* tagged = GameObject::Create("Tagged");
    tagged->SetTag("Player");
    GameObject* marked = GameObject::Create("Marked");
    marked->SetTag("dambul");
    marked->AddComponent<Walker>();
    auto* marker = marked->AddComponent<ScriptSteered>();
    GameObject::Create("Desk")->transform()->SetPosition({6, 0, 0});
    GameObject::Create("Door")->transform()->SetPosition({0, 0, -6});

    auto& p = Play("goto Desk within 0.5\n");
    Run(p);
    EXPECT_FALSE(p.Failed()) << p.Error();
    EXPECT_LE(Vec3::Distance(marked->transform()->Position(), {6, 0, 0}), 0.5f + 5.0f / 60.0f);

    // A disabled marker counts as none. From here both objects walk on the same axes, but from
    // different places: were the marked one still steered to the door, the tagged one would end
    // about 5 m away from it and fail the check.
    marker->SetEnabled(false);
    tagged->AddComponent<Walker>();
    auto& q = Play("goto Door within 0.5\n");
    Run(q);
    EXPECT_FALSE(q.Failed()) << q.Error();
    EXPECT_LE(Vec3::Distance(tagged->transform()->Position(), {0, 0, -6}), 0.5f + 5.0f / 60.0f);

    // Now there is neither an enabled marker nor a "Player" tag, although both walkers are still
    // in the scene.
    tagged->SetTag("Untagged");
    auto& r = Play("goto Desk\n");
    Run(r);
    EXPECT_TRUE(r.Failed());
    EXPECT_NE(r.Error().find("no player to steer"), std::string::npos) << r.Error();
}

// With a navigation mesh, goto follows its path: round a wall rather than through it (the walker
// here moves its transform directly, so only the steering keeps it out of the wall).
TEST_F(ScenarioTest, GotoFollowsTheNavigationMeshRoundAWall) {
    GameObject* level = GameObject::Create("Level");
    auto* surface = level->AddComponent<NavMeshSurface>();
    GameObject* floor = GameObject::Create("Floor", level->transform());
    floor->transform()->SetPosition({0, -0.1f, 0});
    // The box is 0.2 thick and centred at y = -0.1, so its top is at y = 0, the height the walker
    // moves at.
    floor->AddComponent<BoxCollider>()->size = {20, 0.2f, 20};
    GameObject* wall = GameObject::Create("Wall", level->transform());
    wall->transform()->SetPosition({0, 1, 0});
    // The wall covers x from -6 to 6 and z from -0.5 to 0.5. The floor reaches 10 each way, which
    // leaves a gap of 4 m at either end.
    wall->AddComponent<BoxCollider>()->size = {12, 2, 1};
    ASSERT_TRUE(surface->BuildNavMesh());

    GameObject* player = GameObject::Create("Hero");
    player->SetTag("Player");
    player->transform()->SetPosition({0, 0, -5});
    player->AddComponent<Walker>();
    GameObject::Create("Far Side")->transform()->SetPosition({0, 0, 5});
    auto& p = Play("goto Far Side within 0.5\n");
    // Looked at in every frame, because the end position is the same whether the walker went round
    // the wall or through it. That is also why this test steps the world itself instead of calling
    // Run.
    bool crossedWall = false;
    for (int i = 0; i < 2000 && !p.Finished(); ++i) {
        world.Frame(1.0f / 60.0f);
        const Vector3 at = player->transform()->Position();
        // The bounds are the wall's half sizes, and |= keeps a single crossing from being
        // forgotten.
        crossedWall |= std::fabs(at.x) < 6.0f && std::fabs(at.z) < 0.5f;
    }
    EXPECT_FALSE(p.Failed()) << p.Error();
    EXPECT_FALSE(crossedWall);
    EXPECT_LE(Vec3::Distance(player->transform()->Position(), {0, 0, 5}), 0.5f + 5.0f / 60.0f);
    // Round a corner of the wall the way is about 7.5 + 1 + 7.5 = 16 m, a little over 3 s, while
    // straight through would take about 2 s. The limit of 2.5 s lies between the two.
    EXPECT_GT(Time::unscaledTime, 10.0f / 5.0f + 0.5f);  // the way round is longer than the 10 m across
}

TEST_F(ScenarioTest, DebugCommandsAndStateFailUntilTheGameRegistersThem) {
    auto& p = Play("timescale 2\ngive Money 500\n");
    Run(p);
    EXPECT_FLOAT_EQ(Time::timeScale, 2.0f);  // built in
    EXPECT_TRUE(p.Failed());
    EXPECT_NE(p.Error().find("test.txt:2: give Money 500: no debug command \"give\""), std::string::npos)
        << p.Error();

    // The failed script asked to quit, so the request is cleared before the next one runs.
    Application::ClearQuit();
    // Both lambdas below hold this local by reference, so they may be called only while the test
    // body runs.
    int money = 0;
    // The handler gets the words after the command's name, so args[0] is the currency and args[1]
    // the amount. Returning false fails the step, with the error text as its reason.
    DebugCommands::Register("give", "give CURRENCY N",
                            [&](const std::vector<std::string>& args, std::string& error) {
                                if (args[0] != "Money") {
                                    error = "no currency " + args[0];
                                    return false;
                                }
                                // std::stoi throws on text that is no number, but Parse has
                                // already refused such a line, as "give Money lots" shows above.
                                money += std::stoi(args[1]);
                                return true;
                            });
    DebugCommands::SetStateProvider([&] { return "{\"money\":" + std::to_string(money) + "}"; });
    const auto file = (dir / "state.json").string();
    // The last step is meant to fail. Steps run in order, so the money has been given and the
    // state file written by then.
    auto& q = Play("give Money 500\nstate " + file + "\ngive Gems 1\n");
    Run(q);
    EXPECT_EQ(money, 500);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The scene's provider adds its keys to the ones every state has.
    const auto state = nlohmann::json::parse(text.str());
    EXPECT_EQ(state["money"], 500);
    EXPECT_TRUE(state.contains("scene") && state.contains("time") && state.contains("timeScale")) << text.str();
    // Writing the state must not leave a temporary file beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    EXPECT_TRUE(q.Failed());
    EXPECT_NE(q.Error().find("test.txt:3: give Gems 1: no currency Gems"), std::string::npos) << q.Error();
}

TEST_F(ScenarioTest, TheNullBackendRunsAScreenWithSoundWithoutDisplayOrDevice) {
    NullBackend backend;
    ASSERT_TRUE(backend.Open({}));
    // The backend is a local and the world a member of the fixture that outlives it, so it has to
    // be taken out again before the test body ends.
    world.AddSystem(&backend);
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Menu");
    ui::Button* play = ui::UIBuilder::CreateButton(canvas->gameObject(), "Play", "Play");
    auto* speaker = canvas->gameObject()->AddComponent<AudioSource>();
    bool playingAtClick = false;
    play->onClick.AddListener([&] {
        speaker->PlayOneShot(SoundBank::Get("click"));
        // Noted inside the click, because the sound is shorter than the wait that follows and has
        // ended by the time the script is done.
        playingAtClick = speaker->isPlaying();
    });
    auto& p = Play("wait 0.1\ntap Play\nwait 0.1\nquit\n");
    p.SetBackend(&backend);
    Run(p);
    world.RemoveSystem(&backend);
    EXPECT_FALSE(p.Failed()) << p.Error();
    EXPECT_FALSE(AudioOutput::DeviceOpen());
    EXPECT_TRUE(playingAtClick);
    // The second wait of 0.1 s outlasts the sound, so playback has to advance with simulated time
    // even though no device is open.
    EXPECT_FALSE(speaker->isPlaying());  // the 30 ms click is over, silently
    // The interface still produces its draw commands without a display, and the button's label is
    // looked for among them.
    const auto& cmds = ui::UISystem::Get().DrawData().commands;
    EXPECT_TRUE(
        std::any_of(cmds.begin(), cmds.end(), [](const UIDrawCommand& c) { return c.text == "Play"; }));
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ScenarioTest, TapFindsTheUIElementOfThatNameOnTheScreen) {
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Hud");
    // A tap must pass over this one and go on to the button.
    GameObject::Create("Shop");  // a 3D object of the same name, made first
    ui::Button* shop = ui::UIBuilder::CreateButton(canvas->gameObject(), "Shop", "Shop");
    ui::Button* away = ui::UIBuilder::CreateButton(canvas->gameObject(), "Away", "Away");
    ui::Button* bigShop = ui::UIBuilder::CreateButton(canvas->gameObject(), "Big Shop", "Big Shop");
    // CreateButton is given no position, so this button is moved clear of "Shop"; otherwise a tap
    // on one could land on the other.
    ui::UIBuilder::Place(bigShop->gameObject(), {0.5f, 0.5f}, {0, -200}, {100, 40});
    int bigClicks = 0;
    bigShop->onClick.AddListener([&] { ++bigClicks; });
    // 5000 to the side on a screen 800 wide: the button is active and can be found by name, but
    // cannot be tapped. That gives a different error from a missing name.
    ui::UIBuilder::Place(away->gameObject(), {0.5f, 0.5f}, {5000, 0}, {100, 40});
    GameObject::Create("Tree");
    int clicks = 0;
    shop->onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* script;
        const char* error;  // empty: it works
    };
    const Case cases[] = {
        {"tap Shop\n", ""},
        {"tap Away\n", "tap Away: \"Away\" is not on the screen"},
        {"tap Tree\n", "tap Tree: \"Tree\" is not a UI element"},
        {"tap Nothing\n", "tap Nothing: no active UI element named \"Nothing\""},
        {"tap Big Shop\n", ""},
        {"tap \"Big Shop\"\n", ""},
        {"tap Big\n", "tap Big: no active UI element named \"Big\""},
    };
    for (const auto& c : cases) {
        // The failing cases ask to quit, so the request is cleared before each script.
        Application::ClearQuit();
        auto& p = Play(c.script);
        Run(p);
        // An empty expected text means success, so the player must have failed exactly when the
        // first character is not the terminator.
        EXPECT_EQ(p.Failed(), *c.error != 0) << c.script << p.Error();
        if (*c.error) {
            EXPECT_NE(p.Error().find(c.error), std::string::npos) << p.Error();
        }
    }
    // Only "tap Shop" may reach this button. The other count is 2 because the quoted and the
    // unquoted form both hit "Big Shop", while "tap Big" hits nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bigClicks, 2);
}

TEST_F(ScenarioTest, ScreenshotsNeedABackendThatDraws) {
    NullBackend backend;
    backend.Open({});
    // The script parses and the backend is open, so the failure has to come from the step itself,
    // and its message has to say that the run is headless.
    auto& p = Play("screenshot " + (dir / "shot.png").string() + "\n");
    p.SetBackend(&backend);
    Run(p);
    EXPECT_TRUE(p.Failed());
    EXPECT_NE(p.Error().find("test.txt:1:"), std::string::npos);
    EXPECT_NE(p.Error().find("headless"), std::string::npos) << p.Error();
}

TEST_F(ScenarioTest, ATapAndADragDoWhatTheSameMouseAndTouchEventsDo) {
    // Through the script.
    std::vector<float> scripted;
    int scriptedClicks = 0;
    {
        // This world lives in its own block, so it is gone before the second one is built and the
        // two sets of objects never meet.
        World scriptedWorld;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        GameObject* play = GameObject::Create("Play", canvas->transform());
        // The button sits 150 above the centre, and the slider stays at the centre with a width of
        // 400, from x = 200 to 600.
        ui::RectOf(play)->anchoredPosition = {0, 150};
        ui::RectOf(play)->sizeDelta = {160, 60};
        play->AddComponent<ui::Image>();
        play->AddComponent<ui::Button>()->onClick.AddListener([&] { ++scriptedClicks; });
        GameObject* volume = GameObject::Create("Volume", canvas->transform());
        ui::RectOf(volume)->sizeDelta = {400, 20};
        volume->AddComponent<ui::Image>();
        volume->AddComponent<ui::Slider>()->onValueChanged.AddListener(
            [&](float v) { scripted.push_back(v); });
        auto& p = scriptedWorld.Get<ScenarioPlayer>();
        std::string error;
        // The drag's fractions are of the screen: 0.25 and 0.75 of 800 are x = 200 and 600, and
        // 0.5 of 600 is y = 300. It runs along the slider from end to end in 30 frames.
        ASSERT_TRUE(p.Parse("wait 0.1\ntap Play\ndrag 0.25 0.5 0.75 0.5 for 0.5\nwait 0.1\n", error));
        for (int i = 0; i < 200 && !p.Finished(); ++i) {
            scriptedWorld.Frame(1.0f / 60.0f);
        }
        scriptedWorld.Frame(1.0f / 60.0f);
        EXPECT_FALSE(p.Failed()) << p.Error();
    }
    // The same, arriving as the backend feeds the window system's events.
    std::vector<float> fed;
    int fedClicks = 0;
    {
        World fedWorld;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        GameObject* play = GameObject::Create("Play", canvas->transform());
        ui::RectOf(play)->anchoredPosition = {0, 150};
        ui::RectOf(play)->sizeDelta = {160, 60};
        play->AddComponent<ui::Image>();
        play->AddComponent<ui::Button>()->onClick.AddListener([&] { ++fedClicks; });
        GameObject* volume = GameObject::Create("Volume", canvas->transform());
        ui::RectOf(volume)->sizeDelta = {400, 20};
        volume->AddComponent<ui::Image>();
        volume->AddComponent<ui::Slider>()->onValueChanged.AddListener([&](float v) { fed.push_back(v); });
        auto frame = [&] { fedWorld.Frame(1.0f / 60.0f); };
        // Six frames stand for the script's wait of 0.1 s.
        for (int i = 0; i < 6; ++i) {
            frame();
        }
        // Window positions count down from the top, so 150 above the centre of a screen 600 high
        // is y = 300 - 150 = 150.
        InputFeed::MouseMove(400, 150);
        InputFeed::MouseButton(0, true, 400, 150);
        frame();
        // The release and the start of the touch share a frame, just as the script's drag follows
        // its tap without a pause. An extra frame here would shift the two runs against each
        // other.
        InputFeed::MouseButton(0, false, 400, 150);
        InputFeed::Touch(3, TouchPhase::Began, 200, 300);
        frame();
        for (int i = 1; i <= 30; ++i) {
            // Each frame moves the finger 400 / 30, about 13.3 pixels, and the thirtieth puts it
            // at 600. The id stays 3 from Began to Ended, so this is one finger throughout.
            InputFeed::Touch(3, TouchPhase::Moved, 200.0f + 400.0f * static_cast<float>(i) / 30.0f, 300);
            frame();
        }
        InputFeed::Touch(3, TouchPhase::Ended, 600, 300);
        // Six frames for the script's last wait and one for the extra frame stepped after the
        // script finished.
        for (int i = 0; i < 7; ++i) {
            frame();
        }
    }
    EXPECT_EQ(scriptedClicks, 1);
    EXPECT_EQ(fedClicks, 1);
    ASSERT_FALSE(fed.empty());
    // At x = 600 the finger is at the slider's right end, (600 - 200) / 400 = 1.
    EXPECT_FLOAT_EQ(fed.back(), 1.0f);
    // The sizes must agree before the loop, which indexes both lists by the length of one. Equal
    // sizes also mean the slider reported equally often in both runs.
    ASSERT_EQ(scripted.size(), fed.size());
    for (std::size_t i = 0; i < fed.size(); ++i) {
        EXPECT_NEAR(scripted[i], fed[i], 1e-4f) << i;
    }
}

}  // namespace
