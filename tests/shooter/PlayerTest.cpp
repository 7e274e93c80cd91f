// The running player: shooting in a segment with its bullet allowance, the jump, and what a
// segment cut short leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/shooter/ShooterHud.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/MenuManager.h"
#include "shooter/player/ActionTrigger.h"
#include "shooter/player/UIBulletHolder.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

using A = ShootingActions;

// Builds on MiniLevel(), which has no screen; tests that read the bullet icons call Hud() after
// it. The helpers are public because the case tables reach them through a PlayerRun reference.
class PlayerRun : public ShooterFixture {
public:
    // The level's screen, made as a scene makes it: its components wake once it is all there.
    void Hud() {
        world->BeginConstruction();
        content::shooter::BuildLevelHud();
        world->EndConstruction();
        Frames(2);
    }
    // A segment's trigger where the player stands (nothing runs into it: the test starts it).
    ActionTrigger* Trigger(A action, int bullets, float distance = 30.0f) {
        engine::GameObject* go = engine::GameObject::Create("Trigger");
        // No collider is added, so physics can't set this trigger off. It takes effect only when a
        // test hands it to MotionAction().
        go->transform()->SetPosition(Player()->transform()->Position() + engine::Vector3(0.85f, 0, 0));
        auto* t = go->AddComponent<ActionTrigger>();
        t->motionAction = action;
        t->allowBullet = bullets;
        t->activeDistance = distance;
        return t;
    }
    // Real seconds of frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    bool AnyActionCamera() const {
        const PlayerController* p = Player();
        // The six views that belong to segments. vcam1, the side camera used while running, is
        // left out, so false means that no segment still holds the view.
        for (const auto* cam : {&p->vcam2LookRight, &p->vcam2LookLeft, &p->vcam2JumpLeft, &p->vcam2JumpRight,
                                &p->vcam2SlideLeft, &p->vcam2SlideRight}) {
            if ((*cam)->ActiveSelf()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PlayerRun, TheGunFiresOnlyInASegmentAndOnlyItsBullets) {
    MiniLevel();
    Hud();
    Game()->PlayGame();
    PlayerController* player = Player();
    PlayerGun* gun = player->playerGun.Get();
    // Outside a segment: nothing, not even the empty click.
    player->Shoot();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(gun->bulletsRemain, 0);

    player->MotionAction(Trigger(A::LookLeft, 3));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, player->slowMotion);
    // The physics step shrinks with the time scale, so a step still comes every 0.02 real seconds
    // and slow motion stays smooth.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, 0.02f * player->slowMotion);
    EXPECT_EQ(gun->bulletsRemain, 3);
    player->Shoot();  // a quarter second of game time before the gun is up
    EXPECT_EQ(Count("Shot"), 0);
    // Seconds() counts real time while the gun is raised in game time, hence the division. With a
    // slowMotion of 0.5, for example, 0.3 game seconds would take 0.6 real ones.
    Seconds(0.3f / player->slowMotion);
    ASSERT_TRUE(gun->allowShooting);

    const auto& icons = UIBulletHolder::Instance->bulletList;
    ASSERT_EQ(icons.size(), 20u);
    auto shown = [&] {
        int n = 0;
        for (const auto& i : icons) n += i->gameObject()->ActiveSelf();
        return n;
    };
    EXPECT_EQ(shown(), 3);
    player->Shoot();
    player->Shoot();
    EXPECT_EQ(gun->bulletsRemain, 1);
    EXPECT_EQ(Count("Shot"), 2);
    EXPECT_EQ(Count("Shell"), 2);
    // Icons empty from the end of the row: with one of three bullets left, icon 0 is still full
    // while 1 and 2 are spent.
    EXPECT_EQ(icons[0]->sprite, UIBulletHolder::Instance->imageRemain);
    EXPECT_EQ(icons[1]->sprite, UIBulletHolder::Instance->imageEmpty);
    EXPECT_EQ(icons[2]->sprite, UIBulletHolder::Instance->imageEmpty);
    player->Shoot();
    player->Shoot();  // none left: the click of an empty gun, and no bullet
    EXPECT_EQ(Count("Shot"), 3);
    // Inside a segment an empty gun clicks. Outside one, the same zero bullets made no sound at
    // all, so the count alone does not decide it.
    EXPECT_EQ(Count("Empty"), 1);
    EXPECT_EQ(gun->bulletsRemain, 0);
}

TEST_F(PlayerRun, ASegmentGivesAtMostTwentyBullets) {
    MiniLevel();
    Hud();
    Game()->PlayGame();
    struct Case {
        int allow, given;
    };
    // The allowance is held between 0 and 20, so 35 gives 20 and -4 gives 0. Each new segment also
    // replaces the bullets left from the one before: after 5 unused ones the next gives 20, not
    // 25.
    const Case cases[] = {{5, 5}, {20, 20}, {35, 20}, {-4, 0}};
    for (const Case& c : cases) {
        ActionTrigger* t = Trigger(A::LookLeft, c.allow);
        EXPECT_EQ(t->Bullets(), c.given) << c.allow;
        Player()->MotionAction(t);
        EXPECT_EQ(Player()->playerGun->bulletsRemain, c.given) << c.allow;
        int shown = 0;
        for (const auto& i : UIBulletHolder::Instance->bulletList) shown += i->gameObject()->ActiveSelf();
        EXPECT_EQ(shown, c.given) << c.allow;
    }
}

TEST_F(PlayerRun, TheJumpRisesToItsHeightThenLandsBackAtFullSpeed) {
    MiniLevel();
    Game()->PlayGame();
    Seconds(1.0f);  // up to speed, feet on the ground
    PlayerController* player = Player();
    ASSERT_TRUE(player->isGrounded);
    const float expected = player->jumpHeightMax;
    // The launch speed that just reaches the height is the root of 2 x |gravity| x height. This
    // pins the shipped values together: 11.83 squared is about 140, so gravity times height is
    // about 70. Changing either one means changing this number.
    EXPECT_NEAR(std::sqrt(-2.0f * player->gravity * player->jumpHeightMax), 11.83f, 0.01f);
    // A real trigger volume ahead, so the jump starts inside a physics step as in a level.
    engine::GameObject* volume = engine::GameObject::Create("Jump Trigger");
    // Centred 1 above the ground and 2 high, the box spans the heights 0 to 2. Being 1 wide, its
    // near face lies 1.5 ahead of the player, so the run carries him into it.
    volume->transform()->SetPosition(player->transform()->Position() + engine::Vector3(2.0f, 1.0f, 0.0f));
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 2, 3};
    auto* jump = volume->AddComponent<ActionTrigger>();
    jump->motionAction = A::JumpRight;
    ASSERT_TRUE(RunUntil([&] { return player->camNo == 2; }, 2.0f));
    float peak = 0.0f;
    bool leant = false;
    // camNo is 2 during a segment and 1 while running. The loop stops once normal speed and the
    // running camera are both back, or after 8 seconds. The peak and the lean are gathered on the
    // way because neither lasts until the landing.
    for (int i = 0; i < 60 * 8 && !(engine::Time::timeScale == 1.0f && player->camNo == 1); ++i) {
        Frames(1);
        peak = std::max(peak, player->transform()->Position().y);
        leant = leant || engine::Quat::Angle(player->characterHolder->transform()->LocalRotation(),
                                             engine::Quat::Euler(0, 75, 30)) < 1.0f;
        // Thirty frames in, the player is still rising or falling in slow motion. A second launch
        // here would carry the peak past the 0.1 tolerance checked below.
        if (i == 30) {
            // A jump trigger met in the air changes the camera but does not jump again.
            player->MotionAction(Trigger(A::JumpLeft, 3));
        }
    }
    // v² / 2g, plus the launch's first step of a slowed physics step.
    EXPECT_NEAR(peak, expected, 0.1f);
    EXPECT_TRUE(leant) << "leans into the side it shoots to";
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(player->camNo, 1);
    EXPECT_TRUE(player->isGrounded);
    Seconds(0.3f);
    EXPECT_FALSE(AnyActionCamera());
    EXPECT_TRUE(player->vcam1->ActiveSelf());
    EXPECT_LT(engine::Quat::Angle(player->characterHolder->transform()->LocalRotation(), engine::Quat::identity), 0.5f);
}

TEST_F(PlayerRun, ASegmentCutShortLeavesSlowMotionAndTheSideCamera) {
    struct Case {
        const char* name;
        A action;
        void (*end)(PlayerRun&);
    };
    const Case cases[] = {
        {"shot down mid-jump", A::JumpLeft, [](PlayerRun& t) { t.Player()->Die(); }},
        {"a hostage hit while sliding", A::SlidingRight,
         [](PlayerRun& t) {
             // This hostage stands on the negative z side, so a yaw of 0 turns it towards the
             // street; Place()'s default of 180 suits targets on the other side.
             t.Place(content::shooter::kHostageTemplate, {8, 0, -4}, 0)->GetComponent<Hostage>()->TakeDamage(
                 1, {0, 0}, nullptr, {8, 1, -4});
         }},
        {"killed while looking right", A::LookRight, [](PlayerRun& t) { t.Player()->Die(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniLevel();
        Game()->PlayGame();
        Seconds(0.8f);
        Player()->MotionAction(Trigger(c.action, 4));
        Seconds(0.6f);
        // Without a segment under way, the checks after the ending would pass without proving
        // anything.
        ASSERT_TRUE(AnyActionCamera());
        c.end(*this);
        Seconds(0.5f);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_EQ(engine::Time::fixedDeltaTime, 0.02f);
        EXPECT_FALSE(AnyActionCamera());
        EXPECT_FALSE(Player()->isSliding);
        EXPECT_FALSE(Player()->currentTrigger);
        EXPECT_EQ(Player()->characterHolder->transform()->LocalScale(), engine::Vector3(1.0f));
        EXPECT_LT(engine::Quat::Angle(Player()->characterHolder->transform()->LocalRotation(), engine::Quat::identity),
                  0.5f);
        FreshWorld();
    }
}

TEST_F(PlayerRun, RestartingInTheMiddleOfASegmentStartsAtNormalSpeed) {
    Load("Level 1");
    Game()->PlayGame();
    ASSERT_TRUE(RunUntil([&] { return Player()->camNo == 2; }, 8.0f));
    ASSERT_LT(engine::Time::timeScale, 1.0f);
    // The time scale is global and not part of the scene, so loading the level again does not by
    // itself bring normal speed back. The restart has to do that.
    MenuManager::Instance->StartRestart();
    Frames(3);
    EXPECT_EQ(Game()->gameState, GameManager::GameState::Waiting);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(Player()->camNo, 1);
    EXPECT_NEAR(Player()->transform()->Position().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace shootertest
