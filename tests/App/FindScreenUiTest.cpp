#include "Flows/Details/DetailsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <algorithm>
#include <random>

#include <QSignalSpy>

namespace {

using namespace std::chrono_literals;

/// The find screen in the real window, opened from the scan list.
class FindScreenUi : public ShellUi
{
protected:
    void openScanTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        ASSERT_NE(app.top<AppTabBarController>(), nullptr);
        app.world.setBluetoothState(CentralManagerState::poweredOn);
    }

    /// The radio hears `n`, and the next list is out.
    void hear(int n, const QString& name, int rssi)
    {
        app.world.advertise(numberedUuid(n), name, rssi, PeripheralState::disconnected);
        app.time.advance(1s);
    }

    /// Opens the find screen of a device heard as `name` from the scan list; null if it did not
    /// open.
    DetailsViewController* openFindScreen(const QString& name, int rssi)
    {
        openScanTab();
        hear(1, name, rssi);
        if (!showsText(name)) {
            return nullptr;
        }
        tap(textItem(name));
        if (!processEventsUntil([&] { return settled(); })) {
            return nullptr;
        }
        return qobject_cast<DetailsViewController*>(
            app.top<AppTabBarController>()->stack(AppTabBarController::scan)->topController());
    }

    /// The drawn circle has reached its scale for the latest signal.
    bool circleAt(double scale)
    {
        return processEventsUntil([&] {
            QQuickItem* circle = item("circleImage");
            return circle && std::abs(circle->scale() - scale) < 1e-6;
        });
    }
};

TEST_F(FindScreenUi, ARowOpensTheFindScreenWhichFollowsTheSignalAndBackKeepsTheList)
{
    openScanTab();
    hear(1, QStringLiteral("Pods Pro"), -92);
    hear(2, QStringLiteral("Kitchen Speaker"), -70);
    ASSERT_TRUE(showsText(QStringLiteral("Pods Pro")));

    tap(textItem(QStringLiteral("Pods Pro")));
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    EXPECT_TRUE(showsText(QStringLiteral("Move around so that the \nsignal increases")));
    EXPECT_TRUE(showsText(QStringLiteral("I found it!")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("Kitchen Speaker")));
    ASSERT_NE(item("soundButton"), nullptr);
    EXPECT_TRUE(item("soundButton")->isVisible()) << "a name with \"Pod\" offers the sound";

    hear(1, QStringLiteral("Pods Pro"), -92);
    EXPECT_TRUE(showsText(QStringLiteral("10%")));
    EXPECT_TRUE(circleAt(0.383));
    screenshot("9-find-weak-signal");

    // The sound after the warning; its button shows that it plays.
    tap("soundButton");
    EXPECT_TRUE(showsText(QStringLiteral("High volume warning")));
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(item("soundButton")->property("checked").toBool());
    ASSERT_FALSE(app.audioPlayers.opened.empty());
    EXPECT_TRUE(app.audioPlayers.opened.back()->playing);

    hear(1, QStringLiteral("Pods Pro"), -45);
    EXPECT_TRUE(showsText(QStringLiteral("100%")));
    EXPECT_TRUE(circleAt(0.95));
    screenshot("10-find-strong-signal");

    tap("leftBarButton");
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    // The list starts afresh from new discoveries.
    app.time.runDue();
    hear(2, QStringLiteral("Kitchen Speaker"), -70);
    EXPECT_TRUE(showsText(QStringLiteral("Kitchen Speaker")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("I found it!")));
}

TEST_F(FindScreenUi, TheAnimationRestsWhileCoveredOrOutOfSight)
{
    DetailsViewController* details = openFindScreen(QStringLiteral("Pods Pro"), -70);
    ASSERT_NE(details, nullptr);
    QQuickItem* animation = item("searchAnimation");
    ASSERT_NE(animation, nullptr);
    const auto playing = [&] { return animation->property("shown").toBool(); };
    EXPECT_TRUE(processEventsUntil(playing)) << "plays once its file is read";

    details->infoTapped();
    EXPECT_TRUE(processEventsUntil([&] { return !playing(); })) << "covered";
    app.navigation().dismiss(false);
    EXPECT_TRUE(processEventsUntil(playing));

    app.delegate->setLifecycleState(AppDelegate::LifecycleState::background);
    EXPECT_FALSE(playing()) << "the window is out of sight";
    EXPECT_FALSE(animation->isVisible());
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
    EXPECT_TRUE(playing());
}

TEST_F(FindScreenUi, TheCircleMovesOnTheAnimationsFramesAndStillWhileCovered)
{
    DetailsViewController* details = openFindScreen(QStringLiteral("Pods Pro"), -92);
    ASSERT_NE(details, nullptr);
    QQuickItem* animation = item("searchAnimation");
    QQuickItem* circle = item("circleImage");
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return animation->property("shown").toBool(); }));

    // Each step of the circle falls on its own frame of the animation: one frame drawn for both.
    app.navigation().setAnimationsEnabled(true);
    QSignalSpy frames(animation, SIGNAL(stepped()));
    ASSERT_TRUE(frames.isValid());
    std::vector<qsizetype> frameOfEachStep;
    QObject::connect(circle, &QQuickItem::scaleChanged, circle,
                     [&] { frameOfEachStep.push_back(frames.count()); });
    hear(1, QStringLiteral("Pods Pro"), -45);
    EXPECT_TRUE(circleAt(details->circleScale()));
    ASSERT_GT(frameOfEachStep.size(), 2u) << "the circle eases over several frames";
    const bool twoStepsOnOneFrame =
        std::adjacent_find(frameOfEachStep.begin(), frameOfEachStep.end()) != frameOfEachStep.end();
    EXPECT_FALSE(twoStepsOnOneFrame)
        << "the circle stepped twice between the same two frames of the animation";

    // Covered, nothing moves: the circle takes each new size at once.
    details->infoTapped();
    ASSERT_TRUE(processEventsUntil([&] { return !animation->property("shown").toBool(); }));
    hear(1, QStringLiteral("Pods Pro"), -80);
    EXPECT_NEAR(circle->scale(), details->circleScale(), 1e-6);
}

TEST_F(FindScreenUi, TheFavouritesButtonSavesTheDevice)
{
    DetailsViewController* details = openFindScreen(QStringLiteral("Galaxy Watch"), -60);
    ASSERT_NE(details, nullptr);
    ASSERT_NE(item("soundButton"), nullptr);
    EXPECT_FALSE(item("soundButton")->isVisible());
    tap("rightBarButton");
    EXPECT_TRUE(details->isFavourite());
    EXPECT_TRUE(item("rightBarButton")->property("checked").toBool());
}

TEST_F(FindScreenUi, ALongHostileNameStaysInTheTitle)
{
    openScanTab();
    const QString name = QStringLiteral("<b>Buds</b>\u202E") + QString(240, QLatin1Char('W'));
    hear(1, name, -60);
    ASSERT_TRUE(showsText(name));
    tap(textItem(name));
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    QQuickItem* title = textItem(name);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
    const QRectF drawn = title->mapRectToScene(title->boundingRect());
    EXPECT_LE(drawn.right(), window->width());
    EXPECT_GE(drawn.left(), 0);
    screenshot("11-find-hostile-name");
}

TEST_F(FindScreenUi, WithoutAnAdapterTheScanTabSaysWhatIsMissing)
{
    app.world.setBluetoothState(CentralManagerState::unknown, RadioAbsence::noAdapter);
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
    app.time.advance(LoadingViewController::delay);
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth is Not Available")));
    EXPECT_TRUE(showsText(QStringLiteral("No Bluetooth adapter was found. Plug one in or switch it "
                                         "on to see the devices around you.")));
    screenshot("12-scan-no-adapter");
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(showsText(QStringLiteral("Give the App Bluetooth Access to Continue")));

    // An adapter appears: the list comes back.
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    hear(1, QStringLiteral("Pods Pro"), -60);
    EXPECT_TRUE(showsText(QStringLiteral("Pods Pro")));
}

TEST_F(FindScreenUi, AWalkTowardsTheDeviceShowsWarmerTheGraphAndBeeps)
{
    openScanTab();
    hear(1, QStringLiteral("Pods Pro"), -90);
    ASSERT_TRUE(showsText(QStringLiteral("Pods Pro")));
    tap(textItem(QStringLiteral("Pods Pro")));
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    EXPECT_TRUE(showsText(QStringLiteral("Hold still")));
    ASSERT_NE(item("beepsButton"), nullptr);
    EXPECT_FALSE(item("beepsButton")->property("checked").toBool());

    // Ten advertisements a second with the jumps of a real radio: a wander far away, a pause
    // in which the device is silent, then a walk straight towards it.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 5.0);
    const auto advertise = [&](double dbm) {
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"),
                            static_cast<int>(std::lround(dbm + noise(random))),
                            PeripheralState::disconnected);
        app.time.advance(100ms);
    };
    for (int i = 0; i < 150; ++i) {
        advertise(-88);
    }
    app.time.advance(7s);
    for (int i = 0; i < 300; ++i) {
        advertise(-88 + 25.0 * i / 300);
    }
    EXPECT_TRUE(showsText(QStringLiteral("Warmer")));
    QQuickItem* graph = item("signalGraph");
    ASSERT_NE(graph, nullptr);
    EXPECT_GT(graph->height(), 60);

    tap("beepsButton");
    EXPECT_TRUE(item("beepsButton")->property("checked").toBool());
    ASSERT_NE(app.audioUnits.last(), nullptr);
    EXPECT_TRUE(app.audioUnits.last()->running);
    screenshot("13-find-warmer-graph-beeps");

    // Walking away again.
    for (int i = 0; i < 150; ++i) {
        advertise(-63 - 25.0 * i / 150);
    }
    EXPECT_TRUE(showsText(QStringLiteral("Colder")));
    screenshot("14-find-colder");

    tap("leftBarButton");
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    EXPECT_FALSE(app.audioUnits.last()->running) << "the beeps end with the screen";
}

} // namespace
