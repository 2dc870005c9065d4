// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceDatabase.h"
#include "Managers/DeviceManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/LocationManager.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// One discovery's whole path: the scanner's update and notification, the joined list whenever one
// is due (store read, merge, publication to three subscribers, one throttled like the scan
// screen) and the queued store writes. The radio hears
// 100, 1,000 or 10,000 named peripherals; 100 devices are saved, 30 of them in range; the position
// is known. Virtual time moves 50 microseconds per discovery, i.e. 20,000 discoveries a second.
// What one discovery costs should not grow with the crowd.

namespace {

constexpr int savedCount = 100;
constexpr int savedInRange = 30;

QUuid uuid(int n)
{
    return QUuid(static_cast<uint>(n), 0x1234, 0x4abc, 0x80, 0, 0, 0, 0, 0, 0, 1);
}

struct Pipeline
{
    explicit Pipeline(int peripheralCount)
        : peripheralCount(peripheralCount)
    {
        DeviceDatabase seeding(path);
        DeviceRepository seeds(seeding);
        // The first 30 saved devices are among the peripherals the radio hears, spread over
        // them; the rest are elsewhere.
        for (int i = 0; i < savedCount; ++i) {
            const int id = i < savedInRange ? i * (peripheralCount / savedInRange) : 1000000 + i;
            seeds.add(Device(uuid(id), QStringLiteral("Saved %1").arg(i), std::nullopt,
                             Location{52.5, 13.4}));
        }
        QObject::connect(&manager, &DeviceManager::devicesChanged, &receivers,
                         [this](const DeviceManager::DeviceList& list) {
                             benchmark::DoNotOptimize(list.size());
                             ++received;
                         });
        QObject::connect(&manager, &DeviceManager::devicesChanged, &receivers,
                         [](const DeviceManager::DeviceList& list) {
                             for (const DeviceTrackedModel& row : list) {
                                 if (row.isTracked) {
                                     benchmark::DoNotOptimize(row.device->rssi);
                                     break;
                                 }
                             }
                         });
        QObject::connect(&manager, &DeviceManager::scanListChanged, &receivers,
                         [](const DeviceManager::DeviceList& list) {
                             benchmark::DoNotOptimize(list.constFirst().device);
                         });

        world.setBluetoothState(RadioState::on);
        world.setPositionsPermission(PositionsPermission::permitted);
        world.updatePositions({Location{52.52, 13.405}});
        time.runDue();
        for (int n = 0; n < peripheralCount; ++n) {
            world.advertise(uuid(n), QStringLiteral("Peripheral %1").arg(n), -60 - n % 30,
                            PeripheralState::disconnected);
        }
        time.advance(std::chrono::seconds(2));
    }

    void discover(int n)
    {
        world.advertise(uuid(n % peripheralCount), QStringLiteral("Peripheral"), -50 - n % 40,
                        PeripheralState::disconnected);
        // Virtual time has millisecond steps: move it once per twenty discoveries.
        micros += 50;
        if (micros >= 1000) {
            time.advance(std::chrono::milliseconds(micros / 1000));
            micros %= 1000;
        } else {
            time.runDue();
        }
    }

    const int peripheralCount;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    VirtualTime time;
    SimulatedWorld world{time};
    DeviceDatabase store{path};
    BluetoothManager scanner{world.makeCentralManager(), time};
    std::unique_ptr<PlatformLocationManager> positions = world.makeLocationManager();
    DeviceManager manager{scanner, std::make_unique<LocationManager>(*positions),
                          std::make_unique<DeviceRepository>(store), time, time};
    QObject receivers;
    qint64 received = 0;
    qint64 micros = 0;
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    return 0;
}

void runDiscoveries(benchmark::State& state, int warmUp = 0)
{
    Pipeline pipeline(static_cast<int>(state.range(0)));
    int n = 0;
    while (n < warmUp) {
        pipeline.discover(n++);
    }
    const long before = residentKiB();
    for (auto _ : state) {
        pipeline.discover(n++);
    }
    state.counters["discoveries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_growth_KiB"] = static_cast<double>(residentKiB() - before);
}

void BM_DiscoveryPath(benchmark::State& state)
{
    runDiscoveries(state);
}
BENCHMARK(BM_DiscoveryPath)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Memory over ten million discoveries (five hundred simulated seconds): the resident size may not
// keep growing.
void BM_DiscoveryPathTenMillion(benchmark::State& state)
{
    // Two simulated seconds first, so that what lives as long as the pipeline is there.
    runDiscoveries(state, 40000);
}
BENCHMARK(BM_DiscoveryPathTenMillion)
    ->Arg(1000)
    ->Iterations(10'000'000)
    ->Repetitions(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
