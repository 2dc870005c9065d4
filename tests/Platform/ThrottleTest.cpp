// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Throttle.h"

#include "Platform/Simulated/VirtualTime.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Checks on virtual time how subscribeThrottled() spaces out the values of a Subject, so an
// interval of a second takes no real second. subscribe() notes each delivery with its virtual
// time, sendAt() moves the clock and sends, and the tests then advance past the last interval
// before they compare the whole list, so that a late or an extra delivery shows as well as a
// missing one.
class Throttle : public ::testing::Test
{
protected:
    // Each delivery with the virtual milliseconds since the start.
    struct Delivery
    {
        qint64 at;
        int value;
        friend bool operator==(const Delivery&, const Delivery&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Delivery& d)
        {
            return out << d.value << "@" << d.at << "ms";
        }
    };

    Subscription subscribe()
    {
        return subscribeThrottled<int>(subject, time, 1s, [this](int value) {
            received.push_back({start.msecsTo(time.now()), value});
        });
    }

    void sendAt(qint64 ms, int value)
    {
        // `ms` counts from the start, not from the previous call, so calls have to come in rising
        // order: 500 after 100 advances the clock by 400.
        time.advance(std::chrono::milliseconds(ms - start.msecsTo(time.now())));
        subject.send(value);
    }

    VirtualTime time;
    // Reads the clock, so it has to be declared after `time`.
    const QDateTime start = time.now();
    Subject<int> subject;
    std::vector<Delivery> received;
};

TEST_F(Throttle, FirstValuePassesAtOnce)
{
    const Subscription subscription = subscribe();
    sendAt(0, 1);
    EXPECT_EQ(received, (std::vector<Delivery>{{0, 1}}));
}

TEST_F(Throttle, KeepsOnlyTheLatestValueOfAQuietInterval)
{
    const Subscription subscription = subscribe();
    sendAt(0, 1);
    sendAt(100, 2);
    sendAt(500, 3);
    sendAt(999, 4);
    time.advance(5s);
    EXPECT_EQ(received, (std::vector<Delivery>{{0, 1}, {1000, 4}}));
}

TEST_F(Throttle, SteadyStreamPassesOncePerInterval)
{
    const Subscription subscription = subscribe();
    for (int i = 0; i <= 10; ++i) {
        sendAt(i * 300, i);
    }
    time.advance(5s);
    // Sent at 0, 300, ..., 3000; the latest of each second passes at its end. The value sent at
    // 3000 comes after the interval that ended then, so it waits for the next one.
    EXPECT_EQ(received,
              (std::vector<Delivery>{{0, 0}, {1000, 3}, {2000, 6}, {3000, 9}, {4000, 10}}));
}

TEST_F(Throttle, ValueAfterAQuietSecondPassesAtOnce)
{
    const Subscription subscription = subscribe();
    sendAt(0, 1);
    sendAt(1500, 2);
    // The value passed at 1500 opened a new interval, so this one waits until 1500 + 1000 = 2500.
    sendAt(1600, 3);
    time.advance(5s);
    EXPECT_EQ(received, (std::vector<Delivery>{{0, 1}, {1500, 2}, {2500, 3}}));
}

TEST_F(Throttle, EndingTheSubscriptionDropsTheWaitingValue)
{
    Subscription subscription = subscribe();
    sendAt(0, 1);
    sendAt(200, 2);
    subscription.cancel();
    time.advance(5s);
    EXPECT_EQ(received, (std::vector<Delivery>{{0, 1}}));
}

TEST_F(Throttle, HandlerMayEndItsOwnSubscription)
{
    // Captured by reference before it is filled: the handler resets it from inside its own call,
    // and the value sent at 100 must then reach nobody.
    std::optional<Subscription> subscription;
    subscription = subscribeThrottled<int>(subject, time, 1s, [&](int value) {
        received.push_back({start.msecsTo(time.now()), value});
        subscription.reset();
    });
    sendAt(0, 1);
    sendAt(100, 2);
    time.advance(5s);
    EXPECT_EQ(received, (std::vector<Delivery>{{0, 1}}));
}

} // namespace
