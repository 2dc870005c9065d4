// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Subject.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Subject, SendsOnlyValuesAfterSubscribing)
{
    Subject<int> subject;
    subject.send(1);
    std::vector<int> received;
    const Subscription subscription = subject.subscribe([&](int v) { received.push_back(v); });
    subject.send(2);
    subject.send(3);
    EXPECT_EQ(received, (std::vector<int>{2, 3}));
}

TEST(Subject, EverySubscriberGetsEveryValueInSubscriptionOrder)
{
    Subject<int> subject;
    std::vector<std::pair<char, int>> received;
    const Subscription a = subject.subscribe([&](int v) { received.emplace_back('a', v); });
    const Subscription b = subject.subscribe([&](int v) { received.emplace_back('b', v); });
    subject.send(7);
    EXPECT_EQ(received, (std::vector<std::pair<char, int>>{{'a', 7}, {'b', 7}}));
}

TEST(Subject, EndsWhenTheHandleIsDestroyedOrCancelled)
{
    Subject<int> subject;
    int count = 0;
    {
        const Subscription subscription = subject.subscribe([&](int) { ++count; });
        subject.send(1);
    }
    subject.send(2);
    Subscription cancelled = subject.subscribe([&](int) { ++count; });
    cancelled.cancel();
    subject.send(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(subject.hasSubscribers());
}

TEST(Subject, MovedHandleKeepsTheSubscription)
{
    Subject<int> subject;
    int count = 0;
    Subscription moved;
    {
        Subscription original = subject.subscribe([&](int) { ++count; });
        moved = std::move(original);
    }
    subject.send(1);
    EXPECT_EQ(count, 1);
    moved = Subscription();
    subject.send(2);
    EXPECT_EQ(count, 1);
}

TEST(Subject, HandlerMayCancelItselfAndOthersWhileAValueIsSent)
{
    Subject<int> subject;
    std::vector<char> calls;
    std::optional<Subscription> second;
    std::optional<Subscription> first = subject.subscribe([&](int) {
        calls.push_back('1');
        first.reset();
        second.reset();
    });
    second = subject.subscribe([&](int) { calls.push_back('2'); });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(calls, std::vector<char>{'1'});
}

TEST(Subject, SubscriberAddedWhileSendingWaitsForTheNextValue)
{
    Subject<int> subject;
    std::vector<int> late;
    std::optional<Subscription> lateSubscription;
    const Subscription first = subject.subscribe([&](int) {
        if (!lateSubscription) {
            lateSubscription = subject.subscribe([&](int v) { late.push_back(v); });
        }
    });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(Subject, HandleMayOutliveTheSubject)
{
    Subscription subscription;
    {
        Subject<int> subject;
        subscription = subject.subscribe([](int) {});
    }
    subscription.cancel();
    EXPECT_FALSE(subscription.isActive());
}

} // namespace
