// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/OrderlyQuit.h"

#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "Platform/Simulated/VirtualTime.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Checks that quitting waits until a notification that is due has been delivered, and happens at
// once when none is pending or there is no notification center. Virtual time moves the deadline,
// and `quits` counts how often the quit action ran.
struct Quitting : ::testing::Test
{
    /// A left-behind notification, marked as sent and due in a second.
    void notificationDue()
    {
        NotificationRequest request;
        request.delay = 1s;
        center.add(request, [](const QString&) {});
    }

    // The order matters: `center` is built on `time`, and `quit` on `center`.
    VirtualTime time;
    InMemoryNotificationCenter center{time};
    int quits = 0;
    const OrderlyQuit quit{&center, [this] { ++quits; }};
};

TEST_F(Quitting, WaitsForTheNotificationThatIsDue)
{
    quit();
    EXPECT_EQ(quits, 1) << "nothing to wait for";

    notificationDue();
    quit();
    time.advance(999ms);
    // Still the 1 from the first quit. The last millisecond completes the second and brings the
    // other.
    EXPECT_EQ(quits, 1);
    time.advance(1ms);
    EXPECT_EQ(center.delivered().size(), 1);
    EXPECT_EQ(quits, 2);
}

TEST_F(Quitting, ClosingTheWindowWaitsForTheNotificationThatIsDue)
{
    QQuickWindow window;
    quit.followWindow(window);
    window.show();
    notificationDue();
    window.close();
    EXPECT_FALSE(window.isVisible()) << "the window goes at once";
    // Hiding the window and ending the program are separate steps.
    EXPECT_EQ(quits, 0);
    time.advance(1s);
    EXPECT_EQ(center.delivered().size(), 1);
    EXPECT_EQ(quits, 1);
}

TEST(QuittingWithoutNotifications, QuitsAtOnce)
{
    int quits = 0;
    OrderlyQuit(nullptr, [&quits] { ++quits; })();
    EXPECT_EQ(quits, 1);
}

} // namespace
