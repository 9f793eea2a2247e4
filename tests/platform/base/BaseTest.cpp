/*
 * Checks the timing, cancellation and model-notification rules of the base helpers: ticks against
 * a hand-driven clock, delayed actions in real time, waits by emitting signals by hand, and list
 * edits under Qt's model checker.
 */
#include "platform/base/ObservableList.h"
#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "support/Testing.h"

#include <QAbstractItemModelTester>

using base::Timer;

TEST(Timer, StopsAfterItsLastTickAndStartsAfresh)
{
    support::ManualClock clock;
    Timer timer(1s, 3);
    QSignalSpy ticks(&timer, &Timer::ticked);

    timer.start();
    clock.advance(10s);
    EXPECT_EQ(ticks.size(), 3);
    EXPECT_FALSE(timer.running());

    // Starting a running timer begins its interval afresh: the second start at 999 ms discards
    // that time, so the fourth tick comes 1000 ms after it.
    timer.start();
    clock.advance(999ms);
    timer.start();
    clock.advance(999ms);
    EXPECT_EQ(ticks.size(), 3);
    clock.advance(1ms);
    EXPECT_EQ(ticks.size(), 4);
}

TEST(Timer, DelayedActionRunsOnTheSystemClockUnlessItsOwnerIsGone)
{
    QStringList ran;
    QObject owner;
    auto gone = std::make_unique<QObject>();
    // Due before the other action, so had it survived its owner, "gone" would already be in the
    // list when "owner" arrives.
    Timer::after(1ms, gone.get(), [&] { ran << "gone"; });
    Timer::after(2ms, &owner, [&] { ran << "owner"; });
    gone.reset();

    ASSERT_EVENTUALLY(!ran.empty());
    EXPECT_EQ(ran, QStringList{"owner"});
}

TEST(Wait, RunsOnlyTheFirstOutcomeAndEndsWithItsOwner)
{
    QObject success, failure;
    QStringList heard;
    auto wait = std::make_unique<base::Wait>();
    const auto begin = [&] {
        wait->begin()
            .on(&success, &QObject::destroyed, [&] { heard << "success"; })
            .on(&failure, &QObject::destroyed, [&](QObject*) { heard << "failure"; });
    };

    // The second begin replaces the first; otherwise one failure would be heard twice.
    begin();
    begin();
    emit failure.destroyed();
    emit success.destroyed();
    EXPECT_FALSE(wait->pending());

    begin();
    wait.reset();
    emit success.destroyed();
    EXPECT_EQ(heard, QStringList{"failure"});
}

TEST(ObservableList, KeepsTheModelContractThroughEveryChange)
{
    base::ObservableList<int> list;
    const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);

    list.assign({1, 4});
    list.insert(1, {2, 3});
    list.append(5);
    list.replace(0, 0);
    list.removeAt(3);

    // 1,4 becomes 1,2,3,4, then 1,2,3,4,5, then 0,2,3,4,5, and loses the 4 at index 3.
    EXPECT_THAT(list.items(), testing::ElementsAre(0, 2, 3, 5));
    EXPECT_EQ(list.at(9), 0);
}
