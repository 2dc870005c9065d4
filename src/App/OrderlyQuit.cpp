// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrderlyQuit.h"

#include "Platform/NotificationCenter.h"

#include <QEvent>
#include <QObject>

// Runs a quit callback, by way of the notification center when there is one and directly
// otherwise. A followed window's close event takes the same route, through an event filter that
// holds its own copy of this object.
OrderlyQuit::OrderlyQuit(NotificationCenter* notifications, std::function<void()> quit)
    : m_notifications(notifications)
    , m_quit(std::move(quit))
{}

void OrderlyQuit::operator()() const
{
    if (m_notifications) {
        m_notifications->whenSettled(m_quit);
    } else {
        m_quit();
    }
}

void OrderlyQuit::followWindow(QObject& window) const
{
    // Every close reaches the event filter, whoever asked for it; the window still closes.
    class CloseFilter final : public QObject
    {
    public:
        CloseFilter(OrderlyQuit quit, QObject* parent)
            : QObject(parent)
            , m_quit(std::move(quit))
        {}

    protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Close) {
                m_quit();
            }
            return false;
        }

    private:
        OrderlyQuit m_quit;
    };
    // The window is the filter's parent and deletes it. The filter works on a copy, so this object
    // may go first.
    window.installEventFilter(new CloseFilter(*this, &window));
}
