// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/LogindSleep.h"

#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// This path and the interface below serve to build a signal that looks like logind's own.
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");

/// logind (the mock) on a private system bus, and our follower of its sleep announcements, made
/// before logind starts.
class LogindSleepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(logind.start()) << bus.log().toStdString();
        // Both connections are made before the test runs the event loop for its first wait. The
        // handler runs inside the signal, so the locks it notes are those held while listeners are
        // still busy.
        QObject::connect(&sleep, &LogindSleep::aboutToSleep, [this] {
            // Sleep still waits for us while we get ready.
            locksWhileGettingReady = logind.sleepDelayLocks();
            events.append(QStringLiteral("sleep"));
        });
        QObject::connect(&sleep, &LogindSleep::woke,
                         [this] { events.append(QStringLiteral("woke")); });
    }

    PrivateBus bus;
    LogindMock logind{bus};
    LogindSleep sleep{bus.connect()};
    // Records the announcements in order, which lets a test detect repeated or missing ones and
    // not just count them.
    QStringList events;
    QStringList locksWhileGettingReady;
};

TEST_F(LogindSleepTest, SleepWaitsForUsUntilWeAreReadyAndWakingTakesTheLockAgain)
{
    // The lock is asked for over the bus once logind is there, so it is not yet held when the
    // fixture is done.
    ASSERT_TRUE(waitUntil([this] { return sleep.holdsDelayLock(); }));
    EXPECT_EQ(logind.sleepDelayLocks(), QStringList{QStringLiteral("Wendlebrook")});

    // True announces that sleep is about to begin, false that it is over.
    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([this] { return events.size() == 1; }));
    // This list was filled inside the handler. Asking logind now could find the lock already
    // released.
    EXPECT_EQ(locksWhileGettingReady, QStringList{QStringLiteral("Wendlebrook")});
    EXPECT_TRUE(waitUntil([this] { return logind.sleepDelayLocks().isEmpty(); }))
        << "let go once ready";

    logind.prepareForSleep(false);
    ASSERT_TRUE(waitUntil([this] { return events.size() == 2; }));
    // Without a new lock the next sleep would not wait, so taking it again is part of waking up.
    EXPECT_TRUE(waitUntil([this] { return logind.sleepDelayLocks().size() == 1; }));

    // Told twice, acted on once.
    logind.prepareForSleep(false);
    logind.prepareForSleep(true);
    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([this] { return events.size() == 3; }));
    // The wait above ends with the third event. This pause gives a fourth, from the repeated
    // announcement, time to arrive and spoil the comparison.
    QTest::qWait(200);
    EXPECT_EQ(events, (QStringList{QStringLiteral("sleep"), QStringLiteral("woke"),
                                   QStringLiteral("sleep")}));
}

TEST_F(LogindSleepTest, AnnouncementFromAnyoneButLogindIsIgnored)
{
    QDBusConnection stranger = bus.connect();
    QDBusMessage forged =
        QDBusMessage::createSignal(loginPath, loginManager, QStringLiteral("PrepareForSleep"));
    // Carries the same boolean as the genuine signal, so that the sender is the only difference.
    forged << true;
    ASSERT_TRUE(stranger.send(forged));
    QTest::qWait(200);
    // logind's own announcement, sent after the forged one, arrives after it.
    logind.prepareForSleep(false);
    // Had the forged signal been believed, the false before this line would have counted as
    // waking, and the list would read sleep, woke, sleep.
    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([this] { return !events.isEmpty(); }));
    QTest::qWait(200);
    EXPECT_EQ(events, QStringList{QStringLiteral("sleep")});
}

TEST_F(LogindSleepTest, ARestartedLogindEndsTheSleepTheOldOneAnnounced)
{
    ASSERT_TRUE(waitUntil([this] { return sleep.holdsDelayLock(); }));
    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([this] { return events.size() == 1; }));

    // Stopped in the middle of a sleep, so no announcement of its end ever comes. The "woke"
    // awaited below has to follow from the restart itself.
    logind.stop();
    ASSERT_TRUE(logind.start()) << bus.log().toStdString();
    ASSERT_TRUE(waitUntil([this] { return events.size() == 2; }));
    EXPECT_EQ(events.constLast(), QStringLiteral("woke"));
    EXPECT_TRUE(waitUntil([this] { return logind.sleepDelayLocks().size() == 1; }))
        << "the new logind's next sleep waits for us";
}

TEST(LogindSleepAbsent, WithoutLogindNothingIsAnnounced)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    LogindSleep sleep(bus.connect());
    int announcements = 0;
    QObject::connect(&sleep, &LogindSleep::aboutToSleep, [&announcements] { ++announcements; });
    // There is no event to wait for, so the test allows some time in which a wrong one could turn
    // up.
    QTest::qWait(300);
    EXPECT_FALSE(sleep.holdsDelayLock());
    EXPECT_EQ(announcements, 0);
}

} // namespace
