#include "DeviceManager.h"

#include "LocationManager.h"
#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <bitset>
#include <span>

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

void DeviceManager::didUpdateDevices(QList<DevicePtr> devices)
{
    const QList<DevicePtr> saved = repository->fetchAll();

    // Saved devices by id, each with the first scanned device of that id, if any. Most scanned
    // devices are not saved: a bit per id fragment rules them out before the hash is asked.
    QHash<QUuid, qsizetype> savedIndex;
    savedIndex.reserve(saved.size());
    std::bitset<8192> maybeSaved;
    for (qsizetype i = saved.size() - 1; i >= 0; --i) {
        savedIndex.insert(saved[i]->id, i);
        maybeSaved.set(saved[i]->id.data1 % maybeSaved.size());
    }
    QList<const Device*> inRange(saved.size(), nullptr);

    DeviceList list(devices.size() + saved.size());
    DeviceTrackedModel* const rows = list.data();
    qsizetype count = 0;
    // The scanned devices are handed over, not shared: moving them saves two atomic reference
    // counts per device at every advertisement. Devices in range stay alive in `devices`.
    for (DevicePtr& scanned : std::span(devices.data(), devices.size())) {
        const auto found = maybeSaved.test(scanned->id.data1 % maybeSaved.size())
                               ? savedIndex.constFind(scanned->id)
                               : savedIndex.cend();
        if (found == savedIndex.cend()) {
            rows[count++] = DeviceTrackedModel{std::move(scanned), false};
        } else if (!inRange[*found]) {
            inRange[*found] = scanned.get();
        }
    }
    // Where and when saved devices in range are seen: asked once per update, when needed.
    std::optional<Sighting> sighting;
    for (qsizetype i = 0; i < saved.size(); ++i) {
        rows[count++] = DeviceTrackedModel{
            inRange[i] ? merged(*saved[i], *inRange[i], sighting) : saved[i], true};
    }
    list.resize(count);
    allDevices.send(list);
}

void DeviceManager::didChangeBluetoothAvailability(bool available)
{
    bluetoothAvailability.send(available);
}

DevicePtr DeviceManager::merged(const Device& saved, const Device& scanned,
                                std::optional<Sighting>& sighting)
{
    auto device = std::make_shared<Device>(scanned.id, saved.newName, scanned.rssi,
                                           scanned.location, scanned.isConnecting, scanned.oldName);
    // One position and one time for every device of this update.
    if (!sighting) {
        PlatformLocationManager& platform = *locationManager->locationManager;
        platform.requestWhenInUseAuthorization();
        platform.setDesiredAccuracy(PlatformLocationManager::Accuracy::best);
        const std::optional<Location> position = platform.location();
        if (!position) {
            return device;
        }
        sighting = Sighting{*position, m_clock.now()};
    }
    device->location = sighting->location;
    device->lastScanned = sighting->time;

    const bool firstPending = m_pendingWrites.isEmpty();
    m_pendingWrites.insert(device->id, *sighting);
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
    const QHash<QUuid, Sighting> pending = std::exchange(m_pendingWrites, {});
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        Device device(it.key(), std::nullopt, std::nullopt, it->location);
        device.lastScanned = it->time;
        repository->update(device);
    }
}
