// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Peripheral.h"

#include <memory>

#include <QUuid>

/// State of the Bluetooth radio, with the platform's raw numbering.
enum class CentralManagerState : int {
    unknown = 0,
    resetting = 1,
    unsupported = 2,
    unauthorized = 3,
    poweredOff = 4,
    poweredOn = 5,
};

/// Why there is no radio to use while its state is unknown.
enum class RadioAbsence {
    /// Nothing is missing, or it is still being found out.
    none,
    /// The system's Bluetooth service is not running.
    noService,
    /// The service runs, but there is no Bluetooth adapter.
    noAdapter,
};

/// Receives the radio's callbacks, on the main thread.
class CentralManagerDelegate
{
public:
    virtual ~CentralManagerDelegate() = default;
    /// The radio's state changed; read it from the central manager.
    virtual void centralManagerDidUpdateState() = 0;
    /// An advertisement was heard. `peripheral` is the radio's live record, which it keeps
    /// updating; `rssi` is the advertisement's signal strength in dBm (127 when unknown).
    virtual void didDiscoverPeripheral(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                                       int rssi) = 0;
    /// `isDiscovering` changed.
    virtual void centralManagerDidUpdateDiscovering() {}
};

/// The Bluetooth Low Energy radio in the central role.
class CentralManager
{
public:
    /// How a scan request reports repeated advertisements of one peripheral.
    enum class ScanOptions {
        /// No options: the radio's default.
        none,
        /// Explicitly without duplicates.
        noDuplicates,
        /// Every advertisement, duplicates included.
        allowDuplicates,
    };

    virtual ~CentralManager() = default;

    virtual CentralManagerState state() const = 0;
    /// What is missing while the state is unknown; the delegate hears of every change.
    virtual RadioAbsence absence() const { return RadioAbsence::none; }
    /// Starts or renews a scan for peripherals of any service. The radio stops scanning by
    /// itself when it is switched off.
    virtual void scanForPeripherals(ScanOptions options) = 0;
    /// Ends our scan; nothing more is heard until the next request.
    virtual void stopScan() = 0;
    /// Whether the radio itself says that it discovers for us now, rather than only having been
    /// asked to: a radio that hears nobody can still vouch that it listened.
    virtual bool isDiscovering() const = 0;
    /// Asks the radio to connect; only the peripheral's connection state shows the outcome. The
    /// real radio may decline to connect peripherals that are not paired with this computer: their
    /// state then only shows what the system reports.
    virtual void connectPeripheral(const QUuid& peripheral) = 0;
    /// Drops what the radio keeps of the peripheral, which the listener no longer needs. If it is
    /// heard again, it is reported with a record of its own.
    virtual void forgetPeripheral(const QUuid& peripheral) = 0;

    void setDelegate(CentralManagerDelegate* delegate) { m_delegate = delegate; }

protected:
    CentralManagerDelegate* delegate() const { return m_delegate; }

private:
    CentralManagerDelegate* m_delegate = nullptr;
};
