// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include "Platform/Logging.h"
#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

#include <cmath>
#include <limits>

#include <QMutex>
#include <QMutexLocker>

using std::chrono::milliseconds;

namespace {

// Key names must be Latin-1, since each byte becomes one character.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

const QString timeOfDayFormat = QStringLiteral("HH:mm");

/// Whether `stored` is not the value told about last: a setting read at every position fix tells
/// of a bad value once, not once a fix. Reads come from more than one thread.
bool notToldYet(const QVariant& stored)
{
    static QMutex mutex;
    static QString told;
    // The type is part of the text, so that a stored number and a text with the same digits count
    // as different values. Only the last value is remembered: after another bad value, an earlier
    // one is told again.
    const QString text = QString::number(stored.typeId()) + QLatin1Char(':') + stored.toString();
    // The lock covers both the comparison and the assignment; otherwise two threads reading the
    // same bad value could both find it new.
    const QMutexLocker lock(&mutex);
    if (told == text) {
        return false;
    }
    told = text;
    return true;
}

} // namespace

// Keeps only a reference, so the store must outlive this object. Nothing is read here; the getters
// ask the store at each call.
AppSettings::AppSettings(SettingsStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{}

AppSettings::~AppSettings() = default;

// Compares what the getter returns before and after the write, not the raw values, so a signal
// means that readers see something new. With no radius stored, writing 10 puts 10 in the store,
// but the getter gives the default both times and no signal is sent.
template <typename Read, typename Value>
void AppSettings::write(const char* name, const Value& value, Read read,
                        void (AppSettings::*changed)())
{
    // Must come before setValue(), because the store holds the only copy of the old value.
    const auto before = (this->*read)();
    m_store.setValue(key(name), QVariant::fromValue(value));
    if ((this->*read)() != before) {
        emit(this->*changed)();
    }
}

bool AppSettings::readBoolean(const char* name) const
{
    return m_store.boolean(key(name));
}

QString AppSettings::readText(const char* name) const
{
    const std::optional<QString> stored = m_store.string(key(name));
    return stored ? stored->trimmed() : QString();
}

QStringList AppSettings::readList(const char* name) const
{
    return m_store.stringList(key(name));
}

QTime AppSettings::readTimeOfDay(const char* name) const
{
    const std::optional<QString> text = m_store.string(key(name));
    // A missing text and one that is no time of day, such as "25:00", both give an invalid QTime,
    // which stands for none.
    return text ? QTime::fromString(text->trimmed(), timeOfDayFormat) : QTime();
}

milliseconds AppSettings::readSeconds(const char* name, milliseconds fallback) const
{
    // Reads the raw value, so that a missing setting, which quietly gives the fallback, can be
    // told from a bad one, which also logs a warning.
    const QVariant stored = m_store.value(key(name));
    if (!stored.isValid()) {
        return fallback;
    }
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    // The finite test is needed because NaN compares false with both bounds and would pass them.
    // Both bounds are allowed: 0.1 gives 100 ms and is kept, while 0.05 gives 50 ms and yields the
    // fallback.
    if (!ok || !std::isfinite(seconds) || seconds * 1000 < double(shortestBackgroundScan.count()) ||
        seconds * 1000 > double(longestBackgroundScan.count())) {
        qCWarning(lcSettings,
                  "The settings file's %s is not a number of seconds from 0.1 to 86400; %lld is "
                  "used.",
                  name, static_cast<long long>(fallback.count() / 1000));
        return fallback;
    }
    // Rounds because a decimal fraction times 1000 can fall just below the whole number: 1.005
    // gives 1004.9999999999999, which truncation would turn into 1004 ms, not 1005.
    return milliseconds(std::llround(seconds * 1000));
}

std::optional<DistanceType> AppSettings::storedDistanceUnit() const
{
    // What is no whole number (text, a list, NaN) reads as 0, as nothing stored does.
    const qint64 raw = m_store.integer(key(SettingsKeys::distance));
    // The range is checked before the value is narrowed; otherwise 4294967296 could become 0 and
    // pass for the unit with that raw value.
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return distanceTypeFromRawValue(static_cast<int>(raw));
}

DistanceType AppSettings::distanceUnit() const
{
    // Hides whether the stored value was no unit; a caller that must know asks
    // storedDistanceUnit().
    return storedDistanceUnit().value_or(defaultDistanceUnit);
}

void AppSettings::setDistanceUnit(DistanceType unit)
{
    write(SettingsKeys::distance, qint64(static_cast<int>(unit)), &AppSettings::distanceUnit,
          &AppSettings::distanceUnitChanged);
}

bool AppSettings::onboardingDone() const
{
    return readBoolean(SettingsKeys::onboardingDone);
}

void AppSettings::setOnboardingDone(bool done)
{
    write(SettingsKeys::onboardingDone, done, &AppSettings::onboardingDone,
          &AppSettings::onboardingDoneChanged);
}

bool AppSettings::mapTutorialDismissed() const
{
    return readBoolean(SettingsKeys::mapTutorialDismissed);
}

void AppSettings::setMapTutorialDismissed(bool dismissed)
{
    write(SettingsKeys::mapTutorialDismissed, dismissed, &AppSettings::mapTutorialDismissed,
          &AppSettings::mapTutorialDismissedChanged);
}

QString AppSettings::rateUs() const
{
    // Returned exactly as stored, without the trimming that readText() does, so " 1" does not
    // equal "1".
    return m_store.string(key(SettingsKeys::rateUs)).value_or(QString());
}

void AppSettings::setRateUs(const QString& value)
{
    write(SettingsKeys::rateUs, value, &AppSettings::rateUs, &AppSettings::rateUsChanged);
}

qint64 AppSettings::foundClickCount() const
{
    return m_store.integer(key(SettingsKeys::foundClickCount));
}

void AppSettings::setFoundClickCount(qint64 count)
{
    write(SettingsKeys::foundClickCount, count, &AppSettings::foundClickCount,
          &AppSettings::foundClickCountChanged);
}

bool AppSettings::proximityBeeps() const
{
    return readBoolean(SettingsKeys::proximityBeeps);
}

void AppSettings::setProximityBeeps(bool on)
{
    write(SettingsKeys::proximityBeeps, on, &AppSettings::proximityBeeps,
          &AppSettings::proximityBeepsChanged);
}

QStringList AppSettings::watchedDevices() const
{
    return readList(SettingsKeys::watchedDevices);
}

void AppSettings::setWatchedDevices(const QStringList& ids)
{
    // Lists are compared in order, so writing the same identifiers in another order also sends the
    // signal.
    write(SettingsKeys::watchedDevices, ids, &AppSettings::watchedDevices,
          &AppSettings::watchedDevicesChanged);
}

QStringList AppSettings::notifiedDevices() const
{
    return readList(SettingsKeys::notifiedDevices);
}

void AppSettings::setNotifiedDevices(const QStringList& ids)
{
    write(SettingsKeys::notifiedDevices, ids, &AppSettings::notifiedDevices,
          &AppSettings::notifiedDevicesChanged);
}

double AppSettings::leftBehindRadius() const
{
    const QVariant stored = m_store.value(key(SettingsKeys::leftBehindRadius));
    if (!stored.isValid()) {
        return defaultLeftBehindRadius;
    }
    bool ok = false;
    const double metres = stored.toDouble(&ok);
    // Both limits are allowed: 50 and 5000 are kept, while 49.9 is replaced by the default, not
    // moved up to 50. NaN needs the finite test, since it would pass both comparisons.
    if (!ok || !std::isfinite(metres) || metres < smallestLeftBehindRadius ||
        metres > largestLeftBehindRadius) {
        // Decides only whether the warning is logged; the default is returned either way.
        if (notToldYet(stored)) {
            qCWarning(lcSettings,
                      "The settings file's %s is not a number of metres from %g to %g; %g is "
                      "used.",
                      SettingsKeys::leftBehindRadius, smallestLeftBehindRadius,
                      largestLeftBehindRadius, defaultLeftBehindRadius);
        }
        return defaultLeftBehindRadius;
    }
    return metres;
}

void AppSettings::setLeftBehindRadius(double metres)
{
    // Whole metres are kept as whole numbers, as the file has always held them.
    if (std::isfinite(metres) && std::trunc(metres) == metres) {
        // 300.0 is stored as the integer 300, while 62.5 takes the other branch. The finite test
        // matters because infinity equals its own truncation, and converting it to an integer is
        // undefined. The limits are not applied here: 10 is stored, but reads back as the default.
        write(SettingsKeys::leftBehindRadius, static_cast<qint64>(metres),
              &AppSettings::leftBehindRadius, &AppSettings::leftBehindRadiusChanged);
    } else {
        write(SettingsKeys::leftBehindRadius, metres, &AppSettings::leftBehindRadius,
              &AppSettings::leftBehindRadiusChanged);
    }
}

QStringList AppSettings::safePlaces() const
{
    return readList(SettingsKeys::safePlaces);
}

void AppSettings::setSafePlaces(const QStringList& entries)
{
    write(SettingsKeys::safePlaces, entries, &AppSettings::safePlaces,
          &AppSettings::safePlacesChanged);
}

QStringList AppSettings::snoozedAlerts() const
{
    return readList(SettingsKeys::snoozedAlerts);
}

void AppSettings::setSnoozedAlerts(const QStringList& entries)
{
    write(SettingsKeys::snoozedAlerts, entries, &AppSettings::snoozedAlerts,
          &AppSettings::snoozedAlertsChanged);
}

QTime AppSettings::quietHoursStart() const
{
    return readTimeOfDay(SettingsKeys::quietHoursStart);
}

void AppSettings::setQuietHoursStart(QTime start)
{
    // Does not use write(), because an invalid time has to remove the key instead of storing a
    // value; the comparison before and after is the same.
    const QTime before = quietHoursStart();
    if (start.isValid()) {
        // The format drops the seconds: 22:30:45 is stored as "22:30", so setting it over 22:30
        // sends no signal.
        m_store.setValue(key(SettingsKeys::quietHoursStart), start.toString(timeOfDayFormat));
    } else {
        m_store.remove(key(SettingsKeys::quietHoursStart));
    }
    if (quietHoursStart() != before) {
        emit quietHoursStartChanged();
    }
}

QTime AppSettings::quietHoursEnd() const
{
    return readTimeOfDay(SettingsKeys::quietHoursEnd);
}

void AppSettings::setQuietHoursEnd(QTime end)
{
    // Start and end are stored and signalled separately, and their order is not checked: a start
    // of 22:00 with an end of 07:00 is kept as given.
    const QTime before = quietHoursEnd();
    if (end.isValid()) {
        m_store.setValue(key(SettingsKeys::quietHoursEnd), end.toString(timeOfDayFormat));
    } else {
        m_store.remove(key(SettingsKeys::quietHoursEnd));
    }
    if (quietHoursEnd() != before) {
        emit quietHoursEndChanged();
    }
}

milliseconds AppSettings::backgroundScanLength() const
{
    return readSeconds(SettingsKeys::backgroundScanLength, defaultBackgroundScanLength);
}

milliseconds AppSettings::backgroundScanPeriod() const
{
    return readSeconds(SettingsKeys::backgroundScanPeriod, defaultBackgroundScanPeriod);
}

void AppSettings::setBackgroundScanLengthMs(qint64 milliseconds)
{
    // Dividing as double keeps fractions of a second: 1500 ms is stored as 1.5, where integer
    // division would give 1. The range is applied only on reading, so 50 ms is stored as 0.05 and
    // reads back as the default length.
    write(SettingsKeys::backgroundScanLength, double(milliseconds) / 1000,
          &AppSettings::backgroundScanLengthMs, &AppSettings::backgroundScanLengthChanged);
}

void AppSettings::setBackgroundScanPeriodMs(qint64 milliseconds)
{
    // The getter in milliseconds is passed for the comparison, as it is the one the property
    // reads; 60000 ms is stored as 60 seconds.
    write(SettingsKeys::backgroundScanPeriod, double(milliseconds) / 1000,
          &AppSettings::backgroundScanPeriodMs, &AppSettings::backgroundScanPeriodChanged);
}

// Defines one getter and setter pair. The signal's name is pasted together from the getter's name
// and "Changed", so a new address needs a signal named exactly so in the class. The setter stores
// the text as given and the getter trims it: adding a blank at the end changes the file but sends
// no signal.
#define WENDLEBROOK_ADDRESS_SETTING(getter, setter, keyName)                                       \
    QString AppSettings::getter() const                                                            \
    {                                                                                              \
        return readText(SettingsKeys::keyName);                                                    \
    }                                                                                              \
    void AppSettings::setter(const QString& address)                                               \
    {                                                                                              \
        write(SettingsKeys::keyName, address, &AppSettings::getter,                                \
              &AppSettings::getter##Changed);                                                      \
    }

// The last argument names the constant in SettingsKeys and may differ from the getter:
// supportMailAddress is kept under supportMail.
WENDLEBROOK_ADDRESS_SETTING(supportMailAddress, setSupportMailAddress, supportMail)
WENDLEBROOK_ADDRESS_SETTING(storePageAddress, setStorePageAddress, storePage)
WENDLEBROOK_ADDRESS_SETTING(reviewPageAddress, setReviewPageAddress, reviewPage)
WENDLEBROOK_ADDRESS_SETTING(privacyPolicyAddress, setPrivacyPolicyAddress, privacyPolicy)
WENDLEBROOK_ADDRESS_SETTING(termsOfUseAddress, setTermsOfUseAddress, termsOfUse)
WENDLEBROOK_ADDRESS_SETTING(remoteConfigAddress, setRemoteConfigAddress, remoteConfig)
WENDLEBROOK_ADDRESS_SETTING(mapTileAddress, setMapTileAddress, mapTiles)
WENDLEBROOK_ADDRESS_SETTING(mapTilesFile, setMapTilesFile, mapTilesFile)
WENDLEBROOK_ADDRESS_SETTING(geocoderAddress, setGeocoderAddress, geocoder)
WENDLEBROOK_ADDRESS_SETTING(mapShareAddress, setMapShareAddress, mapShare)
WENDLEBROOK_ADDRESS_SETTING(webContactAddress, setWebContactAddress, webContact)

#undef WENDLEBROOK_ADDRESS_SETTING

const char* AppSettings::webContactKey()
{
    // Hands out the constant that the getter and setter use, so a message cannot name a different
    // key.
    return SettingsKeys::webContact;
}
