// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceHasLeftUserRegionChecker.h"

#include "AlertSnoozes.h"
#include "AppSettings.h"
#include "BluetoothManager.h"
#include "Models/Localizable.h"
#include "NotificationSaveDeviceManager.h"
#include "Platform/Clock.h"
#include "Platform/PlatformLocationManager.h"
#include "Platform/Scheduler.h"
#include "QuietHours.h"
#include "SafePlaces.h"
#include "ScanSchedule.h"

// Decides when a watched device has been left behind and sends one alert for it. Location fixes,
// radio status changes and radio reports feed m_policy; fixes and status changes then run judge
// over the judgeable devices, which also posts its own later runs through judgeAt and
// judgeWhenLookCompletes. The sent list stops repeated alerts until a hearing, a snooze or a fix
// that the policy accepts as a return removes the device from it. The constructor passes in the
// current radio status itself, because the signal tells only of later changes.
DeviceHasLeftUserRegionChecker::DeviceHasLeftUserRegionChecker(
    std::unique_ptr<LocationManager> locationManager,
    std::unique_ptr<Repository<Device>> repository, NotificationSaveDeviceManager& lists,
    NotificationManager& notifications, Radio radio, Safeguards safeguards,
    SeparationPolicy::Rules rules, Distance distance)
    : locationManage(std::move(locationManager))
    , repository(std::move(repository))
    , m_lists(lists)
    , m_notifications(notifications)
    , m_radio(radio)
    , m_safeguards(safeguards)
    , m_distance(std::move(distance))
    , m_policy(rules)
{
    connect(locationManage.get(), &LocationManager::userLocationUpdated, this,
            &DeviceHasLeftUserRegionChecker::userLocationDidUpdate);
    connect(&m_radio.scanner, &BluetoothManager::radioStatusChanged, this,
            &DeviceHasLeftUserRegionChecker::radioChanged);
    connect(&m_radio.scanner, &BluetoothManager::reported, this,
            &DeviceHasLeftUserRegionChecker::reported);
    radioChanged(m_radio.scanner.radioStatus());
}

DeviceHasLeftUserRegionChecker::~DeviceHasLeftUserRegionChecker() = default;

QList<DevicePtr> DeviceHasLeftUserRegionChecker::watchedDevices()
{
    const QStringList watched = m_lists.notifyList();
    if (watched.isEmpty()) {
        return {};
    }
    QHash<QString, DevicePtr> saved;
    const QList<DevicePtr> all = repository->fetchAll();
    // Walked backwards because insert overwrites: if two records share an id, the one fetched
    // first wins. The result follows the order of the watch list, and ids without a saved record
    // drop out.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        saved.insert(NotificationSaveDeviceManager::identifier((*it)->id), *it);
    }
    QList<DevicePtr> devices;
    for (const QString& id : watched) {
        if (const DevicePtr device = saved.value(id)) {
            devices.append(device);
        }
    }
    return devices;
}

// Gives each watched device once, and only with a place and a stored name, which lastHeardPlace
// and judge dereference unchecked. It also drops the policy and hearing state of devices that no
// longer qualify, and renews m_watched, which reported() relies on to recognise watched ids.
QList<DevicePtr> DeviceHasLeftUserRegionChecker::judgeable()
{
    QList<DevicePtr> devices;
    QSet<QUuid> watched;
    // A watch list written by an older version may name a device twice.
    for (const DevicePtr& device : watchedDevices()) {
        // The stored name: a record saved without one reads back as "no name", which says
        // nothing about what was forgotten.
        if (device->location && device->newName && !watched.contains(device->id)) {
            watched.insert(device->id);
            devices.append(device);
        }
    }
    for (const QUuid& id : std::as_const(m_watched)) {
        if (!watched.contains(id)) {
            m_policy.forget(id);
            m_heard.remove(id);
        }
    }
    m_watched = std::move(watched);
    return devices;
}

Location DeviceHasLeftUserRegionChecker::lastHeardPlace(const Device& device) const
{
    const auto heard = m_heard.constFind(device.id);
    // The later of the two records wins, and a tie goes to the store. Heard at 10:05:00 with a
    // stored scan of 10:04:50, the device is placed where it was just heard; once the store says
    // 10:05:00 or later, its own place counts. The device must have a location.
    if (heard == m_heard.cend() || (device.lastScanned && *device.lastScanned >= heard->time)) {
        return *device.location;
    }
    return heard->place;
}

void DeviceHasLeftUserRegionChecker::userLocationDidUpdate(const Location& location)
{
    if (standsDown()) {
        return;
    }
    m_lastFix = location;
    // Set before the loop so that every device is measured against the same, current radius.
    if (m_radius) {
        m_policy.setRadius(m_radius());
    }
    const SeparationPolicy::Time now = m_radio.scheduler.uptime();
    const QList<DevicePtr> devices = judgeable();
    for (const DevicePtr& device : devices) {
        const double distance = m_distance(location, lastHeardPlace(*device));
        // The distance runs from the user's new fix to where the device was last heard. When the
        // policy answers true, the sent mark goes, so that a later separation can alert again.
        if (m_policy.fix(device->id, distance, location.horizontalAccuracy, now)) {
            m_lists.removeSent(NotificationSaveDeviceManager::identifier(device->id));
        }
    }
    judge(devices);
}

void DeviceHasLeftUserRegionChecker::radioChanged(const RadioStatus& status)
{
    if (standsDown()) {
        return;
    }
    m_policy.setRadioHealthy(status.discovering);
    m_policy.setLooking(radioCanLook() && status.scanning, m_radio.scheduler.uptime());
    // Once the radio can look again the pause is over, and the next one may be notified anew.
    if (radioCanLook()) {
        m_pauseNoticed = false;
    }
    judge(judgeable());
}

void DeviceHasLeftUserRegionChecker::reported(const QUuid& id)
{
    if (standsDown()) {
        return;
    }
    m_policy.heard(id);
    if (!m_watched.contains(id)) {
        return;
    }
    // Back at once: the store learns the new place a moment later.
    if (m_lastFix) {
        m_heard.insert(id, Hearing{*m_lastFix, m_radio.clock.now()});
    }
    // Hearing the device ends the episode: without the sent mark, the next separation gives a new
    // alert.
    m_lists.removeSent(NotificationSaveDeviceManager::identifier(id));
    m_safeguards.snoozes.heard(id);
}

bool DeviceHasLeftUserRegionChecker::leaveItHere(const QUuid& device)
{
    // Goes through watchedDevices rather than judgeable, so a device without a stored name can be
    // left here too, under the fallback name. False means that the device is not watched or has no
    // stored place.
    for (const DevicePtr& watched : watchedDevices()) {
        if (watched->id == device && watched->location) {
            const QString name = watched->newName.value_or(QString());
            m_safeguards.places.add(SafePlace{
                .id = {},
                .name = Localizable::text("safePlace.leftHere")
                            .arg(name.trimmed().isEmpty() ? Device::noName() : name),
                .centre = lastHeardPlace(*watched).place(),
                .radius = SafePlace::defaultRadius,
                .device = device,
            });
            return true;
        }
    }
    return false;
}

void DeviceHasLeftUserRegionChecker::snooze(const QUuid& device, std::chrono::milliseconds duration)
{
    const QDateTime until = m_radio.clock.now().addMSecs(duration.count());
    m_safeguards.snoozes.snoozeUntil(device, until);
    // Told of again when the snooze ends, as if it had never been told of.
    m_lists.removeSent(NotificationSaveDeviceManager::identifier(device));
    // Snoozed at 14:00 for 30 minutes, the device is judged again at 14:30 even if no fix or radio
    // change comes by then. A zero duration posts nothing, as the moment is not in the future.
    judgeAt(until);
}

void DeviceHasLeftUserRegionChecker::snoozeUntilHeard(const QUuid& device)
{
    // No wake-up is posted, since no time is known for the end: reported() passes the hearing on
    // to the snoozes and removes the sent mark.
    m_safeguards.snoozes.snoozeUntilHeard(device);
}

bool DeviceHasLeftUserRegionChecker::keptBack(const QUuid& device, const Location& place,
                                              const QDateTime& now) const
{
    return m_safeguards.snoozes.snoozed(device, now) || m_safeguards.places.covers(device, place);
}

void DeviceHasLeftUserRegionChecker::judge(const QList<DevicePtr>& devices)
{
    const SeparationPolicy::Time now = m_radio.scheduler.uptime();
    const QDateTime wallClock = m_radio.clock.now();
    // Read once for the whole pass, which is enough because judgeable() names no device twice.
    const QStringList sentList = m_lists.sentList();
    const std::optional<QuietHours> quietHours = QuietHours::read(m_lists.settings);
    const bool quiet = quietHours && quietHours->contains(wallClock);
    bool wouldBeLeftBehind = false;
    bool waits = false;
    for (const DevicePtr& device : devices) {
        const QString id = NotificationSaveDeviceManager::identifier(device->id);
        const SeparationPolicy::Verdict verdict = m_policy.verdict(device->id, now);
        // Devices that are near, already alerted, snoozed or in a covered place need nothing in
        // this pass.
        if (verdict.standing == SeparationPolicy::Standing::near || sentList.contains(id) ||
            keptBack(device->id, lastHeardPlace(*device), wallClock)) {
            continue;
        }
        // Away is not yet left behind. It matters here only while the radio cannot look, when the
        // user may have to be told that watching is paused.
        if (verdict.standing == SeparationPolicy::Standing::away) {
            wouldBeLeftBehind = wouldBeLeftBehind || !radioCanLook();
            continue;
        }
        // The device is not marked as sent, so the judgement at the end of quiet hours can still
        // alert if it is left behind then.
        if (quiet) {
            waits = true;
            continue;
        }
        // Marked before sending, so that a judgement set off by the notification already finds the
        // device on the sent list.
        m_lists.addSent(id);
        m_notifications.sendNotification(LeftBehindAlert{
            .device = device->id,
            .name = *device->newName,
            .metres = verdict.distance,
            .unit = m_lists.settings.distanceUnit(),
            .since = m_radio.clock.now().addMSecs(-(now - verdict.since).count()),
        });
    }
    // One notice for every device, once per pause: the user can do one thing about it.
    waits = waits || (wouldBeLeftBehind && quiet);
    if (wouldBeLeftBehind && !m_pauseNoticed && !quiet) {
        // With no reason to give, as while the radio is still finding out, the flag stays unset
        // and a later judgement can send the notice.
        if (const std::optional<WatchPause> why = pause()) {
            m_pauseNoticed = true;
            m_notifications.sendWatchPaused(*why);
        }
    }
    judgeWhenLookCompletes();
    // waits is set only during quiet hours, so quietHours holds a value here.
    if (waits) {
        judgeAt(quietHours->endAfter(wallClock));
    }
    // Asked at every judgement because judgeAt keeps a single wake-up. If quiet hours end at 07:00
    // and a snooze at 06:30, 06:30 replaces 07:00, and the judgement at 06:30 asks for 07:00 again
    // if something still waits.
    if (const std::optional<QDateTime> snoozeEnds = m_safeguards.snoozes.nextEnd(wallClock)) {
        judgeAt(*snoozeEnds);
    }
}

void DeviceHasLeftUserRegionChecker::judgeAt(const QDateTime& moment)
{
    const QDateTime now = m_radio.clock.now();
    // A pending wake-up that comes no later than this one is kept, as its judgement asks for the
    // next. One whose moment has passed without running, as after a change of the wall clock, does
    // not block a new one.
    if (moment <= now || (m_wakeDue && *m_wakeDue <= moment && *m_wakeDue > now)) {
        return;
    }
    m_wakeDue = moment;
    m_radio.scheduler.postAfter(std::chrono::milliseconds(now.msecsTo(moment)), this,
                                [this, moment] {
                                    // Replaced wake-ups are not cancelled: they still run, find
                                    // another moment or none in m_wakeDue, and do nothing.
                                    if (m_wakeDue != moment) {
                                        return;
                                    }
                                    m_wakeDue.reset();
                                    if (!standsDown()) {
                                        judge(judgeable());
                                    }
                                });
}

void DeviceHasLeftUserRegionChecker::judgeWhenLookCompletes()
{
    const SeparationPolicy::Time now = m_radio.scheduler.uptime();
    // Works like judgeAt but on uptime, with a due time of its own, so changes of the wall clock
    // do not move it. An earlier pending judgement is kept, since judge calls this again at its
    // end.
    const std::optional<SeparationPolicy::Time> next = m_policy.nextLookCompletion(now);
    if (!next || (m_judgementDue && *m_judgementDue <= *next && *m_judgementDue > now)) {
        return;
    }
    m_judgementDue = next;
    m_radio.scheduler.postAfter(*next - now, this, [this, due = *next] {
        if (m_judgementDue != due) {
            return;
        }
        m_judgementDue.reset();
        if (!standsDown()) {
            judge(judgeable());
        }
    });
}

bool DeviceHasLeftUserRegionChecker::radioCanLook() const
{
    // Both must hold: a sleeping schedule counts as unable to look even with Bluetooth on.
    return m_radio.schedule.mode() != ScanSchedule::Mode::asleep &&
           m_radio.scanner.radioStatus().canLook();
}

std::optional<WatchPause> DeviceHasLeftUserRegionChecker::pause() const
{
    // Sleep is tested first, so it is the reason given even when Bluetooth is off as well.
    if (m_radio.schedule.mode() == ScanSchedule::Mode::asleep) {
        return WatchPause::asleep;
    }
    const RadioStatus status = m_radio.scanner.radioStatus();
    switch (status.state) {
    case RadioState::off:
        return WatchPause::bluetoothOff;
    case RadioState::notPermitted:
        return WatchPause::notPermitted;
    case RadioState::noAdapter:
        return WatchPause::noAdapter;
    case RadioState::noService:
        return WatchPause::noService;
    case RadioState::on:
    case RadioState::unknown:
        // Still finding out: no reason to give yet.
        break;
    }
    return std::nullopt;
}
