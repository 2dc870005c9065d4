// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceScannerViewModel.h"

#include "Managers/AppSettings.h"
#include "Models/Localizable.h"
#include "Platform/Clock.h"

#include <utility>

// Splits each device list from the manager into saved and other devices, passes them to the two
// row models, then tells the delegate which sections to show. During a pause the lists go into a
// single waiting slot instead, which setPaused later empties through the same update path. Without
// a delegate, only the saved rows and the favorite flag follow the list.
DeviceScannerViewModel::DeviceScannerViewModel(DeviceManager& deviceManager, const Clock& clock,
                                               const AppSettings& settings, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settings(settings)
    , m_myDevices(Localizable::text("scanner.yourDevices"))
    , m_otherDevices(Localizable::text("scanner.otherDevices"))
{
    connect(&deviceManager, &DeviceManager::scanListChanged, this, &DeviceScannerViewModel::update);
    connect(&deviceManager, &DeviceManager::bluetoothAvailabilityChanged, this,
            [this](bool available) {
                if (delegate) {
                    delegate->didChangeBluetoothAvailability(available);
                }
            });
}

void DeviceScannerViewModel::setPaused(bool paused)
{
    m_paused = paused;
    // The slot is emptied before update runs and m_paused is already false, so the kept list is
    // shown and not stored again.
    if (!paused && m_waiting) {
        update(*std::exchange(m_waiting, std::nullopt));
    }
}

void DeviceScannerViewModel::update(const DeviceManager::DeviceList& list)
{
    if (m_paused) {
        m_waiting = list;
        return;
    }
    const DistanceType unit = m_settings.distanceUnit();
    const QDateTime now = m_clock.now();
    DeviceManager::DeviceList saved;
    DeviceManager::DeviceList others;
    // Appending keeps the list's order within each part: saved A, other B, saved C gives A, C and
    // B.
    for (const DeviceTrackedModel& entry : list) {
        (entry.isTracked ? saved : others).append(entry);
    }
    m_myDevices.setDevices(saved, unit, now);
    if (const bool hasFavorite = !saved.isEmpty(); hasFavorite != m_hasFavorite) {
        m_hasFavorite = hasFavorite;
        emit hasFavoriteChanged();
    }
    if (!delegate) {
        return;
    }
    m_otherDevices.setDevices(others, unit, now);
    // Called last, so the delegate finds both models and m_hasFavorite already up to date.
    delegate->updateSections(m_hasFavorite);
}
