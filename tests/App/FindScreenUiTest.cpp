// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/DetailsViewController.h"
#include "Flows/Details/SignalGraph.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "Models/Localizable.h"
#include "ShellUi.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

#include <QAccessible>
#include <QLineF>
#include <QLocale>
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
        app.world.setBluetoothState(RadioState::on);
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

    /// The share of the circle's outer band that the window shows in the circle's own colours,
    /// at the scale it is drawn: near 1 when drawn, low when covered, hidden or drawn smaller.
    /// Its middle holds the animation's disc and the percentage, and is left out.
    double circleShown(const QImage& shot)
    {
        const QQuickItem* circle = item("circleImage");
        if (circle == nullptr) {
            ADD_FAILURE() << "no circle";
            return 0;
        }
        const QImage picture = pictureOf(circle).convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull()) {
            ADD_FAILURE() << "no picture of the circle";
            return 0;
        }
        // Painted in the middle of the item, then scaled with it about its middle.
        const QPointF origin((circle->width() - picture.width()) / 2.0,
                             (circle->height() - picture.height()) / 2.0);
        const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
        const double radius = std::min(picture.width(), picture.height()) / 2.0;
        qsizetype counted = 0;
        qsizetype shown = 0;
        for (int y = 0; y < picture.height(); y += 2) {
            for (int x = 0; x < picture.width(); x += 2) {
                const QPointF point(x + 0.5, y + 0.5);
                const double fromMiddle = QLineF(middle, point).length();
                // The picture is slightly translucent over a light backdrop, and the
                // animation's rings, bluish too, pass over it: a background, a cover or a dimmed
                // circle are much further from its colours.
                const QColor colour = picture.pixelColor(x, y);
                if (fromMiddle < 0.6 * radius || fromMiddle > 0.9 * radius ||
                    colour.alpha() < 200) {
                    continue;
                }
                ++counted;
                const QColor drawn = DrawnPixels::at(shot, circle->mapToScene(origin + point));
                shown += drawn.isValid() && DrawnPixels::distance(drawn, colour) <= 64;
            }
        }
        return counted == 0 ? 0 : static_cast<double>(shown) / static_cast<double>(counted);
    }

    /// Checks that the graph draws its guide's last minute where it puts it: the smoothed line
    /// through each second of it, and the dots of the advertisements that lie off the line.
    void expectGraphDrawn(const QImage& shot)
    {
        const auto* graph = qobject_cast<const SignalGraph*>(item("signalGraph"));
        ASSERT_NE(graph, nullptr);
        const SignalGuide* guide = graph->guide();
        ASSERT_NE(guide, nullptr);
        const QColor lineColour = graph->property("lineColor").value<QColor>();
        const QColor dotColour = graph->property("dotColor").value<QColor>();
        const double now = guide->now();
        const double inset = SignalGraph::dotSize / 2;
        const auto where = [&](double seconds, double dbm) {
            const double height = (dbm - SignalGraph::weakestSignal) /
                                  (SignalGraph::strongestSignal - SignalGraph::weakestSignal);
            return graph->mapToScene(
                QPointF(inset + (graph->width() - 2 * inset) *
                                    (1.0 - (now - seconds) / SignalGraph::spanSeconds),
                        graph->height() * (1.0 - height)));
        };
        const std::deque<SignalSample>& history = guide->follower().history();
        const auto joined = [&](std::size_t i) {
            return i > 0 && i + 1 < history.size() &&
                   history[i].seconds - history[i - 1].seconds <= SignalGraph::gapSeconds &&
                   history[i + 1].seconds - history[i].seconds <= SignalGraph::gapSeconds;
        };
        int linePoints = 0;
        int lineShown = 0;
        int dots = 0;
        int dotsShown = 0;
        double lastLinePoint = -SignalGraph::spanSeconds;
        for (std::size_t i = 0; i < history.size(); ++i) {
            const SignalSample& sample = history[i];
            if (now - sample.seconds > SignalGraph::spanSeconds - 1) {
                continue;
            }
            const QPointF onLine = where(sample.seconds, sample.smoothed);
            if (joined(i) && sample.seconds - lastLinePoint >= 1) {
                lastLinePoint = sample.seconds;
                ++linePoints;
                const QRectF around(onLine - QPointF(3, 3), QSizeF(6, 6));
                lineShown += DrawnPixels::share(shot, around, lineColour, 24) >= 0.1;
            }
            // A dot inside the scale and well apart from the line, whose stroke would cover it.
            const QPointF dot = where(sample.seconds, sample.rssi);
            if (sample.rssi > SignalGraph::weakestSignal + 2 &&
                sample.rssi < SignalGraph::strongestSignal - 2 &&
                std::abs(dot.y() - onLine.y()) >= 5) {
                ++dots;
                dotsShown += DrawnPixels::distance(DrawnPixels::at(shot, dot), dotColour) <= 24;
            }
        }
        ASSERT_GE(linePoints, 20) << "a line that spans some time";
        ASSERT_GE(dots, 20);
        EXPECT_GE(lineShown, linePoints * 9 / 10)
            << lineShown << " of " << linePoints << " seconds of the line are drawn";
        EXPECT_GE(dotsShown, dots * 9 / 10) << dotsShown << " of " << dots << " dots are drawn";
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
    EXPECT_GE(circleShown(screenshot("9-find-weak-signal")), 0.9);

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
    EXPECT_GE(circleShown(screenshot("10-find-strong-signal")), 0.9);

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

    EXPECT_GE(circleShown(screenshot("15-find-before-settings")), 0.9);

    details->infoTapped();
    EXPECT_TRUE(processEventsUntil([&] { return !playing(); })) << "covered";
    // The device settings hide the circle, their own colour below their rows where the circle
    // ends, and it is drawn again once they go.
    const QImage covered = screenshot("15-find-under-settings");
    EXPECT_LT(circleShown(covered), 0.1);
    const QQuickItem* table = item("settingsTable");
    ASSERT_NE(table, nullptr);
    const QColor sheet = table->parentItem()->property("color").value<QColor>();
    const QRectF circle = sceneRect(item("circleImage"));
    const QRectF end(circle.center().x() - 8, circle.bottom() - 12, 16, 8);
    const auto* rows = table->property("contentItem").value<QQuickItem*>()->childItems().value(0);
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(end.top(), sceneRect(rows).bottom()) << "the circle ends below the rows";
    EXPECT_GE(DrawnPixels::share(covered, end, sheet, 4), 0.9)
        << DrawnPixels::describe(DrawnPixels::at(covered, end.center())).toStdString();
    app.navigation().dismiss(false);
    EXPECT_TRUE(processEventsUntil(playing));
    EXPECT_GE(circleShown(screenshot("15-find-after-settings")), 0.9);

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
    EXPECT_GE(circleShown(screenshot("11-find-hostile-name")), 0.9);
}

TEST_F(FindScreenUi, WithoutAnAdapterTheScanTabSaysWhatIsMissing)
{
    app.world.setBluetoothState(RadioState::noAdapter);
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
    app.time.advance(LoadingViewController::delay);
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth is Not Available")));
    EXPECT_TRUE(showsText(QStringLiteral("No Bluetooth adapter was found. Plug one in or switch it "
                                         "on to see the devices around you.")));
    expectAlertDrawn(screenshot("12-scan-no-adapter"),
                     QStringLiteral("Bluetooth is Not Available"));
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(showsText(QStringLiteral("Give the App Bluetooth Access to Continue")));

    // An adapter appears: the list comes back.
    app.world.setBluetoothState(RadioState::on);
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
    EXPECT_TRUE(showsText(QStringLiteral("Keep walking")));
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
    const QImage warmer = screenshot("13-find-warmer-graph-beeps");
    EXPECT_GE(circleShown(warmer), 0.9);
    expectGraphDrawn(warmer);

    // Walking away again.
    for (int i = 0; i < 150; ++i) {
        advertise(-63 - 25.0 * i / 150);
    }
    EXPECT_TRUE(showsText(QStringLiteral("Colder")));
    expectGraphDrawn(screenshot("14-find-colder"));

    tap("leftBarButton");
    ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    EXPECT_FALSE(app.audioUnits.last()->running) << "the beeps end with the screen";
}

/// The find screen in the user's language `language`.
class FindScreenLanguageUi : public FindScreenUi, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        m_locale = QLocale();
        // The screens read the language when they are drawn: set before the window is made.
        Localizable::use(QLocale(QString::fromLatin1(GetParam())));
        FindScreenUi::SetUp();
    }

    void TearDown() override
    {
        FindScreenUi::TearDown();
        Localizable::use(m_locale);
    }

private:
    QLocale m_locale;
};

TEST_P(FindScreenLanguageUi, TooLittleSignalAsksTheUserToKeepWalking)
{
    // A tag that advertises once a second: after a few seconds the trend still cannot tell a
    // walk from standing still, and says so instead of "Hold still".
    DetailsViewController* details = openFindScreen(QStringLiteral("Key Tag"), -75);
    ASSERT_NE(details, nullptr);
    for (const int rssi : {-78, -71, -76, -73, -79, -72}) {
        hear(1, QStringLiteral("Key Tag"), rssi);
    }
    ASSERT_EQ(details->guide()->trend(), SignalGuide::Trend::HoldStill);
    ASSERT_EQ(Localizable::language(), QString::fromLatin1(GetParam()));
    const QString expected = Localizable::text("details.keepWalking");
    ASSERT_NE(expected, Localizable::text("details.holdStill"));
    if (Localizable::language() != QStringLiteral("en")) {
        EXPECT_NE(expected, QStringLiteral("Keep walking")) << "the words are translated";
    }
    EXPECT_EQ(details->guide()->trendText(), expected);
    QQuickItem* label = item("trendLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), expected);
    EXPECT_TRUE(label->isVisible());
    // The screen reader reads the same words.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), expected);

    // The words are drawn: the label's box holds pixels of its colour, and none beyond the
    // window.
    const QImage shot = screenshot(
        qPrintable(QStringLiteral("15-find-keep-walking_%1").arg(QString::fromLatin1(GetParam()))));
    const QRectF box = label->mapRectToScene(label->boundingRect());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), window->width());
    // The words, centred in the label, fit in it whole.
    const double width = label->property("contentWidth").toDouble();
    ASSERT_GT(width, 0);
    EXPECT_LE(width, box.width());
    const QRectF words(box.center().x() - width / 2, box.top(), width, box.height());
    const QColor colour = label->property("color").value<QColor>();
    EXPECT_GE(DrawnPixels::share(shot, words, colour, 64), 0.05)
        << "no text drawn in " << DrawnPixels::describe(colour).toStdString();
    EXPECT_GE(circleShown(shot), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Languages, FindScreenLanguageUi, ::testing::Values("en", "de"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
