// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DistanceType.h"
#include "ScanSchedule.h"
#include "SeparationPolicy.h"

#include <chrono>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

class SettingsStore;

/// The user's settings, one typed property each, over the settings store (the settings file).
/// It is the one reader and writer of the store: nobody else names a key. Every read goes to
/// the store, so that what another process wrote to the same file is seen; a value that is
/// missing, cannot be read as its type or lies outside its range reads as the property's
/// default. A property's change signal follows a write through this object that changes it.
class AppSettings : public QObject
{
    Q_OBJECT
    /// The unit distances are shown in; metres by default and for a stored value that is no unit.
    Q_PROPERTY(DistanceType distanceUnit READ distanceUnit WRITE setDistanceUnit NOTIFY
                   distanceUnitChanged)
    /// The user has reached the tab bar once: later launches skip the onboarding.
    Q_PROPERTY(bool onboardingDone READ onboardingDone WRITE setOnboardingDone NOTIFY
                   onboardingDoneChanged)
    /// The map's tutorial was tapped away; it is not shown again.
    Q_PROPERTY(bool mapTutorialDismissed READ mapTutorialDismissed WRITE setMapTutorialDismissed
                   NOTIFY mapTutorialDismissedChanged)
    /// The remote rating switch as text ("1" asks the application's own rating question); empty
    /// when there is none.
    Q_PROPERTY(QString rateUs READ rateUs WRITE setRateUs NOTIFY rateUsChanged)
    /// How many times the user has tapped "I found it!".
    Q_PROPERTY(qint64 foundClickCount READ foundClickCount WRITE setFoundClickCount NOTIFY
                   foundClickCountChanged)
    /// The find screen beeps faster as the device comes nearer; off by default.
    Q_PROPERTY(bool proximityBeeps READ proximityBeeps WRITE setProximityBeeps NOTIFY
                   proximityBeepsChanged)
    /// Identifiers of the devices watched by "Notify When Lost".
    Q_PROPERTY(QStringList watchedDevices READ watchedDevices WRITE setWatchedDevices NOTIFY
                   watchedDevicesChanged)
    /// Identifiers of the watched devices already notified and not yet re-armed.
    Q_PROPERTY(QStringList notifiedDevices READ notifiedDevices WRITE setNotifiedDevices NOTIFY
                   notifiedDevicesChanged)
    /// Metres from a watched device's last-heard place beyond which it may count as left
    /// behind: from 50 to 5000, 300 for anything else.
    Q_PROPERTY(double leftBehindRadius READ leftBehindRadius WRITE setLeftBehindRadius NOTIFY
                   leftBehindRadiusChanged)
    /// The safe places, one JSON object each, as `SafePlaces` reads and writes them.
    Q_PROPERTY(QStringList safePlaces READ safePlaces WRITE setSafePlaces NOTIFY safePlacesChanged)
    /// The left-behind alerts put off, one JSON object each, as `AlertSnoozes` reads and writes
    /// them.
    Q_PROPERTY(QStringList snoozedAlerts READ snoozedAlerts WRITE setSnoozedAlerts NOTIFY
                   snoozedAlertsChanged)
    /// The local time of day from which left-behind alerts wait, kept as "HH:mm"; invalid for
    /// none, and writing an invalid time removes it.
    Q_PROPERTY(QTime quietHoursStart READ quietHoursStart WRITE setQuietHoursStart NOTIFY
                   quietHoursStartChanged)
    /// The local time of day at which waiting left-behind alerts go out; as the start.
    Q_PROPERTY(
        QTime quietHoursEnd READ quietHoursEnd WRITE setQuietHoursEnd NOTIFY quietHoursEndChanged)
    /// How long a background scan burst lasts, in milliseconds: from 0.1 s to a day in the file
    /// (in seconds), 10 s for anything else.
    Q_PROPERTY(qint64 backgroundScanLength READ backgroundScanLengthMs WRITE
                   setBackgroundScanLengthMs NOTIFY backgroundScanLengthChanged)
    /// How often a background scan burst starts, in milliseconds: as the length, 60 s by
    /// default.
    Q_PROPERTY(qint64 backgroundScanPeriod READ backgroundScanPeriodMs WRITE
                   setBackgroundScanPeriodMs NOTIFY backgroundScanPeriodChanged)

    // The addresses below are texts as the file holds them, trimmed; empty (the default) lets
    // the application use its own (`AppAddresses`).
    Q_PROPERTY(QString supportMailAddress READ supportMailAddress WRITE setSupportMailAddress NOTIFY
                   supportMailAddressChanged)
    Q_PROPERTY(QString storePageAddress READ storePageAddress WRITE setStorePageAddress NOTIFY
                   storePageAddressChanged)
    Q_PROPERTY(QString reviewPageAddress READ reviewPageAddress WRITE setReviewPageAddress NOTIFY
                   reviewPageAddressChanged)
    Q_PROPERTY(QString privacyPolicyAddress READ privacyPolicyAddress WRITE setPrivacyPolicyAddress
                   NOTIFY privacyPolicyAddressChanged)
    Q_PROPERTY(QString termsOfUseAddress READ termsOfUseAddress WRITE setTermsOfUseAddress NOTIFY
                   termsOfUseAddressChanged)
    Q_PROPERTY(QString remoteConfigAddress READ remoteConfigAddress WRITE setRemoteConfigAddress
                   NOTIFY remoteConfigAddressChanged)
    Q_PROPERTY(QString mapTileAddress READ mapTileAddress WRITE setMapTileAddress NOTIFY
                   mapTileAddressChanged)
    Q_PROPERTY(
        QString mapTilesFile READ mapTilesFile WRITE setMapTilesFile NOTIFY mapTilesFileChanged)
    Q_PROPERTY(QString geocoderAddress READ geocoderAddress WRITE setGeocoderAddress NOTIFY
                   geocoderAddressChanged)
    Q_PROPERTY(QString mapShareAddress READ mapShareAddress WRITE setMapShareAddress NOTIFY
                   mapShareAddressChanged)
    /// Where the operators of the web services the application asks can reach its user.
    Q_PROPERTY(QString webContactAddress READ webContactAddress WRITE setWebContactAddress NOTIFY
                   webContactAddressChanged)

public:
    static constexpr DistanceType defaultDistanceUnit = DistanceType::meter;
    static constexpr double defaultLeftBehindRadius = SeparationPolicy::defaultRadius;
    static constexpr double smallestLeftBehindRadius = 50;
    static constexpr double largestLeftBehindRadius = 5000;
    static constexpr std::chrono::milliseconds defaultBackgroundScanLength = ScanBursts().length;
    static constexpr std::chrono::milliseconds defaultBackgroundScanPeriod = ScanBursts().period;
    /// Shorter bursts than this would only make the radio start and stop.
    static constexpr std::chrono::milliseconds shortestBackgroundScan{100};
    static constexpr std::chrono::milliseconds longestBackgroundScan = std::chrono::hours(24);

    explicit AppSettings(SettingsStore& store, QObject* parent = nullptr);
    ~AppSettings() override;

    DistanceType distanceUnit() const;
    /// The stored unit: `meter` when nothing is stored, none for a stored value that is no unit.
    std::optional<DistanceType> storedDistanceUnit() const;
    void setDistanceUnit(DistanceType unit);

    bool onboardingDone() const;
    void setOnboardingDone(bool done);

    bool mapTutorialDismissed() const;
    void setMapTutorialDismissed(bool dismissed);

    QString rateUs() const;
    void setRateUs(const QString& value);

    qint64 foundClickCount() const;
    void setFoundClickCount(qint64 count);

    bool proximityBeeps() const;
    void setProximityBeeps(bool on);

    QStringList watchedDevices() const;
    void setWatchedDevices(const QStringList& ids);
    QStringList notifiedDevices() const;
    void setNotifiedDevices(const QStringList& ids);

    /// Tells of a bad value in the file once, not at every read: it is read at every position
    /// fix, possibly from another thread.
    double leftBehindRadius() const;
    void setLeftBehindRadius(double metres);

    QStringList safePlaces() const;
    void setSafePlaces(const QStringList& entries);
    QStringList snoozedAlerts() const;
    void setSnoozedAlerts(const QStringList& entries);

    QTime quietHoursStart() const;
    void setQuietHoursStart(QTime start);
    QTime quietHoursEnd() const;
    void setQuietHoursEnd(QTime end);

    std::chrono::milliseconds backgroundScanLength() const;
    std::chrono::milliseconds backgroundScanPeriod() const;
    qint64 backgroundScanLengthMs() const { return backgroundScanLength().count(); }
    qint64 backgroundScanPeriodMs() const { return backgroundScanPeriod().count(); }
    void setBackgroundScanLengthMs(qint64 milliseconds);
    void setBackgroundScanPeriodMs(qint64 milliseconds);

    QString supportMailAddress() const;
    void setSupportMailAddress(const QString& address);
    QString storePageAddress() const;
    void setStorePageAddress(const QString& address);
    QString reviewPageAddress() const;
    void setReviewPageAddress(const QString& address);
    QString privacyPolicyAddress() const;
    void setPrivacyPolicyAddress(const QString& address);
    QString termsOfUseAddress() const;
    void setTermsOfUseAddress(const QString& address);
    QString remoteConfigAddress() const;
    void setRemoteConfigAddress(const QString& address);
    QString mapTileAddress() const;
    void setMapTileAddress(const QString& address);
    QString mapTilesFile() const;
    void setMapTilesFile(const QString& path);
    QString geocoderAddress() const;
    void setGeocoderAddress(const QString& address);
    QString mapShareAddress() const;
    void setMapShareAddress(const QString& address);
    QString webContactAddress() const;
    void setWebContactAddress(const QString& address);
    /// The key the web contact is kept under, for messages that tell the user where to look.
    static const char* webContactKey();

signals:
    void distanceUnitChanged();
    void onboardingDoneChanged();
    void mapTutorialDismissedChanged();
    void rateUsChanged();
    void foundClickCountChanged();
    void proximityBeepsChanged();
    void watchedDevicesChanged();
    void notifiedDevicesChanged();
    void leftBehindRadiusChanged();
    void safePlacesChanged();
    void snoozedAlertsChanged();
    void quietHoursStartChanged();
    void quietHoursEndChanged();
    void backgroundScanLengthChanged();
    void backgroundScanPeriodChanged();
    void supportMailAddressChanged();
    void storePageAddressChanged();
    void reviewPageAddressChanged();
    void privacyPolicyAddressChanged();
    void termsOfUseAddressChanged();
    void remoteConfigAddressChanged();
    void mapTileAddressChanged();
    void mapTilesFileChanged();
    void geocoderAddressChanged();
    void mapShareAddressChanged();
    void webContactAddressChanged();

private:
    bool readBoolean(const char* key) const;
    QString readText(const char* key) const;
    QStringList readList(const char* key) const;
    QTime readTimeOfDay(const char* key) const;
    std::chrono::milliseconds readSeconds(const char* key,
                                          std::chrono::milliseconds fallback) const;

    /// Writes `value` under `key` and tells `changed` when the property read by `read` changed.
    template <typename Read, typename Value>
    void write(const char* key, const Value& value, Read read, void (AppSettings::*changed)());

    SettingsStore& m_store;
};
