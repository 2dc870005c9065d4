// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/QuietHours.h"

#include <QTime>

class AppSettings;

/// The quiet hours as the settings edit them: on or off, and their start and end in steps of a
/// quarter of an hour. Every change is saved at once. The two times never meet, since equal
/// times would read back as no quiet hours at all.
class QuietHoursEditor
{
public:
    static constexpr int minutesPerStep = 15;

    explicit QuietHoursEditor(AppSettings& settings);

    /// Reads the stored hours again; while they are off, the times are those offered when they
    /// are switched on, 22:00 to 07:00.
    void reload();

    bool isOn() const { return m_on; }
    QTime start() const { return m_hours.start; }
    QTime end() const { return m_hours.end; }

    /// Switched off, nothing is stored; switched on again, the times shown before are stored.
    void setOn(bool on);
    /// Moves the start a step later (`direction` above 0) or earlier, round the clock; a time
    /// between two steps moves to the next step that way.
    void stepStart(int direction);
    void stepEnd(int direction);

private:
    static QTime stepped(QTime from, int direction, QTime other);
    void save();

    AppSettings& m_settings;
    bool m_on = false;
    QuietHours m_hours;
};
