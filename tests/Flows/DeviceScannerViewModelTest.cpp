// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Scan/DeviceScannerViewModel.h"

#include "AppFixture.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceRepository.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Fixed identifiers, so that repeated advertisements count as the same device and a saved device
// can be heard again later.
const QUuid budsId = QUuid::fromString(QStringLiteral("A0000000-0000-4000-8000-000000000001"));
const QUuid keysId = QUuid::fromString(QStringLiteral("B0000000-0000-4000-8000-000000000002"));

/// The screen of a view model: what it was told.
struct RecordedScreen : DeviceScannerViewModelDelegate
{
    // Each call adds an entry, so a test checks how often the screen was told as well as what it
    // was told.
    void updateSections(bool hasFavorite) override { sections.push_back(hasFavorite); }
    void didChangeBluetoothAvailability(bool available) override
    {
        availability.push_back(available);
    }
    std::vector<bool> sections;
    std::vector<bool> availability;
};

/// A screen's view model over the application's own pipeline, on the simulated radio.
class ScreenOverThePipeline : public ::testing::Test
{
protected:
    // The members are complete when this body runs, so `viewModel` already refers to a live object
    // and `screen` can be handed to it.
    ScreenOverThePipeline() { viewModel.delegate = &screen; }

    // Another call gives a second view model over the same device manager, clock and settings. It
    // has no delegate until a test sets one, and that difference matters in the tests with a map.
    std::unique_ptr<DeviceScannerViewModel> makeViewModel()
    {
        return std::make_unique<DeviceScannerViewModel>(app.devices.deviceManager(), app.time,
                                                        app.settings);
    }

    void powerOn()
    {
        app.world.setBluetoothState(RadioState::on);
        // The simulated clock moves only when told to, so work that the new radio state left due
        // has to be run here.
        app.time.runDue();
    }

    /// The radio hears `id`, and the screen's second passes.
    void hear(const QUuid& id, const QString& name, int rssi)
    {
        app.world.advertise(id, name, rssi, PeripheralState::disconnected);
        // Rows follow at the view model's own interval, so a test can read them as soon as this
        // returns. Each call lets one interval pass.
        app.time.advance(DeviceScannerViewModel::interval);
    }

    QVariant role(DeviceRowModel& model, int row, DeviceRowModel::Role role)
    {
        return model.data(model.index(row), role);
    }

    // The order of these members matters. `app` comes first because `makeViewModel` uses it to
    // initialise `owned`, and members are destroyed in reverse, so the view model goes before the
    // screen and the application it points to.
    AppFixture app;
    RecordedScreen screen;
    std::unique_ptr<DeviceScannerViewModel> owned = makeViewModel();
    DeviceScannerViewModel& viewModel = *owned;
};

TEST_F(ScreenOverThePipeline, AnAdvertisedDeviceBecomesARowAndItsNextAdvertisementChangesItsSignal)
{
    DeviceRowModel& others = *viewModel.otherDevices();
    // Attached before the radio is on, so the first insertion is checked as well as the later
    // change.
    QAbstractItemModelTester tester(&others, QAbstractItemModelTester::FailureReportingMode::Fatal);
    powerOn();
    hear(budsId, QStringLiteral("Buds"), -50);
    ASSERT_EQ(others.rowCount(), 1);
    EXPECT_EQ(role(others, 0, DeviceRowModel::NameRole).toString(), QStringLiteral("Buds"));
    EXPECT_EQ(role(others, 0, DeviceRowModel::RssiRole).toInt(), -50);

    // Connected after the first row exists, so only what the second advertisement causes is
    // collected.
    QList<int> changedRoles;
    int otherSignals = 0;
    QObject::connect(&others, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         EXPECT_EQ(from.row(), 0);
                         EXPECT_EQ(to.row(), 0);
                         changedRoles += roles;
                     });
    // These two signals have the same signature and fit in one list of member pointers;
    // `modelReset` has another and is connected on its own.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        QObject::connect(&others, signal, [&] { ++otherSignals; });
    }
    QObject::connect(&others, &QAbstractItemModel::modelReset, [&] { ++otherSignals; });
    hear(budsId, QStringLiteral("Buds"), -80);

    EXPECT_EQ(role(others, 0, DeviceRowModel::RssiRole).toInt(), -80);
    // The signal role must be announced. The distance and spoken texts are then taken out if
    // present, and whatever remains fails the test. `removeAll` also copes with a role announced
    // more than once.
    EXPECT_TRUE(changedRoles.contains(DeviceRowModel::RssiRole));
    changedRoles.removeAll(DeviceRowModel::RssiRole);
    changedRoles.removeAll(DeviceRowModel::DistanceTextRole);
    changedRoles.removeAll(DeviceRowModel::SpokenTextRole);
    EXPECT_TRUE(changedRoles.isEmpty()) << "only the signal and the texts made from it";
    EXPECT_EQ(otherSignals, 0);
    // One entry for each of the two intervals that passed, both false because no device is saved.
    EXPECT_EQ(screen.sections, (std::vector<bool>{false, false}));
}

TEST_F(ScreenOverThePipeline, WhilePausedTheRowsStayAndTheLatestListShowsWhenThePauseEnds)
{
    DeviceRowModel& others = *viewModel.otherDevices();
    powerOn();
    hear(budsId, QStringLiteral("Buds"), -50);
    ASSERT_EQ(others.rowCount(), 1);

    // Counts insertions, removals, resets and data changes alike; during the pause the sum must
    // stay 0.
    int changes = 0;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        QObject::connect(&others, signal, [&] { ++changes; });
    }
    QObject::connect(&others, &QAbstractItemModel::modelReset, [&] { ++changes; });
    QObject::connect(&others, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    viewModel.setPaused(true);
    // Three intervals pass unseen: the signal goes through -70 to -80 and a second device appears.
    // The rows keep -50 until the pause ends.
    hear(budsId, QStringLiteral("Buds"), -70);
    hear(keysId, QStringLiteral("Keys"), -60);
    hear(budsId, QStringLiteral("Buds"), -80);
    EXPECT_EQ(changes, 0) << "nothing on a screen out of sight changes";
    EXPECT_EQ(role(others, 0, DeviceRowModel::RssiRole).toInt(), -50);

    // No time is advanced after this call, so the newest list has to be applied within it. The
    // rows go straight to -80 and never show -70.
    viewModel.setPaused(false);
    ASSERT_EQ(others.rowCount(), 2) << "the latest list, at once";
    EXPECT_EQ(role(others, 0, DeviceRowModel::RssiRole).toInt(), -80);
    EXPECT_EQ(role(others, 1, DeviceRowModel::NameRole).toString(), QStringLiteral("Keys"));
}

TEST_F(ScreenOverThePipeline, SavedDevicesAreTheirOwnSectionAndOthersWaitForAScreen)
{
    // Saved before the radio is on, and asserted because the rest of the test has no meaning
    // without a saved device.
    ASSERT_TRUE(app.devices.makeRepository()->add(Device(keysId, QStringLiteral("Keys"))));
    // The map keeps a view model without a screen: it reads the saved devices only.
    const std::unique_ptr<DeviceScannerViewModel> map = makeViewModel();
    powerOn();
    hear(budsId, QStringLiteral("Buds"), -50);

    // Keys has not been heard yet, so its row comes from storage alone and has no distance to
    // show.
    for (DeviceScannerViewModel* model : {&viewModel, map.get()}) {
        EXPECT_TRUE(model->hasFavorite());
        ASSERT_EQ(model->myDevices()->rowCount(), 1);
        EXPECT_EQ(role(*model->myDevices(), 0, DeviceRowModel::NameRole).toString(),
                  QStringLiteral("Keys"));
        EXPECT_EQ(role(*model->myDevices(), 0, DeviceRowModel::DistanceTextRole).toString(),
                  QStringLiteral("-"));
    }
    EXPECT_EQ(viewModel.otherDevices()->rowCount(), 1);
    // Both view models read the same pipeline, and Buds was heard by it. Only the one with a
    // delegate fills the section of other devices.
    EXPECT_EQ(map->otherDevices()->rowCount(), 0);
    EXPECT_EQ(screen.sections, (std::vector<bool>{true}));

    // Heard: the saved device stays in its section, with its stored name and a live distance.
    hear(keysId, QStringLiteral("Tag 7"), -60);
    // Keys now advertises as "Tag 7", but the row keeps the stored name and gains a signal. It
    // must not show up a second time among the other devices, whose count stays 1.
    ASSERT_EQ(viewModel.myDevices()->rowCount(), 1);
    EXPECT_EQ(role(*viewModel.myDevices(), 0, DeviceRowModel::NameRole).toString(),
              QStringLiteral("Keys"));
    EXPECT_TRUE(role(*viewModel.myDevices(), 0, DeviceRowModel::InRangeRole).toBool());
    EXPECT_EQ(viewModel.otherDevices()->rowCount(), 1);
}

TEST_F(ScreenOverThePipeline, EveryScreenHearsWhetherBluetoothCanBeUsed)
{
    RecordedScreen mapScreen;
    const std::unique_ptr<DeviceScannerViewModel> map = makeViewModel();
    // Both delegates are in place before the radio state changes, so the two screens can be
    // expected to hear the same sequence.
    map->delegate = &mapScreen;
    app.world.setBluetoothState(RadioState::off);
    app.time.runDue();
    QObject shown;
    app.devices.bluetoothManager().checkBluetoothAccess(&shown);
    powerOn();

    // The exact vectors show that each screen was told once that Bluetooth was unavailable and
    // once that it was available, with no repeats.
    EXPECT_EQ(screen.availability, (std::vector<bool>{false, true}));
    EXPECT_EQ(mapScreen.availability, (std::vector<bool>{false, true}));
}

} // namespace
