// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LocationManager.h"
#include "Models/Device.h"
#include "NotificationManager.h"
#include "Platform/PlatformLocationManager.h"
#include "Repository.h"
#include "SeparationPolicy.h"

#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QObject>
#include <QSet>

class AlertSnoozes;
class BluetoothManager;
class Clock;
class NotificationSaveDeviceManager;
class SafePlaces;
class ScanSchedule;
class Scheduler;
struct RadioStatus;

/// Watches the saved devices whose "Notify When Lost" is on. It feeds `SeparationPolicy` the
/// user's positions against each device's last-heard place (where the user was when the device's
/// own advertisement was last heard, whatever else the radio hears) and what the radio does, and
/// sends a device's notification once the policy finds it left behind: once per departure, re-armed
/// when the device is heard again or the user comes back within the radius. While the radio cannot
/// look, nothing is left behind; a device that would have been gets one notice, for all of them,
/// that watching is paused. What the user set keeps alerts back: a device whose last-heard place
/// is in a safe place for it is not left behind, a snoozed device is not told of until its snooze
/// ends, and in quiet hours alerts wait for their end.
class DeviceHasLeftUserRegionChecker final : public QObject
{
    Q_OBJECT

public:
    /// Metres between the user and a device's last position.
    using Distance = std::function<double(const Location& user, const Location& device)>;

    /// What the radio does and when.
    struct Radio
    {
        BluetoothManager& scanner;
        const ScanSchedule& schedule;
        Scheduler& scheduler;
        Clock& clock;
    };

    /// What the user set to keep alerts back.
    struct Safeguards
    {
        SafePlaces& places;
        AlertSnoozes& snoozes;
    };

    DeviceHasLeftUserRegionChecker(std::unique_ptr<LocationManager> locationManager,
                                   std::unique_ptr<Repository<Device>> repository,
                                   NotificationSaveDeviceManager& lists,
                                   NotificationManager& notifications, Radio radio,
                                   Safeguards safeguards, SeparationPolicy::Rules rules,
                                   Distance distance = distanceBetween);
    ~DeviceHasLeftUserRegionChecker() override;
    DeviceHasLeftUserRegionChecker(const DeviceHasLeftUserRegionChecker&) = delete;
    DeviceHasLeftUserRegionChecker& operator=(const DeviceHasLeftUserRegionChecker&) = delete;

    /// While `watchedElsewhere` says so, positions are passed over: another process checks them.
    void standDownWhile(std::function<bool()> watchedElsewhere)
    {
        m_watchedElsewhere = std::move(watchedElsewhere);
    }

    /// Each fix is judged against the radius `radius` gives then: the user may change it while
    /// the check runs, in this process or in another one.
    void followRadius(std::function<double()> radius) { m_radius = std::move(radius); }

    /// The saved devices on the watch list, in its order.
    QList<DevicePtr> watchedDevices();

    /// Judges the watched devices against the user's new position.
    void userLocationDidUpdate(const Location& location);

    /// Makes the place where `device` was last heard a safe place for it; whether the device is
    /// watched and has a place.
    bool leaveItHere(const QUuid& device);
    /// Tells of `device` again once `duration` has passed, if it is still left behind then.
    void snooze(const QUuid& device, std::chrono::milliseconds duration);
    /// Tells of `device` no more until it is heard again.
    void snoozeUntilHeard(const QUuid& device);

    const SeparationPolicy& policy() const { return m_policy; }

    const std::unique_ptr<LocationManager> locationManage;
    const std::unique_ptr<Repository<Device>> repository;

private:
    struct Hearing
    {
        Location place;
        QDateTime time;
    };

    bool standsDown() const { return m_watchedElsewhere && m_watchedElsewhere(); }
    void radioChanged(const RadioStatus& status);
    void reported(const QUuid& id);
    /// The watched devices that can be judged: saved with a name and a place. Forgets what the
    /// policy knows of the others.
    QList<DevicePtr> judgeable();
    /// Where `device` was last heard: by this process since the store last said, or the store's.
    Location lastHeardPlace(const Device& device) const;
    /// Sends what the policy's verdicts call for.
    void judge(const QList<DevicePtr>& devices);
    /// Judges again when a look under way completes.
    void judgeWhenLookCompletes();
    /// Judges again at `moment`, when a snooze or quiet hours end.
    void judgeAt(const QDateTime& moment);
    /// Whether the user keeps back what `device`, last heard at `place`, would be told of now.
    bool keptBack(const QUuid& device, const Location& place, const QDateTime& now) const;
    /// Why the radio cannot look now, if it cannot and the reason is known.
    std::optional<WatchPause> pause() const;
    bool radioCanLook() const;

    NotificationSaveDeviceManager& m_lists;
    NotificationManager& m_notifications;
    Radio m_radio;
    Safeguards m_safeguards;
    Distance m_distance;
    SeparationPolicy m_policy;
    std::function<bool()> m_watchedElsewhere;
    std::function<double()> m_radius;
    QSet<QUuid> m_watched;
    /// Watched devices heard by this process, newer than the store until their place is written.
    QHash<QUuid, Hearing> m_heard;
    std::optional<Location> m_lastFix;
    /// The paused notice went out, and the radio has not looked since.
    bool m_pauseNoticed = false;
    std::optional<SeparationPolicy::Time> m_judgementDue;
    std::optional<QDateTime> m_wakeDue;
};
