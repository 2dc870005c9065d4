// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafePlaces.h"

#include "AppSettings.h"
#include "Platform/PlatformLocationManager.h"

#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Gives none for a missing key, for a number written as a string and for a value outside the
// bounds, which themselves count as inside: a latitude of 90 passes, 90.5 does not.
std::optional<double> number(const QJsonObject& object, const char* name, double low, double high)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// The identifier and both coordinates are required, and failing one drops the whole entry. A
// missing name only reads as empty.
std::optional<SafePlace> decode(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SafePlace place;
    place.id = QUuid::fromString(object.value(QLatin1String("id")).toString());
    const std::optional<double> latitude = number(object, "latitude", -90, 90);
    const std::optional<double> longitude = number(object, "longitude", -180, 180);
    if (place.id.isNull() || !latitude || !longitude) {
        return std::nullopt;
    }
    place.centre = Location(*latitude, *longitude);
    place.name = object.value(QLatin1String("name")).toString();
    // An unusable radius falls back to the default and is not clamped to the nearest bound: 9000
    // reads as 150, not 5000.
    place.radius = number(object, "radius", SafePlace::smallestRadius, SafePlace::largestRadius)
                       .value_or(SafePlace::defaultRadius);
    // A missing key and a JSON null both leave `device` unset, which `covers` takes as every
    // device.
    const QJsonValue device = object.value(QLatin1String("device"));
    if (!device.isUndefined() && !device.isNull()) {
        // A place meant for one device never silently covers them all.
        place.device = QUuid::fromString(device.toString());
        // `fromString` answers a null identifier for text it cannot parse.
        if (place.device->isNull()) {
            return std::nullopt;
        }
    }
    return place;
}

QString encode(const SafePlace& place)
{
    QJsonObject object{
        {QStringLiteral("id"), place.id.toString(QUuid::WithoutBraces)},
        {QStringLiteral("name"), place.name},
        {QStringLiteral("latitude"), place.centre.latitude},
        {QStringLiteral("longitude"), place.centre.longitude},
        {QStringLiteral("radius"), place.radius},
    };
    // The key is left out for a place that covers every device, so that `decode` reads it back
    // with `device` unset.
    if (place.device) {
        object.insert(QStringLiteral("device"), place.device->toString(QUuid::WithoutBraces));
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Decodes the settings anew at each call, so there is no copy here to keep in step with them.
// Entries that do not decode are skipped.
QList<SafePlace> SafePlaces::list() const
{
    QList<SafePlace> places;
    for (const QString& text : m_settings.safePlaces()) {
        if (std::optional<SafePlace> place = decode(text)) {
            places.append(std::move(*place));
        }
    }
    return places;
}

QUuid SafePlaces::add(SafePlace place)
{
    // Replaces whatever identifier the caller had set.
    place.id = QUuid::createUuid();
    QList<SafePlace> places = list();
    places.append(place);
    save(places);
    return place.id;
}

// Stops at the first match. The same name again still saves and emits `changed`.
bool SafePlaces::rename(const QUuid& id, const QString& name)
{
    QList<SafePlace> places = list();
    for (SafePlace& place : places) {
        if (place.id == id) {
            place.name = name;
            save(places);
            return true;
        }
    }
    return false;
}

bool SafePlaces::remove(const QUuid& id)
{
    QList<SafePlace> places = list();
    // Without a match nothing is written and `changed` stays silent.
    if (places.removeIf([&id](const SafePlace& place) { return place.id == id; }) == 0) {
        return false;
    }
    save(places);
    return true;
}

bool SafePlaces::covers(const QUuid& device, const Location& place) const
{
    const QList<SafePlace> places = list();
    // The edge belongs to the place: with a radius of 150, a distance of exactly 150 is covered. A
    // place kept for another device does not count, however near it is.
    return std::any_of(places.cbegin(), places.cend(), [&](const SafePlace& safe) {
        return (!safe.device || *safe.device == device) &&
               distanceBetween(safe.centre, place) <= safe.radius;
    });
}

// Rewrites the whole stored list. The callers start from `list()`, so entries that did not decode
// drop out of the settings with the first change.
void SafePlaces::save(const QList<SafePlace>& places)
{
    QStringList texts;
    for (const SafePlace& place : places) {
        texts.append(encode(place));
    }
    // The settings are written before the signal, so that a slot which calls `list()` reads the
    // new places.
    m_settings.setSafePlaces(texts);
    emit changed();
}
