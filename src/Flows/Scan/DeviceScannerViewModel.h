// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceRowModel.h"
#include "Managers/DeviceManager.h"

#include <chrono>
#include <optional>

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Clock;
class Scheduler;
class AppSettings;

/// The screen that shows a view model's sections.
class DeviceScannerViewModelDelegate
{
public:
    virtual ~DeviceScannerViewModelDelegate() = default;
    /// The sections' rows were updated; the saved-devices section is shown only while
    /// `hasFavorite` is true.
    virtual void updateSections(bool hasFavorite) = 0;
    virtual void didChangeBluetoothAvailability(bool available) = 0;
};

/// The device manager's lists for a screen, at most one a second (the latest), split into the
/// saved devices and the others, each an item model updated in place.
class DeviceScannerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by screens.")
    Q_PROPERTY(DeviceRowModel* myDevices READ myDevices CONSTANT)
    Q_PROPERTY(DeviceRowModel* otherDevices READ otherDevices CONSTANT)
    Q_PROPERTY(bool hasFavorite READ hasFavorite NOTIFY hasFavoriteChanged)

public:
    static constexpr std::chrono::seconds interval = DeviceManager::scanListInterval;

    DeviceScannerViewModel(DeviceManager& deviceManager, const Clock& clock,
                           const AppSettings& settings, QObject* parent = nullptr);

    /// The saved devices of the latest list, in store order; the map reads them too.
    DeviceRowModel* myDevices() { return &m_myDevices; }
    /// The other devices of the latest list while there is a delegate, in discovery order.
    DeviceRowModel* otherDevices() { return &m_otherDevices; }
    /// The latest list held a saved device.
    bool hasFavorite() const { return m_hasFavorite; }

    /// While paused (the window out of sight) the rows stay as they are and only the latest list
    /// is kept; it is shown at once when the pause ends.
    void setPaused(bool paused);

    /// Not owned; the screen that owns the view model, or none.
    DeviceScannerViewModelDelegate* delegate = nullptr;

signals:
    void hasFavoriteChanged();

private:
    void update(const DeviceManager::DeviceList& list);

    const Clock& m_clock;
    const AppSettings& m_settings;
    DeviceRowModel m_myDevices;
    DeviceRowModel m_otherDevices;
    bool m_hasFavorite = false;
    bool m_paused = false;
    std::optional<DeviceManager::DeviceList> m_waiting;
};
