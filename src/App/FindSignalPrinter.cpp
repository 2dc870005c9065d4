// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindSignalPrinter.h"

#include "Managers/DeviceManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"

#include <algorithm>
#include <chrono>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Prints one line a second on the signal of a single device. Advertisements feed the follower as
// they are heard, while a timer tells it the time, takes a reading from it, writes that as text or
// JSON and posts itself again. Both paths take their time from the scheduler's uptime, so the
// follower sees one clock. The trend is worded through the string table for people and by fixed
// keys for programs.
QString directionText(SignalTrend::Direction direction)
{
    // There is no default label, so compilers can warn when a direction is added without a text
    // here.
    switch (direction) {
    case SignalTrend::Direction::warmer:
        return Localizable::text("details.warmer");
    case SignalTrend::Direction::colder:
        return Localizable::text("details.colder");
    case SignalTrend::Direction::holdStill:
        break;
    }
    return Localizable::text("details.holdStill");
}

/// The trend's name in JSON, the same in every language.
QString directionKey(SignalTrend::Direction direction)
{
    switch (direction) {
    case SignalTrend::Direction::warmer:
        return QStringLiteral("warmer");
    case SignalTrend::Direction::colder:
        return QStringLiteral("colder");
    case SignalTrend::Direction::holdStill:
        break;
    }
    return QStringLiteral("holdStill");
}

} // namespace

// Begins at once: readings are gathered from construction on and the first line is due a second
// later. The scheduler and the stream are borrowed and must outlive the printer.
FindSignalPrinter::FindSignalPrinter(DeviceManager& devices, QUuid device, Scheduler& scheduler,
                                     Format format, std::FILE* output)
    : m_device(device)
    , m_scheduler(scheduler)
    , m_format(format)
    , m_output(output)
{
    connect(&devices, &DeviceManager::advertisementHeard, this, [this](const Advertisement& heard) {
        // The signal carries advertisements of other devices too; letting them through would mix
        // their strengths into this one's trend.
        if (heard.id == m_device) {
            m_follower.hear(now(), heard.rssi);
        }
    });
    m_scheduler.postAfter(std::chrono::seconds(1), this, [this] { printEverySecond(); });
}

FindSignalPrinter::~FindSignalPrinter() = default;

double FindSignalPrinter::now() const
{
    return std::chrono::duration<double>(m_scheduler.uptime()).count();
}

void FindSignalPrinter::printEverySecond()
{
    const double seconds = now();
    // Otherwise the follower learns the time only when the device is heard, so it is told here,
    // before its values are read.
    m_follower.silenceAt(seconds);
    const Reading reading{seconds, m_follower.latest(), m_follower.smoothed(),
                          m_follower.direction()};
    const QByteArray bytes =
        m_format == Format::json ? json(reading, m_device) + '\n' : text(reading).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_output);
    std::fflush(m_output);
    // Each second is counted from the start, so late wake-ups do not add up.
    const auto next = std::chrono::seconds(static_cast<long long>(seconds) + 1);
    // Uptime is read again after the write, so the time spent printing is taken off the wait. A
    // line begun at 7.04 s aims for 8 s: if the uptime is now 7.05 s the wait is 950 ms, and if it
    // is already 8.1 s the negative wait is raised to 0.
    m_scheduler.postAfter(std::max(std::chrono::milliseconds(0),
                                   std::chrono::duration_cast<std::chrono::milliseconds>(next) -
                                       m_scheduler.uptime()),
                          this, [this] { printEverySecond(); });
}

QString FindSignalPrinter::text(const Reading& reading)
{
    // Numbers in the locale's form: this line is for people; --json is for programs.
    const QLocale locale;
    // A dash means no value, which keeps it distinct from a reading of 0.
    const QString latest = reading.latest
                               ? QStringLiteral("%1 dBm").arg(locale.toString(*reading.latest))
                               : QStringLiteral("-");
    const QString smoothed =
        reading.smoothed ? QStringLiteral("%1 dBm").arg(locale.toString(*reading.smoothed, 'f', 1))
                         : QStringLiteral("-");
    // Seconds are rounded to whole numbers, so 7.04 shows as 7.
    return QStringLiteral("%1 s\t%2\t%3\t%4\n")
        .arg(locale.toString(reading.seconds, 'f', 0), Localizable::text("find.latest").arg(latest),
             Localizable::text("find.smoothed").arg(smoothed), directionText(reading.direction));
}

QByteArray FindSignalPrinter::json(const Reading& reading, const QUuid& device)
{
    // Used for latest alone; the smoothed value is rounded before it is wrapped and so tests for
    // absence itself.
    const auto optional = [](const auto& value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    // Smoothed -67.28 becomes -672.8, is rounded to -673 and written as -67.3. Numbers here do not
    // follow the locale, unlike those in the text form.
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("seconds"), qRound(reading.seconds * 1000) / 1000.0},
                             {QStringLiteral("id"), device.toString(QUuid::WithoutBraces)},
                             {QStringLiteral("latest"), optional(reading.latest)},
                             {QStringLiteral("smoothed"),
                              reading.smoothed ? QJsonValue(qRound(*reading.smoothed * 10) / 10.0)
                                               : QJsonValue(QJsonValue::Null)},
                             {QStringLiteral("trend"), directionKey(reading.direction)},
                         })
        .toJson(QJsonDocument::Compact);
}
