#include "BluetoothManager.h"

#include "PermissionAlerts.h"
#include "Platform/Scheduler.h"

#include <utility>

BluetoothManager::BluetoothManager(std::unique_ptr<CentralManager> centralManager,
                                   Scheduler& scheduler, PermissionAlerts* alerts)
    : centralManager(std::move(centralManager))
    , m_scheduler(scheduler)
    , m_alerts(alerts)
{
    if (this->centralManager) {
        this->centralManager->setDelegate(this);
    }
}

BluetoothManager::~BluetoothManager()
{
    if (centralManager) {
        centralManager->setDelegate(nullptr);
    }
}

void BluetoothManager::checkBluetoothAccess(QObject* screen)
{
    viewControllerToShow = screen;
    const CentralManagerState state =
        centralManager ? centralManager->state() : CentralManagerState::unknown;
    const RadioAbsence absence = centralManager ? centralManager->absence() : RadioAbsence::none;
    // A radio that has not answered yet is not called missing: that would greet every launch
    // with an alert.
    m_checkWaiting = viewControllerToShow && centralManager &&
                     state == CentralManagerState::unknown && absence == RadioAbsence::none;
    const bool unusable = state == CentralManagerState::unauthorized ||
                          state == CentralManagerState::poweredOff ||
                          (state == CentralManagerState::unknown && absence != RadioAbsence::none);
    if (!viewControllerToShow || !unusable) {
        return;
    }
    if (delegate) {
        delegate->didChangeBluetoothAvailability(false);
    }
    if (m_alerts) {
        m_alerts->showBluetoothAlert(viewControllerToShow, absence);
    }
}

QList<DevicePtr> BluetoothManager::makeDevices() const
{
    return makeDeviceList(m_peripherals, &Device::appendScanned);
}

const Peripheral* BluetoothManager::find(const QUuid& id) const
{
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? nullptr : &m_peripherals[*found];
}

void BluetoothManager::clearPeripherals()
{
    m_peripherals.clear();
    m_indexById.clear();
}

void BluetoothManager::setScanning(bool scanning)
{
    if (scanning == std::exchange(m_scanning, scanning) || !centralManager) {
        return;
    }
    if (!scanning) {
        centralManager->stopScan();
    } else if (centralManager->state() == CentralManagerState::poweredOn) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::none);
    }
}

void BluetoothManager::centralManagerDidUpdateState()
{
    if (centralManager->state() != CentralManagerState::poweredOn) {
        if (std::exchange(m_checkWaiting, false)) {
            checkBluetoothAccess(viewControllerToShow);
        }
        return;
    }
    m_checkWaiting = false;
    if (delegate) {
        delegate->didChangeBluetoothAvailability(true);
    }
    if (m_scanning) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::none);
    }
}

void BluetoothManager::didDiscoverPeripheral(
    const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi)
{
    // An advertisement still on its way when scanning stopped must not start it again.
    if (m_scanning) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::noDuplicates);
    }
    if (!peripheral->name) {
        return;
    }
    const QUuid& id = peripheral->identifier;
    const auto found = m_indexById.constFind(id);
    if (found == m_indexById.cend()) {
        m_indexById.insert(id, m_peripherals.size());
        m_peripherals.append(Peripheral{peripheral, rssi});
    } else {
        m_peripherals[*found] = Peripheral{peripheral, rssi};
    }

    // Discoveries come in bursts: one queued step tells all of a burst, in order, which wakes the
    // event loop once instead of at every advertisement.
    m_heard.push_back(Advertisement{id, *peripheral->name, rssi, peripheral->state});
    if (m_heard.size() == 1) {
        m_scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired()) {
                tellHeard();
            }
        });
    }
}

void BluetoothManager::tellHeard()
{
    for (const Advertisement& heard : std::exchange(m_heard, {})) {
        if (delegate) {
            delegate->didDiscover(heard);
        }
        centralManager->connectPeripheral(heard.id);
    }
}
