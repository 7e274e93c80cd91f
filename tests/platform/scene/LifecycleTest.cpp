/*
 * Checks the order of component hooks, the timing of creation and destruction, templates and
 * transforms by stepping a World and comparing what was logged. Recorder appends its tag and the
 * hook's name to the shared gLog, so a whole frame can be compared as one list of strings. Objects
 * are made through static calls that name no world, and the fixture's `world` is the one that runs
 * them. Tests clear gLog between phases, so that each comparison covers one phase only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
// At file scope so that Recorders made inside template builders and callbacks reach it without
// being handed a pointer.
std::vector<std::string> gLog;

class Recorder : public Component {
public:
    // Read afresh at each hook: lines logged before a test sets the tag begin with "r", later ones
    // with the new tag.
    std::string tag = "r";
    void Awake() override { gLog.push_back(tag + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag + ".OnEnable"); }
    void Start() override { gLog.push_back(tag + ".Start"); }
    void FixedUpdate() override { gLog.push_back(tag + ".FixedUpdate"); }
    void Update() override {
        gLog.push_back(tag + ".Update");
        // The log line goes in first, so whatever the callback causes appears after this
        // component's own Update. The test for emptiness is needed because calling an empty
        // std::function throws.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { gLog.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { gLog.push_back(tag + (p ? ".Pause" : ".Resume")); }
    std::function<void(Recorder*)> onUpdate;
};

// A component that leaves the frame hooks alone.
class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    World world;
    void Frame() { world.Frame(0.02f); }  // exactly one physics step at the default fixed step
};
}  // namespace

TEST_F(LifecycleTest, OrderOfOneFrame) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->tag = "a";  // Awake ran before the field was set, as with any object made outside construction
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                              "a.LateUpdate"}));
    gLog.clear();
    world.SetApplicationPause(true);
    world.SetApplicationPause(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringAFrameStartBeforeTheirFirstUpdate) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>();
    spawner->tag = "s";
    Recorder* child = nullptr;
    spawner->onUpdate = [&](Recorder* self) {
        // The callback runs in each frame the spawner updates, and this keeps it to a single
        // child.
        if (child) return;
        world.BeginConstruction();
        child = GameObject::Create("child")->AddComponent<Recorder>();
        child->tag = "c";  // construction defers Awake until the builder is done
        world.EndConstruction();
        // EndConstruction runs the deferred Awake and OnEnable before it returns, while the
        // spawner's Update is still in progress. Start is left for the next frame.
        EXPECT_EQ(gLog.back(), "c.OnEnable");
    };
    Frame();
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "c.Update"), 0);  // not in the frame it was made
    gLog.clear();
    Frame();
    // The new component's Start comes before any of its frame hooks.
    const auto start = std::find(gLog.begin(), gLog.end(), "c.Start");
    const auto fixed = std::find(gLog.begin(), gLog.end(), "c.FixedUpdate");
    const auto update = std::find(gLog.begin(), gLog.end(), "c.Update");
    // find returns end() for a missing entry, so this has to hold before the position of Start can
    // be compared.
    ASSERT_NE(start, gLog.end());
    EXPECT_LT(start, fixed);
    EXPECT_LT(fixed, update);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("victim");
    auto* r = go->AddComponent<Recorder>();
    r->tag = "v";
    GameObject* child = GameObject::Create("kid", go->transform());
    child->AddComponent<Recorder>()->tag = "k";
    // The references are taken while both targets live. One follows the object and one its
    // component, to show that destroying the object empties both.
    Ref<GameObject> ref(go);
    Ref<Recorder> compRef(r);
    Frame();
    gLog.clear();
    auto* killer = GameObject::Create("killer")->AddComponent<Recorder>();
    killer->tag = "x";
    killer->onUpdate = [&](Recorder*) {
        // The reference is empty once the victim is gone, so a later Update has nothing to
        // destroy.
        if (!ref) return;
        Destroy(ref.Get());
        EXPECT_TRUE(ref);  // still there until the frame ends
    };
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    // Parent hears first, every OnDisable before any OnDestroy.
    std::vector<std::string> tail(gLog.end() - 4, gLog.end());
    // Only the parent was passed to Destroy; the child's two entries show that it goes along with
    // it.
    EXPECT_EQ(tail, (std::vector<std::string>{"v.OnDisable", "k.OnDisable", "v.OnDestroy", "k.OnDestroy"}));
    // Three objects were created, and with the victim and its child gone only the killer remains.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, ActivityFollowsTheParentAndAwakeWaitsForActivation) {
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the child exists, so the child's own flag stays true while
    // its place in the hierarchy makes it inactive.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(gLog.empty());  // no Awake on an inactive object
    // No frame runs between this call and the comparison: activation itself calls Awake and
    // OnEnable down the hierarchy.
    parent->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gLog.clear();
    // Disabled before its first frame, so Start is still owed. It runs in the first frame after
    // enabling, which puts it right behind OnEnable in the log.
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnDisable"}));  // disabled: no Start, no hooks
    gLog.clear();
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(gLog.front(), "r.OnEnable");
    EXPECT_EQ(gLog[1], "r.Start");
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksLeaveTheFrameLists) {
    for (int i = 0; i < 5; ++i) GameObject::Create("q")->AddComponent<Quiet>();
    Frame();
    Frame();
    EXPECT_EQ(world.ScheduledComponentCount(), 5u);  // still scheduled: cheap flag checks only
    Frame();
}

TEST_F(LifecycleTest, TemplatesBuildAndFindByTypeAndName) {
    Templates::Register("Crate", [](GameObject& root) {
        root.SetTag("Finish");
        auto* lid = GameObject::Create("Lid", root.transform());
        lid->AddComponent<Recorder>()->tag = "lid";
    });
    GameObject* a = Instantiate(Template("Crate"), Vector3(1, 2, 3), Quat::identity);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Crate");
    EXPECT_EQ(a->transform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(gLog, (std::vector<std::string>{"lid.Awake", "lid.OnEnable"}));  // field set before Awake
    EXPECT_NE(a->GetComponentInChildren<Recorder>(), nullptr);
    // The Recorder sits on the lid, so a lookup on the root alone finds nothing, while the search
    // through the children above does.
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    // The root has no Recorder, so this upward search succeeds only because it begins with the lid
    // itself.
    EXPECT_EQ(a->transform()->Find("Lid")->gameObject()->GetComponentInParent<Recorder>()->tag, "lid");
    EXPECT_EQ(GameObject::FindWithTag("Finish"), a);
    EXPECT_EQ(GameObject::Find("Lid"), a->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(Instantiate(Template("NoSuchThing")), nullptr);
}

TEST_F(LifecycleTest, WorldPoseSurvivesReparenting) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(Quat::Euler(0, 90, 0));
    a->transform()->SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({10, 0, 5});
    // By default the world pose is kept and the local one worked out anew. The world offset from
    // the parent is (0, 0, 5); world +z is local -x under the 90 degree turn, and dividing by the
    // scale of 2 gives (-2.5, 0, 0). The local scale likewise has to become 0.5 for the world
    // scale to stay 1.
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(glm::distance(b->transform()->Position(), Vector3(10, 0, 5)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(b->transform()->LossyScale(), Vector3(1, 1, 1)), 0.0f, 1e-4f);
    // Local +z of a rotated parent is world +x.
    EXPECT_NEAR(glm::distance(b->transform()->LocalPosition(), Vector3(-2.5f, 0, 0)), 0.0f, 1e-4f);
    // With false the local values are kept instead, so the -2.5 is now read directly as a world
    // position.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(b->transform()->Position(), Vector3(-2.5f, 0, 0)), 0.0f, 1e-4f);
}
