// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietHoursEditor.h"

namespace {

// Holds the quiet hours being edited and writes them to the settings after each change. Both
// steppers share one helper that moves a time to the next quarter hour, wraps it round midnight
// and skips the other time. Switching off stores nullopt but leaves m_hours alone, which is how
// the same times come back when it is switched on again.
constexpr int minutesPerDay = 24 * 60;

QuietHours offered()
{
    return {QTime(22, 0), QTime(7, 0)};
}

} // namespace

QuietHoursEditor::QuietHoursEditor(AppSettings& settings)
    : m_settings(settings)
    , m_hours(offered())
{
    reload();
}

void QuietHoursEditor::reload()
{
    const std::optional<QuietHours> stored = QuietHours::read(m_settings);
    m_on = stored.has_value();
    m_hours = stored.value_or(offered());
}

void QuietHoursEditor::setOn(bool on)
{
    m_on = on;
    save();
}

void QuietHoursEditor::stepStart(int direction)
{
    m_hours.start = stepped(m_hours.start, direction, m_hours.end);
    save();
}

void QuietHoursEditor::stepEnd(int direction)
{
    m_hours.end = stepped(m_hours.end, direction, m_hours.start);
    save();
}

QTime QuietHoursEditor::stepped(QTime from, int direction, QTime other)
{
    if (direction == 0) {
        return from;
    }
    const int minutes = from.hour() * 60 + from.minute();
    // The next step that way: from 22:10, 22:15 later and 22:00 earlier.
    int next = direction > 0
                   ? (minutes / minutesPerStep + 1) * minutesPerStep
                   : ((minutes + minutesPerStep - 1) / minutesPerStep - 1) * minutesPerStep;
    const auto time = [](int at) {
        // Adding a day keeps the remainder from being negative: 00:00 moved earlier gives -15,
        // which wraps to 1425, or 23:45.
        const int wrapped = ((at % minutesPerDay) + minutesPerDay) % minutesPerDay;
        return QTime(wrapped / 60, wrapped % 60);
    };
    // With the end at 22:15, a start of 22:00 moved later goes on to 22:30.
    if (time(next) == other) {
        next += direction > 0 ? minutesPerStep : -minutesPerStep;
    }
    return time(next);
}

void QuietHoursEditor::save()
{
    QuietHours::save(m_settings, m_on ? std::optional<QuietHours>(m_hours) : std::nullopt);
}
