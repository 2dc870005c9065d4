#pragma once

#include <functional>

class NotificationCenter;
class QQuickWindow;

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
    /// application must not quit by itself when its last window closes.
    void followWindow(QQuickWindow& window) const;

private:
    NotificationCenter* m_notifications;
    std::function<void()> m_quit;
};
