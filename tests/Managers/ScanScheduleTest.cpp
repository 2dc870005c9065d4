// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/ScanSchedule.h"

#include "Managers/AppSettings.h"
#include "Managers/RadioRange.h"
#include "Managers/SettingsKeys.h"
#include "PipelineFixture.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <optional>

namespace {

using namespace std::chrono_literals;
using Mode = ScanSchedule::Mode;

/// The scanner on the simulated radio, told when to scan by a schedule of 10 s every 60 s.
class ScanScheduleTest : public SimulatedWorldTest
{
protected:
    ScanScheduleTest()
    {
        listener.listen(scanner);
        schedule.onModeChanged = [this](Mode mode) { modes.push_back(mode); };
        powerOn();
        schedule.drive(scanner);
    }

    bool radioScans() const
    {
        return static_cast<const SimulatedCentralManager&>(*scanner.centralManager).isScanning();
    }

    /// Whether the radio scans at each whole second from now to `seconds` (excluded).
    std::vector<bool> scanningEachSecond(int seconds)
    {
        std::vector<bool> scanning;
        for (int second = 0; second < seconds; ++second) {
            scanning.push_back(radioScans());
            time.advance(1s);
        }
        return scanning;
    }

    static std::vector<bool> cycle(int on, int off, int repeats = 1)
    {
        std::vector<bool> scanning;
        for (int i = 0; i < repeats; ++i) {
            scanning.insert(scanning.end(), on, true);
            scanning.insert(scanning.end(), off, false);
        }
        return scanning;
    }

    RecordedScans listener;
    BluetoothManager scanner{world.makeCentralManager(), time, &alerts};
    ScanSchedule schedule{time, ScanBursts{}};
    std::vector<Mode> modes;
};

TEST_F(ScanScheduleTest, WithNobodyLookingTheRadioScansTenSecondsEveryMinute)
{
    EXPECT_EQ(scanningEachSecond(180), cycle(10, 50, 3));
    EXPECT_EQ(schedule.mode(), Mode::bursts);
    EXPECT_TRUE(modes.empty());

    // Only what is heard during a burst reaches the scanner.
    time.advance(15s); // 195 s: a pause
    hear(1, QStringLiteral("Buds"), -50);
    time.runDue();
    EXPECT_TRUE(listener.updates.isEmpty());
    time.advance(50s); // 245 s: a burst
    hear(1, QStringLiteral("Buds"), -50);
    time.runDue();
    EXPECT_EQ(listener.updates.size(), 1);
}

TEST_F(ScanScheduleTest, ALiveScreenScansWithoutPauseAndBurstsStartAgainWhenItGoes)
{
    time.advance(15s);
    ASSERT_FALSE(radioScans());
    std::optional<ScanSchedule::LiveView> screen = schedule.showLiveDevices();
    time.runDue();
    EXPECT_EQ(schedule.mode(), Mode::continuous);
    EXPECT_EQ(scanningEachSecond(120), cycle(120, 0));

    // The cycle starts from the moment nobody looks, with a burst.
    screen.reset();
    time.runDue();
    EXPECT_EQ(scanningEachSecond(120), cycle(10, 50, 2));
    EXPECT_EQ(modes, (std::vector{Mode::continuous, Mode::bursts}));
}

TEST_F(ScanScheduleTest, OneLiveScreenGivingWayToAnotherIsNoChange)
{
    std::optional<ScanSchedule::LiveView> scan = schedule.showLiveDevices();
    time.runDue();
    modes.clear();

    // A push: the scan list disappears before the find screen appears.
    scan.reset();
    std::optional<ScanSchedule::LiveView> find = schedule.showLiveDevices();
    time.runDue();
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(schedule.mode(), Mode::continuous);

    // Holders moved or copied about are counted once.
    ScanSchedule::LiveView moved = std::move(*find);
    find.reset();
    time.runDue();
    EXPECT_EQ(schedule.mode(), Mode::continuous);
    {
        ScanSchedule::LiveView gone = std::move(moved);
    }
    time.runDue();
    EXPECT_EQ(schedule.mode(), Mode::bursts);
}

TEST_F(ScanScheduleTest, AWindowOutOfSightScansInBurstsWhateverItShows)
{
    const ScanSchedule::LiveView screen = schedule.showLiveDevices();
    schedule.setInSight(false);
    time.runDue();
    EXPECT_EQ(scanningEachSecond(60), cycle(10, 50));
    schedule.setInSight(true);
    time.runDue();
    EXPECT_EQ(schedule.mode(), Mode::continuous);
    EXPECT_EQ(scanningEachSecond(60), cycle(60, 0));
}

TEST_F(ScanScheduleTest, SleepStopsAtOnceAndWakingScansAsBefore)
{
    std::optional<ScanSchedule::LiveView> screen = schedule.showLiveDevices();
    time.runDue();

    // Before the call returns: the computer may sleep right after.
    schedule.setAsleep(true);
    EXPECT_FALSE(radioScans());
    EXPECT_EQ(scanningEachSecond(120), cycle(0, 120));
    schedule.setAsleep(false);
    EXPECT_EQ(scanningEachSecond(5), cycle(5, 0));

    screen.reset();
    schedule.setAsleep(true);
    time.runDue();
    EXPECT_EQ(scanningEachSecond(120), cycle(0, 120));
    schedule.setAsleep(false);
    EXPECT_EQ(scanningEachSecond(120), cycle(10, 50, 2));
    EXPECT_EQ(modes, (std::vector{Mode::continuous, Mode::asleep, Mode::continuous, Mode::asleep,
                                  Mode::bursts}));
}

TEST_F(ScanScheduleTest, BluetoothSwitchedOnInAPauseWaitsForTheNextBurst)
{
    world.setBluetoothState(RadioState::off);
    time.advance(20s);
    world.setBluetoothState(RadioState::on);
    time.runDue();
    EXPECT_FALSE(radioScans());
    time.advance(40s);
    EXPECT_TRUE(radioScans());
}

struct BurstSetting
{
    const char* length;
    const char* period;
    std::chrono::milliseconds expectedLength;
    std::chrono::milliseconds expectedPeriod;
};

class ScanBurstsFromSettings : public ::testing::TestWithParam<BurstSetting>
{};

TEST_P(ScanBurstsFromSettings, ReadsSecondsAndFallsBackOnNonsense)
{
    InMemorySettingsStore settings;
    if (GetParam().length) {
        settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanLength),
                          QString::fromLatin1(GetParam().length));
    }
    if (GetParam().period) {
        settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanPeriod),
                          QString::fromLatin1(GetParam().period));
    }
    const ScanBursts bursts = ScanBursts::fromSettings(AppSettings(settings));
    EXPECT_EQ(bursts.length, GetParam().expectedLength);
    EXPECT_EQ(bursts.period, GetParam().expectedPeriod);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScanBurstsFromSettings,
    ::testing::Values(BurstSetting{nullptr, nullptr, 10s, 60s}, BurstSetting{"5", "30", 5s, 30s},
                      BurstSetting{"0.5", "1.5", 500ms, 1500ms}, BurstSetting{"0", "-60", 10s, 60s},
                      BurstSetting{"0.01", "60", 10s, 60s}, BurstSetting{"ten", "", 10s, 60s},
                      BurstSetting{"nan", "inf", 10s, 60s},
                      BurstSetting{"1e9", "86400", 10s, 86400s}));

TEST(ScanScheduleSettings, ABurstAsLongAsItsPeriodScansWithoutPause)
{
    VirtualTime time;
    SimulatedWorld world{time};
    BluetoothManager scanner{world.makeCentralManager(), time};
    world.setBluetoothState(RadioState::on);
    ScanSchedule schedule{time, ScanBursts{60s, 60s}};
    schedule.drive(scanner);
    time.runDue();
    for (int minute = 0; minute < 5; ++minute) {
        time.advance(59s);
        EXPECT_TRUE(schedule.isScanning());
        time.advance(1s);
        EXPECT_TRUE(schedule.isScanning());
    }
}

} // namespace

namespace {

struct RangeCase
{
    const char* label;
    ScanBursts bursts;
    bool scanListShown;
    bool asleep;
    /// How long ago a device may have been heard and still be in range.
    std::chrono::milliseconds limit;
    /// How long the radio scans after the user has gone before it has looked.
    std::chrono::milliseconds look;
};

class InRange : public ::testing::TestWithParam<RangeCase>
{};

TEST_P(InRange, MeansHeardInTheLatestLook)
{
    const RangeCase& c = GetParam();
    VirtualTime time;
    ScanSchedule schedule(time, c.bursts);
    std::optional<ScanSchedule::LiveView> scanList;
    if (c.scanListShown) {
        scanList.emplace(schedule.showLiveDevices());
    }
    schedule.setAsleep(c.asleep);
    time.runDue();

    const RadioRange range(schedule);
    EXPECT_EQ(range.limit(), c.limit);
    const RadioRange::Time now = std::chrono::hours(1);
    EXPECT_TRUE(range.inRange(now - c.limit, now));
    EXPECT_FALSE(range.inRange(now - c.limit - 1ms, now));
    EXPECT_EQ(RadioRange::lookLength(c.bursts), c.look);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InRange,
    ::testing::Values(
        // Heard in the latest burst: in range until the next one has ended without it.
        RangeCase{"the watcher's bursts", ScanBursts{}, false, false, 70s, 7500ms},
        RangeCase{"asleep after bursts", ScanBursts{}, false, true, 70s, 7500ms},
        RangeCase{"short bursts", {500ms, 1500ms}, false, false, 2s, 375ms},
        RangeCase{"long bursts, rarely", {30s, 300s}, false, false, 330s, 7500ms},
        RangeCase{"the scan list on screen", ScanBursts{}, true, false, 10s, 7500ms},
        RangeCase{"a burst as long as its period", {60s, 60s}, false, false, 10s, 7500ms}),
    LabelName());

} // namespace
