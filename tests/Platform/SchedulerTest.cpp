// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Simulated/VirtualTime.h"

#include <string>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(VirtualTime, RunsTasksInDueOrderThenPostingOrderAtTheirOwnMoment)
{
    VirtualTime time;
    const QDateTime start = time.now();
    std::vector<std::pair<std::string, qint64>> runs;
    auto record = [&](std::string name) {
        return [&runs, &time, start, name] { runs.emplace_back(name, start.msecsTo(time.now())); };
    };
    time.postAfter(2s, record("late"));
    time.postAfter(1s, record("b"));
    time.post(record("now"));
    time.postAfter(1s, record("c"));
    time.postAfter(500ms, [&] { time.postAfter(500ms, record("chained")); });

    time.advance(1500ms);
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, qint64>>{
                        {"now", 0}, {"b", 1000}, {"c", 1000}, {"chained", 1000}}));
    EXPECT_EQ(start.msecsTo(time.now()), 1500);
    EXPECT_EQ(time.pendingCount(), 1u);
    time.advance(500ms);
    EXPECT_EQ(runs.back(), (std::pair<std::string, qint64>{"late", 2000}));
}

TEST(VirtualTime, PostedTaskWaitsUntilTimeIsTold)
{
    VirtualTime time;
    bool ran = false;
    time.post([&] { ran = true; });
    EXPECT_FALSE(ran);
    time.runDue();
    EXPECT_TRUE(ran);
}

TEST(QtScheduler, RunsPostedWorkLaterOnTheEventLoopInOrder)
{
    QtScheduler scheduler;
    std::string order;
    QEventLoop loop;
    scheduler.postAfter(20ms, [&] {
        order += 'd';
        loop.quit();
    });
    scheduler.post([&] { order += 'a'; });
    scheduler.post([&] { order += 'b'; });
    scheduler.postAfter(0ms, [&] { order += 'c'; });
    order += '0';
    QTimer::singleShot(30s, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(order, "0abcd");
}

TEST(QtScheduler, WaitsOutDelaysLongerThanATimerHolds)
{
    // About 49.7 days: cut to the 32 bits of a timer's interval, one millisecond.
    constexpr std::chrono::milliseconds wrapsToOne{(qint64(1) << 32) + 1};
    QtScheduler scheduler;
    std::string order;
    QEventLoop loop;
    scheduler.postAfter(wrapsToOne, [&] { order += "long"; });
    scheduler.postAfter(50ms, [&] {
        order += "short";
        loop.quit();
    });
    QTimer::singleShot(30s, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(order, "short");
}

TEST(QtScheduler, DropsTasksThatOutliveIt)
{
    bool ran = false;
    {
        QtScheduler scheduler;
        scheduler.post([&] { ran = true; });
    }
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(ran);
}

} // namespace
