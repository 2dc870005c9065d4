#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <set>

#include <QPointer>

namespace {

using namespace std::chrono_literals;

/// The scan tab in the real window.
class ScanScreenUi : public ShellUi
{
protected:
    void openScanTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        ASSERT_NE(app.top<AppTabBarController>(), nullptr);
    }

    void hear(int n, const QString& name, int rssi,
              PeripheralState state = PeripheralState::disconnected)
    {
        app.world.advertise(numberedUuid(n), name, rssi, state);
    }
    /// The list's second passes.
    void nextList() { app.time.advance(1s); }
};

TEST_F(ScanScreenUi, ListsTheDevicesAroundInTwoSections)
{
    ASSERT_TRUE(
        app.devices.makeRepository()->add(Device(numberedUuid(100), QStringLiteral("My Pods"))));
    ASSERT_TRUE(
        app.devices.makeRepository()->add(Device(numberedUuid(101), QStringLiteral("Keys"))));
    openScanTab();
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    const char* names[] = {"Pods Pro", "Kitchen Speaker", "Watch 5",     "Tag",
                           "iPad",     "Living room TV",  "Pencil",      "Headphones",
                           "MacBook",  "Phone",           "Fitness band"};
    int n = 1;
    for (const char* name : names) {
        hear(n, QString::fromUtf8(name), -45 - 5 * n);
        ++n;
    }
    hear(100, QStringLiteral("Pods"), -55, PeripheralState::connected);
    nextList();
    for (const char* text :
         {"Your Devices", "Other Devices", "My Pods", "Keys", "Pods Pro", "Kitchen Speaker"}) {
        EXPECT_TRUE(showsText(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(showsText(QStringLiteral("Offline"))) << "the saved device out of range";
    screenshot("6-scan-list");

    // A refresh changes the rows in place: the drawn row is the same item.
    const QPointer<QQuickItem> row = textItem(QStringLiteral("Pods Pro"));
    ASSERT_TRUE(row);
    hear(1, QStringLiteral("Pods Pro"), -90);
    nextList();
    QCoreApplication::processEvents();
    EXPECT_EQ(textItem(QStringLiteral("Pods Pro")), row.data());
}

TEST_F(ScanScreenUi, TheSpinnerStepsTwelveTimesATurnAndRestsOutOfSight)
{
    openScanTab();
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    hear(1, QStringLiteral("Pods Pro"), -50);
    nextList();
    QQuickItem* spinner = item("spinner");
    ASSERT_NE(spinner, nullptr);
    ASSERT_TRUE(spinner->isVisible());
    QObject* steps = nullptr;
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
        angles.insert(qRound(spinner->rotation() * 1000));
        return angles.size() >= 3;
    });
    ASSERT_GE(angles.size(), 3U);
    for (const int angle : angles) {
        EXPECT_EQ(angle % 30000, 0) << angle / 1000.0;
    }

    app.delegate->setLifecycleState(AppDelegate::LifecycleState::background);
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FALSE(steps->property("running").toBool()) << "no step while out of sight";
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
    EXPECT_TRUE(steps->property("running").toBool());
}

TEST_F(ScanScreenUi, NamesFromTheRadioAreDrawnAsPlainTextAndCutToFit)
{
    openScanTab();
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    const QString markup = QStringLiteral("<b>Bold</b> & <img src=x>");
    const QString longName = QString(248, QLatin1Char('W'));
    const QString bidi = QStringLiteral("\u202Eabc\u202C speaker\n\tnext");
    hear(1, markup, -50);
    hear(2, longName, -60);
    hear(3, bidi, -70);
    nextList();
    ASSERT_TRUE(showsText(markup));
    for (const QString& name : {markup, longName, bidi}) {
        QQuickItem* label = textItem(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
        const QRectF drawn = label->mapRectToScene(label->boundingRect());
        EXPECT_LE(drawn.right(), window->width()) << "stays inside the row";
        EXPECT_LE(label->property("lineCount").toInt(), 1);
    }
    screenshot("7-scan-hostile-names");
}

TEST_F(ScanScreenUi, BluetoothOffShowsTheAccessMessage)
{
    app.world.setBluetoothState(CentralManagerState::poweredOff);
    openScanTab();
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth is Off")));
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(showsText(QStringLiteral("Give the App Bluetooth Access to Continue")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("Your Devices")));
    screenshot("8-scan-bluetooth-off");
}

} // namespace
