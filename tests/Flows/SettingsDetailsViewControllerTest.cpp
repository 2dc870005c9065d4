// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SettingsDetails/SettingsDetailsViewController.h"

#include "AppFixture.h"
#include "BaseUi/BarButtonItem.h"
#include "Flows/Details/DetailsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/SettingsDetails/NameRules.h"
#include "Flows/SettingsDetails/RenamingViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/SettingsKeys.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Row = SettingsDetailsTableModel::Row;

/// A thumbs-up with a skin tone, and a woman technologist with one: each one character on
/// screen, made of four and seven UTF-16 code units.
const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD");
// U+200D is the zero width joiner that ties the person and the laptop into one character. The
// three other code points are surrogate pairs, which gives 2 + 2 + 1 + 2 = 7 code units.
const QString technologist = QStringLiteral("\U0001F469\U0001F3FD\u200D\U0001F4BB");

// Builds the long names for the edit cases. The count is in copies of `text`, not in code units:
// forty copies of `technologist` are 280 units long. Zero copies give an empty string.
QString repeated(const QString& text, int times)
{
    QString result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The optional fields and `watched` describe the device that goes in; the last three strings are
// what the rows must then read. An empty optional means that the device has no such value, which
// is not the same as zero or an empty text.
struct RowsCase
{
    const char* label;
    std::optional<const char*> name;
    std::optional<int> rssi;
    // The raw connection state as the device holds it. Among the cases below, 2 is the value that
    // reads as connected.
    std::optional<int> state;
    bool watched;
    // Kept as UTF-8, since the expected texts include a dash outside Latin-1.
    const char* shownName;
    const char* level;
    const char* connected;
};

class SettingsRows : public ::testing::TestWithParam<RowsCase>
{
protected:
    AppFixture app;
};

// Builds the settings screen on its own, without launching the application or using the radio. The
// device model has to be in place before `setupSections()`, which makes the rows from it; the
// watch entry is stored earlier still, so that the switch can start in the right position.
TEST_P(SettingsRows, ShowTheDeviceAsItIsWhenOpened)
{
    const RowsCase& c = GetParam();
    // Letters in the identifier, to see it in upper case.
    const QUuid id = numberedUuid(12);
    if (c.watched) {
        // The identifier is written out instead of being derived from `id`, which pins the form in
        // the list: the number 12 appears as 0000000C, in upper case and without braces.
        app.devices.notifyLists().addNotify(QStringLiteral("0000000C-1234-4ABC-8000-00000000000C"));
    }
    // The arguments after the name are the signal, the location, which these cases leave out, and
    // the connection state.
    auto device = std::make_shared<Device>(
        id, c.name ? std::optional(QString::fromUtf8(*c.name)) : std::nullopt, c.rssi, std::nullopt,
        c.state);
    SettingsDetailsViewController settings(app.delegate->services());
    settings.deviceModelTest = DetailsModel{device, true};
    settings.setupSections();

    // Two groups in this order: four rows about the device, then the single switch. The table
    // below must flatten them into five rows, 0 to 3 and 4.
    const QList<SettingsDetails> expected = {
        SettingsDetails::details({
            DeviceValue::nameDevice(QString::fromUtf8(c.shownName)),
            DeviceValue::info(QStringLiteral("Level RSSI"), QString::fromUtf8(c.level)),
            DeviceValue::info(QStringLiteral("ID"),
                              QStringLiteral("0000000C-1234-4ABC-8000-00000000000C")),
            DeviceValue::info(QStringLiteral("Connect Bluetooth"),
                              QString::fromLatin1(c.connected)),
        }),
        SettingsDetails::notifications({DeviceValue::identifier(c.watched)}),
    };
    EXPECT_EQ(settings.sections(), expected);

    // As drawn: the cells, the texts and the groups.
    const QList<Row> rows = settings.tableView()->rows();
    // Fatal, because the lines below index the list directly.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].cell, SettingsDetailsTableModel::RenamingCell);
    EXPECT_EQ(rows[0].title, QStringLiteral("Device Name"));
    EXPECT_EQ(rows[0].value, QString::fromUtf8(c.shownName));
    EXPECT_EQ(rows[1].value, QString::fromUtf8(c.level));
    EXPECT_EQ(rows[3].value, QString::fromLatin1(c.connected));
    EXPECT_EQ(rows[4].cell, SettingsDetailsTableModel::NotificationCell);
    EXPECT_EQ(rows[4].title, QStringLiteral("Notify When Lost"));
    EXPECT_EQ(rows[4].isOn, c.watched);
    // Rows 0 to 3 form the first group, so row 0 opens it and row 3 closes it. Row 4 is alone in
    // its group and must be both first and last.
    EXPECT_TRUE(rows[0].firstInSection && rows[3].lastInSection && !rows[3].firstInSection);
    EXPECT_TRUE(rows[4].firstInSection && rows[4].lastInSection);
    EXPECT_EQ(rows[4].section, 1);
}

// The first five cases differ in the state alone and show that just 2 gives "Yes", while a missing
// state counts as not connected. A signal of 0 is a real value and reads "0 dBm", whereas a
// missing one reads as a dash. Markup in a name has to come through character for character.
INSTANTIATE_TEST_SUITE_P(
    Devices, SettingsRows,
    ::testing::Values(
        RowsCase{"connected", "Pods Pro", -67, 2, false, "Pods Pro", "-67 dBm", "Yes"},
        RowsCase{"connecting", "Pods Pro", -67, 1, false, "Pods Pro", "-67 dBm", "No"},
        RowsCase{"disconnected", "Pods Pro", -67, 0, true, "Pods Pro", "-67 dBm", "No"},
        RowsCase{"disconnecting", "Pods Pro", -67, 3, false, "Pods Pro", "-67 dBm", "No"},
        RowsCase{"no state", "Pods Pro", -67, std::nullopt, false, "Pods Pro", "-67 dBm", "No"},
        RowsCase{"no signal", "Keys", std::nullopt, 2, true, "Keys", "—", "Yes"},
        RowsCase{"no name", std::nullopt, 0, 0, false, "no name", "0 dBm", "No"},
        RowsCase{"markup in the name", "<b>Buds</b>", -40, 0, false, "<b>Buds</b>", "-40 dBm",
                 "No"}),
    LabelName());

// With no device model set, `setupSections()` must leave both the sections and the drawn table
// empty.
TEST(SettingsRowsWithoutDevice, StayEmpty)
{
    AppFixture app;
    SettingsDetailsViewController settings(app.delegate->services());
    settings.setupSections();
    EXPECT_TRUE(settings.sections().isEmpty());
    EXPECT_EQ(settings.tableView()->rowCount(), 0);
}

/// The device settings opened with the find screen's info button, on the simulated radio.
class DeviceSettings : public ::testing::Test
{
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests can use
    // `stack` and `scans` without checking them again. The radio is turned on after the launch,
    // and the due work that follows lets the screens react to it.
    void SetUp() override
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.launchAndWaitForLoading();
        auto* tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        stack = tabBar->stack(AppTabBarController::scan);
        scans = qobject_cast<ScansViewController*>(stack->topController());
        ASSERT_NE(scans, nullptr);
        app.world.setBluetoothState(RadioState::on);
        app.time.runDue();
    }

    // `place` becomes the stored location. The signal is left out, as a record made here stands
    // for a device that has not been heard yet.
    void save(int n, const QString& name, std::optional<Location> place = std::nullopt)
    {
        ASSERT_TRUE(
            app.devices.makeRepository()->add(Device(numberedUuid(n), name, std::nullopt, place)));
    }

    void hear(int n, const QString& name, int rssi)
    {
        // Advertised as connected, which is why the connection row of a device heard this way
        // reads "Yes".
        app.world.advertise(numberedUuid(n), name, rssi, PeripheralState::connected);
        app.time.advance(1s);
    }

    // Loads the records afresh through a new repository, so the result shows what is in the store
    // and not what a screen holds in memory. Null means that there is no record with this number.
    DevicePtr stored(int n)
    {
        const QList<DevicePtr> saved = app.devices.makeRepository()->fetchAll();
        const auto found = std::find_if(saved.cbegin(), saved.cend(), [n](const DevicePtr& d) {
            return d->id == numberedUuid(n);
        });
        return found == saved.cend() ? nullptr : *found;
    }

    /// Opens the find screen of the first saved or other device, and its settings from there.
    SettingsDetailsViewController* openSettings(bool saved)
    {
        // Row 0 is taken in either list, so a test has to make the device it wants the first one
        // there.
        if (saved) {
            scans->selectMyDevice(0);
        } else {
            scans->selectOtherDevice(0);
        }
        // Kept in the fixture, because later checks look at the find screen that lies beneath the
        // settings.
        details = qobject_cast<DetailsViewController*>(stack->topController());
        if (!details) {
            return nullptr;
        }
        // Lets the work queued by opening the find screen finish before its button is tapped.
        app.time.runDue();
        details->infoTapped();
        return presented<SettingsDetailsViewController>();
    }

    // Looks at the screen presented last. Null means either that nothing is presented or that the
    // topmost screen is of another type, so `presented<ViewController>()` gives whatever is on
    // top.
    template <typename Controller>
    Controller* presented()
    {
        const QList<ViewController*> screens = app.navigation().presentedControllers();
        return screens.isEmpty() ? nullptr : qobject_cast<Controller*>(screens.last());
    }

    // Reads the switch as the table draws it, not the stored list, so the tests can compare the
    // two. The switch is expected in the last row; an empty table counts as off.
    bool switchShown(SettingsDetailsViewController& settings)
    {
        const QList<Row> rows = settings.tableView()->rows();
        return !rows.isEmpty() && rows.last().cell == SettingsDetailsTableModel::NotificationCell &&
               rows.last().isOn;
    }

    // Asks for the list again at each call, so a comparison sees the state of that moment.
    QStringList watched() { return app.devices.notifyLists().notifyList(); }
    QStringList notified() { return app.devices.notifyLists().sentList(); }
    // The text form under which the notification lists know a device, made by the same class that
    // keeps them.
    static QString id(int n) { return NotificationSaveDeviceManager::identifier(numberedUuid(n)); }

    AppFixture app;
    NavigationStack* stack = nullptr;
    ScansViewController* scans = nullptr;
    DetailsViewController* details = nullptr;
};

TEST_F(DeviceSettings, TheInfoButtonPresentsTheSettingsOfTheFollowedDevice)
{
    save(7, QStringLiteral("Keys"));
    // The advertised name differs from the stored one, so the first row tells which of the two the
    // settings use.
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(settings->isSelectedTrack);
    ASSERT_TRUE(settings->deviceModelTest.has_value());
    EXPECT_EQ(settings->deviceModelTest->device->id, numberedUuid(7));
    // The stored name, the live signal and connection.
    const QList<Row> rows = settings->tableView()->rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].value, QStringLiteral("Keys"));
    EXPECT_EQ(rows[1].value, QStringLiteral("-55 dBm"));
    EXPECT_EQ(rows[3].value, QStringLiteral("Yes"));

    // Taps elsewhere than on the name do nothing; Done closes.
    for (int row = 1; row < rows.size(); ++row) {
        // Starts at 1, because a tap on row 0 opens the renaming screen.
        settings->tableRowTapped(row);
    }
    EXPECT_EQ(presented<ViewController>(), settings);
    settings->doneTapped();
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    EXPECT_EQ(stack->topController(), details);
}

TEST_F(DeviceSettings, AnUnsavedDeviceIsOpenedAsUnsaved)
{
    hear(1, QStringLiteral("Speaker"), -70);
    SettingsDetailsViewController* settings = openSettings(false);
    ASSERT_NE(settings, nullptr);
    // Having no record, the device is opened from the other list, and the settings must know it as
    // not saved.
    EXPECT_FALSE(settings->isSelectedTrack);
}

TEST_F(DeviceSettings, TheSwitchWatchesASavedDeviceOncePermitted)
{
    save(7, QStringLiteral("Keys"));
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(switchShown(*settings));

    settings->notifySwitchDidChange(true);
    // With permission granted, the entry is there at once, before the due work has run.
    EXPECT_EQ(watched(), QStringList{id(7)});
    EXPECT_TRUE(switchShown(*settings));
    app.time.runDue();
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);

    // A rename draws the table again: the switch still shows what is stored, and turning it on
    // again keeps one entry, so one turn-off ends the watch.
    settings->renamingDidSave(QStringLiteral("House Keys"));
    EXPECT_TRUE(switchShown(*settings));
    // The switch is already on, so this call repeats the request. The list must stay at one entry
    // and not grow to two.
    settings->notifySwitchDidChange(true);
    EXPECT_EQ(watched(), QStringList{id(7)});
    settings->notifySwitchDidChange(false);
    EXPECT_TRUE(watched().isEmpty());
    EXPECT_FALSE(switchShown(*settings));
}

TEST_F(DeviceSettings, RefusedPermissionShowsTheAlertAndPutsTheSwitchBack)
{
    // Refused before the switch is touched, so the request made by the tap gets a no.
    app.notificationCenter.setGrants(false);
    save(7, QStringLiteral("Keys"));
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);

    settings->notifySwitchDidChange(true);
    app.time.runDue();
    ASSERT_NE(app.navigation().currentAlert(), nullptr);
    EXPECT_EQ(app.navigation().currentAlert()->title, QStringLiteral("Notifications Permission"));
    // The tap asked for on; after the refusal the drawn switch and the stored list must both say
    // off.
    EXPECT_FALSE(switchShown(*settings));
    EXPECT_TRUE(watched().isEmpty());

    // "Settings" opens the application's settings page.
    app.navigation().chooseAlertAction(1);
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.settingsPageOpenings, 1);
}

TEST_F(DeviceSettings, AnUnsavedDeviceIsNotWatchedAndItsSwitchGoesBack)
{
    hear(1, QStringLiteral("Speaker"), -70);
    SettingsDetailsViewController* settings = openSettings(false);
    ASSERT_NE(settings, nullptr);
    // Holds the permission answer back until `answer()` is called, so the next check proves that
    // the switch goes back without waiting for it.
    app.notificationCenter.setAnswersLater(true);

    settings->notifySwitchDidChange(true);
    EXPECT_FALSE(switchShown(*settings));
    app.notificationCenter.answer();
    app.time.runDue();
    // The answer is a yes, but the device still has no record: it must not be watched, and no
    // alert may appear.
    EXPECT_TRUE(watched().isEmpty());
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);
}

TEST_F(DeviceSettings, OffRemovesTheDeviceFromBothListsEvenIfNeverNotified)
{
    save(7, QStringLiteral("Keys"));
    save(8, QStringLiteral("Wallet"));
    // Device 8 is a bystander that has to stay watched throughout. Device 7 is put into both lists
    // before the settings open, so its switch starts on and there is a sent entry to remove.
    app.devices.notifyLists().addNotify(id(8));
    app.devices.notifyLists().addNotify(id(7));
    app.devices.notifyLists().addSent(id(7));
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(switchShown(*settings));

    settings->notifySwitchDidChange(false);
    // One tap clears device 7 from the watched and the sent list, and leaves device 8 alone.
    EXPECT_EQ(watched(), QStringList{id(8)});
    EXPECT_TRUE(notified().isEmpty());

    // Never notified: off still clears the watch.
    settings->notifySwitchDidChange(true);
    // Turning the switch on again appends device 7 behind device 8. The sent list is still empty,
    // which makes this the case of a device that was not notified about.
    ASSERT_EQ(watched(), (QStringList{id(8), id(7)}));
    settings->notifySwitchDidChange(false);
    EXPECT_EQ(watched(), QStringList{id(8)});
}

TEST_F(DeviceSettings, AnAnswerThatComesLateFollowsTheSwitchAndReachesNoClosedScreen)
{
    save(7, QStringLiteral("Keys"));
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    app.notificationCenter.setAnswersLater(true);

    // Turned off again before the answer: nothing is watched.
    settings->notifySwitchDidChange(true);
    // The switch stays where the user put it while the answer is pending.
    EXPECT_TRUE(switchShown(*settings));
    settings->notifySwitchDidChange(false);
    app.notificationCenter.answer();
    // The late answer grants the permission, yet the position of the switch at that moment
    // decides, and it is off.
    EXPECT_TRUE(watched().isEmpty());

    // Closed before the answer: the answer goes nowhere.
    settings->notifySwitchDidChange(true);
    settings->doneTapped();
    // Qt destroys an object handed to `deleteLater()` when its deferred-delete event is handled,
    // and no event loop is running here to do so. Sending these events now means that the answer
    // below arrives after the closed screen is gone. `settings` must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.notificationCenter.answer();
    app.time.runDue();
    EXPECT_TRUE(watched().isEmpty());
}

TEST_F(DeviceSettings, RenamingAnUnsavedDeviceSavesItAndAllowsTheSwitch)
{
    hear(1, QStringLiteral("Speaker"), -70);
    SettingsDetailsViewController* settings = openSettings(false);
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(details->isFavourite());
    // Held from before the renaming, so the later check on `device->name` shows that this very
    // object is updated and not just replaced by a new one.
    const DevicePtr device = settings->deviceModelTest->device;

    settings->tableRowTapped(0);
    auto* renaming = presented<RenamingViewController>();
    ASSERT_NE(renaming, nullptr);
    // Without a record, the field starts from the advertised name.
    EXPECT_EQ(renaming->text(), QStringLiteral("Speaker"));
    EXPECT_TRUE(renaming->isSaveEnabled());
    // The double blank and the one at the end are deliberate: they would show up a trimming or
    // tidying of the text on its way to the store.
    renaming->textFieldDidChange(QStringLiteral("Kitchen  Speaker "));
    renaming->saveTapped();

    // Stored as typed, and the screens beneath follow.
    ASSERT_NE(stored(1), nullptr);
    EXPECT_EQ(stored(1)->name, QStringLiteral("Kitchen  Speaker "));
    EXPECT_EQ(device->name, QStringLiteral("Kitchen  Speaker "));
    EXPECT_EQ(presented<ViewController>(), settings);
    EXPECT_EQ(settings->newNameDevice(), QStringLiteral("Kitchen  Speaker "));
    EXPECT_EQ(settings->tableView()->rows().first().value, QStringLiteral("Kitchen  Speaker "));
    EXPECT_EQ(details->title(), QStringLiteral("Kitchen  Speaker "));
    EXPECT_TRUE(details->isFavourite());
    EXPECT_TRUE(details->rightBarButtonItem()->isSelected());

    // For an unsaved device this tap would put the switch back. The renaming has created the
    // record, so now the watch is accepted.
    settings->notifySwitchDidChange(true);
    EXPECT_EQ(watched(), QStringList{id(1)});
}

TEST_F(DeviceSettings, RenamingASavedDeviceReplacesItsRecordWithoutTheLastSeenTime)
{
    const Location here{52.52, 13.405};
    // The position must be known before the device is heard, so that hearing it replaces the place
    // it was saved with by `here`.
    app.world.setPositionsPermission(PositionsPermission::permitted);
    app.world.updatePositions({here});
    save(7, QStringLiteral("Keys"), Location{48.8584, 2.2945});
    hear(7, QStringLiteral("Tag 7"), -55);
    // What is heard reaches the store after a delay. Waiting it out makes sure that the record has
    // a last-seen time, without which the final check would prove nothing.
    app.time.advance(DeviceManager::storeWriteDelay);
    ASSERT_NE(stored(7), nullptr);
    ASSERT_TRUE(stored(7)->lastScanned.has_value());
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);

    settings->tableRowTapped(0);
    auto* renaming = presented<RenamingViewController>();
    ASSERT_NE(renaming, nullptr);
    EXPECT_EQ(renaming->text(), QStringLiteral("Keys"));
    renaming->textFieldDidChange(QStringLiteral("House Keys"));
    renaming->saveTapped();

    // Read straight after the tap with no time advanced, so the renaming itself must have written
    // the record. One record means that the old one was replaced and not joined by a second.
    const QList<DevicePtr> saved = app.devices.makeRepository()->fetchAll();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->name, QStringLiteral("House Keys"));
    // The place where the device was heard is stored, not the one it was saved with.
    EXPECT_EQ(saved[0]->location, here);
    // The record written by the renaming carries no last-seen time, although the one before it
    // did.
    EXPECT_FALSE(saved[0]->lastScanned.has_value());
}

TEST_F(DeviceSettings, RenamingADeviceHeardWithoutAPositionKeepsItsStoredPlace)
{
    const Location tower{48.8584, 2.2945};
    save(7, QStringLiteral("Keys"), tower);
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    // No fix when it was heard: it shows where it was last heard with one.
    ASSERT_EQ(settings->deviceModelTest->device->location, tower);

    settings->tableRowTapped(0);
    auto* renaming = presented<RenamingViewController>();
    ASSERT_NE(renaming, nullptr);
    renaming->textFieldDidChange(QStringLiteral("House Keys"));
    renaming->saveTapped();

    ASSERT_NE(stored(7), nullptr);
    EXPECT_EQ(stored(7)->name, QStringLiteral("House Keys"));
    // The place that was shown must survive the renaming, even though no new position took part in
    // it.
    EXPECT_EQ(stored(7)->location, tower);
}

TEST_F(DeviceSettings, BackLeavesTheNameAsItWas)
{
    save(7, QStringLiteral("Keys"));
    hear(7, QStringLiteral("Tag 7"), -55);
    SettingsDetailsViewController* settings = openSettings(true);
    ASSERT_NE(settings, nullptr);
    settings->tableRowTapped(0);
    auto* renaming = presented<RenamingViewController>();
    ASSERT_NE(renaming, nullptr);
    renaming->textFieldDidChange(QStringLiteral("Other"));
    renaming->backTapped();
    EXPECT_EQ(presented<ViewController>(), settings);
    EXPECT_EQ(stored(7)->name, QStringLiteral("Keys"));
    EXPECT_EQ(details->title(), QStringLiteral("Keys"));
    // An empty new name means that the settings were not told of a renaming; the text typed before
    // going back is dropped.
    EXPECT_TRUE(settings->newNameDevice().isEmpty());
}

TEST_F(DeviceSettings, SaveIsOffBelowTwoCharactersAndTheFieldTakesFocusOnEveryAppearance)
{
    hear(1, QStringLiteral("X"), -70);
    SettingsDetailsViewController* settings = openSettings(false);
    ASSERT_NE(settings, nullptr);
    settings->tableRowTapped(0);
    auto* renaming = presented<RenamingViewController>();
    ASSERT_NE(renaming, nullptr);
    // Attached after the field's first appearance, so what is counted comes from the two
    // appearances at the end of the test.
    QSignalSpy focus(renaming, &RenamingViewController::textFieldFocusRequested);

    // A one-character name, even the device's own, cannot be saved.
    EXPECT_FALSE(renaming->isSaveEnabled());
    // Called directly, past the disabled button: the method itself must refuse, leaving the screen
    // open and the store without a record.
    renaming->saveTapped();
    EXPECT_EQ(presented<ViewController>(), renaming);
    EXPECT_EQ(stored(1), nullptr);

    // `thumbsUp` is four code units but one character on screen, so a check on the length of the
    // string would wrongly let it pass.
    for (const QString& text : {QString(), QStringLiteral("A"), thumbsUp}) {
        renaming->textFieldDidChange(text);
        EXPECT_FALSE(renaming->isSaveEnabled()) << text.toStdString();
    }
    // Two characters are enough, whether they take two code units or eight.
    for (const QString& text : {QStringLiteral("AB"), thumbsUp + thumbsUp}) {
        renaming->textFieldDidChange(text);
        EXPECT_TRUE(renaming->isSaveEnabled()) << text.toStdString();
    }

    renaming->disappear(false);
    renaming->appear(false);
    renaming->disappear(false);
    renaming->appear(false);
    EXPECT_EQ(focus.size(), 2);
}

// One change of the name field: the text before it, the text it would produce, and whether it may
// happen.
struct EditCase
{
    const char* label;
    QString current;
    QString proposed;
    bool accepted;
};

class NameEdits : public ::testing::TestWithParam<EditCase>
{};

TEST_P(NameEdits, AreRefusedBeyondFortyCharactersAsTheUserSeesThem)
{
    const EditCase& c = GetParam();
    // The decision needs both texts. The proposed one is accepted within forty characters, and
    // beyond that it depends on the current one, so that a name which is too long already can be
    // shortened step by step.
    EXPECT_EQ(NameRules::acceptsEdit(c.current, c.proposed), c.accepted);
    // The field's validator says the same.
    NameFieldValidator validator;
    // Has to come before `validate()`, which is handed the proposed text alone and could not tell
    // shortening from growing.
    validator.setCurrentText(c.current);
    // A copy, because QValidator takes the text by non-const reference and may alter it.
    QString proposed = c.proposed;
    int position = static_cast<int>(proposed.size());
    EXPECT_EQ(validator.validate(proposed, position) == QValidator::Acceptable, c.accepted);
}

// The cases sit on both sides of the limit. Thirty-nine letters and a thumbs-up are 43 code units
// but forty characters, and pass; forty letters with an accent are 80 units, and pass as well.
// From sixty letters, 59 is accepted although it is over forty, because it is shorter than before,
// while 61 is refused.
INSTANTIATE_TEST_SUITE_P(
    Edits, NameEdits,
    ::testing::Values(
        EditCase{"fortieth letter", repeated(QStringLiteral("W"), 39),
                 repeated(QStringLiteral("W"), 40), true},
        EditCase{"forty-first letter", repeated(QStringLiteral("W"), 40),
                 repeated(QStringLiteral("W"), 41), false},
        EditCase{"fortieth is an emoji with a skin tone", repeated(QStringLiteral("W"), 39),
                 repeated(QStringLiteral("W"), 39) + thumbsUp, true},
        EditCase{"forty emoji sequences", repeated(technologist, 39), repeated(technologist, 40),
                 true},
        EditCase{"forty-first is an emoji sequence", repeated(technologist, 40),
                 repeated(technologist, 41), false},
        EditCase{"forty-first after letters", repeated(QStringLiteral("W"), 40),
                 repeated(QStringLiteral("W"), 40) + thumbsUp, false},
        EditCase{"forty accented letters", QString(), repeated(QStringLiteral("e\u0301"), 40),
                 true},
        EditCase{"a paste too long", QStringLiteral("A"), repeated(QStringLiteral("W"), 50), false},
        EditCase{"a long advertised name shortened", repeated(QStringLiteral("W"), 60),
                 repeated(QStringLiteral("W"), 59), true},
        EditCase{"a long advertised name grown", repeated(QStringLiteral("W"), 60),
                 repeated(QStringLiteral("W"), 61), false},
        EditCase{"emptied", repeated(QStringLiteral("W"), 40), QString(), true}),
    LabelName());

} // namespace
