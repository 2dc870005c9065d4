// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/DeviceRepository.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The device manager reads every saved device for each list it publishes (up to ten a second)
// and writes the position and time of each saved device in range once a second, with 100 saved
// devices.

namespace {

struct HundredSavedDevices
{
    HundredSavedDevices()
    {
        for (int i = 0; i < 100; ++i) {
            ids.append(QUuid::createUuid());
            repository.add(Device(ids.last(), QStringLiteral("Device %1 🎧").arg(i), std::nullopt,
                                  Location{52.5 + i * 1e-3, 13.4 - i * 1e-3}));
        }
    }

    /// What the device manager writes when the radio hears each device, with the clock's time
    /// (UTC); made before timing starts.
    std::vector<Device> sightings() const
    {
        std::vector<Device> devices;
        for (qsizetype n = 0; n < 1000; ++n) {
            Device& device = devices.emplace_back(ids.at(n % ids.size()), std::nullopt,
                                                  std::nullopt, Location{48.1 + n * 1e-7, 11.5});
            device.lastScanned = QDateTime::currentDateTimeUtc().addMSecs(n);
        }
        return devices;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    DeviceRepository repository{DeviceDatabase(path)};
    QList<QUuid> ids;
};

} // namespace

static void BM_FetchAll(benchmark::State& state)
{
    HundredSavedDevices store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.repository.fetchAll());
    }
}
BENCHMARK(BM_FetchAll);

static void BM_Update(benchmark::State& state)
{
    HundredSavedDevices store;
    const std::vector<Device> sightings = store.sightings();
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.repository.update(sightings[n++ % sightings.size()]));
    }
}
BENCHMARK(BM_Update);

// The rare case: a second instance wrote the file, so the next read goes to the disk.
static void BM_UpdateByAnotherInstanceThenFetchAll(benchmark::State& state)
{
    HundredSavedDevices store;
    DeviceRepository otherInstance{DeviceDatabase(store.path)};
    const std::vector<Device> sightings = store.sightings();
    size_t n = 0;
    for (auto _ : state) {
        otherInstance.update(sightings[n++ % sightings.size()]);
        benchmark::DoNotOptimize(store.repository.fetchAll());
    }
}
BENCHMARK(BM_UpdateByAnotherInstanceThenFetchAll);
