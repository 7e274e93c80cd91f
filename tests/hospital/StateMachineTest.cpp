/*
 * Drives a keyed state machine through its public calls and compares the hooks it runs with an
 * expected list. Initialise reaches RegisterStates, which builds one recording state per key; from
 * then on each hook appends a line of text to the owner, so one vector shows the order across all
 * states. Log messages are gathered beside it, which lets a test count refused requests. The flags
 * and the key order must be set before Initialise, because RegisterStates reads them while the
 * table is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hospital/core/states/StateBehaviour.h"
#include "hospital/core/states/StateMachineController.h"
#include "platform/core/Log.h"

using namespace Tarvel;

namespace {
// Unset is zero, so a value-initialised Mood equals it. Sleep is missing from the default order,
// which makes it the key for asking after an unregistered state.
enum class Mood { Unset = 0, Idle = 1, Walk = 2, Run = 3, Sleep = 4 };

struct Owner {
    std::vector<std::string> calls;
};

class MoodMachine;

// Records every hook with its state's name on the owner, reached through the machine.
class RecordingState : public StateBehaviour<MoodMachine> {
public:
    RecordingState(MoodMachine* machine, std::string name) : StateBehaviour(machine), name(std::move(name)) {}
    void OnStateRegistered() override { Record("registered"); }
    void OnStateActivated() override {
        // Recorded before the callback runs, so a SetState made inside the callback adds its lines
        // after this one.
        Record("activated");
        if (onActivated) {
            onActivated();
        }
    }
    void OnStateDisabled() override {
        Record("disabled");
        if (onDisabled) {
            onDisabled();
        }
    }
    void OnBodyEntered(engine::Collider*) override { Record("entered"); }
    void Tick() override { Record("tick"); }
    // Empty unless a test fills them, hence the checks before the calls. The lambdas capture test
    // locals by reference, so they may run only while the test body does.
    std::function<void()> onActivated, onDisabled;

private:
    // Defined after MoodMachine, because the body needs the complete machine type.
    void Record(const char* what);
    std::string name;
};

class MoodMachine : public StateMachineController<Owner, Mood> {
public:
    // Keys in registration order; Walk registered twice to show the duplicate is refused.
    std::vector<Mood> order{Mood::Run, Mood::Idle, Mood::Walk};
    bool registerWalkTwice = false;
    bool includeUnset = false;
    bool builtInPlace = false;  // registers by type, so that a second Initialise renews the states in place
    // Not owning. Entries follow the order of registration, so by default made[1] is idle and
    // made[2] is walk. RegisterStates only appends, so a test that initialises again clears the
    // list first.
    std::vector<RecordingState*> made;

protected:
    void RegisterStates() override {
        // A copy, so the flags add keys for this run only and leave order as the test set it.
        std::vector<Mood> keys = order;
        if (includeUnset) {
            // Goes in front and so moves every other key up by one index.
            keys.insert(keys.begin(), Mood::Unset);
        }
        if (registerWalkTwice) {
            keys.push_back(Mood::Walk);
        }
        for (Mood key : keys) {
            if (builtInPlace) {
                RegisterState<RecordingState>(key, this, NameOf(key));
                // The machine builds the object here, so its pointer has to be fetched by key. The
                // cast holds because RecordingState is the only type registered.
                made.push_back(static_cast<RecordingState*>(GetState(key)));
                continue;
            }
            auto state = std::make_unique<RecordingState>(this, NameOf(key));
            // Must come before the move below, which leaves the unique_ptr empty.
            made.push_back(state.get());
            RegisterState(std::move(state), key);
        }
    }

public:
    static std::string NameOf(Mood m) {
        switch (m) {
            case Mood::Unset:
                return "unset";
            case Mood::Idle:
                return "idle";
            case Mood::Walk:
                return "walk";
            case Mood::Run:
                return "run";
            case Mood::Sleep:
                return "sleep";
        }
        // Reached only by a value outside the enumerators. With no default label, a compiler can
        // warn when a new Mood lacks a case.
        return "?";
    }
};

// Goes from state to machine to owner, so the owner must be set before the first registered hook
// runs. Name "walk" with "tick" gives "walk.tick".
void RecordingState::Record(const char* what) {
    StateMachineController()->ParentBehaviour()->calls.push_back(name + "." + what);
}

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture, so TearDown must remove it before the fixture dies. It
        // ignores the log type: messages of any kind count towards errors.size().
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { errors.push_back(text); });
    }
    void TearDown() override { engine::Log::MessageReceived().Remove(token); }
    Owner owner;
    MoodMachine machine;
    std::vector<std::string> errors;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
};
}  // namespace

TEST_F(StateMachineTest, InitialiseRegistersInOrderThenEntersTheDefaultOnce) {
    machine.Initialise(&owner, Mood::Idle);
    EXPECT_EQ(machine.ParentBehaviour(), &owner);
    EXPECT_EQ(machine.CurrentState(), Mood::Idle);
    EXPECT_EQ(machine.ActiveStateBehaviour(), machine.GetState(Mood::Idle));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"run.registered", "idle.registered", "walk.registered",
                                                     "idle.activated"}));
    // Registration order decides the indices, whatever the key: the third registered is at index 2.
    EXPECT_EQ(machine.StatesCount(), 3);
    EXPECT_EQ(machine.IndexOf(Mood::Run), 0);
    EXPECT_EQ(machine.IndexOf(Mood::Idle), 1);
    EXPECT_EQ(machine.IndexOf(Mood::Walk), 2);
    EXPECT_EQ(machine.GetState(Mood::Walk), machine.made[2]);
}

TEST_F(StateMachineTest, SetStateLeavesThenEntersAndIgnoresTheCurrentKey) {
    machine.Initialise(&owner, Mood::Idle);
    owner.calls.clear();
    machine.SetState(Mood::Idle);
    EXPECT_TRUE(owner.calls.empty());  // neither left nor entered again
    machine.SetState(Mood::Walk);
    // The test calls the hooks itself through the active state, as an owner would.
    machine.ActiveStateBehaviour()->Tick();
    machine.ActiveStateBehaviour()->OnBodyEntered(nullptr);
    machine.ActiveStateBehaviour()->OnBodyLeft(nullptr);  // the default does nothing
    machine.SetState(Mood::Run);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"idle.disabled", "walk.activated", "walk.tick",
                                                     "walk.entered", "walk.disabled", "run.activated"}));
    EXPECT_EQ(machine.CurrentState(), Mood::Run);
}

TEST_F(StateMachineTest, ExitRunsUnderTheOldKeyAndEntryUnderTheNewOne) {
    machine.Initialise(&owner, Mood::Idle);
    // Both start as Unset, which neither check expects, so a callback that never ran fails the
    // test.
    Mood seenOnExit{}, seenOnEntry{};
    machine.made[1]->onDisabled = [&] { seenOnExit = machine.CurrentState(); };
    machine.made[2]->onActivated = [&] { seenOnEntry = machine.CurrentState(); };
    machine.SetState(Mood::Walk);
    EXPECT_EQ(seenOnExit, Mood::Idle);
    EXPECT_EQ(seenOnEntry, Mood::Walk);
}

TEST_F(StateMachineTest, AnEntryHandlerThatChangesStateWins) {
    machine.Initialise(&owner, Mood::Idle);
    // This SetState runs inside the outer one. The outer call must not write Walk back once the
    // entry hook returns.
    machine.made[2]->onActivated = [&] { machine.SetState(Mood::Run); };  // walk hands over to run at once
    owner.calls.clear();
    machine.SetState(Mood::Walk);
    EXPECT_EQ(machine.CurrentState(), Mood::Run);
    EXPECT_EQ(machine.ActiveStateBehaviour(), machine.GetState(Mood::Run));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"idle.disabled", "walk.activated", "walk.disabled",
                                                     "run.activated"}));
}

TEST_F(StateMachineTest, AChangeRequestedWhileLeavingIsRefused) {
    machine.Initialise(&owner, Mood::Idle);
    // Asked for from inside idle's own exit. The outer change to Walk still completes, so no run
    // line appears and one message is logged.
    machine.made[1]->onDisabled = [&] { machine.SetState(Mood::Run); };
    owner.calls.clear();
    machine.SetState(Mood::Walk);
    EXPECT_EQ(machine.CurrentState(), Mood::Walk);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"idle.disabled", "walk.activated"}));  // idle left once
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[State Machine]: "), std::string::npos);
}

TEST_F(StateMachineTest, UnknownKeysAndDuplicatesAreRefusedWithALogLine) {
    machine.registerWalkTwice = true;
    machine.Initialise(&owner, Mood::Idle);
    EXPECT_EQ(machine.StatesCount(), 3);
    EXPECT_EQ(machine.GetState(Mood::Walk), machine.made[2]);  // the first registration stays
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "walk.registered"), 1);
    // ASSERT stops the test here if the list is empty, before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("registered twice"), std::string::npos);

    owner.calls.clear();
    machine.SetState(Mood::Sleep);  // never registered: the machine stays where it is
    EXPECT_EQ(machine.CurrentState(), Mood::Idle);
    EXPECT_EQ(machine.ActiveStateBehaviour(), machine.GetState(Mood::Idle));
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(machine.GetState(Mood::Sleep), nullptr);
    // The duplicate's message from above is still in the list, so 1 + 2 = 3.
    EXPECT_EQ(errors.size(), 3u);  // one for SetState, one for GetState
}

TEST_F(StateMachineTest, TheZeroKeyCanBeTheDefaultState) {
    machine.includeUnset = true;
    // Since SetState ignores the current key, a machine whose key starts at zero could take this
    // default as already entered and leave no active state.
    machine.Initialise(&owner, Mood::Unset);
    ASSERT_NE(machine.ActiveStateBehaviour(), nullptr);  // owners tick it from the first frame
    EXPECT_EQ(machine.ActiveStateBehaviour(), machine.GetState(Mood::Unset));
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "unset.activated"), 1);
}

TEST_F(StateMachineTest, ReinitialisingStartsAFreshTable) {
    machine.Initialise(&owner, Mood::Idle);
    machine.SetState(Mood::Walk);
    machine.made.clear();
    owner.calls.clear();
    machine.Initialise(&owner, Mood::Idle);
    EXPECT_EQ(machine.StatesCount(), 3);
    EXPECT_EQ(machine.CurrentState(), Mood::Idle);
    // The discarded states get no exit call: the owner is being reset, not moving on.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"run.registered", "idle.registered", "walk.registered",
                                                     "idle.activated"}));
}

TEST_F(StateMachineTest, ReinitialisingRenewsTheStatesInTheirOwnStorage) {
    machine.builtInPlace = true;
    machine.Initialise(&owner, Mood::Idle);
    // A copy of the pointers, kept because made is cleared before the second Initialise.
    const std::vector<RecordingState*> first = machine.made;
    bool oldHookRan = false;
    machine.made[2]->onActivated = [&] { oldHookRan = true; };
    machine.SetState(Mood::Walk);
    // Proves that the hook works at all; otherwise the later EXPECT_FALSE would mean nothing.
    ASSERT_TRUE(oldHookRan);
    oldHookRan = false;
    machine.made.clear();
    owner.calls.clear();

    machine.Initialise(&owner, Mood::Idle);
    // Equal addresses in equal order: each state was rebuilt where it stood.
    EXPECT_EQ(machine.made, first);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"run.registered", "idle.registered", "walk.registered",
                                                     "idle.activated"}));
    machine.SetState(Mood::Walk);
    EXPECT_FALSE(oldHookRan);  // the renewed state is a fresh object
    EXPECT_TRUE(errors.empty());

    // Another set of keys the next time still gives exactly that table.
    machine.order = {Mood::Run, Mood::Sleep};
    machine.made.clear();
    machine.Initialise(&owner, Mood::Sleep);
    EXPECT_EQ(machine.StatesCount(), 2);
    // Idle was at index 1 in the last table. Its key must now be unknown, while Sleep takes index
    // 1.
    EXPECT_EQ(machine.IndexOf(Mood::Idle), -1);
    EXPECT_EQ(machine.IndexOf(Mood::Sleep), 1);
    // Run is in both key sets and keeps its address through the third Initialise as well.
    EXPECT_EQ(machine.made[0], first[0]);
    EXPECT_EQ(machine.CurrentState(), Mood::Sleep);
}
