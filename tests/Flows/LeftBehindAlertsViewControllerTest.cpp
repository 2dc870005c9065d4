// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/LeftBehindAlerts/LeftBehindAlertsViewController.h"

#include "AppFixture.h"
#include "Flows/Settings/SettingsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "Managers/SettingsKeys.h"
#include "Models/DistanceType.h"
#include "Models/ShownName.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The settings store takes its keys as QString while SettingsKeys holds plain character strings,
// so lookups in these tests convert here.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

/// The left-behind alerts screen, opened from the Settings tab as a user opens it.
class LeftBehindAlertsScreen : public ::testing::Test
{
protected:
    // Numbers and times in a locale of its own, whatever the machine's.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process. Without putting it back, tests that run
    // later in the same program would format numbers and times as US English.
    void TearDown() override { QLocale::setDefault(m_locale); }

    // Launches the app and walks to the screen, filling in stack and screen for the test. Settings
    // and devices that the launch should find have to be stored before this call; what is stored
    // later reaches the screen through its own signals or when it appears again.
    void open()
    {
        // Marked before the launch, because the lines below expect the tab bar on top once loading
        // is over.
        app.defaults.setBoolean(key(SettingsKeys::onboardingDone), true);
        app.launchAndWaitForLoading();
        auto* tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tabBar->selectTab(AppTabBarController::settings);
        // Due work is run after each step of the navigation, before the top controller is read, so
        // that the lookup sees the screen that was asked for.
        app.time.runDue();
        stack = tabBar->stack(AppTabBarController::settings);
        auto* settings = qobject_cast<SettingsViewController*>(stack->topController());
        ASSERT_NE(settings, nullptr);
        settings->didSelect(Settings::leftBehind);
        app.time.runDue();
        screen = qobject_cast<LeftBehindAlertsViewController*>(stack->topController());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
    }

    // Adds to the same safe places the screen lists. The id is left empty here and the one given
    // to the place is returned, which lets a test check that a row still stands for the same
    // place. Without a device the place counts for all devices.
    QUuid addPlace(const QString& name, double radius = 150,
                   std::optional<QUuid> device = std::nullopt)
    {
        return app.devices.safePlaces().add(
            SafePlace{{}, name, Location(52.52, 13.405), radius, device});
    }

    // Reads the stored places, not the screen's model, so a test can tell what was really saved
    // from what is merely shown. The order is that of the store.
    QStringList names()
    {
        QStringList names;
        for (const SafePlace& place : app.devices.safePlaces().list()) {
            names.append(place.name);
        }
        return names;
    }

    // Empty when the key holds no string, so EXPECT_FALSE(stored(...)) checks that a setting is
    // absent. A stored empty string would still count as present.
    std::optional<QString> stored(const char* name) const { return app.defaults.string(key(name)); }

    AppFixture app;
    // Both pointers are borrowed from the running app and stay null until open() has found their
    // targets. The stack is kept as well, so that a test can see what is on top after the screen
    // is left.
    NavigationStack* stack = nullptr;
    LeftBehindAlertsViewController* screen = nullptr;

private:
    // Taken while the fixture is constructed, which is before SetUp() changes the default, so it
    // holds the locale TearDown() has to bring back.
    const QLocale m_locale;
};

TEST_F(LeftBehindAlertsScreen, OpensFromTheSettingsListWithoutTheTabBar)
{
    open();
    EXPECT_EQ(screen->titleText(), QStringLiteral("Left-Behind Alerts"));
    EXPECT_TRUE(screen->hidesTabBar());
    EXPECT_EQ(screen->distanceTitle(), QStringLiteral("ALERT DISTANCE"));
    screen->backButtonClick();
    app.time.runDue();
    EXPECT_NE(qobject_cast<SettingsViewController*>(stack->topController()), nullptr);
}

// One stored radius and what the screen makes of it. The step is a position on the slider, counted
// from 0, while the text tells the radius itself.
struct StoredRadiusCase
{
    const char* label;
    // A variant, so that a case can hold a number, a text or nothing. An invalid one means that
    // the key is never written.
    QVariant stored;
    DistanceType unit;
    int step;
    const char* text;

    // GoogleTest finds this by argument lookup and prints the label when a case fails, in place of
    // the raw bytes of the struct.
    friend void PrintTo(const StoredRadiusCase& c, std::ostream* out) { *out << c.label; }
};

class StoredRadius : public LeftBehindAlertsScreen,
                     public ::testing::WithParamInterface<StoredRadiusCase>
{};

TEST_P(StoredRadius, ShowsTheStoredRadiusInTheUnitAtItsNearestStep)
{
    const StoredRadiusCase& c = GetParam();
    // Writing an invalid variant is not the same as writing nothing, so the key is left untouched
    // for the case that needs it absent.
    if (c.stored.isValid()) {
        app.defaults.setValue(key(SettingsKeys::leftBehindRadius), c.stored);
    }
    app.defaults.setInteger(key(SettingsKeys::distance), static_cast<int>(c.unit));
    open();
    EXPECT_EQ(screen->radiusStep(), c.step);
    EXPECT_EQ(screen->radiusText(), QString::fromUtf8(c.text));
}

// A text and a number beyond the range both fall back to 300 m at step 3, just as if nothing were
// stored. The unit changes the text but not the step: 300 stays at step 3 as 984 ft, and 2000
// metres, about 1.24 miles, reads 1.2 mi at step 6.
INSTANTIATE_TEST_SUITE_P(
    Radii, StoredRadius,
    ::testing::Values(
        StoredRadiusCase{"nothing stored", {}, DistanceType::meter, 3, "300 m"},
        StoredRadiusCase{"a step", 50, DistanceType::meter, 0, "50 m"},
        StoredRadiusCase{"between two steps", 1500, DistanceType::meter, 5, "1.5 km"},
        StoredRadiusCase{"the farthest", 5000, DistanceType::meter, 7, "5 km"},
        StoredRadiusCase{"text", QStringLiteral("far"), DistanceType::meter, 3, "300 m"},
        StoredRadiusCase{"out of range", 100000, DistanceType::meter, 3, "300 m"},
        StoredRadiusCase{"in feet", 300, DistanceType::feet, 3, "984 ft"},
        StoredRadiusCase{"in feet, a thousand", 500, DistanceType::feet, 4, "1,641 ft"},
        StoredRadiusCase{"in miles", 2000, DistanceType::feet, 6, "1.2 mi"}),
    [](const ::testing::TestParamInfo<StoredRadiusCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // differ within the suite. "in feet, a thousand" becomes "in_feet__a_thousand". A label
        // with other punctuation needs a replacement of its own here.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), ',', '_');
        return name;
    });

TEST_F(LeftBehindAlertsScreen, EachStepStoresItsRadiusAndNothingOutsideTheSteps)
{
    open();
    // The spy starts after open(), so it counts the changes made by the test and none from
    // loading.
    QSignalSpy changed(screen, &LeftBehindAlertsViewController::radiusChanged);
    const std::array<std::pair<int, const char*>, 8> steps = {{{0, "50 m"},
                                                               {1, "100 m"},
                                                               {2, "200 m"},
                                                               {3, "300 m"},
                                                               {4, "500 m"},
                                                               {5, "1 km"},
                                                               {6, "2 km"},
                                                               {7, "5 km"}}};
    // Runs parallel to the table above: entry i is the radius in metres that step i must store.
    // Both have to be changed together.
    const std::array<qint64, 8> metres = {50, 100, 200, 300, 500, 1000, 2000, 5000};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        screen->setRadiusStep(steps[i].first);
        EXPECT_EQ(screen->radiusStep(), steps[i].first);
        EXPECT_EQ(screen->radiusText(), QString::fromUtf8(steps[i].second));
        EXPECT_EQ(app.defaults.integer(key(SettingsKeys::leftBehindRadius)), metres[i]);
    }
    // One signal for each step. With nothing stored the screen opens at step 3, so even the first
    // move, to step 0, is a real change.
    EXPECT_EQ(changed.size(), 8);
    // The radius it already has: no change to tell of.
    screen->setRadiusStep(7);
    EXPECT_EQ(changed.size(), 8);
    // One below the first step and one above the last. The 5000 left by step 7 must survive both,
    // so a step out of range is ignored and not clamped to the nearest end: clamping -1 would have
    // stored 50.
    for (const int outside : {-1, 8}) {
        screen->setRadiusStep(outside);
        EXPECT_EQ(app.defaults.integer(key(SettingsKeys::leftBehindRadius)), 5000) << outside;
    }
}

TEST_F(LeftBehindAlertsScreen, QuietHoursAreOffUntilSwitchedOnThenOfferTenAtNightToSeven)
{
    open();
    EXPECT_FALSE(screen->quietHoursOn());
    // Quiet hours are still off here, so this must not write a start time, which would leave half
    // a pair in the settings.
    screen->stepQuietStart(1);
    EXPECT_FALSE(stored(SettingsKeys::quietHoursStart)) << "an edit while off stores nothing";

    QSignalSpy changed(screen, &LeftBehindAlertsViewController::quietHoursChanged);
    screen->setQuietHoursOn(true);
    EXPECT_TRUE(screen->quietHoursOn());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(stored(SettingsKeys::quietHoursStart), QStringLiteral("22:00"));
    EXPECT_EQ(stored(SettingsKeys::quietHoursEnd), QStringLiteral("07:00"));
    // Newer locale data puts a narrow no-break space (U+202F) before AM and PM, older data a plain
    // one. Replacing it lets the same expected text hold for both.
    EXPECT_EQ(screen->quietStartText().replace(QChar(0x202f), QLatin1Char(' ')),
              QStringLiteral("10:00 PM"));
    EXPECT_EQ(screen->quietEndText().replace(QChar(0x202f), QLatin1Char(' ')),
              QStringLiteral("7:00 AM"));

    // A step is a quarter of an hour: the start goes from 22:00 to 22:15 and the end from 07:00
    // back to 06:45. Both values differ from the defaults now, which the last part of the test
    // relies on.
    screen->stepQuietStart(1);
    screen->stepQuietEnd(-1);
    EXPECT_EQ(stored(SettingsKeys::quietHoursStart), QStringLiteral("22:15"));
    EXPECT_EQ(stored(SettingsKeys::quietHoursEnd), QStringLiteral("06:45"));

    // Off is stored as the absence of both times; there is no separate flag to check. The hours
    // must therefore be remembered elsewhere than under these two keys.
    screen->setQuietHoursOn(false);
    EXPECT_FALSE(stored(SettingsKeys::quietHoursStart));
    EXPECT_FALSE(stored(SettingsKeys::quietHoursEnd));
    // Switched on again, the hours are those shown before.
    screen->setQuietHoursOn(true);
    EXPECT_EQ(stored(SettingsKeys::quietHoursStart), QStringLiteral("22:15"));
    EXPECT_EQ(stored(SettingsKeys::quietHoursEnd), QStringLiteral("06:45"));
}

// The two times stored before the screen opens, a single step of one of them, and both times
// afterwards. The end that is not stepped is listed too, since it must stay as it was.
struct QuietStepCase
{
    const char* label;
    const char* start;
    const char* end;
    // True steps the start, false the end. The direction is 1 for later and -1 for earlier.
    bool stepStart;
    int direction;
    const char* startAfter;
    const char* endAfter;

    friend void PrintTo(const QuietStepCase& c, std::ostream* out) { *out << c.label; }
};

class QuietSteps : public LeftBehindAlertsScreen,
                   public ::testing::WithParamInterface<QuietStepCase>
{};

TEST_P(QuietSteps, StepAQuarterHourRoundTheClockAndNeverOntoTheOtherEnd)
{
    const QuietStepCase& c = GetParam();
    // Stored before open(), so that the screen reads them as the hours already in force.
    app.defaults.setString(key(SettingsKeys::quietHoursStart), QString::fromLatin1(c.start));
    app.defaults.setString(key(SettingsKeys::quietHoursEnd), QString::fromLatin1(c.end));
    open();
    // The two stored times alone must switch quiet hours on. Stepping does nothing while they are
    // off, so going on would test nothing.
    ASSERT_TRUE(screen->quietHoursOn());
    if (c.stepStart) {
        screen->stepQuietStart(c.direction);
    } else {
        screen->stepQuietEnd(c.direction);
    }
    EXPECT_EQ(stored(SettingsKeys::quietHoursStart), QString::fromLatin1(c.startAfter));
    EXPECT_EQ(stored(SettingsKeys::quietHoursEnd), QString::fromLatin1(c.endAfter));
    // What was stored reads back as quiet hours: the switch tells the truth.
    ASSERT_TRUE(QuietHours::read(app.settings));
}

// A time between quarters goes to the next quarter in the direction of the step: 22:10 becomes
// 22:15 or 22:00, not 22:25 or 21:55. A step that would land on the other end jumps over it: 21:45
// plus a quarter is 22:00, the start, so the end becomes 22:15. Likewise 07:15 stepped back passes
// 07:00 and becomes 06:45.
INSTANTIATE_TEST_SUITE_P(
    Steps, QuietSteps,
    ::testing::Values(
        QuietStepCase{"past midnight", "23:45", "07:00", true, 1, "00:00", "07:00"},
        QuietStepCase{"back past midnight", "00:00", "07:00", true, -1, "23:45", "07:00"},
        QuietStepCase{"from between steps, later", "22:10", "07:00", true, 1, "22:15", "07:00"},
        QuietStepCase{"from between steps, earlier", "22:10", "07:00", true, -1, "22:00", "07:00"},
        QuietStepCase{"over the start", "22:00", "21:45", false, 1, "22:00", "22:15"},
        QuietStepCase{"over the end", "07:15", "07:00", true, -1, "06:45", "07:00"},
        QuietStepCase{"an end before the start", "09:00", "17:00", false, -1, "09:00", "16:45"}),
    [](const ::testing::TestParamInfo<QuietStepCase>& info) {
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), ',', '_');
        return name;
    });

TEST_F(LeftBehindAlertsScreen, ListsThePlacesWithRadiusAndDevicesOrSaysThereAreNone)
{
    // Saved as a device before the launch, so that the place tied to it further down can be listed
    // by the device's name.
    const QUuid pods = numberedUuid(100);
    ASSERT_TRUE(app.devices.makeRepository()->add(Device(pods, QStringLiteral("My Pods"))));
    open();
    EXPECT_FALSE(screen->hasSafePlaces());
    EXPECT_EQ(screen->safePlaces()->rowCount(), 0);

    // Read again as the screen appears again, after the watcher, another program, answered
    // "Leave It Here" on alerts meanwhile: its places reach this one through the settings file.
    screen->disappear(false);
    // A second object on the same settings stands for the other program. The app's own safe places
    // did not make these additions, so the screen must read the stored list again when it appears.
    SafePlaces watchers(app.settings);
    const Location centre(52.52, 13.405);
    watchers.add(SafePlace{{}, QStringLiteral("Home"), centre, 150, std::nullopt});
    // The line break in the name must come out as a space in the row. The radius of 40 metres
    // reads 131 ft in the list.
    watchers.add(SafePlace{{}, QStringLiteral("Desk\nat <b>work</b>"), centre, 40, pods});
    // No device is saved under this id, so the row must say so instead of leaving the device out.
    // Its 1200 metres are about 0.75 miles and are shown in miles, while the shorter radii stay in
    // feet.
    watchers.add(SafePlace{{}, QStringLiteral("Gym"), centre, 1200, numberedUuid(7)});
    // The unit changes while the screen is away as well, so appearing again has to refresh the
    // distances along with the places.
    app.defaults.setInteger(key(SettingsKeys::distance), static_cast<int>(DistanceType::feet));
    QSignalSpy had(screen, &LeftBehindAlertsViewController::hasSafePlacesChanged);
    screen->appear(false);
    EXPECT_TRUE(screen->hasSafePlaces());
    // Three places arrived, but the answer to whether there are any changed once, from no to yes.
    EXPECT_EQ(had.size(), 1);

    const QList<SafePlacesListModel::Row> rows = screen->safePlaces()->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, QStringLiteral("Home"));
    EXPECT_EQ(rows[0].details, QStringLiteral("492 ft · All devices"));
    // On one line, the markup as written: the list draws it as plain text.
    EXPECT_EQ(rows[1].name, QStringLiteral("Desk at <b>work</b>"));
    EXPECT_EQ(rows[1].details, QStringLiteral("131 ft · My Pods"));
    EXPECT_EQ(rows[2].details, QStringLiteral("0.7 mi · A forgotten device"));
    // U+2068 and U+2069 isolate the name, so that one written from right to left cannot reorder
    // the words around it.
    EXPECT_EQ(rows[0].renameName, QStringLiteral("Rename \u2068Home\u2069"));
    EXPECT_EQ(rows[0].removeName, QStringLiteral("Remove \u2068Home\u2069"));
    EXPECT_EQ(rows[0].spokenText,
              QStringLiteral("\u2068Home\u2069, 492 ft, \u2068All devices\u2069"));
}

struct RenameCase
{
    const char* label;
    QString typed;
    bool canSave;
    // The name the store must hold afterwards: the tidied text when saving is allowed, otherwise
    // the old name, Office.
    QString saved;

    friend void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.label; }
};

class RenameRules : public LeftBehindAlertsScreen, public ::testing::WithParamInterface<RenameCase>
{};

TEST_P(RenameRules, SaveTakesATrimmedOneLineNameOfTwoToFortyCharacters)
{
    const RenameCase& c = GetParam();
    // Home takes row 0 so that the renamed place is row 1. A rename that ignored its row would
    // show up in the names.
    addPlace(QStringLiteral("Home"));
    const QUuid office = addPlace(QStringLiteral("Office"));
    open();
    SafePlacesListModel* model = screen->safePlaces();
    // Four spies tell a change in place from a rebuilt list. They are set up after open(), so
    // filling the model does not count.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    screen->renameRow(1);
    ASSERT_TRUE(screen->isRenaming());
    EXPECT_EQ(screen->renameText(), QStringLiteral("Office"));
    EXPECT_TRUE(screen->isRenameSaveEnabled());
    screen->renameTextEdited(c.typed);
    EXPECT_EQ(screen->isRenameSaveEnabled(), c.canSave);
    // Called even where the button would be disabled: the rule must hold in the call itself, not
    // only in the button's state.
    screen->saveRename();

    // A refused save leaves the renaming open, so the user can correct the text.
    EXPECT_EQ(screen->isRenaming(), !c.canSave);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), c.saved}));
    if (c.canSave) {
        // The row changes where it stands; the list is not made again.
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
        EXPECT_EQ(model->id(1), office);
        EXPECT_EQ(model->rows().at(1).name, c.saved);
    }
    EXPECT_EQ(inserted.size() + removed.size() + reset.size(), 0);
}

// The limits are tried on both sides: 40 characters pass and 41 do not, and a single one is too
// short. Blanks are trimmed before counting, so three of them count as an empty name, and a line
// break inside the name becomes a space.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameRules,
    ::testing::Values(
        RenameCase{"plain", QStringLiteral("Studio"), true, QStringLiteral("Studio")},
        RenameCase{"trimmed", QStringLiteral("  Studio \t"), true, QStringLiteral("Studio")},
        RenameCase{"line breaks", QStringLiteral("Top\nfloor"), true, QStringLiteral("Top floor")},
        RenameCase{"markup kept as text", QStringLiteral("<b>Lab</b>"), true,
                   QStringLiteral("<b>Lab</b>")},
        RenameCase{"forty characters", QString(40, u'a'), true, QString(40, u'a')},
        RenameCase{"one character", QStringLiteral("A"), false, QStringLiteral("Office")},
        RenameCase{"blanks", QStringLiteral("   "), false, QStringLiteral("Office")},
        RenameCase{"forty-one characters", QString(41, u'a'), false, QStringLiteral("Office")}),
    [](const ::testing::TestParamInfo<RenameCase>& info) {
        // The labels here hold a hyphen, as in "forty-one characters", where the other suites have
        // commas, and it is not allowed in a test name either.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(LeftBehindAlertsScreen, CancellingOrLeavingARenamingKeepsTheName)
{
    addPlace(QStringLiteral("Home"));
    open();
    screen->renameRow(0);
    screen->renameTextEdited(QStringLiteral("Cabin"));
    screen->cancelRename();
    EXPECT_FALSE(screen->isRenaming());
    // A new renaming must start from the stored name, not from the Cabin typed into the cancelled
    // one.
    screen->renameRow(0);
    EXPECT_EQ(screen->renameText(), QStringLiteral("Home"));
    screen->renameTextEdited(QStringLiteral("Cabin"));
    screen->backButtonClick();
    app.time.runDue();
    EXPECT_FALSE(screen->isRenaming());
    EXPECT_EQ(names(), QStringList{QStringLiteral("Home")});
    // There is a single place, so row 5 does not exist, and asking to rename it must not open the
    // editor.
    screen->renameRow(5);
    EXPECT_FALSE(screen->isRenaming());
}

TEST_F(LeftBehindAlertsScreen, APlaceLeftHereFromAnAlertShowsInTheOpenList)
{
    addPlace(QStringLiteral("Home"));
    open();
    SafePlacesListModel* model = screen->safePlaces();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // What "Leave It Here" does in this program: a place from the pipeline's own safe places.
    addPlace(QStringLiteral("Kitchen Speaker"));
    // The screen has neither disappeared nor appeared since the place was added, so the open list
    // must follow the store by itself.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->rows().at(1).name, QStringLiteral("Kitchen Speaker"));
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(reset.size(), 0) << "the rows are kept, so focus and scrolling stay where they are";
}

TEST_F(LeftBehindAlertsScreen, RemovesAPlaceOnlyOnceTheUserConfirms)
{
    addPlace(QStringLiteral("Home"));
    addPlace(QStringLiteral("Office"));
    open();
    SafePlacesListModel* model = screen->safePlaces();
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // Asks only. The place stays stored until an action of the alert is chosen.
    screen->removeRow(0);
    const Alert* alert = app.navigation().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, QStringLiteral("Remove Safe Place?"));
    EXPECT_TRUE(alert->message.contains(QStringLiteral("\u2068Home\u2069")))
        << alert->message.toStdString();
    // The order matters to the calls below, which choose by position: 0 cancels and 1 removes.
    ASSERT_EQ(alert->actions.size(), 2u);
    EXPECT_EQ(alert->actions[0].style, AlertAction::Style::cancel);
    EXPECT_EQ(alert->actions[1].style, AlertAction::Style::destructive);
    // Enter keeps the place.
    EXPECT_EQ(alert->preferredAction, 0u);
    app.navigation().chooseAlertAction(0);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), QStringLiteral("Office")}));

    QSignalSpy had(screen, &LeftBehindAlertsViewController::hasSafePlacesChanged);
    // Row 0 both times: once Home is gone, Office has moved up into its place.
    for (int i = 0; i < 2; ++i) {
        screen->removeRow(0);
        ASSERT_NE(app.navigation().currentAlert(), nullptr);
        app.navigation().chooseAlertAction(1);
    }
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_FALSE(screen->hasSafePlaces());
    // Going from two places to one leaves the answer at yes, so the signal comes once, with the
    // last place.
    EXPECT_EQ(had.size(), 1);
    // With no row left there is nothing to ask about, so no alert may appear.
    screen->removeRow(0);
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);
}

TEST(ShownName, PutsAHostileNameOnOneBoundedIsolatedLine)
{
    // Holds direction marks (U+202E and U+200F), markup, a run of three control characters and far
    // more letters than a line should show.
    const QString hostile = QStringLiteral("\u202Eevil\u200F<b>x</b>\n\r\t") + QString(300, u'y');
    // The run of line breaks and tab becomes one space, while the direction marks and the markup
    // stay. Holding the marks in is left to the isolates that quoted() adds.
    const QString line = ShownName::oneLine(hostile);
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_FALSE(line.contains(u'\r'));
    EXPECT_FALSE(line.contains(u'\t'));
    EXPECT_TRUE(line.startsWith(QStringLiteral("\u202Eevil\u200F<b>x</b> y")));

    const QString quoted = ShownName::quoted(hostile);
    EXPECT_TRUE(quoted.startsWith(u'\u2068'));
    EXPECT_TRUE(quoted.endsWith(QStringLiteral("\u2026\u2069")));
    // 40 characters as the user sees them, the ellipsis and the two isolates.
    EXPECT_EQ(quoted.size(), 40 + 3);
    // A name of exactly forty characters is not cut, nor is a letter with its accent split.
    EXPECT_EQ(ShownName::quoted(QString(40, u'z')),
              QChar(u'\u2068') + QString(40, u'z') + QChar(u'\u2069'));
    // The e and its combining accent are two code units but one visible character: 41 units, 40
    // characters. Counting units would cut this name, perhaps between the letter and its accent.
    const QString accented = QString(39, u'z') + QStringLiteral("e\u0301");
    EXPECT_EQ(ShownName::quoted(accented), QChar(u'\u2068') + accented + QChar(u'\u2069'));
}

} // namespace
