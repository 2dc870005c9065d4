#include "DeviceManager.h"

#include "DeviceRepository.h"
#include "LocationManager.h"
#include "ManagerServices.h"
#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

DeviceManager::DeviceManager(BluetoothManager& bluetoothManager,
                             std::unique_ptr<LocationManager> locationManager,
                             std::unique_ptr<Repository<Device>> repository, Scheduler& scheduler,
                             Clock& clock)
    : bluetoothManager(bluetoothManager)
    , locationManager(std::move(locationManager))
    , repository(std::move(repository))
    , m_scheduler(scheduler)
    , m_clock(clock)
{
    bluetoothManager.delegate = this;
}

DeviceManager::~DeviceManager()
{
    writePendingPositions();
    if (bluetoothManager.delegate == this) {
        bluetoothManager.delegate = nullptr;
    }
}

namespace {

// Lives for the whole process once made.
DeviceManager* sharedInstance = nullptr;

} // namespace

DeviceManager& DeviceManager::shared()
{
    if (!sharedInstance) {
        ManagerServices& services = ManagerServices::installed();
        sharedInstance = new DeviceManager(
            BluetoothManager::shared(), std::make_unique<LocationManager>(),
            std::make_unique<DeviceRepository>(), *services.scheduler, *services.clock);
    }
    return *sharedInstance;
}

DeviceManager* DeviceManager::existingShared()
{
    return sharedInstance;
}

void DeviceManager::clearDelegate(DeviceManagerDelegate* delegate)
{
    if (m_delegate == delegate) {
        m_delegate = nullptr;
    }
}

void DeviceManager::didUpdateDevices(const QList<DevicePtr>& devices)
{
    const QList<DevicePtr> saved = repository->fetchAll();

    // Saved devices by id, each with the first scanned device of that id, if any.
    QHash<QUuid, qsizetype> savedIndex;
    savedIndex.reserve(saved.size());
    for (qsizetype i = saved.size() - 1; i >= 0; --i) {
        savedIndex.insert(saved[i]->id, i);
    }
    QList<const Device*> inRange(saved.size(), nullptr);

    DeviceList list;
    list.reserve(devices.size() + saved.size());
    for (const DevicePtr& scanned : devices) {
        const auto found = savedIndex.constFind(scanned->id);
        if (found == savedIndex.cend()) {
            list.append(DeviceTrackedModel{scanned, false});
        } else if (!inRange[*found]) {
            inRange[*found] = scanned.get();
        }
    }
    for (qsizetype i = 0; i < saved.size(); ++i) {
        list.append(
            DeviceTrackedModel{inRange[i] ? merged(*saved[i], *inRange[i]) : saved[i], true});
    }
    allDevices.send(list);
}

void DeviceManager::didChangeBluetoothAvailability(bool available)
{
    if (m_delegate) {
        m_delegate->didChangeBluetoothAvailability(available);
    }
}

DevicePtr DeviceManager::merged(const Device& saved, const Device& scanned)
{
    auto device = std::make_shared<Device>(scanned.id, saved.newName, scanned.rssi,
                                           scanned.location, scanned.isConnecting, scanned.oldName);
    PlatformLocationManager& platform = *locationManager->locationManager;
    platform.requestWhenInUseAuthorization();
    platform.setDesiredAccuracy(PlatformLocationManager::Accuracy::best);
    const std::optional<Location> position = platform.location();
    if (!position) {
        return device;
    }
    device->location = position;
    device->lastScanned = m_clock.now();

    // The store gets a copy: screens may change the listed object before the write happens.
    const bool firstPending = m_pendingWrites.isEmpty();
    m_pendingWrites.insert(device->id, std::make_shared<Device>(*device));
    if (firstPending) {
        m_scheduler.postAfter(storeWriteDelay, [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired()) {
                writePendingPositions();
            }
        });
    }
    return device;
}

void DeviceManager::writePendingPositions()
{
    const QHash<QUuid, DevicePtr> pending = std::exchange(m_pendingWrites, {});
    for (const DevicePtr& device : pending) {
        repository->update(*device);
    }
}
