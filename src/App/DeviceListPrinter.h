// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/DeviceManager.h"
#include "Models/DistanceType.h"
#include "Platform/Subscription.h"

#include <cstdio>
#include <optional>

#include <QString>

class Clock;
class Scheduler;
class AppSettings;

/// The device list in a terminal: each published list, at most once a second, as text (saved
/// devices under "Your Devices", then "Other Devices") or as one line of JSON.
class DeviceListPrinter
{
public:
    enum class Format {
        text,
        json,
    };

    DeviceListPrinter(Subject<DeviceManager::DeviceList>& lists, Scheduler& scheduler,
                      const Clock& clock, const AppSettings& settings, Format format,
                      std::FILE* output);

    /// Prints the newest list if it is still waiting for its second.
    void flush();

    static QString text(const DeviceManager::DeviceList& list, const QDateTime& now,
                        DistanceType unit);
    static QByteArray json(const DeviceManager::DeviceList& list);
    /// A name that cannot move the cursor, change colours or reorder the line: control and
    /// formatting characters are written as \u{...}.
    static QString terminalSafe(const QString& text);

private:
    void print(const DeviceManager::DeviceList& list);

    const Clock& m_clock;
    const AppSettings& m_settings;
    Format m_format;
    std::FILE* m_output;
    std::optional<DeviceManager::DeviceList> m_waiting;
    Subscription m_newest;
    Subscription m_throttled;
};
