// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFileManager.h"

#include "Platform/SettingsStore.h"
#include "SeparationPolicy.h"
#include "SettingsKeys.h"

#include <cmath>
#include <limits>

#include <QMutex>
#include <QMutexLocker>

namespace {

std::optional<DistanceType> read(const SettingsStore& settings)
{
    // What is no whole number (text, a list, NaN) reads as 0, as nothing stored does.
    const qint64 raw = settings.integer(QString::fromLatin1(SettingsKeys::distance));
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return distanceTypeFromRawValue(static_cast<int>(raw));
}

/// Whether `stored` is not the value told about last: a setting read at every position fix tells
/// of a bad value once, not once a fix. Reads come from more than one thread.
bool notToldYet(const QVariant& stored)
{
    static QMutex mutex;
    static QString told;
    const QString text = QString::number(stored.typeId()) + QLatin1Char(':') + stored.toString();
    const QMutexLocker lock(&mutex);
    if (told == text) {
        return false;
    }
    told = text;
    return true;
}

} // namespace

std::optional<DistanceType> SettingsFileManager::readDistanceType() const
{
    return read(defaults);
}

DistanceType SettingsFileManager::distanceType(const SettingsStore& settings)
{
    return read(settings).value_or(defaultDistanceType);
}

void SettingsFileManager::saveDistanceType(DistanceType type)
{
    defaults.setInteger(QString::fromLatin1(SettingsKeys::distance), static_cast<int>(type));
}

double SettingsFileManager::leftBehindRadius(const SettingsStore& settings)
{
    const QVariant stored = settings.value(QString::fromLatin1(SettingsKeys::leftBehindRadius));
    if (!stored.isValid()) {
        return SeparationPolicy::defaultRadius;
    }
    bool ok = false;
    const double metres = stored.toDouble(&ok);
    if (!ok || !std::isfinite(metres) || metres < smallestRadius || metres > largestRadius) {
        if (notToldYet(stored)) {
            qWarning("The settings file's %s is not a number of metres from %g to %g; %g is "
                     "used.",
                     SettingsKeys::leftBehindRadius, smallestRadius, largestRadius,
                     SeparationPolicy::defaultRadius);
        }
        return SeparationPolicy::defaultRadius;
    }
    return metres;
}
