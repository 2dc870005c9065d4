// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/InAppShareSheet.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <functional>
#include <set>

#include <QPointer>

namespace {

using namespace std::chrono_literals;

/// The scan tab in the real window.
class ScanScreenUi : public ShellUi
{
protected:
    // Onboarding must be marked done before the loading screen's delay passes, because the tab bar
    // is expected on top right after it. A failed check in here leaves only this helper, and the
    // calling test goes on.
    void openScanTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        ASSERT_NE(app.top<AppTabBarController>(), nullptr);
    }

    // `n` decides the identifier, so calling it again with the same `n` reports the same device
    // with new values and not a second one. What was heard is looked for in the list only after
    // `nextList()`.
    void hear(int n, const QString& name, int rssi,
              PeripheralState state = PeripheralState::disconnected)
    {
        app.world.advertise(numberedUuid(n), name, rssi, state);
    }
    /// The list's second passes.
    void nextList() { app.time.advance(1s); }

    /// One row as the list draws it: its white card and the icon of its device's kind.
    struct Row
    {
        // Both items are borrowed from the scene, so a Row is of use only while the list keeps
        // that row.
        const QQuickItem* card;
        const QQuickItem* icon;
    };

    /// The rows that the list shows whole, saved devices and others.
    std::vector<Row> rowsShown() const
    {
        // Without a list the result is empty and nothing fails here. Callers therefore check how
        // many rows they got.
        std::vector<Row> rows;
        const QQuickItem* list = item("tableView");
        if (list == nullptr) {
            return rows;
        }
        const QRectF shown = sceneRect(list);
        // A std::function, because the lambda has to call itself by name to go down the item tree.
        std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* inside) {
            // An invisible item hides its children too, so the whole branch is left out.
            if (!inside->isVisible()) {
                return;
            }
            // The name label is what marks a row: its parent is taken as the card, and the icon is
            // looked for inside that card. Another nesting in the row's layout needs a change
            // here.
            if (inside->objectName() == QLatin1String("deviceNameLabel")) {
                const QQuickItem* card = inside->parentItem();
                const QQuickItem* icon = imageIn(card);
                // Rows cut by the list's edge are left out, as part of their icon is not drawn.
                // With a list from y 100 to 600, a card from 560 to 640 does not count.
                if (icon != nullptr && shown.contains(sceneRect(card))) {
                    rows.push_back({card, icon});
                }
            }
            for (const QQuickItem* child : inside->childItems()) {
                visit(child);
            }
        };
        visit(list);
        return rows;
    }

    /// Light icons: their pale tiles are near the white of a card over them.
    static constexpr int iconTolerance = 12;

    /// Checks that each row shown whole draws its kind's icon; gives how many were checked.
    qsizetype expectIconsDrawn(const QImage& shot)
    {
        const std::vector<Row> rows = rowsShown();
        for (const Row& row : rows) {
            // An EXPECT, so one bad icon does not hide the others. The number returned is that of
            // rows checked, not of rows that passed, and no rows at all give 0 without a failure.
            EXPECT_GE(imageShown(shot, row.icon, iconTolerance), 0.9)
                << row.icon->property("source").toString().toStdString() << " at "
                << sceneRect(row.icon).y();
        }
        return static_cast<qsizetype>(rows.size());
    }
};

TEST_F(ScanScreenUi, ListsTheDevicesAroundInTwoSections)
{
    // 100 and 101 keep the saved devices apart from the numbers 1 to 11 that the loop below gives
    // to the others.
    ASSERT_TRUE(
        app.devices.makeRepository()->add(Device(numberedUuid(100), QStringLiteral("My Pods"))));
    ASSERT_TRUE(
        app.devices.makeRepository()->add(Device(numberedUuid(101), QStringLiteral("Keys"))));
    openScanTab();
    app.world.setBluetoothState(RadioState::on);
    const char* names[] = {"Pods Pro", "Kitchen Speaker", "Watch 5",     "Tag",
                           "iPad",     "Living room TV",  "Pencil",      "Headphones",
                           "MacBook",  "Phone",           "Fitness band"};
    int n = 1;
    for (const char* name : names) {
        // Signals fall by 5 with each device: -50 for the first, -100 for the eleventh.
        hear(n, QString::fromUtf8(name), -45 - 5 * n);
        ++n;
    }
    // The saved device calls itself "Pods" over the air, yet the list must show its saved name,
    // "My Pods". Device 101 is never heard, which is why "Offline" is expected.
    hear(100, QStringLiteral("Pods"), -55, PeripheralState::connected);
    nextList();
    for (const char* text :
         {"Your Devices", "Other Devices", "My Pods", "Keys", "Pods Pro", "Kitchen Speaker"}) {
        EXPECT_TRUE(showsText(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(showsText(QStringLiteral("Offline"))) << "the saved device out of range";
    // Thirteen devices are listed, but only rows that fit whole are counted, so this is a lower
    // bound.
    EXPECT_GE(expectIconsDrawn(screenshot("6-scan-list")), 6);

    // A refresh changes the rows in place: the drawn row is the same item.
    const QPointer<QQuickItem> row = textItem(QStringLiteral("Pods Pro"));
    ASSERT_TRUE(row);
    // Same number and name, weaker signal: the row has something to update but can still be found
    // by its text. A list that built its rows anew would give another item below.
    hear(1, QStringLiteral("Pods Pro"), -90);
    nextList();
    QCoreApplication::processEvents();
    EXPECT_EQ(textItem(QStringLiteral("Pods Pro")), row.data());
}

TEST_F(ScanScreenUi, TheSpinnerStepsTwelveTimesATurnAndRestsOutOfSight)
{
    openScanTab();
    app.world.setBluetoothState(RadioState::on);
    hear(1, QStringLiteral("Pods Pro"), -50);
    nextList();
    QQuickItem* spinner = item("spinner");
    ASSERT_NE(spinner, nullptr);
    ASSERT_TRUE(spinner->isVisible());
    QObject* steps = nullptr;
    // The timer is no visual item, so it is among the QObject children and not the child items. It
    // is known by its class name, which needs no private Qt header.
    for (QObject* child : spinner->children()) {
        if (child->inherits("QQmlTimer")) {
            steps = child;
        }
    }
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->property("running").toBool());

    // Each step is a twelfth of a turn: a frame drawn for each, nothing in between.
    std::set<int> angles;
    processEventsUntil([&] {
        // Angles are kept as whole thousandths of a degree, so rounding noise does not count as a
        // new angle. A twelfth of a turn is 30 degrees, or 30000; a frame caught at 15.5 degrees
        // would be 15500 and fail the check below.
        angles.insert(qRound(spinner->rotation() * 1000));
        return angles.size() >= 3;
    });
    ASSERT_GE(angles.size(), 3U);
    for (const int angle : angles) {
        EXPECT_EQ(angle % 30000, 0) << angle / 1000.0;
    }

    // Hiding the spinner is not enough: a timer still running would go on waking the application
    // for a picture that is not seen.
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::background);
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FALSE(steps->property("running").toBool()) << "no step while out of sight";
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
    EXPECT_TRUE(steps->property("running").toBool());
}

TEST_F(ScanScreenUi, NamesFromTheRadioAreDrawnAsPlainTextAndCutToFit)
{
    openScanTab();
    app.world.setBluetoothState(RadioState::on);
    const QString markup = QStringLiteral("<b>Bold</b> & <img src=x>");
    const QString longName = QString(248, QLatin1Char('W'));
    // A right-to-left override and its end mark, then a line feed and a tab: characters that could
    // reorder the text or break it into lines.
    const QString bidi = QStringLiteral("\u202Eabc\u202C speaker\n\tnext");
    hear(1, markup, -50);
    hear(2, longName, -60);
    hear(3, bidi, -70);
    nextList();
    ASSERT_TRUE(showsText(markup));
    for (const QString& name : {markup, longName, bidi}) {
        QQuickItem* label = textItem(name);
        ASSERT_NE(label, nullptr);
        // Qt Quick's default format guesses from the text whether it is markup, so a name with
        // tags would be drawn as styled text unless the label asks for plain text.
        EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
        // The bounding rectangle is in the label's own coordinates and must be mapped to the scene
        // before it is compared with the window's width.
        const QRectF drawn = label->mapRectToScene(label->boundingRect());
        EXPECT_LE(drawn.right(), window->width()) << "stays inside the row";
        EXPECT_LE(label->property("lineCount").toInt(), 1);
    }
    // Exactly three: each name must leave its row whole in the list, with its icon drawn.
    EXPECT_EQ(expectIconsDrawn(screenshot("7-scan-hostile-names")), 3);
}

TEST_F(ScanScreenUi, BluetoothOffShowsTheAccessMessage)
{
    // The radio is off before the tab opens, so the screen meets this state at its start and not
    // as a change.
    app.world.setBluetoothState(RadioState::off);
    openScanTab();
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth is Off")));
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(showsText(QStringLiteral("Give the App Bluetooth Access to Continue")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("Your Devices")));
    screenshot("8-scan-bluetooth-off");
}

/// What is presented over the scan list, over a dimmed screen: a sheet over its lower part or an
/// alert in its middle.
enum class Covering { sheet, alert };

class ScanListCovered : public ScanScreenUi, public ::testing::WithParamInterface<Covering>
{
protected:
    /// Presents the covering; gives its dimming and the card that it shows over the list.
    std::pair<const QQuickItem*, const QQuickItem*> present()
    {
        if (GetParam() == Covering::sheet) {
            // `sheet` ends with this block, while the items returned are used long after it. What
            // it presents has to live on without it.
            InAppShareSheet sheet({app.navigation(), app.mailComposer, app.urlOpener});
            sheet.share(QStringLiteral("Where my speaker was"), QUrl());
            const QQuickItem* outside = item("shareSheetOutside");
            const QQuickItem* actions = item("shareSheet");
            if (outside == nullptr || actions == nullptr) {
                return {};
            }
            // The dimming is the parent of the area outside the sheet, and the card is the sheet's
            // first child. value(0) gives null if there is none, which the test checks before
            // using the card.
            return {outside->parentItem(), actions->childItems().value(0)};
        }
        app.delegate->alertManager().showBluetoothAlert(app.navigation());
        if (!showsText(QStringLiteral("Bluetooth is Off"))) {
            return {};
        }
        // The title lies in the card's column.
        const QQuickItem* card =
            textItem(QStringLiteral("Bluetooth is Off"))->parentItem()->parentItem();
        return {card->parentItem(), card};
    }
};

TEST_P(ScanListCovered, ShowsTheRowsDimmedAndItsCardWhereItLies)
{
    openScanTab();
    app.world.setBluetoothState(RadioState::on);
    for (int n = 1; n <= 8; ++n) {
        hear(n, QStringLiteral("Speaker %1").arg(n), -40 - 5 * n);
    }
    nextList();
    ASSERT_TRUE(showsText(QStringLiteral("Speaker 8")));
    // The rows are gathered while nothing covers them; the same items are then measured again in
    // the picture with the covering.
    const std::vector<Row> rows = rowsShown();
    ASSERT_GE(rows.size(), 6U);

    const auto [dim, card] = present();
    ASSERT_NE(card, nullptr);
    // A picture taken during the animation would show half-way colours and positions, which match
    // none of the colours worked out below.
    ASSERT_TRUE(processEventsUntil([&] { return settled() && card->isVisible(); }));
    const QImage shot = screenshot(GetParam() == Covering::sheet ? "6-scan-list-under-sheet"
                                                                 : "6-scan-list-under-alert");
    const QColor dimming = dim->property("color").value<QColor>();
    const QColor cardColour = card->property("color").value<QColor>();
    // Clear of the card's rounded corners.
    const double radius = card->property("radius").toReal();
    // Only top and bottom are drawn in, which is enough to leave the corners out: with a radius of
    // 12, a card from y 300 to 500 is checked from 312 to 488.
    const QRectF cardShown = sceneRect(card).adjusted(0, radius, 0, -radius);
    int underCard = 0;
    int dimmed = 0;
    for (const Row& row : rows) {
        const QRectF icon = sceneRect(row.icon);
        // Holds for each row, under the card or not, since the dimming alone must already change
        // the icon's colours.
        EXPECT_LT(imageShown(shot, row.icon, iconTolerance), 0.1)
            << "the icon at " << icon.y() << " shows";
        const QColor dimmedRow =
            DrawnPixels::over(dimming, row.card->property("color").value<QColor>());
        if (cardShown.intersects(icon)) {
            ++underCard;
            // Colours are stacked from the back: the row, the dimming over it, then the card over
            // both. The result is right for a card that lets something through as well.
            const QColor over = DrawnPixels::over(cardColour, dimmedRow);
            EXPECT_GE(DrawnPixels::share(shot, cardShown.intersected(icon), over, 6), 0.9)
                << "the card over the icon at " << icon.y() << " shows "
                << DrawnPixels::describe(DrawnPixels::at(shot, icon.center())).toStdString()
                << " for " << over.name().toStdString();
        }
        // The row's own colour beside its icon, through the dimming.
        const QRectF beside(sceneRect(row.card).left() + 4, icon.top(), 8, icon.height());
        // The card's full rectangle is used here, not the trimmed one, so a strip beside a rounded
        // corner is not taken for a clear one.
        if (!sceneRect(card).intersects(beside)) {
            ++dimmed;
            EXPECT_GE(DrawnPixels::share(shot, beside, dimmedRow, 6), 0.9)
                << "the row at " << icon.y() << " shows "
                << DrawnPixels::describe(DrawnPixels::at(shot, beside.center())).toStdString()
                << " for " << dimmedRow.name().toStdString();
        }
    }
    // These counts keep the loop from passing without having compared anything under the card or
    // beside it.
    EXPECT_GE(underCard, 1);
    EXPECT_GE(dimmed, 2);
}

INSTANTIATE_TEST_SUITE_P(Presented, ScanListCovered,
                         ::testing::Values(Covering::sheet, Covering::alert),
                         [](const ::testing::TestParamInfo<Covering>& info) {
                             return info.param == Covering::sheet ? std::string("sheet")
                                                                  : std::string("alert");
                         });

} // namespace
