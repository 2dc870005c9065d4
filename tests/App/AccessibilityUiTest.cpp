#include "AccessibleTree.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

namespace {

using namespace std::chrono_literals;

/// A role and a name a screen reader must find on a screen.
struct Expected
{
    QAccessible::Role role;
    const char* name;
};

/// A screen reached through the real window, and some of what a reader must find on it.
struct ScreenCase
{
    const char* screen;
    void (*open)(class AccessibilityUi&);
    std::vector<Expected> expected;

    friend void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.screen; }
};

class AccessibilityUi : public ShellUi, public ::testing::WithParamInterface<ScreenCase>
{
public:
    /// The scan list with a saved device out of range and another device close by.
    void openScanList()
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(
            Device(numberedUuid(100), QStringLiteral("My Pods"))));
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        ASSERT_NE(app.top<AppTabBarController>(), nullptr);
        app.world.setBluetoothState(CentralManagerState::poweredOn);
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), -80,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        ASSERT_TRUE(showsText(QStringLiteral("Pods Pro")));
    }

    void openFindScreen()
    {
        openScanList();
        tap(textItem(QStringLiteral("Pods Pro")));
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), -80,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        ASSERT_TRUE(showsText(QStringLiteral("I found it!")));
    }

    /// The left-behind alerts of the settings, with one safe place.
    void openLeftBehindAlerts()
    {
        app.devices.safePlaces().add(
            SafePlace{{}, QStringLiteral("Home"), Location(52.52, 13.405), 150, std::nullopt});
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        auto* tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tabBar->selectTab(AppTabBarController::settings);
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        tap("settingsRow7");
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        ASSERT_TRUE(showsText(QStringLiteral("Home")));
    }

    /// The controls a reader cannot name, as "role@index".
    static QStringList unnamedControls(const QList<AccessibleElement>& elements)
    {
        QStringList unnamed;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const AccessibleElement& element = elements[i];
            if (element.isControl() && element.name.trimmed().isEmpty()) {
                unnamed.append(QStringLiteral("role %1 at %2").arg(element.role).arg(i));
            }
        }
        return unnamed;
    }
};

TEST_P(AccessibilityUi, EveryControlHasANameAndTheScreenReadsAsDrawn)
{
    const ScreenCase& screen = GetParam();
    screen.open(*this);
    if (HasFatalFailure()) {
        return;
    }
    const QList<AccessibleElement> elements = accessibleElements(window);
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_EQ(unnamedControls(elements), QStringList()) << screen.screen;
    QStringList read;
    for (const AccessibleElement& element : elements) {
        read.append(QStringLiteral("%1 %2").arg(element.role).arg(element.name));
    }
    for (const Expected& expected : screen.expected) {
        const QString wanted =
            QStringLiteral("%1 %2").arg(expected.role).arg(QString::fromUtf8(expected.name));
        EXPECT_TRUE(read.contains(wanted)) << screen.screen << ": " << wanted.toStdString()
                                           << "\nread: " << read.join(u'|').toStdString();
    }
}

const Expected tabs[] = {
    {QAccessible::PageTab, "Scan"},
    {QAccessible::PageTab, "Map"},
    {QAccessible::PageTab, "Test Device"},
    {QAccessible::PageTab, "Settings"},
};

std::vector<Expected> withTabs(std::initializer_list<Expected> more)
{
    std::vector<Expected> all(std::begin(tabs), std::end(tabs));
    all.insert(all.end(), more);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AccessibilityUi,
    ::testing::Values(
        ScreenCase{"scan list", [](AccessibilityUi& ui) { ui.openScanList(); },
                   withTabs({
                       {QAccessible::Heading, "Your Devices"},
                       {QAccessible::Heading, "Other Devices"},
                       {QAccessible::Button, "My Pods, Your Devices, distance unknown, Offline"},
                       {QAccessible::Button, "Pods Pro, Other Devices, 3m away, Online"},
                   })},
        ScreenCase{"find screen",
                   [](AccessibilityUi& ui) { ui.openFindScreen(); },
                   {
                       {QAccessible::Button, "Back"},
                       {QAccessible::Button, "Play Sound"},
                       {QAccessible::Button, "Device Settings"},
                       {QAccessible::Button, "I found it!"},
                   }},
        ScreenCase{
            "left-behind alerts",
            [](AccessibilityUi& ui) { ui.openLeftBehindAlerts(); },
            {
                {QAccessible::Button, "Back"},
                {QAccessible::Heading, "Left-Behind Alerts"},
                {QAccessible::Slider, "Alert Distance, 300 m"},
                {QAccessible::CheckBox, "Quiet Hours"},
                {QAccessible::StaticText, "\u2068Home\u2069, 150 m, \u2068All devices\u2069"},
                {QAccessible::Button, "Rename \u2068Home\u2069"},
                {QAccessible::Button, "Remove \u2068Home\u2069"},
            }}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        std::string name = info.param.screen;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
