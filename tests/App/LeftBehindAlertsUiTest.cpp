// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/LeftBehindAlerts/LeftBehindAlertsViewController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "SettingsScreenUi.h"
#include "TestSupport.h"

namespace {

/// The left-behind alerts screen in the real window, opened from the settings list.
class LeftBehindAlertsUi : public SettingsScreenUi
{
protected:
    // Goes through the settings list as a user would and leaves the controller in `screen`. The
    // ASSERTs return only from this helper, so a test runs on after a failure here. Places and
    // language are set before the call, so that the screen is built with them.
    void openScreen()
    {
        openSettingsTab();
        // The row is picked by its number. The check of the title below catches a list whose order
        // has changed.
        tapRow("settingsRow7");
        screen = top<LeftBehindAlertsViewController>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(showsText(QStringLiteral("Left-Behind Alerts")));
    }

    // Adds to the store directly, past the screen, and gives back what add() returns. Without
    // `device` the place counts for all devices, which its row shows as "All devices". Each place
    // lies at the same coordinates, so rows differ only by name, radius and device.
    QUuid addPlace(const QString& name, double radius = 150,
                   std::optional<QUuid> device = std::nullopt)
    {
        return app.devices.safePlaces().add(
            SafePlace{{}, name, Location(52.52, 13.405), radius, device});
    }

    /// Taps the slider where it shows step `step`, as a finger would.
    void tapRadiusStep(int step)
    {
        QQuickItem* slider = item("radiusSlider");
        ASSERT_NE(slider, nullptr);
        const auto* handle = slider->property("handle").value<QQuickItem*>();
        ASSERT_NE(handle, nullptr);
        // The handle's middle can't reach the ends of the track: it stops half a handle short on
        // both sides. With a handle 20 wide and 220 available, it travels 200, starting 10 after
        // the padding.
        const qreal left = slider->property("leftPadding").toReal() + handle->width() / 2;
        const qreal track = slider->property("availableWidth").toReal() - handle->width();
        // Steps count from 0, so step 0 is the left end and radiusStepCount() - 1 the right end.
        const qreal x =
            left + track * step / (LeftBehindAlertsViewController::radiusStepCount() - 1);
        // The click takes window coordinates, so the point is mapped out of the slider's own.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }

    /// The item named `objectName` inside `parent`.
    static QQuickItem* child(QQuickItem* parent, const char* objectName)
    {
        // A null parent gives null, so one check of the result covers a missing parent and a
        // missing child.
        return parent ? parent->findChild<QQuickItem*>(QLatin1String(objectName)) : nullptr;
    }

    /// Every line of the drawn item stays inside the window's width, none drawn over another.
    void expectWithinWindow(QQuickItem* shown, const char* what)
    {
        // Compared in scene coordinates, where 0 is the window's left edge.
        ASSERT_NE(shown, nullptr) << what;
        const QRectF drawn = shown->mapRectToScene(shown->boundingRect());
        EXPECT_GE(drawn.left(), 0) << what;
        EXPECT_LE(drawn.right(), window->width()) << what;
        EXPECT_LE(shown->property("lineCount").toInt(), 1) << what;
    }

    // Reads the saved setting, so that a test can tell what was stored from what is merely shown.
    std::optional<QString> stored(const char* key) const
    {
        return app.defaults.string(QString::fromLatin1(key));
    }

    // Null until openScreen() has run. The test does not delete it.
    LeftBehindAlertsViewController* screen = nullptr;
};

TEST_F(LeftBehindAlertsUi, SetsTheRadiusQuietHoursAndRenamesAndRemovesASafePlace)
{
    useLanguage(QLocale::English, QLocale::UnitedStates);
    addPlace(QStringLiteral("Home"));
    openScreen();
    EXPECT_TRUE(showsText(QStringLiteral("ALERT DISTANCE")));
    // The distance for alerts starts at 300 m. It is separate from the place's own radius of 150
    // m, which the row shows.
    EXPECT_TRUE(showsText(QStringLiteral("300 m")));
    EXPECT_TRUE(showsText(QStringLiteral("150 m · All devices")));
    EXPECT_FALSE(item("tabBar")->isVisible());
    screenshot("13-settings-left-behind");

    // The sixth step, counted from 0: shown as 1 km, stored as 1000 metres.
    tapRadiusStep(5);
    EXPECT_TRUE(showsText(QStringLiteral("1 km")));
    EXPECT_EQ(app.defaults.integer(QString::fromLatin1(SettingsKeys::leftBehindRadius)), 1000);

    // The row exists while quiet hours are off and is only hidden, so the pointer can be taken
    // before the switch is tapped.
    QQuickItem* startRow = item("quietStartRow");
    ASSERT_NE(startRow, nullptr);
    EXPECT_FALSE(startRow->isVisible());
    tap("quietHoursSwitch");
    EXPECT_TRUE(startRow->isVisible());
    EXPECT_TRUE(showsText(QStringLiteral("10:00 PM")));
    EXPECT_TRUE(showsText(QStringLiteral("7:00 AM")));
    // The rows stand one under the other once the column has laid them out.
    QQuickItem* endRow = item("quietEndRow");
    ASSERT_NE(endRow, nullptr);
    // The rows turn visible at once but get their positions later. A tap before that could land on
    // the other row.
    ASSERT_TRUE(
        processEventsUntil([&] { return endRow->y() >= startRow->y() + startRow->height(); }));
    // One tap moves the start by 15 minutes, from 22:00 to 22:15. The end is stored too, though
    // untouched. The store keeps 24-hour times whatever the language shows.
    tap(child(startRow, "laterButton"));
    EXPECT_TRUE(showsText(QStringLiteral("10:15 PM")));
    EXPECT_EQ(stored(SettingsKeys::quietHoursStart), QStringLiteral("22:15"));
    EXPECT_EQ(stored(SettingsKeys::quietHoursEnd), QStringLiteral("07:00"));
    screenshot("13-settings-left-behind-quiet-hours");

    QQuickItem* row = item("safePlaceRow0");
    ASSERT_NE(row, nullptr);
    tap(child(row, "renameButton"));
    QQuickItem* field = item("safePlaceNameField");
    ASSERT_NE(field, nullptr);
    // Keys go to the window, which hands them to the item with focus. Typed earlier, they would
    // miss the field.
    ASSERT_TRUE(processEventsUntil([&] { return field->hasActiveFocus(); }));
    // Selects the old name, so that typing replaces it. The spaces typed around "Cabin" must be
    // gone from the saved name.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char key : std::string_view("  Cabin ")) {
        QTest::keyClick(window, key);
    }
    screenshot("13-settings-left-behind-rename");
    tap("renameSave");
    EXPECT_TRUE(showsText(QStringLiteral("Cabin")));
    EXPECT_EQ(app.devices.safePlaces().list().constFirst().name, QStringLiteral("Cabin"));
    EXPECT_FALSE(item("renameCard")->isVisible());

    tap(child(row, "removeButton"));
    ASSERT_TRUE(showsText(QStringLiteral("Remove Safe Place?")));
    screenshot("13-settings-left-behind-remove");
    tap(textItem(QStringLiteral("Remove")));
    EXPECT_TRUE(showsText(
        QStringLiteral("No safe places. Choose “Leave It Here” on an alert to add one.")));
    EXPECT_TRUE(app.devices.safePlaces().list().isEmpty());
    screenshot("13-settings-left-behind-empty");
}

TEST_F(LeftBehindAlertsUi, AHostileNameStaysOnOneElidedLineAsPlainText)
{
    const QUuid pods = numberedUuid(100);
    // Markup, two characters that turn the writing direction, line breaks, and 300 wide letters
    // that can't fit on one line.
    const QString hostile =
        QStringLiteral("<b>Bold</b> \u202E\u200Fevil\nline\r\n") + QString(300, u'W');
    // The device carries the same name, so that the details line, which names the place's device,
    // is put to the same test.
    ASSERT_TRUE(app.devices.makeRepository()->add(Device(pods, hostile)));
    addPlace(hostile, 150, pods);
    addPlace(QStringLiteral("Home"));
    openScreen();
    QQuickItem* row = item("safePlaceRow0");
    ASSERT_NE(row, nullptr);
    QQuickItem* name = child(row, "nameLabel");
    QQuickItem* details = child(row, "detailsLabel");
    ASSERT_TRUE(name && details);
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(name->property("truncated").toBool());
    EXPECT_TRUE(details->property("truncated").toBool());
    expectWithinWindow(name, "name");
    expectWithinWindow(details, "details");
    // The buttons keep their place at the row's end, clear of the name.
    QQuickItem* rename = child(row, "renameButton");
    ASSERT_NE(rename, nullptr);
    EXPECT_LE(name->mapRectToScene(name->boundingRect()).right(),
              rename->mapRectToScene(rename->boundingRect()).left());
    // The next row stands below, at its usual height.
    QQuickItem* next = item("safePlaceRow1");
    ASSERT_NE(next, nullptr);
    // The origin of each row is its top left corner. An equal sum means no gap and no overlap: a
    // name that broke into lines would not push the next row away.
    EXPECT_EQ(next->mapToScene({}).y(), row->mapToScene({}).y() + row->height());
    screenshot("13-settings-left-behind-hostile");

    tap(child(row, "removeButton"));
    ASSERT_TRUE(showsText(QStringLiteral("Remove Safe Place?")));
    screenshot("13-settings-left-behind-hostile-remove");
    tap(textItem(QStringLiteral("Cancel")));
    // Cancel leaves both places in the store.
    EXPECT_EQ(app.devices.safePlaces().list().size(), 2);
}

TEST_F(LeftBehindAlertsUi, GermanSetsTheTitleAndRowsSmaller)
{
    // The German texts come from the translators; until then the English ones show at the
    // German sizes.
    useLanguage(QLocale::German, QLocale::Germany);
    addPlace(QStringLiteral("Zuhause"));
    openScreen();
    QQuickItem* title = item("pageTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("font").value<QFont>(), Style::semibold(26));
    EXPECT_FALSE(title->property("truncated").toBool());
    tap("quietHoursSwitch");
    // The same default start that English shows as 10:00 PM.
    EXPECT_TRUE(showsText(QStringLiteral("22:00")));
    EXPECT_EQ(fontOf(QStringLiteral("Quiet Hours")), Style::medium(17));
    EXPECT_TRUE(showsText(QStringLiteral("150 m · All devices")));
    screenshot("13-settings-left-behind-de");
}

} // namespace
