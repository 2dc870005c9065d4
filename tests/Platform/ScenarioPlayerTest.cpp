// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Simulated/ScenarioPlayer.h"

#include "Platform/Simulated/ScenarioParser.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// Records every advertisement the simulated radio delivers, with its virtual time.
struct Ears
{
    Ears(VirtualTime& time, QDateTime start)
        : time(time)
        , start(std::move(start))
    {}

    void listen(CentralManager& radio)
    {
        QObject::connect(
            &radio, &CentralManager::peripheralDiscovered, &radio,
            [this](const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi) {
                heard.push_back({start.msecsTo(time.now()),
                                 peripheral->name.value_or(QStringLiteral("-")), rssi});
            });
    }

    struct Heard
    {
        qint64 at;
        QString name;
        int rssi;
        friend bool operator==(const Heard&, const Heard&) = default;
    };

    VirtualTime& time;
    QDateTime start;
    std::vector<Heard> heard;
};

class ScenarioPlayerTest : public ::testing::Test
{
protected:
    void play(const char* json)
    {
        auto result = ScenarioParser::parse(json, QStringLiteral("test.json"));
        ASSERT_TRUE(result.scenario) << result.error.toStdString();
        player = std::make_unique<ScenarioPlayer>(*result.scenario, world, time);
        QObject::connect(player.get(), &ScenarioPlayer::finished, player.get(),
                         [this] { finishedAt = start.msecsTo(time.now()); });
        ears.listen(*radio);
        player->start();
        time.runDue();
        radio->scanForPeripherals(CentralManager::ScanOptions::allowDuplicates);
    }

    VirtualTime time;
    const QDateTime start = time.now();
    SimulatedWorld world{time};
    std::unique_ptr<CentralManager> radio = world.makeCentralManager();
    Ears ears{time, start};
    std::unique_ptr<ScenarioPlayer> player;
    std::optional<qint64> finishedAt;
};

#define BUDS "\"id\": \"6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B\""

TEST_F(ScenarioPlayerTest, RepeatsAnAdvertisementUntilSilentWithItsCurrentName)
{
    play(R"({"events": [
        {"at": 0, "bluetooth": "poweredOn"},
        {"at": 1, "advertisement": {)" BUDS R"(, "name": "Buds", "rssi": -60, "every": 1}},
        {"at": 2.5, "rename": {)" BUDS R"(, "name": "Kitchen"}},
        {"at": 3.2, "advertisement": {)" BUDS R"(, "name": "Kitchen", "rssi": -70, "every": 0.5}},
        {"at": 4.4, "silent": {)" BUDS R"(}}
    ]})");
    time.advance(10s);
    using H = Ears::Heard;
    EXPECT_EQ(ears.heard, (std::vector<H>{{1000, QStringLiteral("Buds"), -60},
                                          {2000, QStringLiteral("Buds"), -60},
                                          {3000, QStringLiteral("Kitchen"), -60},
                                          {3200, QStringLiteral("Kitchen"), -70},
                                          {3700, QStringLiteral("Kitchen"), -70},
                                          {4200, QStringLiteral("Kitchen"), -70}}));
    EXPECT_EQ(finishedAt, 4400);
}

TEST_F(ScenarioPlayerTest, RepeatingAdvertisersKeepTheirOwnIntervalsWithOnePendingTask)
{
    struct Advertiser
    {
        const char* name;
        qint64 start;
        qint64 every;
        std::optional<qint64> silentAt;
    };
    const Advertiser advertisers[] = {
        {"A", 100, 300, std::nullopt}, {"B", 150, 500, 2000}, {"C", 260, 700, std::nullopt}};
    QString events = QStringLiteral(R"({"at": 0, "bluetooth": "poweredOn"})");
    int n = 0;
    for (const Advertiser& a : advertisers) {
        const QString id = QUuid(static_cast<uint>(++n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                               .toString(QUuid::WithoutBraces);
        events += QStringLiteral(R"(, {"at": %1, "advertisement": {"id": "%2", "name": "%3", )"
                                 R"("rssi": -60, "every": %4}})")
                      .arg(a.start / 1000.0)
                      .arg(id, QString::fromLatin1(a.name))
                      .arg(a.every / 1000.0);
        if (a.silentAt) {
            events += QStringLiteral(R"(, {"at": %1, "silent": {"id": "%2"}})")
                          .arg(*a.silentAt / 1000.0)
                          .arg(id);
        }
    }
    play(QStringLiteral(R"({"events": [%1]})").arg(events).toUtf8().constData());
    const qint64 end = 3000;
    time.advance(std::chrono::milliseconds(end));

    std::vector<Ears::Heard> expected;
    for (const Advertiser& a : advertisers) {
        for (qint64 at = a.start; at <= end && at < a.silentAt.value_or(end + 1); at += a.every) {
            expected.push_back({at, QString::fromLatin1(a.name), -60});
        }
    }
    std::sort(expected.begin(), expected.end(),
              [](const Ears::Heard& a, const Ears::Heard& b) { return a.at < b.at; });
    EXPECT_EQ(ears.heard, expected);
    EXPECT_EQ(time.pendingCount(), 1u) << "one task waits for every repeating advertiser";
}

TEST_F(ScenarioPlayerTest, AppliesStatesAndPositionsAtTheirTimes)
{
    play(R"({"events": [
        {"at": 0.5, "location": "authorizedAlways"},
        {"at": 1, "position": {"latitude": 10, "longitude": 20}},
        {"at": 2, "bluetooth": "unauthorized"}
    ]})");
    time.advance(900ms);
    EXPECT_EQ(world.positionsPermission(), PositionsPermission::permitted);
    EXPECT_FALSE(world.position());
    time.advance(200ms);
    EXPECT_EQ(world.position(), (Location{10, 20}));
    EXPECT_EQ(world.bluetoothState(), RadioState::unknown);
    time.advance(1s);
    EXPECT_EQ(world.bluetoothState(), RadioState::notPermitted);
    EXPECT_EQ(finishedAt, 2000);
}

TEST_F(ScenarioPlayerTest, RepeatingScenarioStartsOverAndNeverFinishes)
{
    play(R"({"repeatAfter": 3, "events": [
        {"at": 0, "bluetooth": "poweredOn"},
        {"at": 1, "advertisement": {)" BUDS R"(, "name": "Buds", "rssi": -60}}
    ]})");
    time.advance(10s);
    std::vector<qint64> times;
    for (const auto& h : ears.heard) {
        times.push_back(h.at);
    }
    EXPECT_EQ(times, (std::vector<qint64>{1000, 4000, 7000, 10000}));
    EXPECT_FALSE(finishedAt);
}

TEST_F(ScenarioPlayerTest, EmptyScenarioFinishesAtOnce)
{
    play(R"({"events": []})");
    EXPECT_EQ(finishedAt, 0);
}

} // namespace
