// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"
#include "UnheardDevicePolicy.h"

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class PermissionAlerts;
class Scheduler;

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
/// first discovery, and signals every discovery. What one discovery costs does not grow with the
/// number of peripherals around. Peripherals that `UnheardDevicePolicy` picks are forgotten here,
/// by the radio and by the receivers of `peripheralsForgotten`; the saved devices never are.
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

    /// The peripherals never to forget: the saved devices. Asked only when some are to be
    /// forgotten, and answered at once: a query, not a notice.
    std::function<QSet<QUuid>()> savedDevices;
    /// The screen the Bluetooth alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    const std::unique_ptr<CentralManager> centralManager;

signals:
    /// Every change of `radioStatus`.
    void radioStatusChanged(const RadioStatus& status);
    /// Every report of the radio, of any peripheral, named or not, as it comes.
    void reported(const QUuid& id);
    /// A named peripheral was heard. Sent after the discovery, in order, so the scanner's list
    /// (`peripherals()`) may already hold later ones.
    void advertisementHeard(const Advertisement& advertisement);
    /// True when Bluetooth is usable; false when a screen finds it off, not permitted or missing.
    void bluetoothAvailabilityChanged(bool available);
    /// These peripherals were forgotten (`UnheardDevicePolicy`): what is kept of them goes too.
    void peripheralsForgotten(const QList<QUuid>& ids);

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
    QSet<QUuid> devicesNeverForgotten() const;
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
};
