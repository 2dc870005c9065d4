// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Peripheral.h"

#include <memory>

#include <QObject>
#include <QUuid>

/// What the system's Bluetooth service says of the radio.
enum class RadioState {
    /// Still finding out: the service has not answered yet.
    unknown,
    /// An adapter is there and switched on: scanning hears what is around.
    on,
    /// The adapter is switched off.
    off,
    /// The service runs, but there is no Bluetooth adapter.
    noAdapter,
    /// The system's Bluetooth service (bluetoothd) is not running.
    noService,
    /// The system does not let this user use the Bluetooth service.
    notPermitted,
};

/// The Bluetooth Low Energy radio in the central role. Its signals come on the main thread.
class CentralManager : public QObject
{
    Q_OBJECT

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

    using QObject::QObject;

    virtual RadioState state() const = 0;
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

signals:
    /// The radio's state changed; read it from `state`. Also sent soon after the radio is made.
    void stateChanged();
    /// An advertisement was heard. `peripheral` is the radio's live record, which it keeps
    /// updating; `rssi` is the advertisement's signal strength in dBm (127 when unknown).
    void peripheralDiscovered(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                              int rssi);
    /// `isDiscovering` changed.
    void discoveringChanged();
};
