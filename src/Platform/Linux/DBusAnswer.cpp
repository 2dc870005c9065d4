// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBusAnswer.h"

#include <QDBusPendingCallWatcher>
#include <QMetaObject>

// Delivers a D-Bus reply through the event loop whether or not the call has already ended: a
// finished one is queued, a pending one is watched, with `context` as receiver in both cases.
void whenAnswered(const QDBusPendingCall& call, QObject* context,
                  std::function<void(const QDBusPendingCall& reply)> answered)
{
    if (call.isFinished()) {
        QMetaObject::invokeMethod(
            context, [call, answered = std::move(answered)] { answered(call); },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                         // Deferred, because the watcher is still emitting `finished` here and
                         // `answered` reads from it next.
                         finished->deleteLater();
                         answered(*finished);
                     });
}
