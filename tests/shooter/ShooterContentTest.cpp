// The shipped shooter content: its scenes and their build order, what each level holds, and the
// names the game asks the content for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/shooter/ShooterContent.h"
#include "content/shooter/ShooterSounds.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/player/ActionTrigger.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

using content::shooter::kEnemyTemplate;
using content::shooter::kHostageTemplate;
using content::shooter::kKaiTemplate;
using content::shooter::kNoraTemplate;

// Count() here takes a scene name and hides the fixture's Count(), which counts played sounds, so
// the sound version can't be called plainly from these tests.
class ShippedShooter : public ShooterFixture {
public:
    // The numbers say how many there are; the sets keep one entry per kind, so their size says how
    // many different kinds a scene uses.
    struct Census {
        int triggers = 0, enemies = 0, hostages = 0, barrels = 0;
        std::set<ShootingActions> actions;
        std::set<EnemyController::START_STATE> stances;
        std::set<EnemyController::MOVING> moves;
        std::set<Hostage::START_STATE> hostageStates;
    };
    Census Count(const std::string& scene) {
        Load(scene);
        Census c;
        for (const ActionTrigger* t : engine::FindObjectsOfType<ActionTrigger>()) {
            ++c.triggers;
            c.actions.insert(t->motionAction);
            // Bullets() would quietly cut a larger allowance down to the limit, so the content
            // must not ask for more than a segment can give.
            EXPECT_LE(t->allowBullet, ActionTrigger::kMaxBullets) << scene;
            const auto* box = t->GetComponent<engine::BoxCollider>();
            // A missing box would never start the segment, and a solid one would stand in the
            // player's way.
            EXPECT_TRUE(box && box->isTrigger) << scene << ": a trigger volume";
        }
        for (const EnemyController* e : engine::FindObjectsOfType<EnemyController>()) {
            ++c.enemies;
            c.stances.insert(e->startState);
            c.moves.insert(e->action);
        }
        for (const Hostage* h : engine::FindObjectsOfType<Hostage>()) {
            ++c.hostages;
            c.hostageStates.insert(h->startState);
        }
        c.barrels = static_cast<int>(engine::FindObjectsOfType<ExplosionBarrel>().size());
        EXPECT_NE(engine::GameObject::FindWithTag("Finish"), nullptr) << scene;
        return c;
    }
};

TEST_F(ShippedShooter, EveryShooterSceneIsRegisteredInTheBuildOrder) {
    const auto order = content::ShooterBuildOrder();
    ASSERT_EQ(order.front(), ShooterScenes::kMenu);
    for (const std::string& name : order) {
        EXPECT_TRUE(engine::SceneRegistry::Exists(name)) << name;
        EXPECT_GE(engine::SceneRegistry::IndexOf(name), 0) << name << " restarts by its build index";
    }
    // Written out as a number on purpose: adding or removing a level has to be matched here.
    EXPECT_EQ(ShooterScenes::LastLevel(), 5);
    EXPECT_TRUE(engine::SceneRegistry::Exists(ShooterScenes::kTestAllFeatures));
    struct Case {
        const char* name;
        std::optional<int> level;
    };
    // The level is read from the name alone, so "Level 12" gives 12 although only five levels
    // ship. Zero, trailing letters and a missing number give no level, which differs from the
    // feature test's -1.
    const Case cases[] = {{"Level 1", 1}, {"Level 12", 12}, {"Test All Features", -1}, {"Level 0", std::nullopt},
                          {"Level 2b", std::nullopt}, {"Hospital", std::nullopt}, {"Level ", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShooterScenes::LevelOf(c.name), c.level) << c.name;
    }
}

TEST_F(ShippedShooter, LevelsGrowHarderAndTheFeatureTestHoldsOneOfEverything) {
    // Starts with every count at zero, so level 1 is held to the same rules and must have at least
    // one enemy.
    Census previous;
    for (int n = 1; n <= ShooterScenes::LastLevel(); ++n) {
        SCOPED_TRACE(ShooterScenes::LevelScene(n));
        const Census c = Count(ShooterScenes::LevelScene(n));
        EXPECT_GE(c.triggers, previous.triggers);
        // Enemies must rise with every level, while triggers may stay level. Hostages and barrels
        // are added together, so a level may trade one for the other: 1 and 2 may be followed by 2
        // and 1.
        EXPECT_GT(c.enemies, previous.enemies);
        EXPECT_GE(c.hostages + c.barrels, previous.hostages + previous.barrels);
        previous = c;
    }
    // After the loop `previous` holds the last level's census.
    EXPECT_EQ(previous.actions.size(), 6u) << "the last level has every kind of action";
    EXPECT_GE(previous.hostages, 3);
    const Census all = Count(std::string(ShooterScenes::kTestAllFeatures));
    EXPECT_EQ(all.actions.size(), 6u);
    EXPECT_EQ(all.stances.size(), 3u);
    EXPECT_EQ(all.moves.size(), 6u);
    EXPECT_EQ(all.hostageStates.size(), 2u);
    EXPECT_GE(all.barrels, 2);
}

// Every animator parameter the game code sets by name exists on the content's animators, and every
// sound the content names is made.
TEST_F(ShippedShooter, TheContentHasEveryNameTheGameAsksFor) {
    struct Case {
        const char* templateName;
        std::vector<const char*> parameters;
    };
    // These lists are kept by hand. A parameter newly set by the game code has to be added here to
    // be covered, and for both Kai and Nora, who must carry the same eight.
    const Case cases[] = {
        {kKaiTemplate, {"speed", "isGrounded", "height speed", "isSliding", "isDead", "looking", "shoot", "die"}},
        {kNoraTemplate, {"speed", "isGrounded", "height speed", "isSliding", "isDead", "looking", "shoot", "die"}},
        {kEnemyTemplate, {"prone", "isCrouching", "isMovingRight", "speed", "deadType", "shoot"}},
        {kHostageTemplate, {"stand", "die"}},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::Instantiate(engine::Template(c.templateName));
        ASSERT_NE(go, nullptr) << c.templateName;
        // The search covers children too, since the animator may sit on the model below the
        // template's root.
        auto* animator = go->GetComponentInChildren<engine::Animator>();
        ASSERT_NE(animator, nullptr) << c.templateName;
        for (const char* p : c.parameters) {
            EXPECT_TRUE(animator->HasParameter(engine::Animator::StringToHash(p))) << c.templateName << ": " << p;
        }
    }
    for (const char* name : {"Shot", "Shell", "Hit Flesh", "Hit Object", "Empty", "Segment", "Jump", "Player Down",
                             "Enemy Down 1", "Enemy Down 2", "Hostage Down", "Enemy Shot", "Blast", "Begin", "Finish",
                             "Game Over", "Click", "Step", "Music"}) {
        const engine::AudioClipPtr clip = content::shooter::Sound(name);
        ASSERT_NE(clip, nullptr) << name;
        // The lower limit catches a clip that was made but holds next to nothing. Effects must
        // stay under 1.5 seconds; only the music may run longer, up to 30.
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), std::string(name) == "Music" ? 30.0f : 1.5f) << name << " stays short";
    }
}

}  // namespace
}  // namespace shootertest
