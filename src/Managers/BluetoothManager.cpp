#include "BluetoothManager.h"

#include "ManagerServices.h"
#include "PermissionAlerts.h"
#include "Platform/Scheduler.h"

#include <vector>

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

BluetoothManager& BluetoothManager::shared()
{
    // Lives for the whole process, as the radio does.
    static BluetoothManager* const instance = [] {
        ManagerServices& services = ManagerServices::installed();
        return new BluetoothManager(services.makeCentralManager(), *services.scheduler,
                                    services.alerts);
    }();
    return *instance;
}

void BluetoothManager::checkBluetoothAccess(QObject* screen)
{
    viewControllerToShow = screen;
    const CentralManagerState state =
        centralManager ? centralManager->state() : CentralManagerState::unknown;
    if (!viewControllerToShow ||
        (state != CentralManagerState::unauthorized && state != CentralManagerState::poweredOff)) {
        return;
    }
    if (delegate) {
        delegate->didChangeBluetoothAvailability(false);
    }
    if (m_alerts) {
        m_alerts->showBluetoothAlert(viewControllerToShow);
    }
}

QList<DevicePtr> BluetoothManager::makeDevices() const
{
    // A list is made at every advertisement: its devices share one allocation, which lives as
    // long as any of them is held. Each is still an object of its own.
    const auto block = std::make_shared<std::vector<Device>>();
    block->reserve(static_cast<size_t>(m_peripherals.size()));
    QList<DevicePtr> devices(m_peripherals.size());
    DevicePtr* out = devices.data();
    for (const Peripheral& peripheral : m_peripherals) {
        *out++ = DevicePtr(block, &Device::appendScanned(*block, peripheral));
    }
    return devices;
}

void BluetoothManager::clearPeripherals()
{
    m_peripherals.clear();
    m_indexById.clear();
}

void BluetoothManager::centralManagerDidUpdateState()
{
    if (centralManager->state() != CentralManagerState::poweredOn) {
        return;
    }
    if (delegate) {
        delegate->didChangeBluetoothAvailability(true);
    }
    centralManager->scanForPeripherals(CentralManager::ScanOptions::none);
}

void BluetoothManager::didDiscoverPeripheral(
    const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi)
{
    centralManager->scanForPeripherals(CentralManager::ScanOptions::noDuplicates);
    if (!peripheral->name) {
        return;
    }
    const QUuid id = peripheral->identifier;
    const auto found = m_indexById.constFind(id);
    if (found == m_indexById.cend()) {
        m_indexById.insert(id, m_peripherals.size());
        m_peripherals.append(Peripheral{peripheral, rssi});
    } else {
        m_peripherals[*found] = Peripheral{peripheral, rssi};
    }

    m_scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime), id] {
        if (alive.expired()) {
            return;
        }
        if (delegate) {
            delegate->didUpdateDevices(makeDevices());
        }
        centralManager->connect(id);
    });
}
