// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"
#include "Platform/Subject.h"
#include "UnheardDevicePolicy.h"

#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class PermissionAlerts;
class Scheduler;

/// Listener of the scanner: hears each accepted discovery, one peripheral at a time.
class BluetoothManagerDelegate
{
public:
    virtual ~BluetoothManagerDelegate() = default;
    /// A named peripheral was heard. Told after the discovery, in order, so the scanner's list
    /// (`peripherals()`) may already hold later ones.
    virtual void didDiscover(const Advertisement& advertisement) = 0;
    /// True when Bluetooth is usable; false when it is off or not permitted.
    virtual void didChangeBluetoothAvailability(bool available) = 0;
    /// The peripherals never to forget: the saved devices. Asked only when some are to be
    /// forgotten.
    virtual QSet<QUuid> savedDevices() { return {}; }
    /// These peripherals were forgotten (`UnheardDevicePolicy`): what is kept of them goes too.
    virtual void didForget(const QList<QUuid>& /*ids*/) {}
};

/// What the radio does, for whoever judges whether it has looked for a device.
struct RadioStatus
{
    RadioState state = RadioState::unknown;
    /// The scanner is asked to scan.
    bool scanning = false;
    /// The radio says that it discovers.
    bool discovering = false;

    /// Bluetooth is on, with an adapter and its service: scanning hears what is around.
    bool canLook() const { return state == RadioState::on; }

    friend bool operator==(const RadioStatus&, const RadioStatus&) = default;
};

/// The Bluetooth scanner: keeps one entry per named peripheral the radio hears, in order of
/// first discovery, and tells its listener of every discovery. What one discovery costs does not
/// grow with the number of peripherals around. Peripherals that `UnheardDevicePolicy` picks are
/// forgotten here, by the radio and by the listener; the listener's saved devices never are.
class BluetoothManager final : public QObject
{
    Q_OBJECT

public:
    BluetoothManager(std::unique_ptr<CentralManager> centralManager, Scheduler& scheduler,
                     PermissionAlerts* alerts = nullptr);
    ~BluetoothManager() override;
    BluetoothManager(const BluetoothManager&) = delete;
    BluetoothManager& operator=(const BluetoothManager&) = delete;

    /// Shows the Bluetooth alert over `screen` when the radio is off, not permitted or missing.
    /// While the radio is still finding out, the check waits for its answer.
    void checkBluetoothAccess(QObject* screen);

    /// A device per listed peripheral, with its current name and state.
    QList<DevicePtr> makeDevices() const;

    const QList<Peripheral>& peripherals() const;
    /// The entry of peripheral `id`, none when it is not listed. A saved device keeps its entry
    /// once heard: whether it is still in range is for `RadioRange` to say from the entry's time.
    const Peripheral* find(const QUuid& id) const;
    /// Empties the list; the next discoveries fill it again. What the radio keeps is forgotten as
    /// usual, once it is not heard.
    void clearPeripherals();

    /// Whether the radio is to scan; it scans from the moment it is on unless told otherwise.
    /// Stopping ends the radio's scan, and starting asks again whenever the radio is on.
    void setScanning(bool scanning);
    bool isScanning() const { return m_scanning; }

    RadioStatus radioStatus() const;
    /// Every change of `radioStatus`.
    Subject<RadioStatus> radioStatusChanged;
    /// Every report of the radio, of any peripheral, named or not, as it comes.
    Subject<QUuid> reports;

    BluetoothManagerDelegate* delegate = nullptr;
    /// The screen the Bluetooth alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    const std::unique_ptr<CentralManager> centralManager;

private:
    void radioStateChanged();
    void tellRadioStatus();
    void didDiscoverPeripheral(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                               int rssi);

    void postTell();
    void tellHeard();
    /// Tells the policy of a report of `id`, and forgets what it picks.
    void noteHeard(const QUuid& id);
    void postSweep();
    void sweep();
    /// Drops the peripherals from the list now; the radio and the listener hear of it with the
    /// next discoveries, outside the radio's call.
    void forget(const QList<QUuid>& ids);
    QSet<QUuid> savedDevices() const;
    /// Drops the empty entries of forgotten peripherals from the list.
    void compact() const;

    Scheduler& m_scheduler;
    PermissionAlerts* m_alerts;
    /// The last check found the radio still finding out; its answer finishes the check.
    bool m_checkWaiting = false;
    bool m_scanning = true;
    RadioStatus m_toldStatus;
    // Forgotten entries are left empty and dropped in one pass once they are many, or before the
    // list is read, so that forgetting one peripheral of a crowd does not move all the others.
    mutable QList<Peripheral> m_peripherals;
    mutable QHash<QUuid, qsizetype> m_indexById;
    mutable qsizetype m_emptyEntries = 0;
    /// Every peripheral the radio reported, named or not, and when it was last heard.
    UnheardDevicePolicy m_unheard;
    bool m_sweepPosted = false;
    /// Discoveries the listener has yet to be told of.
    std::vector<Advertisement> m_heard;
    /// Forgotten peripherals the radio and the listener have yet to be told of.
    QList<QUuid> m_forgotten;
    bool m_tellPosted = false;
    // Queued steps check it so that none runs after the scanner is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
