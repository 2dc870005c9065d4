// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QDBusPendingCall>

class QObject;

/// Runs `answered` with the reply to `call` on a later turn of the event loop, unless `context`
/// is gone by then. Also for a call that failed at once, such as one on a bus that is not
/// connected, which a QDBusPendingCallWatcher never reports.
void whenAnswered(const QDBusPendingCall& call, QObject* context,
                  std::function<void(const QDBusPendingCall& reply)> answered);
