// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Simulated/ScenarioParser.h"

#include "TestSupport.h"

#include <variant>

#include <QTemporaryDir>

namespace {

const char* const fullScenario = R"({
  "initial": {
    "savedDevices": [
      {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "Buds", "latitude": 52.5, "longitude": 13.4},
      {"id": "{0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9}"}
    ],
    "notifyWhenLost": ["6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"]
  },
  "events": [
    {"at": 2, "silent": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"}},
    {"at": 0, "bluetooth": "poweredOn"},
    {"at": 0, "location": "authorizedWhenInUse"},
    {"at": 0.5, "position": {"latitude": -33.9, "longitude": 151.2, "accuracy": 25}},
    {"at": 1, "advertisement": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "Buds", "rssi": -60, "state": 2, "every": 0.5}},
    {"at": 1, "advertisement": {"id": "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9", "name": null, "rssi": 127}},
    {"at": 1.5, "rename": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"}}
  ]
})";

TEST(ScenarioParser, ReadsEveryKindOfEventInTimeOrder)
{
    const ScenarioParser::Result result = ScenarioParser::parse(fullScenario, QStringLiteral("f"));
    ASSERT_TRUE(result.scenario) << result.error.toStdString();
    const Scenario& s = *result.scenario;
    ASSERT_EQ(s.events.size(), 7);
    // Stable: the two events at 0 keep their file order.
    EXPECT_EQ(std::get<Scenario::BluetoothChange>(s.events[0].change).state, RadioState::on);
    EXPECT_EQ(std::get<Scenario::PermissionChange>(s.events[1].change).permission,
              PositionsPermission::permitted);
    EXPECT_EQ(std::get<Scenario::PositionChange>(s.events[2].change).position,
              (Location{-33.9, 151.2, 25}));
    const auto& buds = std::get<Scenario::Advertisement>(s.events[3].change);
    EXPECT_EQ(buds.name, QStringLiteral("Buds"));
    EXPECT_EQ(buds.rssi, -60);
    EXPECT_EQ(buds.state, PeripheralState::connected);
    EXPECT_EQ(buds.every, 0.5);
    const auto& nameless = std::get<Scenario::Advertisement>(s.events[4].change);
    EXPECT_EQ(nameless.name, std::nullopt);
    EXPECT_EQ(nameless.state, PeripheralState::disconnected);
    EXPECT_EQ(nameless.every, std::nullopt);
    EXPECT_EQ(std::get<Scenario::NameChange>(s.events[5].change).name, std::nullopt);
    EXPECT_TRUE(std::holds_alternative<Scenario::Silence>(s.events[6].change));
    EXPECT_EQ(s.duration(), 2);

    ASSERT_EQ(s.savedDevices.size(), 2);
    EXPECT_EQ(s.savedDevices[0].location, (Location{52.5, 13.4}));
    EXPECT_EQ(s.savedDevices[1].id,
              QUuid::fromString(QStringLiteral("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9")));
    EXPECT_EQ(s.savedDevices[1].name, std::nullopt);
    EXPECT_EQ(s.savedDevices[1].location, std::nullopt);
    EXPECT_EQ(s.notifyWhenLost.size(), 1);
    EXPECT_FALSE(s.repeatAfter);
}

struct MalformedCase
{
    const char* label;
    const char* json;
    const char* mentions;
};

class MalformedScenario : public ::testing::TestWithParam<MalformedCase>
{};

TEST_P(MalformedScenario, IsRefusedNamingTheFileThePlaceAndTheFault)
{
    const ScenarioParser::Result result =
        ScenarioParser::parse(GetParam().json, QStringLiteral("walk.json"));
    EXPECT_FALSE(result.scenario);
    EXPECT_TRUE(result.error.startsWith(QLatin1String("walk.json: ")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().mentions)))
        << result.error.toStdString();
}

struct StateNameCase
{
    const char* label;
    const char* event;
    std::variant<RadioState, PositionsPermission> expected;
};

class StateName : public ::testing::TestWithParam<StateNameCase>
{};

TEST_P(StateName, OlderAndNewerNamesReadAsTheSameState)
{
    const StateNameCase& c = GetParam();
    const ScenarioParser::Result result = ScenarioParser::parse(
        QStringLiteral(R"({"events": [{"at": 0, %1}]})").arg(QLatin1String(c.event)).toUtf8(),
        QStringLiteral("f"));
    ASSERT_TRUE(result.scenario) << result.error.toStdString();
    const Scenario::Change& change = result.scenario->events.at(0).change;
    if (const auto* state = std::get_if<RadioState>(&c.expected)) {
        EXPECT_EQ(std::get<Scenario::BluetoothChange>(change).state, *state);
    } else {
        EXPECT_EQ(std::get<Scenario::PermissionChange>(change).permission,
                  std::get<PositionsPermission>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, StateName,
    ::testing::Values(
        StateNameCase{"poweredOn", R"("bluetooth": "poweredOn")", RadioState::on},
        StateNameCase{"on", R"("bluetooth": "on")", RadioState::on},
        StateNameCase{"poweredOff", R"("bluetooth": "poweredOff")", RadioState::off},
        StateNameCase{"off", R"("bluetooth": "off")", RadioState::off},
        StateNameCase{"unauthorized", R"("bluetooth": "unauthorized")", RadioState::notPermitted},
        StateNameCase{"notPermitted", R"("bluetooth": "notPermitted")", RadioState::notPermitted},
        StateNameCase{"noAdapter", R"("bluetooth": "noAdapter")", RadioState::noAdapter},
        StateNameCase{"noService", R"("bluetooth": "noService")", RadioState::noService},
        StateNameCase{"notDetermined", R"("location": "notDetermined")",
                      PositionsPermission::unknown},
        StateNameCase{"unknown", R"("location": "unknown")", PositionsPermission::unknown},
        StateNameCase{"denied", R"("location": "denied")", PositionsPermission::refused},
        StateNameCase{"refused", R"("location": "refused")", PositionsPermission::refused},
        StateNameCase{"authorizedAlways", R"("location": "authorizedAlways")",
                      PositionsPermission::permitted},
        StateNameCase{"authorizedWhenInUse", R"("location": "authorizedWhenInUse")",
                      PositionsPermission::permitted},
        StateNameCase{"permitted", R"("location": "permitted")", PositionsPermission::permitted}),
    LabelName());

#define AD(body)                                                                                   \
    R"({"events": [{"at": 0, "bluetooth": "poweredOn"}, {"at": 1, "advertisement": )" body "}]}"
#define ID "\"id\": \"6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B\""

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedScenario,
    ::testing::Values(
        MalformedCase{"not json", "{\"events\": [", "not valid JSON"},
        MalformedCase{"array at the top", "[]", "one JSON object"},
        MalformedCase{"no events", "{}", "\"events\" must be a list"},
        MalformedCase{"unknown top member", R"({"events": [], "speed": 2})", "\"speed\""},
        MalformedCase{"event not an object", R"({"events": [1]})", "event 0: "},
        MalformedCase{"missing time", R"({"events": [{"bluetooth": "poweredOn"}]})",
                      "event 0: \"at\" is missing"},
        MalformedCase{"negative time", R"({"events": [{"at": -1, "bluetooth": "poweredOn"}]})",
                      "event 0: \"at\" must be"},
        MalformedCase{"nothing happens", R"({"events": [{"at": 1}]})", "event 0: says nothing"},
        MalformedCase{"two changes",
                      R"({"events": [{"at": 1, "bluetooth": "poweredOn", "location": "denied"}]})",
                      "event 0: has both"},
        MalformedCase{"unknown state", R"({"events": [{"at": 1, "bluetooth": "resetting"}]})",
                      "event 0: \"bluetooth\" must be one of"},
        MalformedCase{"unknown permission", R"({"events": [{"at": 1, "location": "always"}]})",
                      "\"location\" must be one of"},
        MalformedCase{"bad uuid", AD(R"({"id": "buds", "rssi": -60})"),
                      "event 1: \"id\" must be a UUID"},
        MalformedCase{"rssi too large", AD("{" ID R"(, "rssi": 300})"),
                      "event 1: \"rssi\" must be"},
        MalformedCase{"rssi not whole", AD("{" ID R"(, "rssi": -60.5})"),
                      "\"rssi\" must be a whole"},
        MalformedCase{"rssi missing", AD("{" ID "}"), "\"rssi\" is missing"},
        MalformedCase{"state out of range", AD("{" ID R"(, "rssi": -60, "state": 4})"),
                      "\"state\" must be"},
        MalformedCase{"name not text", AD("{" ID R"(, "rssi": -60, "name": 5})"),
                      "\"name\" must be text or null"},
        MalformedCase{"flooding interval", AD("{" ID R"(, "rssi": -60, "every": 0})"),
                      "\"every\" must be"},
        MalformedCase{"unknown advertisement member", AD("{" ID R"(, "rssi": -60, "tx": 4})"),
                      "unknown member \"tx\""},
        MalformedCase{"latitude out of range",
                      R"({"events": [{"at": 1, "position": {"latitude": 91, "longitude": 0}}]})",
                      "event 0: \"latitude\" must be"},
        MalformedCase{"negative accuracy",
                      R"({"events": [{"at": 1, "position": {"latitude": 1, "longitude": 0,
                                                             "accuracy": -1}}]})",
                      "event 0: \"accuracy\" must be a number from 0 to 100000"},
        MalformedCase{"accuracy that places nobody",
                      R"({"events": [{"at": 1, "position": {"latitude": 1, "longitude": 0,
                                                             "accuracy": 1e6}}]})",
                      "\"accuracy\" must be"},
        MalformedCase{"accuracy as text",
                      R"({"events": [{"at": 1, "position": {"latitude": 1, "longitude": 0,
                                                             "accuracy": "10"}}]})",
                      "\"accuracy\" must be"},
        MalformedCase{"repeat before the end",
                      R"({"repeatAfter": 5, "events": [{"at": 9, "bluetooth": "poweredOn"}]})",
                      "\"repeatAfter\" must be later"},
        MalformedCase{"saved device without id",
                      R"({"initial": {"savedDevices": [{"name": "x"}]}, "events": []})",
                      "initial.savedDevices[0]: \"id\" is missing"},
        MalformedCase{"saved device half a position",
                      R"({"initial": {"savedDevices": [{)" ID
                      R"(, "latitude": 1}]}, "events": []})",
                      "initial.savedDevices[0]: \"longitude\" is missing"},
        MalformedCase{"notify id not a uuid",
                      R"({"initial": {"notifyWhenLost": [7]}, "events": []})",
                      "initial.notifyWhenLost[0]"}),
    LabelName());

TEST(ScenarioParser, LoadNamesAMissingFile)
{
    const ScenarioParser::Result result =
        ScenarioParser::load(QStringLiteral("/no/such/file.json"));
    EXPECT_FALSE(result.scenario);
    EXPECT_TRUE(result.error.startsWith(QLatin1String("/no/such/file.json: cannot be read")));
}

TEST(ScenarioParser, KeepsHostileNamesAsText)
{
    // JSON can carry what no radio should send: controls, overrides, lone surrogates.
    const QByteArray json = R"({"events": [{"at": 0, "advertisement": {)" ID
                            R"(, "rssi": -60, "name": "\u001b[2J\u202e<b>x</b>\ud800"}}]})";
    const ScenarioParser::Result result = ScenarioParser::parse(json, QStringLiteral("f"));
    ASSERT_TRUE(result.scenario) << result.error.toStdString();
    const auto& ad = std::get<Scenario::Advertisement>(result.scenario->events[0].change);
    EXPECT_EQ(ad.name, QStringLiteral("\x1b[2J\u202E<b>x</b>") + QChar(0xD800));
}

} // namespace
