// The on-foot player: which input moves it in each control mode and relative to what, the jump
// latched until a physics step takes it, crouching under a ceiling, sitting still, footsteps that
// never repeat and stay quiet when told, and the return point on a city's start.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "city/core/CityPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Transform.h"
#include "tests/city/onfoot/OnFootFixture.h"

using namespace engine;

namespace {

class OnFootTest : public OnFootFixture {};

TEST_F(OnFootTest, InputBecomesMovementInEitherControlModeRelativeToTheCamera) {
    struct Case {
        const char* name;
        int mode;
        KeyCode key;          // held, or None
        float joystickX, joystickY;
        float cameraYaw;
        bool camera;
        Vector3 want;  // the direction of m_Move, or zero
    } cases[] = {
        {"keys forward, camera north", GameControl::kKeyboard, KeyCode::W, 0, 0, 0, true, {0, 0, 1}},
        {"keys right, camera east", GameControl::kKeyboard, KeyCode::D, 0, 0, 90, true, {0, 0, -1}},
        {"joystick forward, camera south", GameControl::kOnScreen, KeyCode::None, 0, 1, 180, true, {0, 0, -1}},
        {"joystick mode ignores the keys", GameControl::kOnScreen, KeyCode::W, 0, 0, 0, true, {0, 0, 0}},
        {"keys mode ignores the joystick", GameControl::kKeyboard, KeyCode::None, 1, 0, 0, true, {0, 0, 0}},
        {"no camera: the world's axes", GameControl::kKeyboard, KeyCode::A, 0, 0, 90, false, {-1, 0, 0}},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Player({0, 0, 0}, c.cameraYaw);
        // The joystick is this test's: the on-screen one would put it back to rest.
        Destroy(p.controls);
        if (!c.camera) Destroy(p.camera->gameObject());
        Steps(1);
        GameControl::controlMode = c.mode;
        if (c.key != KeyCode::None) Hold(c.key);
        Input::SetVirtualAxis(GameControl::kJoystickX, c.joystickX);
        Input::SetVirtualAxis(GameControl::kJoystickY, c.joystickY);
        Steps(40);
        const Vector3 got = Flat(control->m_Move);
        EXPECT_LT(Vec3::Distance(got, c.want), 0.02f) << got.x << " " << got.z;
        if (Vec3::SqrMagnitude(c.want) > 0) {
            // It goes that way, facing it.
            EXPECT_GT(Vec3::Dot(Flat(body->Velocity()), c.want), 0.9f);
            EXPECT_GT(Vec3::Dot(p.player->transform()->Forward(), c.want), 0.9f);
        } else {
            EXPECT_LT(Vec3::Magnitude(Flat(body->Velocity())), 0.01f);
        }
        if (c.key != KeyCode::None) Release(c.key);
        Destroy(p.player);
        if (c.camera) Destroy(p.camera->gameObject());
        Destroy(p.canvas);
        Steps(1);
        Input::ResetInputAxes();
    }
}

// The run key (Left Shift by default) quickens the walk with the keys only; Q and E swing the view.
TEST_F(OnFootTest, TheRunKeyQuickensTheWalkWithTheKeysAndTheTurnKeysSwingTheView) {
    Floor({0, -0.5f, 0}, {400, 1, 400});
    auto p = Player({0, 0, 0}, 0);
    const auto speed = [&] {
        const Vector3 v = body->Velocity();
        return Vec3::Magnitude(Vector3(v.x, 0, v.z));
    };
    GameControl::controlMode = GameControl::kKeyboard;
    Hold(KeyCode::W);
    Steps(60);
    const float walk = speed();
    EXPECT_GT(walk, 3.0f);
    Hold(KeyCode::LeftShift);
    Steps(30);
    EXPECT_NEAR(speed() / walk, character->m_RunSpeedMultiplier, 0.05f);
    EXPECT_TRUE(character->m_Running);
    Release(KeyCode::W);
    // On the screen's joystick the key does nothing.
    Destroy(p.controls);
    Steps(1);
    GameControl::controlMode = GameControl::kOnScreen;
    Input::SetVirtualAxis(GameControl::kJoystickY, 1.0f);
    Steps(40);
    EXPECT_FALSE(character->m_Running);
    EXPECT_NEAR(speed(), walk, 0.05f * walk);
    Release(KeyCode::LeftShift);
    Input::ResetInputAxes();

    p.orbit->SetEnabled(true);
    p.orbit->alignBehindTarget = false;
    const float yaw = p.orbit->yaw;
    Hold(KeyCode::E);
    Steps(25);  // half a second
    Release(KeyCode::E);
    EXPECT_NEAR(std::remainder(p.orbit->yaw - yaw, 360.0f), 45.0f, 3.0f);
    Hold(KeyCode::Q);
    Steps(25);
    Release(KeyCode::Q);
    EXPECT_NEAR(std::remainder(p.orbit->yaw - yaw, 360.0f), 0.0f, 3.0f);
}

// Walking into a wall at a slant slides along it instead of sticking to it.
TEST_F(OnFootTest, AWallMetAtASlantIsSlidAlong) {
    Floor({0, -0.5f, 0}, {200, 1, 200});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.5f, 2.0f});
    wall->AddComponent<BoxCollider>()->size = {100, 3, 0.4f};
    auto p = Player({0, 0, 0}, 0);
    Destroy(p.controls);  // the stick is this test's
    Steps(1);
    GameControl::controlMode = GameControl::kOnScreen;
    // A quarter of a right angle off straight at it, as a walk to a point beyond it goes.
    Input::SetVirtualAxis(GameControl::kJoystickX, 0.45f);
    Input::SetVirtualAxis(GameControl::kJoystickY, 1.0f);
    Steps(150);
    Input::ResetInputAxes();
    const Vector3 at = body->transform()->Position();
    EXPECT_LT(at.z, 1.8f);         // never through it
    EXPECT_GT(at.x, 4.0f) << at.x;  // but along it
}

TEST_F(OnFootTest, AnyOtherModeKeepsTheLastInputAndALevelCameraViewGivesNoForward) {
    Floor();
    Player({0, 0, 0}, 0);
    Hold(KeyCode::W);
    Steps(25);
    const float v = control->v;
    EXPECT_GT(v, 0.9f);
    GameControl::controlMode = 3;
    Release(KeyCode::W);
    Steps(25);
    EXPECT_EQ(control->v, v);
    // A camera looking straight down has no horizontal forward: "forward" moves nothing.
    GameControl::controlMode = GameControl::kKeyboard;
    Camera::main()->transform()->SetEulerAngles({90, 0, 0});
    Hold(KeyCode::W);
    Steps(25);
    EXPECT_EQ(control->m_CamForward, Vector3(0.0f));
    EXPECT_LT(Vec3::Magnitude(control->m_Move), 1e-3f);
}

TEST_F(OnFootTest, AJumpIsLatchedUntilAPhysicsStepTakesItInBothModes) {
    Floor();
    Player();
    Steps(10);
    ASSERT_TRUE(character->IsGrounded());
    // Keys: pressed in a frame too short for a physics step, the jump waits for the next step.
    Hold(KeyCode::Space);
    world.Frame(0.005f);
    Release(KeyCode::Space);
    EXPECT_TRUE(control->m_Jump);
    world.Frame(0.005f);
    EXPECT_TRUE(control->m_Jump);
    Steps(1);
    EXPECT_FALSE(control->m_Jump);
    EXPECT_GT(body->Velocity().y, 3.0f);
    Steps(5);
    EXPECT_FALSE(character->IsGrounded());
    Steps(100);
    EXPECT_TRUE(character->IsGrounded());

    // On screen: the jump button's flag is taken (cleared) by the walker.
    GameControl::controlMode = GameControl::kOnScreen;
    GameControl::jump = true;
    Steps(1);
    EXPECT_FALSE(GameControl::jump);
    EXPECT_TRUE(control->m_Jump);
    Steps(1);
    EXPECT_FALSE(control->m_Jump);
    EXPECT_GT(body->Velocity().y, 3.0f);
    // The keys do nothing in that mode.
    Steps(100);
    Hold(KeyCode::Space);
    Steps(1);
    Release(KeyCode::Space);
    Steps(1);
    EXPECT_LT(std::fabs(body->Velocity().y), 0.5f);
}

TEST_F(OnFootTest, CrouchingHalvesTheCapsuleAndALowCeilingKeepsItDown) {
    Floor();
    Player();
    auto* capsule = character->GetComponent<CapsuleCollider>();
    Steps(10);
    Hold(KeyCode::C);
    Steps(5);
    EXPECT_TRUE(character->IsCrouching());
    EXPECT_FLOAT_EQ(capsule->height, 0.9f);
    EXPECT_FLOAT_EQ(capsule->center.y, 0.45f);
    EXPECT_TRUE(character->GetComponent<Animator>()->GetBool(ThirdPersonCharacter::kCrouch));
    // Crouching, it walks under a shelf 1.3 m up and may not stand there.
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetPosition({0, 1.45f, 0});
    shelf->AddComponent<BoxCollider>()->size = {3, 0.3f, 3};
    Release(KeyCode::C);
    Steps(10);
    EXPECT_TRUE(character->IsCrouching());
    EXPECT_FLOAT_EQ(capsule->height, 0.9f);
    Destroy(shelf);
    Steps(5);
    EXPECT_FALSE(character->IsCrouching());
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    EXPECT_FLOAT_EQ(capsule->center.y, 0.9f);
}

TEST_F(OnFootTest, SomeoneSittingStaysSeatedWhateverTheInput) {
    Floor();
    auto p = Player();
    Steps(5);
    p.player->GetComponent<Animator>()->Play("Sitting Idle (1)");
    Hold(KeyCode::W);
    Hold(KeyCode::Space);
    Steps(30);
    EXPECT_LT(Vec3::Magnitude(Flat(p.player->transform()->Position())), 0.01f);
    EXPECT_TRUE(character->IsGrounded());
}

TEST_F(OnFootTest, FootstepsNeverRepeatAClipAndAShortListPlaysWhatItHas) {
    Player();
    auto* source = character->m_AudioSource.Get();
    ASSERT_NE(source, nullptr);
    const auto a = SoundBank::Get("footstep1"), b = SoundBank::Get("footstep2");
    struct Case {
        std::vector<AudioClipPtr> clips;
        std::size_t distinct;  // clips heard over the run
    } cases[] = {{{}, 0}, {{a}, 1}, {{a, b}, 2}, {character->m_FootstepSounds, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips.size());
        character->m_FootstepSounds = c.clips;
        source->clip = nullptr;
        std::set<const AudioClip*> heard;
        const AudioClip* last = nullptr;
        for (int i = 0; i < 40; ++i) {
            character->PlayFootStepAudio();
            const AudioClip* now = source->clip.get();
            if (c.clips.size() >= 2) {
                EXPECT_NE(now, last) << "the same step twice at " << i;
            }
            if (now) heard.insert(now);
            last = now;
        }
        EXPECT_EQ(heard.size(), c.distinct);
    }
}

TEST_F(OnFootTest, FootstepsFollowTheStepCycleAndStayQuietWhileSwitchedOff) {
    Floor();
    Player();
    auto* source = character->m_AudioSource.Get();
    Steps(10);
    character->footsSoundActive = false;
    Hold(KeyCode::W);
    Steps(100);
    EXPECT_GT(character->m_StepCycle, 5.0f);  // about the metres walked
    EXPECT_EQ(source->clip, nullptr);
    character->footsSoundActive = true;
    Steps(50);
    EXPECT_NE(source->clip, nullptr);
    // Crouching creeps without a sound: the cycle stands still.
    Hold(KeyCode::C);
    Steps(5);
    const float cycle = character->m_StepCycle;
    Steps(50);
    EXPECT_EQ(character->m_StepCycle, cycle);
}

// Only the city scenes put a returning player at the kept point; anywhere else, or with nothing
// kept, the player stays where the scene put them.
TEST_F(OnFootTest, TheReturnPointPlacesThePlayerOnlyInTheCity) {
    struct Case {
        const char* scene;
        bool saved;
        bool placed;
    } cases[] = {{"City", true, true}, {"City Night", true, true}, {"Home", true, false}, {"City", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.saved ? " saved" : " not saved"));
        SceneRegistry::Register(c.scene, [this](Scene&) {
            Floor({0, -0.5f, 0}, {400, 1, 400});
            Player({1, 0, 1});
        });
        save->saved = c.saved;
        save->pos = {20, 0, 30};
        Enter(c.scene);
        const Vector3 at = GameObject::FindWithTag("dambul")->transform()->Position();
        EXPECT_EQ(character->PlacedAtReturnPoint(), c.placed);
        EXPECT_LT(Vec3::Distance(Vector3(at.x, 0, at.z), c.placed ? Vector3(20, 0, 30) : Vector3(1, 0, 1)), 0.2f);
    }
}

}  // namespace
