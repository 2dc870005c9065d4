// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceListPrinter.h"

#include "Managers/AppSettings.h"
#include "Models/DistanceText.h"
#include "Models/LastSeenText.h"
#include "Models/Localizable.h"
#include "Platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Writes device lists to a C stream, as tabbed text or as one JSON object a line. Of the device
// manager's two signals, one only stores the newest list while the other prints. Printing chooses
// between two static formatters that get all they need as arguments, and the text one escapes
// device names first. The clock, the settings and the stream are borrowed, so they must outlive
// the printer.
DeviceListPrinter::DeviceListPrinter(const Clock& clock, const AppSettings& settings, Format format,
                                     std::FILE* output)
    : m_clock(clock)
    , m_settings(settings)
    , m_format(format)
    , m_output(output)
{}

void DeviceListPrinter::follow(DeviceManager& devices)
{
    // Every list is kept before the scan list of the same moment prints it.
    connect(&devices, &DeviceManager::devicesChanged, this, &DeviceListPrinter::keep);
    // In the other order, a list that had just been printed would be stored again as if it were
    // still waiting.
    connect(&devices, &DeviceManager::scanListChanged, this, &DeviceListPrinter::print);
}

void DeviceListPrinter::flush()
{
    if (m_waiting) {
        print(*m_waiting);
    }
}

void DeviceListPrinter::print(const DeviceManager::DeviceList& list)
{
    m_waiting.reset();
    // The time and the unit are read anew for each list, so a changed unit shows from the next one
    // on.
    const QByteArray bytes = m_format == Format::json
                                 ? json(list) + '\n'
                                 : text(list, m_clock.now(), m_settings.distanceUnit()).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_output);
    // A stream that leads to a pipe is usually buffered in blocks; without the flush its reader
    // would get lists late and in pieces.
    std::fflush(m_output);
}

QString DeviceListPrinter::text(const DeviceManager::DeviceList& list, const QDateTime& now,
                                DistanceType unit)
{
    QString out;
    // Two passes put tracked devices first and keep the list's own order within each group. Both
    // headings appear even when a group is empty.
    for (const bool tracked : {true, false}) {
        out += Localizable::text(tracked ? "scanner.yourDevices" : "scanner.otherDevices") +
               QLatin1Char('\n');
        for (const DeviceTrackedModel& row : list) {
            if (row.isTracked != tracked) {
                continue;
            }
            const Device& device = *row.device;
            // One arg call with all four values fills the places in a single pass, so a name that
            // contains %3 is not expanded. A tab in a name is escaped by terminalSafe and cannot
            // shift the columns.
            out += QStringLiteral("  %1\t%2\t%3\t%4\n")
                       .arg(rawValue(device.kind()),
                            terminalSafe(device.name.value_or(Device::noName())),
                            lastSeenText(device, now),
                            listDistanceText(device, unit).value_or(QStringLiteral("-")));
        }
    }
    return out + QLatin1Char('\n');
}

QByteArray DeviceListPrinter::json(const DeviceManager::DeviceList& list)
{
    // Tests presence, not value: an rssi of 0 or a false flag is written as such, and only an
    // absent one becomes null.
    const auto optional = [](const auto& value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    QJsonArray devices;
    for (const DeviceTrackedModel& row : list) {
        const Device& device = *row.device;
        // Absent values stay as null, so each object has the same keys. The scan time is converted
        // to a fixed offset because ISO text of a local time carries none: 14:05:09.250 two hours
        // ahead of UTC ends in +02:00.
        devices.append(QJsonObject{
            {QStringLiteral("id"), device.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("name"), optional(device.name)},
            {QStringLiteral("oldName"), optional(device.oldName)},
            {QStringLiteral("rssi"), optional(device.rssi)},
            {QStringLiteral("isConnecting"), optional(device.isConnecting)},
            {QStringLiteral("isTracked"), row.isTracked},
            {QStringLiteral("kind"), rawValue(device.kind())},
            {QStringLiteral("latitude"),
             device.location ? QJsonValue(device.location->latitude) : QJsonValue()},
            {QStringLiteral("longitude"),
             device.location ? QJsonValue(device.location->longitude) : QJsonValue()},
            {QStringLiteral("lastScanned"),
             device.lastScanned
                 ? QJsonValue(
                       device.lastScanned->toOffsetFromUtc(device.lastScanned->offsetFromUtc())
                           .toString(Qt::ISODateWithMs))
                 : QJsonValue()},
        });
    }
    // The compact form holds no line breaks, which lets print end each list with one newline. An
    // empty list gives an empty devices array.
    return QJsonDocument(QJsonObject{{QStringLiteral("devices"), devices}})
        .toJson(QJsonDocument::Compact);
}

QString DeviceListPrinter::terminalSafe(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // Both halves are copied together and the index moves past the second, which would
        // otherwise be taken for a stray surrogate.
        if (pair) {
            safe += c;
            safe += text[++i];
            continue;
        }
        const QChar::Category category = c.category();
        // The two separators are named because their Unicode categories are neither control nor
        // format.
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            c.isSurrogate() || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            // An escape character, 0x1B, becomes 1b, then 1B, then 001B. Four digits are enough
            // for a 16-bit QChar.
            safe += QStringLiteral("\\u{%1}").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        } else {
            safe += c;
        }
    }
    return safe;
}
