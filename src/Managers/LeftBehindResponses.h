// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

class DeviceHasLeftUserRegionChecker;
struct NotificationResponse;

/// Does what the user chose on a left-behind notification, for the device the notification
/// names: leaves it where it was last heard, or puts its alert off for an hour or until it is
/// heard again. Whoever hears the notification's responses hands them on here.
class LeftBehindResponses
{
public:
    static constexpr std::chrono::hours snoozeLength{1};

    explicit LeftBehindResponses(DeviceHasLeftUserRegionChecker& checker)
        : m_checker(checker)
    {}

    /// Whether `response` chose an action of a left-behind notification, which is then done. A
    /// tap, another notification or an action it never offered changes nothing.
    bool respond(const NotificationResponse& response);

private:
    DeviceHasLeftUserRegionChecker& m_checker;
};
