// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/DeviceManager.h"
#include "Models/DistanceType.h"

#include <cstdio>
#include <optional>

#include <QObject>
#include <QString>

class Clock;
class AppSettings;

/// The device list in a terminal: each published list, at most once a second, as text (saved
/// devices under "Your Devices", then "Other Devices") or as one line of JSON.
class DeviceListPrinter : public QObject
{
    Q_OBJECT

public:
    enum class Format {
        text,
        json,
    };

    DeviceListPrinter(const Clock& clock, const AppSettings& settings, Format format,
                      std::FILE* output);

    /// Prints `devices`' scan lists, once a second, and keeps the newest list for `flush`.
    void follow(DeviceManager& devices);
    /// Keeps `list` as the newest, to be printed by `flush` unless a scan list comes first.
    void keep(const DeviceManager::DeviceList& list) { m_waiting = list; }
    void print(const DeviceManager::DeviceList& list);
    /// Prints the newest list if it is still waiting for its second.
    void flush();

    static QString text(const DeviceManager::DeviceList& list, const QDateTime& now,
                        DistanceType unit);
    static QByteArray json(const DeviceManager::DeviceList& list);
    /// A name that cannot move the cursor, change colours or reorder the line: control and
    /// formatting characters are written as \u{...}.
    static QString terminalSafe(const QString& text);

private:
    const Clock& m_clock;
    const AppSettings& m_settings;
    Format m_format;
    std::FILE* m_output;
    std::optional<DeviceManager::DeviceList> m_waiting;
};
