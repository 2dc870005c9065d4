// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioParser.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Carries the first fault out of the nested readers; caught in parse().
struct Fault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Never returns, so callers need no code after it. The text travels as UTF-8 inside the exception
// and is read back with `fromStdString`, which keeps names in any script intact.
[[noreturn]] void fail(const QString& message)
{
    throw Fault(message.toStdString());
}

QString quoted(const QString& key)
{
    return QLatin1Char('"') + key + QLatin1Char('"');
}

// Readers of one JSON object's members, each refusing anything but what it expects.
class Fields
{
public:
    explicit Fields(const QJsonValue& value, const QString& what)
    {
        // `toObject` would turn any other value into an empty object and hide the mistake. A
        // missing member arrives here as an undefined value and is refused the same way.
        if (!value.isObject()) {
            fail(what + QStringLiteral(" must be an object"));
        }
        m_object = value.toObject();
    }

    // Catches misspelt optional members, which would otherwise be ignored without a word: "evry"
    // in an advertisement would quietly make it a single one.
    void allowOnly(std::initializer_list<const char*> keys) const
    {
        for (const QString& key : m_object.keys()) {
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const char* allowed) { return key == QLatin1String(allowed); })) {
                fail(QStringLiteral("unknown member %1").arg(quoted(key)));
            }
        }
    }

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }

    // Both bounds are allowed values. A missing member is reported as missing, not as out of
    // range.
    double number(const char* key, double minimum, double maximum) const
    {
        const QJsonValue value = required(key);
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < minimum ||
            value.toDouble() > maximum) {
            fail(QStringLiteral("%1 must be a number from %2 to %3")
                     .arg(quoted(QLatin1String(key)))
                     .arg(minimum)
                     .arg(maximum));
        }
        return value.toDouble();
    }

    // Takes any number without a fraction, however it is written: -60 and -60.0 both pass. For
    // -60.5 the floor is -61, which differs, so it is refused.
    int wholeNumber(const char* key, int minimum, int maximum) const
    {
        const QJsonValue value = required(key);
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::floor(number) || number < minimum ||
            number > maximum) {
            fail(QStringLiteral("%1 must be a whole number from %2 to %3")
                     .arg(quoted(QLatin1String(key)))
                     .arg(minimum)
                     .arg(maximum));
        }
        // The bounds are ints and have been checked, so the cast can neither overflow nor drop a
        // fraction.
        return static_cast<int>(number);
    }

    // A value that is not text ends as a null UUID just as malformed text does, so one check and
    // one message serve both.
    QUuid uuid(const char* key) const
    {
        const QUuid id = QUuid::fromString(required(key).toString());
        if (id.isNull()) {
            fail(
                QStringLiteral("%1 must be a UUID such as \"6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B\"")
                    .arg(quoted(QLatin1String(key))));
        }
        return id;
    }

    /// Absent and null both mean no name.
    std::optional<QString> optionalText(const char* key) const
    {
        // Looked up directly and not through `required`, since absence is no fault here.
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            return std::nullopt;
        }
        if (!value.isString()) {
            fail(QStringLiteral("%1 must be text or null").arg(quoted(QLatin1String(key))));
        }
        return value.toString();
    }

    // Looks the text up in a table of spellings, with case mattering. Several spellings may lead
    // to one value, which is how older names stay valid beside newer ones.
    template <typename Enum>
    Enum named(const char* key, std::initializer_list<std::pair<const char*, Enum>> names) const
    {
        const QString text = required(key).toString();
        for (const auto& [name, value] : names) {
            if (text == QLatin1String(name)) {
                return value;
            }
        }
        // Built from the same table, so the message lists each accepted spelling without being
        // kept up by hand.
        QStringList allowed;
        for (const auto& name : names) {
            allowed.append(quoted(QLatin1String(name.first)));
        }
        fail(QStringLiteral("%1 must be one of %2")
                 .arg(quoted(QLatin1String(key)), allowed.join(QStringLiteral(", "))));
    }

    // Gives an undefined value for an absent member. Callers pass it to another `Fields` or test
    // its type themselves, and the fault is raised there.
    QJsonValue value(const char* key) const { return m_object.value(QLatin1String(key)); }

private:
    // Only absence is refused here. A JSON null counts as present and is left to the caller's own
    // type check, so its message speaks of the expected value.
    QJsonValue required(const char* key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined()) {
            fail(QStringLiteral("%1 is missing").arg(quoted(QLatin1String(key))));
        }
        return value;
    }

    QJsonObject m_object;
};

/// Metres; a coarser fix (a country from a network address) places nobody.
constexpr double maximumAccuracy = 100000;

// Shared by position events and saved devices. Both coordinates are required, so giving only one
// is reported as the other missing.
Location readPosition(const Fields& fields)
{
    return Location{fields.number("latitude", -90, 90), fields.number("longitude", -180, 180)};
}

Scenario::Advertisement readAdvertisement(const QJsonValue& value)
{
    const Fields fields(value, QStringLiteral("\"advertisement\""));
    fields.allowOnly({"id", "name", "rssi", "state", "every"});
    Scenario::Advertisement advertisement;
    advertisement.id = fields.uuid("id");
    advertisement.name = fields.optionalText("name");
    advertisement.rssi = fields.wholeNumber("rssi", -127, 127);
    // The file holds the state as a number, and the range limits what the cast can make. It has to
    // be kept in step with the values of `PeripheralState`.
    advertisement.state = fields.has("state")
                              ? static_cast<PeripheralState>(fields.wholeNumber("state", 0, 3))
                              : PeripheralState::disconnected;
    // Without this member the advertisement is heard once. `ScenarioPlayer` rounds the interval to
    // milliseconds and divides by it when catching up, so it must never round to zero: 0.01 s
    // becomes 10 ms, while 0.0004 s would become 0.
    if (fields.has("every")) {
        // A floor keeps a mistyped interval from flooding the pipeline.
        advertisement.every = fields.number("every", 0.01, 86400);
    }
    return advertisement;
}

// `kind` must be one of the names listed in `readEvent`. Each branch but the last tests for its
// name, so a new kind needs a branch above the final one, or it would be read as "silent".
Scenario::Change readChange(const Fields& event, const QString& kind)
{
    if (kind == QLatin1String("bluetooth")) {
        // The first names of each are those of older scenario files, which keep working.
        return Scenario::BluetoothChange{
            event.named<RadioState>("bluetooth", {{"poweredOn", RadioState::on},
                                                  {"poweredOff", RadioState::off},
                                                  {"unauthorized", RadioState::notPermitted},
                                                  {"on", RadioState::on},
                                                  {"off", RadioState::off},
                                                  {"notPermitted", RadioState::notPermitted},
                                                  {"noAdapter", RadioState::noAdapter},
                                                  {"noService", RadioState::noService}})};
    }
    if (kind == QLatin1String("location")) {
        return Scenario::PermissionChange{event.named<PositionsPermission>(
            "location", {{"notDetermined", PositionsPermission::unknown},
                         {"denied", PositionsPermission::refused},
                         {"authorizedAlways", PositionsPermission::permitted},
                         {"authorizedWhenInUse", PositionsPermission::permitted},
                         {"unknown", PositionsPermission::unknown},
                         {"refused", PositionsPermission::refused},
                         {"permitted", PositionsPermission::permitted}})};
    }
    if (kind == QLatin1String("position")) {
        const Fields position(event.value("position"), QStringLiteral("\"position\""));
        position.allowOnly({"latitude", "longitude", "accuracy"});
        Location fix = readPosition(position);
        // When absent, the fix keeps the accuracy that `readPosition` left in it.
        if (position.has("accuracy")) {
            fix.horizontalAccuracy = position.number("accuracy", 0, maximumAccuracy);
        }
        return Scenario::PositionChange{fix};
    }
    if (kind == QLatin1String("advertisement")) {
        return readAdvertisement(event.value("advertisement"));
    }
    // The id is required but the name is not: a rename with a null or absent name takes the
    // peripheral's name away.
    if (kind == QLatin1String("rename")) {
        const Fields rename(event.value("rename"), QStringLiteral("\"rename\""));
        rename.allowOnly({"id", "name"});
        return Scenario::NameChange{rename.uuid("id"), rename.optionalText("name")};
    }
    const Fields silent(event.value("silent"), QStringLiteral("\"silent\""));
    silent.allowOnly({"id"});
    return Scenario::Silence{silent.uuid("id")};
}

// Settles which one change the event makes before reading any of it, since the kind decides how
// the rest is read.
Scenario::Event readEvent(const QJsonValue& value)
{
    const Fields event(value, QStringLiteral("the event"));
    static const char* const kinds[] = {"bluetooth",     "location", "position",
                                        "advertisement", "rename",   "silent"};
    QString kind;
    for (const char* candidate : kinds) {
        if (event.has(candidate)) {
            // For an event with "bluetooth" and "silent", the loop finds "bluetooth" first, in the
            // order of `kinds`, and then fails at "silent" naming both.
            if (!kind.isEmpty()) {
                fail(QStringLiteral("has both %1 and %2; an event changes one thing")
                         .arg(quoted(kind), quoted(QLatin1String(candidate))));
            }
            kind = QLatin1String(candidate);
        }
    }
    // An event whose only kind is misspelt also ends here, before `allowOnly` runs, so the message
    // lists the valid kinds instead of naming the stray member.
    if (kind.isEmpty()) {
        fail(QStringLiteral("says nothing happens: it needs one of \"bluetooth\", \"location\", "
                            "\"position\", \"advertisement\", \"rename\", \"silent\""));
    }
    event.allowOnly(
        {"at", "bluetooth", "location", "position", "advertisement", "rename", "silent"});
    // Braced initialisers are evaluated from left to right, so a fault in "at" is reported before
    // one in the change.
    return Scenario::Event{event.number("at", 0, 1e9), readChange(event, kind)};
}

// Both lists may be left out: an undefined value becomes an empty array and its loop does nothing.
// A null is refused, as it is neither absent nor a list.
void readInitial(const QJsonValue& value, Scenario& scenario)
{
    const Fields initial(value, QStringLiteral("\"initial\""));
    initial.allowOnly({"savedDevices", "notifyWhenLost"});
    const QJsonValue saved = initial.value("savedDevices");
    if (!saved.isUndefined() && !saved.isArray()) {
        fail(QStringLiteral("\"initial.savedDevices\" must be a list"));
    }
    const QJsonArray savedList = saved.toArray();
    for (qsizetype i = 0; i < savedList.size(); ++i) {
        // Caught and thrown again to say which entry is at fault, counted from 0. The third device
        // without an id gives: initial.savedDevices[2]: "id" is missing.
        try {
            const Fields device(savedList[i], QStringLiteral("the device"));
            device.allowOnly({"id", "name", "latitude", "longitude"});
            Scenario::SavedDevice seed{device.uuid("id"), device.optionalText("name"), {}};
            // Either coordinate is enough to ask for a position, so half of one is a fault and not
            // a device without a location.
            if (device.has("latitude") || device.has("longitude")) {
                seed.location = readPosition(device);
            }
            scenario.savedDevices.append(seed);
        } catch (const Fault& fault) {
            fail(QStringLiteral("initial.savedDevices[%1]: %2")
                     .arg(i)
                     .arg(QString::fromStdString(fault.what())));
        }
    }
    const QJsonValue notify = initial.value("notifyWhenLost");
    if (!notify.isUndefined() && !notify.isArray()) {
        fail(QStringLiteral("\"initial.notifyWhenLost\" must be a list"));
    }
    const QJsonArray notifyList = notify.toArray();
    for (qsizetype i = 0; i < notifyList.size(); ++i) {
        const QUuid id = QUuid::fromString(notifyList[i].toString());
        if (id.isNull()) {
            fail(QStringLiteral("initial.notifyWhenLost[%1]: must be a UUID").arg(i));
        }
        scenario.notifyWhenLost.append(id);
    }
}

Scenario readScenario(const QJsonDocument& document)
{
    if (!document.isObject()) {
        fail(QStringLiteral("the file must hold one JSON object"));
    }
    const Fields root(QJsonValue(document.object()), QStringLiteral("the file"));
    root.allowOnly({"events", "initial", "repeatAfter"});
    Scenario scenario;
    if (root.has("initial")) {
        readInitial(root.value("initial"), scenario);
    }
    const QJsonValue events = root.value("events");
    // Unlike "initial", this list is required, though it may be empty; `duration` is then 0.
    if (!events.isArray()) {
        fail(QStringLiteral("\"events\" must be a list"));
    }
    const QJsonArray eventList = events.toArray();
    for (qsizetype i = 0; i < eventList.size(); ++i) {
        try {
            scenario.events.append(readEvent(eventList[i]));
        } catch (const Fault& fault) {
            // The index is the event's place in the file, which holds because sorting waits until
            // all events are read. `parse` later puts the file name in front.
            fail(QStringLiteral("event %1: %2").arg(i).arg(QString::fromStdString(fault.what())));
        }
    }
    // The player takes events by index and expects them in order of time; a stable sort also keeps
    // the file's order among equals. It must come before the check of "repeatAfter", because
    // `duration` reads the last event.
    std::stable_sort(
        scenario.events.begin(), scenario.events.end(),
        [](const Scenario::Event& a, const Scenario::Event& b) { return a.at < b.at; });
    if (root.has("repeatAfter")) {
        scenario.repeatAfter = root.number("repeatAfter", 1, 1e9);
        // Events at 5, 2 and 2 sort to 2, 2 and 5, so the duration is 5: a "repeatAfter" of 5 is
        // refused and 5.5 is taken. Each round thus ends before the next begins.
        if (*scenario.repeatAfter <= scenario.duration()) {
            fail(QStringLiteral("\"repeatAfter\" must be later than the last event (%1 s)")
                     .arg(scenario.duration()));
        }
    }
    return scenario;
}

} // namespace

// Syntax errors come back with a byte offset; faults of content are thrown by the readers and
// turned into text here. The result holds either a scenario or an error, so callers can test
// `scenario` alone.
ScenarioParser::Result ScenarioParser::parse(const QByteArray& json, const QString& fileName)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return {std::nullopt, QStringLiteral("%1: not valid JSON at byte %2: %3")
                                  .arg(fileName)
                                  .arg(parseError.offset)
                                  .arg(parseError.errorString())};
    }
    try {
        // The scenario is returned only once `readScenario` has finished, so a fault halfway
        // leaves nothing partly filled for the caller.
        return {readScenario(document), {}};
    } catch (const Fault& fault) {
        return {std::nullopt,
                fileName + QStringLiteral(": ") + QString::fromStdString(fault.what())};
    }
}

ScenarioParser::Result ScenarioParser::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
    }
    // A file of exactly the limit is accepted. The message divides bytes back to MiB: 16 * 1024 *
    // 1024 gives 16.
    if (file.size() > maximumFileSize) {
        return {std::nullopt, QStringLiteral("%1: is larger than %2 MiB")
                                  .arg(path)
                                  .arg(maximumFileSize / (1024 * 1024))};
    }
    return parse(file.readAll(), path);
}
