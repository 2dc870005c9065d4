// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"
#include "Platform/PlatformLocationManager.h"

#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QUuid>

class Scheduler;
class SimulatedCentralManager;
class SimulatedLocationManager;

/// The simulated surroundings of the phone: a radio with the peripherals around it, and a
/// position. Scenario events change it, and the simulated ports made from it signal each change
/// as the real system would. The ports must not be used after the world is
/// gone.
class SimulatedWorld
{
public:
    explicit SimulatedWorld(Scheduler& scheduler);
    ~SimulatedWorld();
    SimulatedWorld(const SimulatedWorld&) = delete;
    SimulatedWorld& operator=(const SimulatedWorld&) = delete;

    std::unique_ptr<CentralManager> makeCentralManager();
    std::unique_ptr<PlatformLocationManager> makeLocationManager();

    /// Switches the radio; anything but on stops scanning.
    void setBluetoothState(RadioState state);
    /// One advertisement: the peripheral's name and state become these, and scanning radios
    /// report it.
    void advertise(const QUuid& id, const std::optional<QString>& name, int rssi,
                   PeripheralState state);
    /// A peripheral of this world (from `peripheral`) advertises again, with the name and state
    /// it has now; a forgotten one becomes the world's record of its id again.
    void advertiseAgain(const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi);
    /// A radio whose discovery stalls says that it does not discover, while it is asked to.
    void setDiscoveryStalled(bool stalled);
    /// Changes a known peripheral's name in place, without an advertisement.
    void rename(const QUuid& id, const std::optional<QString>& name);
    /// The peripheral's record, which later advertisements and renames change; none if never
    /// heard, or forgotten by a radio since.
    std::shared_ptr<const BluetoothPeripheral> peripheral(const QUuid& id) const;

    void setPositionsPermission(PositionsPermission permission);
    /// New positions, oldest first; the last one becomes the current position.
    void updatePositions(const QList<Location>& positions);

    RadioState bluetoothState() const { return m_bluetoothState; }
    PositionsPermission positionsPermission() const { return m_permission; }
    std::optional<Location> position() const { return m_position; }
    /// The most recent connection requests the radios received (at most
    /// `connectRequestHistory`), oldest first. The radio is asked at every advertisement, so a
    /// full record would grow without end.
    const QList<QUuid>& connectRequests() const { return m_connectRequests; }
    static constexpr qsizetype connectRequestHistory = 256;

private:
    friend class SimulatedCentralManager;
    friend class SimulatedLocationManager;

    Scheduler& m_scheduler;
    RadioState m_bluetoothState = RadioState::unknown;
    bool m_discoveryStalled = false;
    PositionsPermission m_permission = PositionsPermission::unknown;
    std::optional<Location> m_position;
    QHash<QUuid, std::shared_ptr<BluetoothPeripheral>> m_peripherals;
    QList<QUuid> m_connectRequests;
    QList<SimulatedCentralManager*> m_centrals;
    QList<SimulatedLocationManager*> m_locationManagers;
};

/// A radio of the simulated world.
class SimulatedCentralManager final : public CentralManager
{
public:
    explicit SimulatedCentralManager(SimulatedWorld& world);
    ~SimulatedCentralManager() override;

    RadioState state() const override { return m_world.m_bluetoothState; }
    void scanForPeripherals(ScanOptions options) override;
    void stopScan() override;
    bool isDiscovering() const override;
    void connectPeripheral(const QUuid& peripheral) override;
    /// The world forgets the peripheral: a later advertisement makes a new record.
    void forgetPeripheral(const QUuid& peripheral) override;

    bool isScanning() const { return m_scanning; }
    std::optional<ScanOptions> lastScanOptions() const { return m_lastScanOptions; }

private:
    friend class SimulatedWorld;
    /// Signals when `isDiscovering` changes with `change`.
    template <typename Change>
    void changeDiscovery(Change change);

    SimulatedWorld& m_world;
    bool m_scanning = false;
    std::optional<ScanOptions> m_lastScanOptions;
};

/// A positioning service of the simulated world.
class SimulatedLocationManager final : public PlatformLocationManager
{
public:
    explicit SimulatedLocationManager(SimulatedWorld& world);
    ~SimulatedLocationManager() override;

    PositionsPermission permission() const override { return m_world.m_permission; }
    void startUpdatingLocation() override { m_updating = true; }
    /// The world's position while positions may be used.
    std::optional<Location> location() const override;

    bool isUpdating() const { return m_updating; }

private:
    friend class SimulatedWorld;
    bool isAuthorized() const;

    SimulatedWorld& m_world;
    bool m_updating = false;
};
