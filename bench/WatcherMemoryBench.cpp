// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/BackgroundWatcher.h"
#include "Managers/AppSettings.h"
#include "Managers/DeviceDatabase.h"
#include "Managers/DevicePipeline.h"
#include "Managers/ScanSchedule.h"
#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <malloc.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The background watcher's memory in a crowd: 60,000 advertisements over five minutes of virtual
// time, played through the objects `--background` builds (the pipeline's device manager and
// left-behind check over the simulated radio, scanning without pause), once each from a new
// identifier, as phones with rotating addresses pass by, and once from 300 identifiers. The heap
// in use at the end of each play is reported side by side: a crowd of strangers may cost no more
// than a bounded amount, whatever its size.

namespace {

constexpr int advertisements = 60000;
constexpr std::chrono::minutes playLength{5};

QUuid uuid(int n)
{
    return QUuid(static_cast<uint>(n), 0x5eed, 0x4abc, 0x80, 0, 0, 0, 0, 0, 0, 2);
}

/// Bytes the heap has handed out and not taken back, after what can be is returned.
double heapInUseMiB()
{
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

/// Plays the crowd through a watcher; the heap in use at the end, with the watcher still there.
double playCrowd(int identifiers)
{
    QTemporaryDir folder;
    VirtualTime time;
    SimulatedWorld world{time};
    InMemorySettingsStore file;
    AppSettings settings{file};
    // The watcher's bursts, as long as their period: every advertisement is heard.
    settings.setBackgroundScanLengthMs(60'000);
    settings.setBackgroundScanPeriodMs(60'000);
    InMemoryNotificationCenter notifications(time);
    DevicePipeline devices({
        .scheduler = time,
        .clock = time,
        .settings = settings,
        .store = DeviceDatabase(folder.filePath(QStringLiteral("Wendlebrook.sqlite"))),
        .radio = {.makeCentralManager = [&world] { return world.makeCentralManager(); },
                  .makePositions = [&world] { return world.makeLocationManager(); }},
        .notificationCenter = &notifications,
    });
    QString error;
    const std::unique_ptr<BackgroundWatcher> watcher =
        BackgroundWatcher::lock(folder.path(), &error);
    if (!watcher) {
        qFatal("%s", qPrintable(error));
    }
    // Nothing taps a notification here.
    watcher->start(devices, notifications, [](const QUuid&) {});
    world.setBluetoothState(RadioState::on);
    world.setPositionsPermission(PositionsPermission::permitted);
    world.updatePositions({Location{52.52, 13.405}});
    time.runDue();

    const auto step =
        std::chrono::duration_cast<std::chrono::microseconds>(playLength) / advertisements;
    std::chrono::microseconds played{0};
    for (int n = 0; n < advertisements; ++n) {
        world.advertise(uuid(identifiers == 0 ? n : n % identifiers),
                        QStringLiteral("Passer-by %1").arg(n % 300), -60 - n % 30,
                        PeripheralState::disconnected);
        const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(played);
        played += step;
        time.advance(std::chrono::duration_cast<std::chrono::milliseconds>(played) - before);
    }
    return heapInUseMiB();
}

void BM_WatcherHeapInACrowd(benchmark::State& state)
{
    double sameIds = 0;
    double newIds = 0;
    for (auto _ : state) {
        sameIds = playCrowd(300);
        newIds = playCrowd(0);
    }
    state.counters["heap_300_ids_MiB"] = sameIds;
    state.counters["heap_new_ids_MiB"] = newIds;
    state.counters["difference_MiB"] = newIds - sameIds;
}
BENCHMARK(BM_WatcherHeapInACrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
