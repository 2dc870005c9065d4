// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftBehindResponses.h"

#include "DeviceHasLeftUserRegionChecker.h"
#include "NotificationManager.h"

// Turns a notification response into a call on the checker, taking the device from the identifier
// and the choice from the action; if either is missing, nothing is done. Leaving a device passes
// on the checker's own answer, while both snoozes report true.
bool LeftBehindResponses::respond(const NotificationResponse& response)
{
    const std::optional<QUuid> device = NotificationManager::deviceOf(response.identifier);
    const std::optional<LeftBehindAction> action =
        NotificationManager::leftBehindActionOf(response.action);
    if (!device || !action) {
        return false;
    }
    switch (*action) {
    case LeftBehindAction::leaveItHere:
        return m_checker.leaveItHere(*device);
    case LeftBehindAction::snoozeHour:
        m_checker.snooze(*device, snoozeLength);
        return true;
    case LeftBehindAction::untilBack:
        m_checker.snoozeUntilHeard(*device);
        return true;
    }
    return false;
}
