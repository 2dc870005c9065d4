// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/DetailsViewController.h"
#include "Flows/Onboarding/OnboardingViewController.h"
#include "Flows/SettingsDetails/RenamingViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "Managers/SettingsKeys.h"
#include "Models/Localizable.h"
#include "ShellUi.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

#include <QGuiApplication>

namespace {

using namespace std::chrono_literals;

/// The languages whose tables the sources hold besides English, as a translator adds them.
std::vector<std::string> languagesOfTheSources()
{
    std::vector<std::string> languages{"en"};
    const std::regex tableName("Localizable_([a-z]{2,3})\\.ts");
    for (const auto& entry :
         std::filesystem::directory_iterator(WENDLEBROOK_SOURCE_DIR "/resources/translations")) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, tableName) && match[1] != "en") {
            languages.push_back(match[1]);
        }
    }
    std::sort(languages.begin() + 1, languages.end());
    return languages;
}

/// Chosen before the window and its screens are made, which read their texts as they are made;
/// English again afterwards.
struct LanguageInUse
{
    LanguageInUse()
    {
        const std::string& language = ::testing::WithParamInterface<std::string>::GetParam();
        Localizable::use(QLocale(QString::fromStdString(language)));
        QGuiApplication::setLayoutDirection(Localizable::layoutDirection());
    }
    ~LanguageInUse()
    {
        Localizable::use(QLocale::c());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

/// Every screen in every language of the sources, in the real window: screenshots named
/// screen_language.png, no text cut off that is not meant to be, and in a right-to-left
/// language a mirrored layout whose texts and pictures do not run into each other.
class LanguageUi : private LanguageInUse,
                   public ShellUi,
                   public ::testing::WithParamInterface<std::string>
{
protected:
    bool rightToLeft() const { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

    /// Visible items inside the window, with the window's content first.
    std::vector<QQuickItem*> drawnItems() const
    {
        std::vector<QQuickItem*> items;
        const QRectF bounds(0, 0, window->width(), window->height());
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() == 0) {
                return;
            }
            // An item squeezed to no size is still where it is meant to be drawn.
            const QRectF drawn = item->mapRectToScene(item->boundingRect());
            if (drawn.isEmpty() ? bounds.contains(drawn.topLeft()) : bounds.intersects(drawn)) {
                items.push_back(item);
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window->contentItem());
        return items;
    }

    /// A text that shows less than it holds without being made to (an elided text is), or that
    /// is left no room at all.
    static std::optional<QString> cutOff(const QQuickItem* text)
    {
        const QString shown = text->property("text").toString();
        if (shown.isEmpty()) {
            return std::nullopt;
        }
        // An elided text squeezed to nothing in a laid-out parent shows nothing (a list's row
        // may not have its width yet).
        const QQuickItem* parent = text->parentItem();
        if (text->width() < 1 && text->property("elide").toInt() != 0 && parent &&
            parent->width() >= 1) {
            return QStringLiteral("\"%1\" has no room").arg(shown);
        }
        if (text->property("elide").toInt() != 0) {
            return std::nullopt;
        }
        const bool wraps = text->property("wrapMode").toInt() != 0;
        const bool wider = text->implicitWidth() > text->width() + 0.5;
        if (text->property("truncated").toBool() || (!wraps && wider)) {
            return QStringLiteral("\"%1\" needs %2 points of %3")
                .arg(shown)
                .arg(text->implicitWidth())
                .arg(text->width());
        }
        return std::nullopt;
    }

    static bool isText(const QQuickItem* item)
    {
        return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
    }

    static bool drawsContent(const QQuickItem* item)
    {
        return isText(item) ||
               (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty());
    }

    /// Where an item draws, in the window: a text only where its lines are, which may be less
    /// than its box.
    static QRectF drawnRect(const QQuickItem* item)
    {
        QRectF drawn = item->boundingRect();
        if (isText(item)) {
            const QSizeF content(item->property("contentWidth").toReal(),
                                 item->property("contentHeight").toReal());
            const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
            const int vertical = item->property("verticalAlignment").toInt();
            const qreal x = horizontal == Qt::AlignRight     ? drawn.width() - content.width()
                            : horizontal == Qt::AlignHCenter ? (drawn.width() - content.width()) / 2
                                                             : 0;
            const qreal y = vertical == Qt::AlignBottom    ? drawn.height() - content.height()
                            : vertical == Qt::AlignVCenter ? (drawn.height() - content.height()) / 2
                                                           : 0;
            drawn = QRectF(QPointF(x, y), content);
        }
        return item->mapRectToScene(drawn);
    }

    /// Texts side by side that run into each other or into a picture; one inside another (a
    /// text on its panel) is how it is drawn, and pictures may be composed of several.
    std::vector<QString> overlaps() const
    {
        constexpr qreal leading = 4;
        std::vector<QString> found;
        for (QQuickItem* parent : drawnItems()) {
            std::vector<std::pair<QQuickItem*, QRectF>> content;
            for (QQuickItem* child : parent->childItems()) {
                if (child->isVisible() && child->opacity() > 0 && drawsContent(child)) {
                    content.emplace_back(child, drawnRect(child));
                }
            }
            for (size_t a = 0; a < content.size(); ++a) {
                for (size_t b = a + 1; b < content.size(); ++b) {
                    const QRectF& one = content[a].second;
                    const QRectF& other = content[b].second;
                    const QRectF common = one.intersected(other);
                    const bool nested = one.contains(other) || other.contains(one);
                    const bool withText = isText(content[a].first) || isText(content[b].first);
                    // A line's box holds its leading: boxes may touch by that much.
                    if (withText && !nested && common.width() > leading &&
                        common.height() > leading) {
                        found.push_back(
                            QStringLiteral("%1 and %2 (%3 x %4)")
                                .arg(describe(content[a].first), describe(content[b].first))
                                .arg(common.width())
                                .arg(common.height()));
                    }
                }
            }
        }
        return found;
    }

    static QString describe(const QQuickItem* item)
    {
        const QString text = item->property("text").toString();
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(item->metaObject()->className()),
                 text.isEmpty() ? item->objectName() : text);
    }

    /// Where an item sits in the reading order of a line: first or last.
    enum class Side { leading, trailing };
    struct Placed
    {
        const char* objectName;
        Side side;
    };

    /// Saves the screen as `screen`_language.png and checks what it draws; `placed` names an
    /// item at one end of the reading order, which is the right end for the first item when
    /// the language reads from the right. Gives the screenshot, for its pixels.
    QImage check(const char* screen, std::optional<Placed> placed)
    {
        const std::string name = std::string(screen) + '_' + GetParam();
        EXPECT_TRUE(processEventsUntil([this] { return settled(); })) << name;
        const QImage shot = this->screenshot(name.c_str());
        for (QQuickItem* text : drawnItems()) {
            if (text->inherits("QQuickText")) {
                const std::optional<QString> problem = cutOff(text);
                EXPECT_FALSE(problem) << name << ": " << problem.value_or(QString()).toStdString();
            }
        }
        if (rightToLeft()) {
            for (const QString& overlap : overlaps()) {
                ADD_FAILURE() << name << ": " << overlap.toStdString() << " overlap";
            }
        }
        if (!placed) {
            return shot;
        }
        QQuickItem* end = item(placed->objectName);
        if (end == nullptr) {
            ADD_FAILURE() << name << ": no " << placed->objectName;
            return shot;
        }
        const bool onTheRight =
            end->mapToScene(end->boundingRect().center()).x() > window->width() / 2;
        EXPECT_EQ(onTheRight, rightToLeft() == (placed->side == Side::leading))
            << name << ": " << placed->objectName << " is on the "
            << (onTheRight ? "right" : "left");
        return shot;
    }

    /// Checks that the map shows its own shade below its middle and the pictures of its pins,
    /// not the screen's background over them.
    void expectMapDrawn(const QImage& shot, std::initializer_list<const char*> pins)
    {
        const QQuickItem* map = item("map");
        ASSERT_NE(map, nullptr);
        const QColor shade = map->property("backgroundColor").value<QColor>();
        const QRectF below(map->width() / 2 - 40, map->height() * 0.75, 80, 40);
        EXPECT_GE(DrawnPixels::share(shot, map->mapRectToScene(below), shade, 3), 0.9)
            << GetParam() << ": the map's shade";
        for (const char* name : pins) {
            const QQuickItem* pin = item(name);
            ASSERT_NE(pin, nullptr) << name;
            const QQuickItem* picture = imageIn(pin);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_GE(imageShown(shot, picture), 0.9) << GetParam() << ": " << name;
        }
    }

    void launchToTabs()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.audioSession.outputs = {QStringLiteral("Built-in Speaker")};
        app.world.setPositionsPermission(PositionsPermission::permitted);
        app.world.updatePositions({Location{48.8578, 2.2950}});
        app.time.advance(LoadingViewController::delay);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        app.world.setBluetoothState(RadioState::on);
        // The first list after an advertisement brings the saved devices to the map.
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
    }

    void selectTab(AppTabBarController::Tab tab)
    {
        tabBar->selectTab(tab);
        app.time.runDue();
    }

    AppTabBarController* tabBar = nullptr;
};

TEST_P(LanguageUi, TheLanguageHasItsTableAndItsDirection)
{
    const QString language = QString::fromStdString(GetParam());
    EXPECT_EQ(Localizable::language(), language) << "the table is in the resources";
    EXPECT_EQ(rightToLeft(), language == QLatin1String("ar"));
}

TEST_P(LanguageUi, OnboardingFits)
{
    app.time.advance(LoadingViewController::delay);
    ASSERT_NE(app.top<OnboardingViewController>(), nullptr);
    for (const char* slide : {"onboarding1", "onboarding2", "onboarding3"}) {
        check(slide, std::nullopt);
        tap("continueButton");
    }
}

TEST_P(LanguageUi, TheScanListTheFindScreenAndTheDeviceSettingsFit)
{
    ASSERT_TRUE(app.devices.makeRepository()->add(
        Device(numberedUuid(100), QStringLiteral("My Pods"), {}, Location{48.8584, 2.2945})));
    launchToTabs();
    app.world.advertise(numberedUuid(1), QStringLiteral("Kitchen Speaker"), -62,
                        PeripheralState::connected);
    app.world.advertise(numberedUuid(2), QStringLiteral("Watch"), -80,
                        PeripheralState::disconnected);
    app.time.advance(1s);
    ASSERT_TRUE(showsText(QStringLiteral("Kitchen Speaker")));
    check("scan", Placed{"tabItem0", Side::leading});

    tap(textItem(QStringLiteral("Kitchen Speaker")));
    check("find", Placed{"leftBarButton", Side::leading});
    tap("infoButton");
    check("deviceSettings", Placed{"doneButton", Side::trailing});
    tap("renamingCell");
    ASSERT_TRUE(processEventsUntil([this] {
        const QList<ViewController*> screens = app.navigation().presentedControllers();
        return !screens.isEmpty() && qobject_cast<RenamingViewController*>(screens.last());
    }));
    check("renaming", Placed{"renamingBackButton", Side::leading});
}

TEST_P(LanguageUi, TheMapItsListAndItsCardFit)
{
    for (const auto& [n, name, place] :
         {std::tuple{100, "My Pods", Location{48.8584, 2.2945}},
          std::tuple{101, "Kitchen Speaker", Location{48.8570, 2.2970}}}) {
        ASSERT_TRUE(app.devices.makeRepository()->add(
            Device(numberedUuid(n), QString::fromUtf8(name), {}, place)));
    }
    app.geocoder.answer = [](const Location&) {
        return std::optional(
            Placemark{QStringLiteral("Avenue Gustave Eiffel"), QStringLiteral("Paris")});
    };
    launchToTabs();
    selectTab(AppTabBarController::map);
    check("mapTutorial", Placed{"tabItem0", Side::leading});
    tap("tutorial");
    expectMapDrawn(check("map", Placed{"locationButton", Side::trailing}), {"pin0", "pin1"});
    tap("deviceButton");
    ASSERT_NE(item("chooseRow1"), nullptr);
    expectMapDrawn(check("mapDevices", Placed{"tabItem0", Side::leading}), {"pin0", "pin1"});
    tap("deviceButton");
    tap("pin0");
    app.time.runDue();
    ASSERT_NE(item("informationCard"), nullptr);
    check("mapCard", std::nullopt);
}

TEST_P(LanguageUi, TheSpeakerTestFits)
{
    launchToTabs();
    selectTab(AppTabBarController::test);
    check("speakerTest", Placed{"tabItem0", Side::leading});
}

TEST_P(LanguageUi, TheSettingsTheirQuestionsAndTheDistanceUnitFit)
{
    launchToTabs();
    selectTab(AppTabBarController::settings);
    check("settings", Placed{"tabItem0", Side::leading});
    tap("settingsRow0");
    app.time.runDue();
    check("faq", Placed{"leftBarButton", Side::leading});
    tap("leftBarButton");
    app.time.runDue();
    ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    QQuickItem* list = item("settingsList");
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem* distance = nullptr;
    ASSERT_TRUE(processEventsUntil([&] {
        for (QQuickItem* shown : drawnItems()) {
            if (shown->objectName().startsWith(QLatin1String("settingsRow")) &&
                shown->findChild<QQuickItem*>(QStringLiteral("subtitleLabel"))) {
                distance = shown;
            }
        }
        return distance != nullptr;
    }));
    tap(distance);
    app.time.runDue();
    check("distance", Placed{"leftBarButton", Side::leading});
}

TEST_P(LanguageUi, TheLeftBehindAlertsFit)
{
    app.devices.safePlaces().add(
        SafePlace{{}, QStringLiteral("Home"), Location{48.8584, 2.2945}, 150, std::nullopt});
    launchToTabs();
    selectTab(AppTabBarController::settings);
    QQuickItem* list = item("settingsList");
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(processEventsUntil([this] { return item("settingsRow7") != nullptr; }));
    tap("settingsRow7");
    app.time.runDue();
    ASSERT_TRUE(processEventsUntil([this] { return item("radiusSlider") != nullptr; }));
    // With the quiet hours on, so that their times show too.
    tap("quietHoursSwitch");
    ASSERT_TRUE(processEventsUntil([this] {
        QQuickItem* start = item("quietStartRow");
        return start && start->isVisible() && start->height() > 0;
    }));
    check("leftBehindAlerts", Placed{"leftBarButton", Side::leading});
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageUi, ::testing::ValuesIn(languagesOfTheSources()),
                         [](const auto& info) { return info.param; });

} // namespace
