// Enemies, hostages and barrels: the counterattack of an enemy passed over and left alive and its
// timing, single hits, chains of barrels, side steps at a real-time pace, and a frozen game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/shooter/ShooterViews.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/RealTime.h"
#include "shooter/player/ActionTrigger.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

using content::shooter::kBarrelTemplate;
using content::shooter::kEnemyTemplate;
using content::shooter::kHostageTemplate;

class Targets : public ShooterFixture {
public:
    EnemyController* Enemy(const engine::Vector3& at, float yaw = 180.0f) {
        return Place(kEnemyTemplate, at, yaw)->GetComponent<EnemyController>();
    }
    // A look segment starting where the player stands, with an enemy where its crosshair passes
    // `t` game seconds in.
    EnemyController* EnemyInSight(float t) {
        const float triggerX = Player()->transform()->Position().x + 0.85f;
        const engine::Vector3 at =
            content::shooter::SightSpot(ShootingActions::LookLeft, triggerX, t, 1.25f);
        EnemyController* e = Enemy(at);
        engine::GameObject* go = engine::GameObject::Create("Trigger");
        go->transform()->SetPosition({triggerX, 0, 0});
        auto* trigger = go->AddComponent<ActionTrigger>();
        trigger->motionAction = ShootingActions::LookLeft;
        trigger->activeDistance = 30.0f;
        Frames(1);
        Player()->MotionAction(trigger);
        return e;
    }
};

TEST_F(Targets, AnEnemyLeftAliveUnderTheCrosshairShootsBackOnTime) {
    MiniLevel();
    Game()->PlayGame();
    ASSERT_TRUE(RunUntil([&] { return Player()->velocity.x > 4.9f; }, 2.0f));
    EnemyController* enemy = EnemyInSight(0.6f);
    // Nobody shoots: the crosshair passes over the gunman and on.
    ASSERT_TRUE(RunUntil([&] { return enemy->IsShooting(); }, 10.0f));
    const float started = engine::Time::unscaledTime;
    EXPECT_FALSE(Player()->playerGun->allowShooting) << "the gun is done for this segment";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.05f);
    EXPECT_TRUE(Player()->prepareToDie);
    EXPECT_TRUE(enemy->vcamBack->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return Count("Enemy Shot") > 0; }, 3.0f));
    EXPECT_NEAR(engine::Time::unscaledTime - started, 1.0f, 2.5f * kFrame);
    ASSERT_TRUE(RunUntil([&] { return Player()->isDead; }, 3.0f));
    EXPECT_NEAR(engine::Time::unscaledTime - started, 2.0f, 2.5f * kFrame);
    EXPECT_FALSE(enemy->vcamBack->ActiveSelf());
    EXPECT_TRUE(Player()->vcam3->ActiveSelf());
    EXPECT_EQ(Game()->gameState, GameManager::GameState::GameOver);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(Targets, OnlyCrossingPastALivingEnemyTriggersItsShot) {
    struct Case {
        float lastHitOffset;  // where the crosshair last met the enemy, from its middle
        bool dead;
        bool shoots;
    };
    // Moving off towards lower x, or off a dead one, is no pass.
    const Case cases[] = {{0.2f, false, true}, {-0.2f, false, false}, {0.2f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastHitOffset) + (c.dead ? " dead" : " alive"));
        MiniLevel();
        Game()->PlayGame();
        // Far behind the camera: the crosshair, on the yard ahead, meets no one.
        EnemyController* enemy = Enemy({0, 0, -30});
        Frames(1);
        if (c.dead) {
            enemy->TakeDamage(1, {0, 0}, nullptr, {0, 1, -30});
        }
        PlayerGun* gun = Player()->playerGun.Get();
        gun->lastEnemyController = enemy;
        gun->lastHitPosX = enemy->transform()->Position().x + c.lastHitOffset;
        gun->allowShooting = true;
        Frames(2);
        EXPECT_EQ(enemy->IsShooting(), c.shoots);
        EXPECT_EQ(gun->allowShooting, !c.shoots);
        FreshWorld();
    }
}

TEST_F(Targets, OneHitKillsAndASecondChangesNothing) {
    MiniLevel();
    Game()->PlayGame();
    EnemyController* enemy = Enemy({3, 0, 6});
    Frames(1);
    enemy->TakeDamage(1, {0, 0}, nullptr, {3, 1, 6});
    enemy->TakeDamage(1, {0, 0}, nullptr, {3, 1, 6});
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(Count("Enemy Down 1") + Count("Enemy Down 2"), 1);
    const int deadType = enemy->anim->GetInteger("deadType");
    EXPECT_GE(deadType, 1);
    EXPECT_LE(deadType, 3);
    EXPECT_FALSE(enemy->GetComponent<engine::CapsuleCollider>()->Enabled()) << "no longer stops bullets";
    EXPECT_EQ(Game()->gameState, GameManager::GameState::Playing);

    auto* hostage = Place(kHostageTemplate, {6, 0, 6})->GetComponent<Hostage>();
    Frames(1);
    hostage->TakeDamage(1, {0, 0}, nullptr, {6, 1, 6});
    hostage->TakeDamage(1, {0, 0}, nullptr, {6, 1, 6});
    EXPECT_EQ(Count("Hostage Down"), 1);
    EXPECT_TRUE(hostage->vcamFront->ActiveSelf());
    EXPECT_EQ(Game()->gameState, GameManager::GameState::GameOver) << "a hostage's death loses the level";
}

TEST_F(Targets, BarrelsGoUpInAChainEachOnce) {
    MiniLevel();
    Game()->PlayGame();
    // a - b - c three metres apart (radius 5): c only through b. An enemy beside c, one far off.
    auto* a = Place(kBarrelTemplate, {10, 0, 8})->GetComponent<ExplosionBarrel>();
    auto* b = Place(kBarrelTemplate, {13, 0, 8})->GetComponent<ExplosionBarrel>();
    auto* c = Place(kBarrelTemplate, {16, 0, 8})->GetComponent<ExplosionBarrel>();
    EnemyController* near = Enemy({19, 0, 8});
    EnemyController* far = Enemy({30, 0, 8});
    Frames(1);
    a->TakeDamage(1, {0, 0}, nullptr, {10, 0.5f, 8});
    EXPECT_TRUE(a->isWorked && b->isWorked && c->isWorked);
    EXPECT_EQ(Count("Blast"), 3);
    for (auto* barrel : {a, b, c}) {
        EXPECT_FALSE(barrel->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(near->isDead);
    EXPECT_FALSE(far->isDead);
    a->TakeDamage(1, {0, 0}, nullptr, {10, 0.5f, 8});
    EXPECT_EQ(Count("Blast"), 3) << "once each";
    EXPECT_EQ(Game()->gameState, GameManager::GameState::Playing) << "the player is never hurt by a blast";
    // A blast that reaches a hostage loses the level.
    auto* d = Place(kBarrelTemplate, {40, 0, 8})->GetComponent<ExplosionBarrel>();
    Place(kHostageTemplate, {43, 0, 8});
    Frames(1);
    d->TakeDamage(1, {0, 0}, nullptr, {40, 0.5f, 8});
    EXPECT_EQ(Game()->gameState, GameManager::GameState::GameOver);
}

TEST_F(Targets, EnemiesMoveOnlyWhenToldAndStepAsideAtARealTimePace) {
    MiniLevel();
    EnemyController* still = Enemy({1.0f, 0, 6});
    EnemyController* stepper = Enemy({1.0f, 0, 9});
    stepper->action = EnemyController::MOVING::toRightSide;  // its right, facing the street, is -x
    Frames(2);
    engine::Time::timeScale = 0.3f;
    Frames(30);  // the player stands within reach: the step begins
    const engine::Vector3 from = stepper->transform()->Position();
    Frames(15);  // a quarter of a real second
    const float moved = from.x - stepper->transform()->Position().x;
    EXPECT_NEAR(moved, stepper->moveSpeed * 0.25f, 0.05f) << "slow motion does not slow it";
    // The game frozen by an ad: nothing moves, nothing turns to NaN.
    engine::Time::timeScale = 0.0f;
    EXPECT_EQ(RealFrameTime(), 0.0f);
    const engine::Vector3 frozen = stepper->transform()->Position();
    Frames(30);
    EXPECT_EQ(stepper->transform()->Position(), frozen);
    EXPECT_TRUE(std::isfinite(stepper->transform()->Position().x));
    engine::Time::timeScale = 1.0f;
    Frames(120);
    EXPECT_EQ(stepper->transform()->Position(), engine::Vector3(1.0f - stepper->moveDistance, 0, 9))
        << "ends exactly on its mark";
    EXPECT_EQ(still->transform()->Position(), engine::Vector3(1.0f, 0, 6)) << "no action: never moves";
}

TEST_F(Targets, AJumpFrozenMidLeanStaysFinite) {
    MiniLevel();
    Game()->PlayGame();
    Frames(60);
    engine::GameObject* go = engine::GameObject::Create("Trigger");
    go->transform()->SetPosition(Player()->transform()->Position());
    auto* trigger = go->AddComponent<ActionTrigger>();
    trigger->motionAction = ShootingActions::JumpLeft;
    Player()->MotionAction(trigger);
    Frames(3);
    engine::Time::timeScale = 0.0f;  // an ad comes up mid-lean
    Frames(20);
    const engine::Quaternion q = Player()->characterHolder->transform()->LocalRotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_TRUE(std::isfinite(Player()->transform()->Position().y));
    engine::Time::timeScale = 0.3f;
    Frames(60);
    EXPECT_GT(engine::Quat::Angle(Player()->characterHolder->transform()->LocalRotation(), engine::Quat::identity), 60.0f)
        << "and goes on leaning afterwards";
}

}  // namespace
}  // namespace shootertest
