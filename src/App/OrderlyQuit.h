// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class NotificationCenter;
class QObject;

/// Ends the application once the notifications that are due have been shown. A left-behind
/// notification is marked as sent before it is shown: quitting in between would lose it for good.
class OrderlyQuit
{
public:
    /// `notifications` may be none (nothing is ever notified); `quit` ends the event loop.
    explicit OrderlyQuit(NotificationCenter* notifications, std::function<void()> quit);

    /// Quits once nothing is left to show.
    void operator()() const;

    /// Quits the same way when the user closes `window`, which then disappears at once. The
    /// application must not quit by itself when its last window closes. Any object that receives
    /// the window's close events will do, so that the windowless modes need no GUI library.
    void followWindow(QObject& window) const;

private:
    NotificationCenter* m_notifications;
    std::function<void()> m_quit;
};
