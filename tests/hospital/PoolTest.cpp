/*
 * Checks the pools that hand out copies of registered templates: the plain pool, the generic pool
 * that also tracks a component of each copy, the registry of pools by name, and the simpler
 * run-time pool. A copy counts as free while its own active flag is off, so the tests give one
 * back with SetActive(false) and see which copy the next request returns. Templates count their
 * builds and mark their copies, and a log listener collects messages, so the tests can tell reuse
 * from building and match the reports. Weighted draws run from a fixed random seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolGeneric.h"
#include "hospital/core/pools/PoolManager.h"
#include "hospital/core/pools/RuntimeGenericPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

using namespace Tarvel;
using engine::GameObject;

namespace {
class Coin : public engine::Component {};
class Look : public engine::Component {
public:
    // Which template built the copy. It stays -1 unless a Look template sets it, and the tests use
    // it as an index into their counts.
    int kind = -1;
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Clear();
        engine::Templates::Register("Coin", [](GameObject& root) { root.AddComponent<Coin>(); });
        engine::Templates::Register("Plain", [](GameObject&) {});
        // Every other copy lacks the component, to show the component list stays in step with the copies.
        engine::Templates::Register("Patchy", [this](GameObject& root) {
            // Builds 0 and 2 get a Coin, builds 1 and 3 do not. The count runs over the whole
            // test, not per pool.
            if (patchyBuilds++ % 2 == 0) {
                root.AddComponent<Coin>();
            }
        });
        for (int k = 0; k < 3; ++k) {
            // k is captured by value, because the builder runs long after the loop has ended.
            // lookBuilds is shared by all three templates.
            engine::Templates::Register("Look" + std::to_string(k), [this, k](GameObject& root) {
                ++lookBuilds;
                root.AddComponent<Look>()->kind = k;
            });
        }
        // Every message is kept whatever its type, so a test that checks the size of the log also
        // notices unexpected warnings.
        token = engine::Log::MessageReceived().Add([this](const std::string& text, const std::string&,
                                                          engine::LogType type) { log.push_back(text); });
        // The same draws on every run keep the share tests below from failing by chance now and
        // then.
        engine::Random::InitState(12345);
    }
    void TearDown() override {
        // The listener holds this fixture and must go before it does. The world is destroyed after
        // the log vector, so a message sent then would otherwise reach a dead list.
        engine::Log::MessageReceived().Remove(token);
        engine::Templates::Clear();
    }
    // Counts lines, not occurrences: a line that holds the text twice still counts once.
    int Logged(std::string_view part) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    // Lines said exactly so: the error reports of the services match on these texts.
    int Said(std::string_view line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    // Also the step that completes a Destroy; until then the object is only marked.
    void Frame() { world.Frame(0.02f); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::World world;
    std::vector<std::string> log;
    int patchyBuilds = 0;
    int lookBuilds = 0;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
};

// Weights({70, 30}) gives Look0 a weight of 70 and Look1 a weight of 30, both unlocked. Only Look0
// to Look2 are registered, so a list of more than three would name templates that do not exist.
std::vector<Pool::MultiPoolTemplate> Weights(std::initializer_list<int> weights, bool withTemplates = true) {
    std::vector<Pool::MultiPoolTemplate> out;
    int k = 0;
    for (int w : weights) {
        out.emplace_back(withTemplates ? "Look" + std::to_string(k++) : "", w, false);
    }
    return out;
}
}  // namespace

// Follows three copies through a full round of use, then derives a second pool from the settings
// of the first.
TEST_F(PoolTest, CopiesAreMadeInactiveAndTheFirstFreeOneIsHandedOut) {
    GameObject* container = GameObject::Create("Container");
    Pool pool(PoolSettings("Coin", 3, false, container->transform()));
    EXPECT_FALSE(pool.Inited());  // nothing is made before the first request
    GameObject* first = pool.GetPooledObject();
    ASSERT_TRUE(pool.Inited());
    ASSERT_EQ(pool.PooledObjects().size(), 3u);
    std::vector<std::string> names;
    for (const auto& ref : pool.PooledObjects()) {
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->transform()->Parent(), container->transform());
        EXPECT_EQ(ref->Name().rfind("Coin ", 0), 0u) << ref->Name();
        names.push_back(ref->Name());
    }
    std::sort(names.begin(), names.end());
    // unique only compares neighbours, which is why the names are sorted first. It returns the end
    // when no two are equal.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());  // copies are distinguishable

    EXPECT_EQ(first, pool.PooledObjects()[0].Get());
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(pool.PooledObjects()[1]->ActiveSelf());
    GameObject* second = pool.GetPooledObject();
    EXPECT_EQ(second, pool.PooledObjects()[1].Get());
    first->SetActive(false);                   // given back
    EXPECT_EQ(pool.GetPooledObject(), first);  // the first free copy in list order
    // Copies 0 and 1 are in use again at this point, so the third is the last one free.
    EXPECT_EQ(pool.GetPooledObject(), pool.PooledObjects()[2].Get());
    EXPECT_EQ(pool.GetPooledObject(), nullptr);  // full, and not allowed to grow
    EXPECT_EQ(pool.PooledObjects().size(), 3u);

    // The settings of a pool can be copied and changed for another one.
    PoolSettings copy(pool);
    EXPECT_EQ(copy.name, "Coin");
    EXPECT_EQ(copy.singlePoolTemplate.name, "Coin");
    EXPECT_EQ(copy.size, 3);
    EXPECT_FALSE(copy.autoSizeIncrement);
    EXPECT_EQ(copy.objectsContainer, container->transform());
    Pool grown(copy.SetName("Coins2").SetSize(1).SetAutoSizeIncrement(true));
    EXPECT_EQ(grown.Name(), "Coins2");
    EXPECT_NE(grown.GetPooledObject(), nullptr);
    // The pool was made with size 1, so this request has to add a copy, where the fixed pool above
    // returned null.
    EXPECT_NE(grown.GetPooledObject(), nullptr);
    EXPECT_EQ(grown.PooledObjects().size(), 2u);
}

TEST_F(PoolTest, AGrowingPoolOfSizeZeroMakesItsFirstCopyAtTheFirstRequest) {
    Pool pool(PoolSettings("Coin", 0, true));
    pool.Initialize();
    EXPECT_TRUE(pool.PooledObjects().empty());
    GameObject* a = pool.GetPooledObject(engine::Vector3(1, 2, 3));
    ASSERT_NE(a, nullptr);
    // Copies made by a request have an e after the name, unlike the numbered ones made when a pool
    // starts.
    EXPECT_EQ(a->Name().rfind("Coin e", 0), 0u) << a->Name();
    EXPECT_EQ(a->transform()->Position(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->transform()->Parent(), nullptr);  // no container: top of the scene
    GameObject* b = pool.GetPooledObject(false);   // handed out inactive, so it stays free
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_FALSE(b->ActiveSelf());
    // a is active and b is not, so the request takes b and the list stays at two.
    EXPECT_EQ(pool.GetPooledObject(), b);
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

TEST_F(PoolTest, ACopyDestroyedByItsUserIsReplacedWithAWarning) {
    // A generic pool fills itself on construction, so its lists can be read before any request.
    PoolGeneric<Coin> pool(PoolSettings("Coin", 2, false));
    GameObject* gone = pool.PooledObjects()[0].Get();
    GameObject* kept = pool.PooledObjects()[1].Get();
    engine::Destroy(gone);
    // Even before the end of the frame, an object on its way out is not handed out.
    Coin* c = pool.GetPooledComponent();
    ASSERT_NE(c, nullptr);
    // The destroyed copy was first in the list, so the request met it before reaching the intact
    // one. The new copy takes over the same index, which keeps the object and component lists
    // aligned.
    EXPECT_EQ(Said("Destroyed pool object located: Coin"), 1);
    GameObject* replacement = pool.PooledObjects()[0].Get();
    EXPECT_NE(replacement, gone);
    EXPECT_EQ(c->gameObject(), replacement);
    EXPECT_EQ(pool.PooledComponents()[0].Get(), c);  // the component entry follows the copy
    EXPECT_EQ(pool.PooledObjects()[1].Get(), kept);

    engine::Destroy(kept);
    Frame();  // now truly gone
    EXPECT_FALSE(pool.PooledObjects()[1]);
    // Index 0 is in use by c, so the search goes on to the emptied index 1 and refills it.
    Coin* d = pool.GetPooledComponent();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->gameObject(), pool.PooledObjects()[1].Get());
    EXPECT_EQ(Logged("Destroyed pool object located"), 2);
}

TEST_F(PoolTest, HierarchyRequestsJudgeByEffectiveActivity) {
    GameObject* parent = GameObject::Create("Parent");
    Pool pool(PoolSettings("Coin", 1, false));
    GameObject* copy = pool.GetPooledObject();
    copy->transform()->SetParent(parent->transform());
    parent->SetActive(false);  // own flag on, hidden with its parent
    // The plain request looks at the copy's own flag, which is still on. With one copy and no
    // growth there is nothing else to give.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.GetHierarchyPooledObject(engine::Vector3(0, 5, 0)), copy);
    EXPECT_EQ(copy->transform()->Position(), engine::Vector3(0, 5, 0));
}

TEST_F(PoolTest, RequestSettingsApplyParentPoseAndActivity) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(engine::Vector3(10, 0, 0));
    Pool pool(PoolSettings("Coin", 1, false));
    // The parent stands at x = 10. World position 0 is applied first and local position 1 after
    // it, leaving the copy at world x = 11. In the other order the local x would end as -10.
    GameObject* copy = pool.GetPooledObject(PooledObjectSettings(false, false)
                                                .SetParrent(parent->transform())
                                                .SetPosition(engine::Vector3(0, 0, 0))
                                                .SetLocalPosition(engine::Vector3(1, 0, 0))
                                                .SetLocalEulerRotation(engine::Vector3(0, 180, 0))
                                                .SetLocalScale(engine::Vector3(2)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Parent(), parent->transform());
    EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(1, 0, 0));  // local applied after world
    EXPECT_NEAR(copy->transform()->EulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(copy->transform()->LocalScale(), engine::Vector3(2));
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolTest, APoolWithoutAUsableTemplateReportsOnceAndHandsOutNothing) {
    for (const char* name : {"", "NoSuchTemplate"}) {
        log.clear();
        Pool pool(PoolSettings("Broken", engine::Template(name), 2, true));
        // The failure is remembered: five requests yield one message, and although growth is
        // allowed no copy is made.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pool.GetPooledObject(), nullptr);
        }
        EXPECT_EQ(Said("[PoolManager] There's no attached prefab at pool: \"Broken\""), 1) << name;
        EXPECT_EQ(log.size(), 1u) << name;
        EXPECT_FALSE(pool.Inited());
    }
}

TEST_F(PoolTest, TemplateChoiceFollowsTheRunningSumOfWeights) {
    struct Case {
        std::vector<int> weights;
        std::vector<std::pair<int, int>> drawToIndex;
    };
    // A draw picks the first index whose running sum reaches it. Weights {0, 5, 0, 5} give the
    // sums 0, 5, 5, 10, so draw 5 picks index 1 and draw 6 picks index 3, while the zero weights
    // are never picked. A draw beyond the last sum gives -1.
    const std::vector<Case> cases = {
        {{70, 30}, {{1, 0}, {70, 0}, {71, 1}, {100, 1}, {101, -1}}},
        {{1, 1, 1}, {{1, 0}, {2, 1}, {3, 2}, {4, -1}}},
        {{0, 5, 0, 5}, {{1, 1}, {5, 1}, {6, 3}, {10, 3}}},
        {{-4, 2}, {{1, 1}, {2, 1}, {3, -1}}},  // a negative weight counts as nothing
        {{0, 0}, {{1, -1}}},
        {{}, {{1, -1}}},
    };
    for (const Case& c : cases) {
        std::vector<Pool::MultiPoolTemplate> templates;
        for (int w : c.weights) {
            templates.emplace_back("Look0", w, false);
        }
        for (const auto& [r, index] : c.drawToIndex) {
            EXPECT_EQ(Pool::FindTemplateIndex(templates, r), index)
                << "draw " << r << " of " << c.weights.size();
        }
    }
}

TEST_F(PoolTest, MultiTemplatePoolsDrawEachTemplateByItsWeight) {
    struct Case {
        std::vector<int> weights;
        std::array<double, 3> expected;
        bool generic;
        double outOfRange;  // share of draws reported as beyond the weights
    };
    // The plain pool draws from 1 to the weights' total; the generic pool from 1 to 100, so its
    // weights are percentages and draws past their total fall on the first template with the error.
    const std::vector<Case> cases = {
        {{1, 1, 1}, {1 / 3.0, 1 / 3.0, 1 / 3.0}, false, 0},
        {{10, 10, 10}, {1 / 3.0, 1 / 3.0, 1 / 3.0}, false, 0},
        {{70, 30}, {0.7, 0.3, 0}, false, 0},
        {{70, 30}, {0.7, 0.3, 0}, true, 0},
        {{10, 10, 10}, {0.8, 0.1, 0.1}, true, 0.7},
    };
    for (const Case& c : cases) {
        log.clear();
        std::vector<Pool::MultiPoolTemplate> templates;
        for (std::size_t k = 0; k < c.weights.size(); ++k) {
            templates.emplace_back("Look" + std::to_string(k), c.weights[k], false);
        }
        PoolSettings settings("Looks", templates, 1, true);
        std::array<int, 3> counts{};
        const int draws = 3000;
        if (c.generic) {
            PoolGeneric<Look> pool(settings);
            for (int i = 0; i < draws; ++i) {
                Look* look = pool.GetPooledComponent();
                ASSERT_NE(look, nullptr);
                ++counts[static_cast<std::size_t>(look->kind)];
                // Given back at once, so the next draw of the same look finds a free copy and the
                // pool has no reason to grow.
                look->gameObject()->SetActive(false);
            }
            // Returned copies are reused: one copy per template is enough.
            for (const auto& list : pool.MultiPooledObjects()) {
                EXPECT_EQ(list.size(), 1u);
            }
        } else {
            Pool pool(settings);
            for (int i = 0; i < draws; ++i) {
                GameObject* go = pool.GetPooledObject();
                ASSERT_NE(go, nullptr);
                ++counts[static_cast<std::size_t>(go->GetComponent<Look>()->kind)];
                go->SetActive(false);
            }
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // Over 3000 draws a share near one third strays by about 0.009 (one standard
            // deviation), so 0.04 leaves wide room for chance yet still separates the expected
            // shares. Rows with two weights expect 0 for the third look.
            EXPECT_NEAR(counts[k] / double(draws), c.expected[k], 0.04)
                << "template " << k << (c.generic ? " generic" : "");
        }
        const double reported = Logged("is out of weights sum range at pool: \"Looks\"") / double(draws);
        EXPECT_NEAR(reported, c.outOfRange, 0.04);
        // Exact equality is fine here: both sides are a count divided by the same number, and the
        // two texts are parts of one message.
        EXPECT_EQ(Logged("[Pool Manager] Random value(") / double(draws), reported);
    }
}

TEST_F(PoolTest, AWarmedPoolHandsOutEveryLookWithoutBuildingMore) {
    Pool pool(PoolSettings("Looks", Weights({1, 1, 1}), 0, true));
    // Warm takes the number wanted per look and returns how many copies it had to make: 4 for each
    // of 3 looks is 12.
    EXPECT_EQ(pool.Warm(4), 12);
    EXPECT_EQ(lookBuilds, 12);
    for (const auto& list : pool.MultiPooledObjects()) {
        ASSERT_EQ(list.size(), 4u);
        for (const auto& ref : list) {
            EXPECT_FALSE(ref->ActiveSelf());
        }
    }
    // Four copies in use at once, whatever looks the draws fall on, never need a fifth of one look.
    std::array<int, 3> handedOut{};
    // 60 rounds of four requests make 240 draws, enough that each look turns up. The copies of a
    // round are held together and given back only at its end, so one look may be needed four times
    // at once.
    for (int round = 0; round < 60; ++round) {
        std::vector<GameObject*> inUse;
        for (int i = 0; i < 4; ++i) {
            GameObject* go = pool.GetPooledObject();
            ASSERT_NE(go, nullptr);
            ++handedOut[static_cast<std::size_t>(go->GetComponent<Look>()->kind)];
            inUse.push_back(go);
        }
        for (GameObject* go : inUse) {
            go->SetActive(false);
        }
    }
    EXPECT_EQ(lookBuilds, 12);
    for (int count : handedOut) {
        EXPECT_GT(count, 0);  // the look stays a random draw
    }
    // Warming again only tops up; a single pool counts as one look; nothing comes of a missing template.
    EXPECT_EQ(pool.Warm(4), 0);
    // Each look already has four copies, so a target of five adds one apiece.
    EXPECT_EQ(pool.Warm(5), 3);
    Pool single(PoolSettings("Coin", 2, true));
    // The return value includes the copies made by the initialisation that Warm sets off, not only
    // those added after it.
    EXPECT_EQ(single.Warm(3), 3);  // the two of its initialisation, then one more
    EXPECT_EQ(single.PooledObjects().size(), 3u);
    Pool empty(PoolSettings("Missing", 0, true));
    EXPECT_EQ(empty.Warm(3), 0);
    EXPECT_TRUE(empty.PooledObjects().empty());
}

TEST_F(PoolTest, AllZeroWeightsReportTheDrawAndUseTheFirstTemplate) {
    Pool pool(PoolSettings("Looks", Weights({0, 0}), 0, true));
    GameObject* go = pool.GetPooledObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Look>()->kind, 0);
    // With a total of 0 no draw can match. The draw of 1 is reported and the first template is
    // used, so the caller still gets a copy.
    EXPECT_EQ(Said("[Pool Manager] Random value(1) is out of weights sum range at pool: \"Looks\""), 1);
    EXPECT_EQ(pool.MultiPooledObjects()[0].size(), 1u);
    // Copies of a multi-template pool are named after their template, not after the pool, which is
    // called Looks.
    EXPECT_EQ(go->Name().rfind("Look0 e", 0), 0u);
}

TEST_F(PoolTest, AMultiTemplateRecordWithoutATemplateIsReportedAndSkipped) {
    auto templates = Weights({50, 50});
    // Only the template is emptied. The record keeps its weight of 50 and still takes its share of
    // the draws.
    templates[1].templateObject = engine::Template();
    Pool pool(PoolSettings("Looks", templates, 2, false));
    pool.Initialize();
    EXPECT_EQ(Said("[PoolManager] There's not attached prefab at pool: \"Looks\""), 1);
    EXPECT_EQ(pool.MultiPooledObjects()[0].size(), 2u);
    EXPECT_TRUE(pool.MultiPooledObjects()[1].empty());
    int handedOut = 0;
    // Each copy is given back straight away, so a null here comes from drawing the empty record
    // and not from a used-up pool. With even weights, 40 draws are ample to see both outcomes.
    for (int i = 0; i < 40; ++i) {
        if (GameObject* go = pool.GetPooledObject()) {
            EXPECT_EQ(go->GetComponent<Look>()->kind, 0);
            go->SetActive(false);
            ++handedOut;
        }
    }
    EXPECT_GT(handedOut, 0);
    EXPECT_LT(handedOut, 40);  // draws of the empty record give nothing
}

TEST_F(PoolTest, GenericPoolKeepsComponentsInStepWithCopies) {
    // Four builds of Patchy leave copies 1 and 3 without a Coin, hence the two reports expected
    // below.
    PoolGeneric<Coin> pool(PoolSettings("Patchy", 4, false));
    EXPECT_TRUE(pool.Inited());  // a generic pool starts at once
    ASSERT_EQ(pool.PooledComponents().size(), 4u);
    EXPECT_EQ(Logged("There's no attached component of type: "), 2);
    // The expected text is 39 characters long; the type name that follows is not compared. The
    // check for an empty log is needed because front() may not be called on an empty vector.
    EXPECT_EQ(log.empty() ? std::string() : log.front().substr(0, 39), "There's no attached component of type: ");
    EXPECT_EQ(Logged("on prefab at pool called: Patchy"), 2);
    for (std::size_t i = 0; i < 4; ++i) {
        Coin* c = pool.PooledComponents()[i].Get();
        if (i % 2 == 0) {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->gameObject(), pool.PooledObjects()[i].Get());
        } else {
            EXPECT_EQ(c, nullptr);
        }
    }
    EXPECT_NE(pool.GetPooledComponent(), nullptr);       // copy 0
    EXPECT_EQ(pool.GetPooledComponent(), nullptr);       // copy 1 has none, and is not mistaken for copy 2
    EXPECT_TRUE(pool.PooledObjects()[1]->ActiveSelf());  // yet it was handed out
    std::vector<Coin*> visited;
    // The visit skips copies without the component but not inactive ones: copy 2 has not been
    // handed out yet and is still visited.
    pool.ForEach([&](Coin* c) { visited.push_back(c); });
    EXPECT_EQ(visited,
              (std::vector<Coin*>{pool.PooledComponents()[0].Get(), pool.PooledComponents()[2].Get()}));
}

TEST_F(PoolTest, GetPooledComponentsTakesFreeCopiesThenMakesTheRest) {
    PoolGeneric<Coin> pool(PoolSettings("Coin", 3, false));
    pool.GetPooledComponent();  // copy 0 in use
    // Two of the three copies are free, so three more are made to reach five, and the list ends at
    // 3 + 3 = 6. The free ones come first in the result.
    std::vector<Coin*> got = pool.GetPooledComponents(5);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], pool.PooledComponents()[1].Get());
    EXPECT_EQ(got[1], pool.PooledComponents()[2].Get());
    EXPECT_EQ(pool.PooledObjects().size(), 6u);  // grown although growth is off
    for (Coin* c : got) {
        EXPECT_TRUE(c->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(pool.GetPooledComponents(0).empty());
}

TEST_F(PoolTest, ReturnToPoolEverythingDeactivatesAndOptionallyReparents) {
    GameObject* container = GameObject::Create("Container");
    GameObject* holder = GameObject::Create("Holder");
    Pool pool(PoolSettings("Coin", 2, true, container->transform()));
    for (int i = 0; i < 3; ++i) {
        // The third request finds both starting copies in use, so the pool grows to three before
        // everything is returned.
        pool.GetPooledObject()->transform()->SetParent(holder->transform());
    }
    pool.ReturnToPoolEverything(false);
    for (const auto& ref : pool.PooledObjects()) {
        EXPECT_FALSE(ref->ActiveSelf());
        EXPECT_EQ(ref->transform()->Parent(), holder->transform());
    }
    // All the copies are already inactive from the call before, and they are moved to the
    // container all the same.
    pool.ReturnToPoolEverything(true);
    for (const auto& ref : pool.PooledObjects()) {
        EXPECT_EQ(ref->transform()->Parent(), container->transform());
    }
}

TEST_F(PoolTest, RecalculateWeightsSpreadsWhatTheLockedOnesLeave) {
    struct Case {
        std::vector<std::pair<int, bool>> before;  // weight, locked
        std::vector<int> after;
    };
    // What the locked weights leave of 100 is split evenly among the unlocked ones, and the
    // remainder goes one each to the earliest. In the first row 50 over three gives 16 with 2 left
    // over, so 17, 17, 16. The old values of unlocked weights play no part.
    const std::vector<Case> cases = {
        {{{50, true}, {0, false}, {0, false}, {0, false}}, {50, 17, 17, 16}},
        {{{1, false}, {1, false}, {1, false}}, {34, 33, 33}},
        {{{80, true}, {30, true}, {5, false}}, {80, 30, 0}},  // locked weights over 100 leave nothing
        {{{20, true}, {70, true}}, {20, 70}},                 // nothing unlocked: nothing changes
    };
    for (const Case& c : cases) {
        std::vector<Pool::MultiPoolTemplate> templates;
        for (const auto& [w, locked] : c.before) {
            templates.emplace_back("Look0", w, locked);
        }
        Pool pool(PoolSettings("Looks", templates, 0, true));
        pool.RecalculateWeights();
        std::vector<int> after;
        for (const auto& t : pool.MultiPoolTemplatesList()) {
            after.push_back(t.weight);
        }
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(PoolTest, PoolManagerRegistersPoolsByNameAndCountsEveryCopy) {
    GameObject* host = GameObject::Create("Pools");
    GameObject* container = GameObject::Create("Container");
    auto* manager = host->AddComponent<PoolManager>();
    ASSERT_EQ(PoolManager::Instance(), manager);
    manager->objectsContainer = container->transform();
    manager->poolsList = {PoolSettings("Coin", 2, true), PoolSettings("Coin", 1, true)};
    manager->Initialise();
    manager->Initialise();  // once only
    // Seen once although Initialise ran twice: a second run over the list would have reported the
    // name again. The first Coin entry wins, so the pool has two copies and not one.
    EXPECT_EQ(Said("[Pool manager] Adding a new pool failed. Name \"Coin\" already exists."), 1);
    ASSERT_TRUE(manager->PoolExists("Coin"));
    Pool* coins = manager->GetPoolByName("Coin");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->Inited());
    EXPECT_EQ(coins->PooledObjects().size(), 2u);
    EXPECT_EQ(manager->SpawnedObjectsAmount(), 2);
    EXPECT_EQ(coins->PooledObjects()[1]->Name(), "Coin 2");  // numbered by the registry

    // Two looks of one copy each join the two coins, so the registry's count rises from 2 to 4.
    PoolGeneric<Look>* looks = manager->AddGenericPool<Look>(PoolSettings("Looks", Weights({1, 1}), 1, true));
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(manager->SpawnedObjectsAmount(), 4);
    EXPECT_EQ(manager->GetGenericPool<Look>("Looks"), looks);
    // The name is known but the component type is not the pool's, which gives null and a report.
    // An unknown name gives null as well.
    EXPECT_EQ(manager->GetGenericPool<Coin>("Looks"), nullptr);
    EXPECT_EQ(Logged("[PoolManager] Could not convert pool with name Looks to "), 1);
    EXPECT_EQ(manager->GetGenericPool<Coin>("Coin"), nullptr);  // a plain pool is no generic one
    EXPECT_EQ(manager->GetPoolByName("Nothing"), nullptr);

    // A pool made outside the registry under a registered name is not run-time created.
    EXPECT_FALSE(Pool(PoolSettings("Coin", 0, true)).IsRuntimeCreated());
    EXPECT_TRUE(Pool(PoolSettings("Other", 0, true)).IsRuntimeCreated());

    GameObject* handed = coins->GetPooledObject();
    handed->transform()->SetParent(host->transform());
    // Unload also returns copies still in use, so the test leaves one active and under another
    // parent to show both being undone.
    manager->Unload();
    EXPECT_FALSE(handed->ActiveSelf());
    EXPECT_EQ(handed->transform()->Parent(), container->transform());  // the pool has none: the registry's
}

TEST_F(PoolTest, RuntimePoolReusesInactiveCopiesAndGrowsWithoutBound) {
    GameObject* parent = GameObject::Create("Parent");
    // This pool takes a template, a starting count and a parent directly, and fills itself on
    // construction without a registry.
    RuntimeGenericPool<Coin> pool("Coin", 2, parent->transform());
    ASSERT_EQ(pool.PooledComponents().size(), 2u);
    for (const auto& c : pool.PooledComponents()) {
        EXPECT_FALSE(c->gameObject()->ActiveSelf());
        EXPECT_EQ(c->transform()->Parent(), parent->transform());
    }
    Coin* a = pool.GetComponent();
    Coin* b = pool.GetComponent();
    EXPECT_EQ(a, pool.PooledComponents()[0].Get());
    EXPECT_EQ(b, pool.PooledComponents()[1].Get());
    Coin* c = pool.GetComponent();  // all in use: one more, left active
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->gameObject()->ActiveSelf());
    EXPECT_EQ(pool.PooledComponents().size(), 3u);
    a->gameObject()->SetActive(false);
    // Free again, so the first copy is preferred to making a fourth.
    EXPECT_EQ(pool.GetComponent(), a);

    RuntimeGenericPool<Coin> broken("Plain", 3, nullptr);  // copies without the component
    EXPECT_EQ(broken.GetComponent(), nullptr);
    // Three starting copies and one request, all without the component, produce a single report.
    EXPECT_EQ(Logged("has no component for its runtime pool"), 1);
}
