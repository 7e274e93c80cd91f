/*
 * Checks that an event may be raised with no subscribers, and that its callbacks may add and
 * remove subscribers while it is being raised.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Event;

TEST(Event, RaisingWithNoSubscribersDoesNothing) {
    Event<int> e;
    e.Invoke(3);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, SubscribersChangingTheListWhileRaised) {
    Event<int> e;
    std::vector<int> calls;
    Event<int>::Token self = 0, added = 0;
    int owner = 0;
    self = e.Add([&](int v) {
        calls.push_back(v);
        e.Remove(self);  // removes itself while running
        added = e.Add([&](int w) { calls.push_back(100 + w); });
    });
    e.Add([&](int v) { calls.push_back(10 + v); }, &owner);
    e.Invoke(1);
    // The added callback waits for the next raise; the removed one is gone.
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    // The owner's callback was subscribed first, so it runs first (10 + 2), then the one added
    // during the first raise (100 + 2).
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
    e.RemoveOwner(&owner);
    e.Remove(added);
    e.Invoke(3);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(e.Empty());
}
