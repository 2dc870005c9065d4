// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/Application.h"
#include "Flows/Scan/DeviceScannerViewModel.h"
#include "Managers/AppSettings.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceDatabase.h"
#include "Managers/DeviceManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/LocationManager.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The scan tab with 1,000 devices around, 100 of them saved, every signal changing once a second:
// the view model's split into the two sections and the in-place update of their item models, and
// the frames of the list drawn offscreen while it scrolls and refreshes.

namespace {

constexpr int deviceCount = 1000;
constexpr int savedCount = 100;

struct ScanList
{
    ScanList()
    {
        for (int n = 0; n < deviceCount; ++n) {
            const QUuid id = QUuid::createUuid();
            const QString name = n % 3 == 0 ? QStringLiteral("Pods Pro %1").arg(n)
                                            : QStringLiteral("Speaker %1").arg(n);
            list.append(DeviceTrackedModel{std::make_shared<Device>(id, name, -60 - n % 30),
                                           n % (deviceCount / savedCount) == 0});
        }
        viewModel.delegate = &sections;
        refresh();
    }

    /// Every device's signal changes, and the view model's next second passes.
    void refresh()
    {
        ++round;
        for (qsizetype n = 0; n < list.size(); ++n) {
            list[n].device->rssi = -50 - static_cast<int>((n + round) % 45);
        }
        emit manager.scanListChanged(list);
        time.advance(std::chrono::seconds(1));
    }

    struct Sections final : DeviceScannerViewModelDelegate
    {
        void updateSections(bool hasFavorite) override { benchmark::DoNotOptimize(hasFavorite); }
        void didChangeBluetoothAvailability(bool) override {}
    };

    QTemporaryDir folder;
    VirtualTime time;
    SimulatedWorld world{time};
    DeviceDatabase store{folder.filePath(QStringLiteral("Wendlebrook.sqlite"))};
    BluetoothManager scanner{world.makeCentralManager(), time};
    std::unique_ptr<PlatformLocationManager> positions = world.makeLocationManager();
    DeviceManager manager{scanner, std::make_unique<LocationManager>(*positions),
                          std::make_unique<DeviceRepository>(store), time, time};
    InMemorySettingsStore file;
    const AppSettings settings{file};
    DeviceScannerViewModel viewModel{manager, time, settings};
    Sections sections;
    DeviceManager::DeviceList list;
    int round = 0;
};

void BM_ScanListRefresh(benchmark::State& state)
{
    ScanList scan;
    for (auto _ : state) {
        scan.refresh();
    }
    state.counters["rows"] = scan.viewModel.otherDevices()->count();
}
BENCHMARK(BM_ScanListRefresh)->Unit(benchmark::kMillisecond);

// One frame: a scroll step, and a refresh every 60th frame (once a second at 60 frames a second),
// drawn offscreen. The longest frame is reported beside the mean.
void BM_ScanListFrames(benchmark::State& state)
{
    ScanList scan;
    QQmlEngine engine;
    Application::setUpEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), scan.viewModel.otherDevices());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Wendlebrook
        Window {
            width: 390; height: 844
            ListView {
                objectName: "list"
                anchors.fill: parent
                reuseItems: true
                model: rows
                delegate: ScannerViewCell {}
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    window->show();
    // The first frame makes the delegates; the benchmark is about the frames after it.
    QImage previous = window->grabWindow();
    auto* list = window->findChild<QQuickItem*>(QStringLiteral("list"));
    const qreal end = list->property("contentHeight").toReal() - window->height();
    if (end <= 0) {
        state.SkipWithError("the list is no higher than the window, so it cannot scroll");
        return;
    }

    qint64 longest = 0;
    int frame = 0;
    int unchanged = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        if (++frame % 60 == 0) {
            scan.refresh();
        }
        const qreal y = std::fmod(frame * 24.0, std::max<qreal>(end, 1));
        list->setProperty("contentY", y);
        const QImage image = window->grabWindow();
        longest = std::max(longest, timer.nsecsElapsed());
        state.PauseTiming();
        if (image.isNull()) {
            state.SkipWithError("the window could not be drawn");
            return;
        }
        // Every frame scrolls, so a frame equal to the one before was not drawn again.
        unchanged += image == previous ? 1 : 0;
        previous = image;
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = static_cast<double>(longest) / 1e6;
    state.counters["unchanged_frames"] = unchanged;
}
BENCHMARK(BM_ScanListFrames)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
