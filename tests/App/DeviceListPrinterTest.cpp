// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/DeviceListPrinter.h"

#include "Managers/AppSettings.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Checks the text and JSON that DeviceListPrinter makes of a device list, how it writes out names
// for a terminal, and which lists it prints over time. Both format tests read the same two-device
// sample, in which each device lacks what the other has, so values and their absence are covered
// together. The name cases run as one parameterised test. The last test drives a printer through
// keep, print and flush, then reads back the file it wrote to.
const QUuid budsId = QUuid::fromString(QStringLiteral("6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"));
const QUuid watchId = QUuid::fromString(QStringLiteral("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9"));

// The unsaved watch comes first on purpose: the text output has to move the saved buds ahead of
// it, while the JSON keeps the order given here.
DeviceManager::DeviceList sampleList(const QDateTime& now)
{
    auto watch = std::make_shared<Device>(watchId, QStringLiteral("Apple Watch"), -69, std::nullopt,
                                          0, QStringLiteral("Apple Watch"));
    auto buds =
        std::make_shared<Device>(budsId, QStringLiteral("My buds"), std::nullopt,
                                 Location{52.52, 13.405}, std::nullopt, QStringLiteral("My buds"));
    // 300 seconds before `now`, which the text shows as "5 minutes ago" and the JSON, from 12:00
    // UTC, as 11:55. The watch gets no such time and reads "Online".
    buds->lastScanned = now.addSecs(-300);
    return {DeviceTrackedModel{watch, false}, DeviceTrackedModel{buds, true}};
}

TEST(DeviceListPrinter, TextListsSavedDevicesFirstWithKindNameLastSeenAndDistance)
{
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    EXPECT_EQ(DeviceListPrinter::text(sampleList(now), now, DistanceType::meter),
              QStringLiteral("Your Devices\n"
                             "  bluetooth\tMy buds\t5 minutes ago\t-\n"
                             "Other Devices\n"
                             "  watch\tApple Watch\tOnline\t1m\n\n"));
    // The unit changes only how the distance is written: the same -69 signal gives 1m above and
    // 3ft here.
    EXPECT_TRUE(DeviceListPrinter::text(sampleList(now), now, DistanceType::feet)
                    .contains(QLatin1String("Online\t3ft")));
}

TEST(DeviceListPrinter, JsonCarriesEveryFieldWithAbsentOnesAsNull)
{
    // Fixed to UTC, so the expected timestamp below does not depend on the time zone of the
    // machine.
    const QDateTime now = QDateTime(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);
    const QJsonArray devices = QJsonDocument::fromJson(DeviceListPrinter::json(sampleList(now)))
                                   .object()[u"devices"]
                                   .toArray();
    ASSERT_EQ(devices.size(), 2);
    const QJsonObject watch = devices[0].toObject();
    EXPECT_EQ(watch[u"id"].toString(), QStringLiteral("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9"));
    EXPECT_EQ(watch[u"kind"].toString(), QStringLiteral("watch"));
    EXPECT_EQ(watch[u"rssi"].toInt(), -69);
    EXPECT_EQ(watch[u"isConnecting"].toInt(), 0);
    EXPECT_FALSE(watch[u"isTracked"].toBool());
    // isNull() holds for a JSON null but not for a missing key, which reads as undefined, so the
    // key itself has to be present.
    EXPECT_TRUE(watch[u"latitude"].isNull());
    EXPECT_TRUE(watch[u"lastScanned"].isNull());
    const QJsonObject buds = devices[1].toObject();
    EXPECT_TRUE(buds[u"isTracked"].toBool());
    EXPECT_TRUE(buds[u"rssi"].isNull());
    EXPECT_EQ(buds[u"latitude"].toDouble(), 52.52);
    EXPECT_EQ(buds[u"lastScanned"].toString(), QStringLiteral("2026-06-15T11:55:00.000Z"));
}

struct SafeCase
{
    const char* label;
    QString name;
    QString shown;
};

class TerminalSafe : public ::testing::TestWithParam<SafeCase>
{};

TEST_P(TerminalSafe, ControlAndFormattingCharactersAreWrittenOut)
{
    // The label is added to a failure because the names themselves may hold characters that do not
    // show.
    EXPECT_EQ(DeviceListPrinter::terminalSafe(GetParam().name), GetParam().shown)
        << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Names, TerminalSafe,
    ::testing::Values(
        SafeCase{"plain", QStringLiteral("Buds <b>&amp;"), QStringLiteral("Buds <b>&amp;")},
        SafeCase{"escape sequence", QStringLiteral("\x1b[2Jx"), QStringLiteral("\\u{001B}[2Jx")},
        SafeCase{"line break", QStringLiteral("a\nb\tc"), QStringLiteral("a\\u{000A}b\\u{0009}c")},
        SafeCase{"bidi override", QStringLiteral("\u202Eevil"), QStringLiteral("\\u{202E}evil")},
        SafeCase{"emoji pair", QStringLiteral("\U0001F3A7 buds"),
                 QStringLiteral("\U0001F3A7 buds")},
        SafeCase{"lone surrogate", QString(QChar(0xD800)), QStringLiteral("\\u{D800}")}),
    LabelName());

TEST(DeviceListPrinter, PrintsEveryScanListAndFlushesTheNewestKeptSince)
{
    VirtualTime time;
    InMemorySettingsStore store;
    const AppSettings settings(store);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    std::FILE* output = std::fopen(file.fileName().toLocal8Bit().constData(), "w");
    ASSERT_NE(output, nullptr);
    {
        DeviceListPrinter printer(time, settings, DeviceListPrinter::Format::json, output);
        // As the device manager sends them: every list is kept, a scan list is printed.
        printer.keep(sampleList(time.now()));
        printer.print(sampleList(time.now()));
        printer.flush(); // nothing waits: the scan list took the newest
        printer.keep(sampleList(time.now()));
        printer.print(sampleList(time.now()));
        printer.keep(sampleList(time.now()));
        // An empty list replaces the full one kept just before it, so the flush prints the empty
        // one and the full one never appears.
        printer.keep({});
        printer.flush();
        printer.flush(); // printed once
    }
    // Closing writes out what is still buffered, so it has to come before the file is read, and
    // after the printer that uses the stream is gone.
    std::fclose(output);
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // One line from each of the two print calls and one from the first of the last two flushes; a
    // flush that repeated a printed list would add a fourth.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.constLast(), QByteArray(R"({"devices":[]})"));
}

} // namespace
