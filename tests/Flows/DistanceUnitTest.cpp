// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "Flows/Map/InformationMapViewController.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/Settings/DistanceViewController.h"
#include "Flows/Settings/Settings.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "Models/DistanceText.h"
#include "TestSupport.h"

#include <limits>
#include <map>

#include <gtest/gtest.h>

// However the stored unit cannot be read, every screen that shows a distance shows it in the
// same unit, the one shown when none was ever chosen.

namespace {

using namespace std::chrono_literals;

// `stored` is written to the settings as it is, past the screens that would store a proper choice,
// so it can have any type a `QVariant` holds.
struct UnreadableCase
{
    const char* label;
    QVariant stored;
};

class UnreadableUnit : public ::testing::TestWithParam<UnreadableCase>
{
protected:
    /// The unit named by each screen that shows one.
    std::map<std::string, QString> unitsShown()
    {
        // Turns a missing choice into a text of its own, so a distance screen with no checked row
        // shows up as a mismatch and not as a crash.
        const auto name = [](std::optional<DistanceType> unit) {
            return unit ? displayName(*unit) : QStringLiteral("no unit");
        };
        // Screens that show only a distance reveal their unit through the text. It is compared
        // with the feet text for the same distance, and any other text counts as metres.
        const auto unitOf = [](const QString& text, const QString& feetText) {
            return text == feetText ? DistanceType::feet : DistanceType::meter;
        };
        std::map<std::string, QString> shown;

        shown["settings row"] =
            settingsRowContent(Settings::distance, app.settings).subtitle.value_or(QString());

        // The controllers are presented one at a time and dismissed before the next, so each reads
        // the stored unit afresh when it is made.
        auto* distance = new DistanceViewController(app.settings);
        app.navigation().present(distance, false);
        // A negative row means that nothing is checked, and must be sorted out before the cast to
        // an unsigned index.
        shown["distance screen"] =
            name(distance->checkedRow() < 0
                     ? std::nullopt
                     : std::optional(allDistanceTypes[std::size_t(distance->checkedRow())]));
        app.navigation().dismiss(false);

        auto* card = new InformationMapViewController(app.delegate->services(), app.map);
        auto device = std::make_shared<Device>(QUuid::createUuid(), QStringLiteral("Buds"));
        // The distance is set directly, so the card needs no radio. It has to be the same 3 that
        // is given to `cardDistanceText` below.
        device->distanceCoordinate = 3;
        card->setDevice(device);
        app.navigation().present(card, false);
        // The distance is the third row of the card. `value` gives an empty default instead of
        // failing if the row is not there.
        shown["map card"] =
            name(unitOf(card->sections()->cells().value(2).value.value_or(QString()),
                        cardDistanceText(3, DistanceType::feet)));
        app.navigation().dismiss(false);

        auto* map = new MapsViewController(app.delegate->services(), app.map);
        app.navigation().present(map, false);
        shown["map scale"] = name(map->feet() ? DistanceType::feet : DistanceType::meter);
        app.navigation().dismiss(false);

        // Must be stored before the launch, since the next steps expect the tab bar on top and not
        // the onboarding.
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.launchAndWaitForLoading();
        auto* scan = qobject_cast<ScansViewController*>(
            app.top<AppTabBarController>()->stack(AppTabBarController::scan)->topController());
        // The list fills only from a live radio: it is switched on first, then a device is heard,
        // and a second passes so that the row appears.
        app.world.setBluetoothState(RadioState::on);
        app.time.runDue();
        app.world.advertise(numberedUuid(1), QStringLiteral("Buds"), -69,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        DeviceRowModel& others = *scan->viewModel()->otherDevices();
        // The comparison device has the same signal of -69 as the advertised one, so the two texts
        // can differ only through the unit.
        shown["scan list"] =
            name(unitOf(others.data(others.index(0), DeviceRowModel::DistanceTextRole).toString(),
                        listDistanceText(Device(numberedUuid(1), QStringLiteral("Buds"), -69),
                                         DistanceType::feet)
                            .value_or(QString())));
        return shown;
    }

    AppFixture app;
};

TEST_P(UnreadableUnit, IsTheSameOnEveryScreen)
{
    // Stored before `unitsShown` makes the first screen, as the value has to be there when the
    // screens read it.
    app.defaults.setValue(QString::fromLatin1(SettingsKeys::distance), GetParam().stored);
    for (const auto& [screen, unit] : unitsShown()) {
        // Metres are the unit when none was chosen. The screen's name is printed, so a failure
        // tells which of them reads the setting differently.
        EXPECT_EQ(unit, displayName(DistanceType::meter)) << screen;
    }
}

// The cases fail in different ways: whole numbers that name no unit, text that is not a number,
// NaN, a number far beyond the range of an integer, and a list, which is not a single value at
// all.
INSTANTIATE_TEST_SUITE_P(
    Stored, UnreadableUnit,
    ::testing::Values(UnreadableCase{"no unit", 7}, UnreadableCase{"negative", -1},
                      UnreadableCase{"text", QStringLiteral("abc")},
                      UnreadableCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                      UnreadableCase{"huge", 1e300},
                      UnreadableCase{"list", QStringList{QStringLiteral("1")}}),
    LabelName());

} // namespace
