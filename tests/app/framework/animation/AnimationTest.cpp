/*
 * Checks linear animations, the groups that step them and the manager that runs the groups on one
 * timer. Time comes from a counter the tests advance by hand, so no test waits and each value can
 * be worked out. A group is added to the manager, started by its id, and reports a step through
 * its callback only when a value has changed.
 */
#include "app/framework/animation/Animation.h"

#include "tests/support/TestSupport.h"

namespace {

using namespace ns_vur;

/// A manager on a clock that moves only when told.
struct CAnimationFixture : testing::Test
{
    // Declared before the manager, whose clock reads it.
    qint64 now = 1000;
    QObject owner;
    CAnimationManager manager{&owner, [this] { return now; }};
    std::vector<int> steps;
    CAnimationGroup group{7, [this](int id) { steps.push_back(id); }};
    CAnimationObjectLinear<int> value;

    void SetUp() override
    {
        group.AddObject(value);
        manager.AddGroup(group);
    }

    void Tick(qint64 milliseconds)
    {
        // The clock moves first, because OnTimer measures the time since the last step.
        now += milliseconds;
        manager.OnTimer();
    }
};

TEST(LinearAnimation, ReachesItsTargetInEqualStepsAndThenRestsThere)
{
    CAnimationObjectLinear<int> value;
    value.Reset(1000, 0, 100);
    std::vector<int> seen;
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(value.Step(250));
        seen.push_back(value.GetCurrent());
        // The fourth step reaches 100, so the fifth succeeds but changes nothing.
        EXPECT_EQ(value.IsChanged(), step < 4);
    }
    EXPECT_EQ(seen, (std::vector{25, 50, 75, 100, 100}));
    EXPECT_FALSE(value.IsRunning());

    // Truncated on the way, whichever way it runs.
    value.Reset(180, 0, -25);
    // -25 * 100 / 180 is -13.9, which is cut towards zero to -13.
    value.Step(100);
    EXPECT_EQ(value.GetCurrent(), -13);
}

TEST_F(CAnimationFixture, GlidesWithTheTimeMeasuredBetweenTicks)
{
    value.Reset(220, 0, 7);
    // Starting takes a first step of 16 ms at once.
    EXPECT_TRUE(manager.StartGroup(7));
    EXPECT_TRUE(manager.IsTimerRunning());
    EXPECT_EQ(value.GetCurrent(), 0); // 16 ms of 220 move a 7 by less than one
    EXPECT_TRUE(steps.empty());

    Tick(100); // However late the timer is, the step is the time that passed.
    // 116 ms in all: 7 * 116 / 220 = 3.7, cut to 3.
    EXPECT_EQ(value.GetCurrent(), 3);
    EXPECT_EQ(steps, std::vector{7});
    Tick(3); // 119 ms: still 3, and so no step is reported.
    EXPECT_EQ(steps.size(), 1U);
    Tick(500);
    EXPECT_EQ(value.GetCurrent(), 7);
    EXPECT_FALSE(group.IsRunning());
    EXPECT_FALSE(manager.IsTimerRunning());
    EXPECT_EQ(steps.size(), 2U);
}

TEST_F(CAnimationFixture, AShortAnimationEndsAtItsStartAndItsTimerAtTheNextTick)
{
    // As long as that first step, so starting already completes it.
    value.Reset(16, 0, 5);
    EXPECT_TRUE(manager.StartGroup(7));
    EXPECT_EQ(value.GetCurrent(), 5);
    EXPECT_FALSE(group.IsRunning());
    EXPECT_TRUE(manager.IsTimerRunning());
    Tick(16);
    EXPECT_FALSE(manager.IsTimerRunning());
    // No group has the id 8.
    EXPECT_FALSE(manager.StartGroup(8));
}

TEST_F(CAnimationFixture, StoppingLeavesTheOtherGroupsRunning)
{
    CAnimationObjectLinear<int> other;
    CAnimationGroup second(9);
    second.AddObject(other);
    manager.AddGroup(second);
    EXPECT_TRUE(manager.StopGroup(7)); // Nothing runs: nothing to do.

    value.Reset(1000, 0, 10);
    other.Reset(1000, 0, 10);
    manager.StartGroup(9);
    // Group 7 is idle while 9 runs, so the call reports false and the timer goes on.
    EXPECT_FALSE(manager.StopGroup(7));
    EXPECT_TRUE(manager.IsTimerRunning());
    manager.StartGroup(7);
    EXPECT_TRUE(manager.StopGroup(9));
    EXPECT_TRUE(manager.IsTimerRunning());
    EXPECT_TRUE(manager.StopGroup(7));
    EXPECT_FALSE(manager.IsTimerRunning());
}

TEST(AnimationGroup, StopsAtAFailingObjectAndLeavesTheRestUnstepped)
{
    struct CFailing : CAnimationObjectBase
    {
        using CAnimationObjectBase::CAnimationObjectBase;
        bool Step(quint32) override { return false; }
    };
    CFailing failing(100);
    CAnimationObjectLinear<int> after;
    after.Reset(100, 0, 10);
    CAnimationGroup group(1);
    // Objects are stepped in the order they were added, so the failing one comes first.
    group.AddObject(failing);
    group.AddObject(after);
    group.SetRunning(true);
    EXPECT_FALSE(group.Advance(50));
    EXPECT_FALSE(group.IsRunning());
    EXPECT_EQ(after.GetElapsed(), 0U);

    CAnimationGroup empty(2);
    empty.SetRunning(true);
    // With nothing to step, the group succeeds and ends immediately.
    EXPECT_TRUE(empty.Advance(10));
    EXPECT_FALSE(empty.IsRunning());
}

} // namespace
