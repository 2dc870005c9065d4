// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Scan/ScansViewController.h"

#include "AppFixture.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Section = ScansViewSection;

/// The scan tab as the user reaches it after the loading screen, on the simulated radio.
class ScanScreen : public ::testing::Test
{
protected:
    // The onboarding flag is stored before the launch because the tab bar has to be the top
    // controller once loading is over. What the first appearance must see, such as saved devices,
    // the chosen unit or a radio that is off, is set up by the tests before this call. `mine()`
    // and `others()` work after it, since it sets `screen`.
    void open()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.launchAndWaitForLoading();
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        screen = qobject_cast<ScansViewController*>(
            tabBar->stack(AppTabBarController::scan)->topController());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
    }

    void powerOn()
    {
        // Due work runs after the change of state, so that what the change queued has happened
        // before the test goes on.
        app.world.setBluetoothState(RadioState::on);
        app.time.runDue();
    }

    void save(int n, const QString& name)
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(Device(numberedUuid(n), name)));
    }

    /// The radio hears `n`, and the list's second passes.
    void hear(int n, const QString& name, int rssi)
    {
        // The number alone decides the identity: `save(8, ...)` and `hear(8, ...)` mean the same
        // device, whatever names they give.
        app.world.advertise(numberedUuid(n), name, rssi, PeripheralState::disconnected);
        app.time.advance(1s);
    }

    // Reads the rows from top to bottom, so comparing the result with a list checks order and
    // number as well as the names.
    QStringList names(DeviceRowModel& model) const
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row) {
            result.append(model.data(model.index(row), DeviceRowModel::NameRole).toString());
        }
        return result;
    }
    // QVariant turns a boolean role into "true" or "false", hence the string comparisons for
    // InRangeRole.
    QString text(DeviceRowModel& model, int row, DeviceRowModel::Role role) const
    {
        return model.data(model.index(row), role).toString();
    }

    DeviceRowModel& mine() { return *screen->viewModel()->myDevices(); }
    DeviceRowModel& others() { return *screen->viewModel()->otherDevices(); }

    AppFixture app;
    AppTabBarController* tabBar = nullptr;
    ScansViewController* screen = nullptr;
};

TEST_F(ScanScreen, StartsFromTheSavedDevicesHeaderAloneAndWithoutSavedDevicesListsTheOthers)
{
    open();
    EXPECT_EQ(screen->title(), QStringLiteral("Scan"));
    EXPECT_TRUE(app.defaults.boolean(QString::fromLatin1(SettingsKeys::onboardingDone)));
    EXPECT_EQ(screen->sections(), QList<Section>{Section::myDevices});
    EXPECT_FALSE(screen->myDeviceRowsShown());

    powerOn();
    // Speaker is heard first and is the weaker one, -70 against -50, so the order expected below
    // can come from the time of discovery but not from the signal.
    hear(1, QStringLiteral("Speaker"), -70);
    hear(2, QStringLiteral("Buds"), -50);
    EXPECT_EQ(screen->sections(), QList<Section>{Section::otherDevices});
    EXPECT_EQ(names(others()), (QStringList{QStringLiteral("Speaker"), QStringLiteral("Buds")}));

    // New devices go to the end; a stronger signal moves nothing.
    hear(3, QStringLiteral("Watch"), -90);
    // Device 1 rises from -70 to -40 and is now the strongest of the three, yet it must stay one
    // row and in first place.
    hear(1, QStringLiteral("Speaker"), -40);
    EXPECT_EQ(names(others()), (QStringList{QStringLiteral("Speaker"), QStringLiteral("Buds"),
                                            QStringLiteral("Watch")}));
}

TEST_F(ScanScreen, SavedDevicesAreListedFirstOutOfRangeGreyAndInRangeOnlyThere)
{
    save(7, QStringLiteral("Keys"));
    save(8, QStringLiteral("Wallet"));
    open();
    powerOn();
    hear(1, QStringLiteral("Speaker"), -70);
    EXPECT_EQ(screen->sections(), (QList<Section>{Section::myDevices, Section::otherDevices}));
    EXPECT_TRUE(screen->myDeviceRowsShown());
    EXPECT_EQ(names(mine()), (QStringList{QStringLiteral("Keys"), QStringLiteral("Wallet")}));
    // Keys is saved but has not been heard, so there is no signal to work a distance out from and
    // a dash stands in its place.
    EXPECT_EQ(text(mine(), 0, DeviceRowModel::DistanceTextRole), QStringLiteral("-"));
    EXPECT_EQ(text(mine(), 0, DeviceRowModel::InRangeRole), QStringLiteral("false"));
    EXPECT_EQ(text(mine(), 0, DeviceRowModel::LastSeenTextRole), QStringLiteral("Offline"));

    // Heard: still under "Your Devices" only, with its stored name and a live distance.
    hear(8, QStringLiteral("Tag 8"), -60);
    // Device 8 advertises "Tag 8" but is saved as "Wallet"; the stored name wins, and being in
    // range does not lift the row above Keys.
    EXPECT_EQ(names(mine()), (QStringList{QStringLiteral("Keys"), QStringLiteral("Wallet")}));
    EXPECT_EQ(text(mine(), 1, DeviceRowModel::InRangeRole), QStringLiteral("true"));
    EXPECT_EQ(names(others()), QStringList{QStringLiteral("Speaker")});
}

struct UnitCase
{
    const char* label;
    // The raw integer put into the settings, so that a value outside the known units can be tried
    // too.
    int stored;
    const char* distance;
};

class ScanScreenUnits : public ScanScreen, public ::testing::WithParamInterface<UnitCase>
{};

TEST_P(ScanScreenUnits, DistancesFollowTheChosenUnit)
{
    // Stored before the screen opens. The signal is -69 in each case, so a difference in the text
    // can come from the unit alone.
    app.defaults.setInteger(QString::fromLatin1(SettingsKeys::distance), GetParam().stored);
    open();
    powerOn();
    hear(1, QStringLiteral("Buds"), -69);
    EXPECT_EQ(text(others(), 0, DeviceRowModel::DistanceTextRole),
              QString::fromLatin1(GetParam().distance));
}

// The same distance reads 1m or 3ft, a metre being about 3.28 feet. The stored 7 matches no unit
// and falls back to metres.
INSTANTIATE_TEST_SUITE_P(Units, ScanScreenUnits,
                         ::testing::Values(UnitCase{"metres", 0, "1m"}, UnitCase{"feet", 1, "3ft"},
                                           UnitCase{"not a unit", 7, "1m"}),
                         LabelName());

TEST_F(ScanScreen, EachAppearanceStartsAfreshFromNewDiscoveries)
{
    open();
    powerOn();
    hear(1, QStringLiteral("Buds"), -50);
    ASSERT_EQ(app.devices.bluetoothManager().peripherals().size(), 1);

    tabBar->selectTab(AppTabBarController::map);
    tabBar->selectTab(AppTabBarController::scan);
    // The sections are back to their starting state as soon as the tab is chosen; the manager's
    // peripherals are checked after the due work has run.
    EXPECT_EQ(screen->sections(), QList<Section>{Section::myDevices});
    app.time.runDue();
    EXPECT_TRUE(app.devices.bluetoothManager().peripherals().isEmpty());
    // Buds was found before the tab change and is not heard again, so Watch must stand alone.
    hear(2, QStringLiteral("Watch"), -60);
    EXPECT_EQ(names(others()), QStringList{QStringLiteral("Watch")});
}

TEST_F(ScanScreen, TheListRestsWhileAnotherTabOrTheFindScreenCoversIt)
{
    open();
    powerOn();
    hear(1, QStringLiteral("Buds"), -50);
    ASSERT_EQ(names(others()), QStringList{QStringLiteral("Buds")});

    // Covered by the find screen of that device: what it hears changes nothing underneath.
    screen->didSelectRow(Section::otherDevices, 0);
    app.time.runDue();
    ASSERT_NE(tabBar->stack(AppTabBarController::scan)->topController(), screen);
    hear(2, QStringLiteral("Watch"), -60);
    EXPECT_EQ(names(others()), QStringList{QStringLiteral("Buds")});

    // Nor while another tab is shown.
    tabBar->stack(AppTabBarController::scan)->pop(false);
    app.time.runDue();
    hear(2, QStringLiteral("Watch"), -60);
    // A snapshot is compared instead of a fixed list: what matters here is that nothing changes
    // once the map tab is shown.
    const QStringList shown = names(others());
    ASSERT_TRUE(shown.contains(QStringLiteral("Watch")));
    tabBar->selectTab(AppTabBarController::map);
    hear(3, QStringLiteral("Tag"), -70);
    EXPECT_EQ(names(others()), shown);
}

TEST_F(ScanScreen, BluetoothOffShowsTheAccessMessageAndTheAlertUntilItIsOn)
{
    // Switched off before the launch, so the screen meets the missing radio on its first
    // appearance and not through a later change.
    app.world.setBluetoothState(RadioState::off);
    open();
    EXPECT_FALSE(screen->isBluetoothAvailable());
    EXPECT_EQ(screen->accessMessage(), QStringLiteral("Give the App Bluetooth Access to Continue"));
    ASSERT_NE(app.navigation().currentAlert(), nullptr);
    EXPECT_EQ(app.navigation().currentAlert()->title, QStringLiteral("Bluetooth is Off"));
    app.navigation().chooseAlertAction(0);

    powerOn();
    EXPECT_TRUE(screen->isBluetoothAvailable());
    hear(1, QStringLiteral("Buds"), -50);
    EXPECT_EQ(names(others()), QStringList{QStringLiteral("Buds")});
}

} // namespace
