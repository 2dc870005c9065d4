// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QHashFunctions>
#include <QString>
#include <QUuid>

/// Connection state of a peripheral, with the radio's raw numbering.
enum class PeripheralState : int {
    disconnected = 0,
    connecting = 1,
    connected = 2,
    disconnecting = 3,
};

/// The radio's live record of one peripheral. The radio changes its name and state in place, so
/// every holder sees the current ones.
struct BluetoothPeripheral
{
    QUuid identifier;
    std::optional<QString> name;
    PeripheralState state = PeripheralState::disconnected;
};

/// One discovered peripheral with the signal strength (dBm) of its latest advertisement.
struct Peripheral
{
    std::shared_ptr<const BluetoothPeripheral> peripheral;
    int rssi = 0;
    /// When its latest advertisement was heard, on the scheduler's uptime: whether it is still
    /// in range.
    std::chrono::milliseconds heard{0};

    /// Same peripheral identity and same signal strength; name and state do not take part.
    friend bool operator==(const Peripheral& a, const Peripheral& b)
    {
        return a.peripheral->identifier == b.peripheral->identifier && a.rssi == b.rssi;
    }
};

/// One advertisement of a named peripheral, as it was heard.
struct Advertisement
{
    QUuid id;
    QString name;
    /// Signal strength in dBm.
    int rssi = 0;
    PeripheralState state = PeripheralState::disconnected;

    friend bool operator==(const Advertisement&, const Advertisement&) = default;
};

inline size_t qHash(const Peripheral& peripheral, size_t seed = 0) noexcept
{
    return qHashMulti(seed, peripheral.peripheral->identifier, peripheral.rssi);
}
