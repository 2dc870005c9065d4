// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "DeviceScannerViewModel.h"
#include "Managers/ScanSchedule.h"

#include <memory>
#include <optional>

struct AppServices;
class BluetoothManager;
class LocationManager;

/// The sections of the scan list.
enum class ScansViewSection { myDevices, otherDevices, allDevices };

/// The Scan tab: the devices around the user in two sections, the saved ones ("Your Devices")
/// and the others ("Other Devices"), live at most once a second, or a message asking for
/// Bluetooth when it cannot be used. Each appearance starts the list afresh from new discoveries.
class ScansViewController : public ViewController, public DeviceScannerViewModelDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")
    Q_PROPERTY(DeviceScannerViewModel* viewModel READ viewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool myDevicesShown READ myDevicesShown NOTIFY sectionsChanged)
    Q_PROPERTY(bool myDeviceRowsShown READ myDeviceRowsShown NOTIFY sectionsChanged)
    Q_PROPERTY(bool otherDevicesShown READ otherDevicesShown NOTIFY sectionsChanged)
    Q_PROPERTY(bool bluetoothAvailable READ isBluetoothAvailable NOTIFY bluetoothAvailableChanged)
    Q_PROPERTY(QString myDevicesTitle READ myDevicesTitle CONSTANT)
    Q_PROPERTY(QString otherDevicesTitle READ otherDevicesTitle CONSTANT)
    Q_PROPERTY(QString accessMessage READ accessMessage CONSTANT)

public:
    explicit ScansViewController(AppServices& services, QObject* parent = nullptr);
    ~ScansViewController() override;

    QUrl viewUrl() const override;

    /// Made at the first appearance.
    DeviceScannerViewModel* viewModel() const { return m_viewModel.get(); }
    /// The sections on screen, in order.
    QList<ScansViewSection> sections() const;
    bool myDevicesShown() const { return sections().contains(ScansViewSection::myDevices); }
    /// Right after an appearance the saved devices' section shows its header only.
    bool myDeviceRowsShown() const { return myDevicesShown() && !m_waitingForList; }
    bool otherDevicesShown() const { return sections().contains(ScansViewSection::otherDevices); }
    bool isBluetoothAvailable() const { return m_bluetoothAvailable; }
    QString myDevicesTitle() const;
    QString otherDevicesTitle() const;
    QString accessMessage() const;

    /// Opens the find screen for a row of the saved devices or of the others.
    Q_INVOKABLE void selectMyDevice(int row) { didSelectRow(ScansViewSection::myDevices, row); }
    Q_INVOKABLE void selectOtherDevice(int row)
    {
        didSelectRow(ScansViewSection::otherDevices, row);
    }
    void didSelectRow(ScansViewSection section, int row);

    void updateSections(bool hasFavorite) override;
    void didChangeBluetoothAvailability(bool available) override;

signals:
    void viewModelChanged();
    void sectionsChanged();
    void bluetoothAvailableChanged();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    /// The list changes only while it can be seen: covered by another screen or tab, or with
    /// the window out of sight, it keeps the latest list for its return and draws nothing.
    void updatePause();

    AppServices& m_services;
    BluetoothManager& m_bleManager;
    const std::unique_ptr<LocationManager> m_locationManager;
    std::unique_ptr<DeviceScannerViewModel> m_viewModel;
    /// Scanning goes on without pause while the screen shows live devices.
    std::optional<ScanSchedule::LiveView> m_liveScan;
    bool m_onScreen = false;
    bool m_waitingForList = true;
    bool m_hasFavorite = true;
    bool m_bluetoothAvailable = true;
};
