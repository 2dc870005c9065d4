// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/BluezCentralManager.h"
#include "Platform/Linux/BluezTypes.h"
#include "Support/PrivateBus.h"

#include <chrono>

#include <QDBusPendingCall>

#include <benchmark/benchmark.h>

// The D-Bus path of a signal-strength change: bluetoothd (python3-dbusmock's bluez5 template on a
// private bus) sends one PropertiesChanged(RSSI) for each of 1,000 devices, and the BlueZ client
// turns each into a discovery signal. "EndToEnd" includes the mock's own time to send;
// "Client" lets the mock send the whole burst while the client's thread is blocked, and times
// only the client's work from then on.

namespace {

constexpr int deviceCount = 1000;

struct Counter
{
    explicit Counter(CentralManager& radio)
    {
        QObject::connect(&radio, &CentralManager::stateChanged, &radio, [&radio] {
            if (radio.state() == RadioState::on) {
                radio.scanForPeripherals(CentralManager::ScanOptions::none);
            }
        });
        QObject::connect(&radio, &CentralManager::peripheralDiscovered, &radio,
                         [this](const std::shared_ptr<const BluetoothPeripheral>&, int rssi) {
                             ++discoveries;
                             benchmark::DoNotOptimize(rssi);
                         });
    }
    qint64 discoveries = 0;
};

struct Radio
{
    Radio()
    {
        Bluez::registerTypes();
        if (!bus.isRunning() || !mock.start()) {
            return;
        }
        adapter = mock.addAdapter();
        // One call sends a PropertiesChanged(RSSI) for every device.
        mock.addMethod(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                       QStringLiteral("Burst"), QStringLiteral("n"), QStringLiteral(R"(
for path, obj in list(objects.items()):
    if path.startswith('/org/bluez/hci0/dev_'):
        obj.EmitSignal('org.freedesktop.DBus.Properties', 'PropertiesChanged', 'sa{sv}as',
                       ['org.bluez.Device1', {'RSSI': dbus.Int16(args[0], variant_level=1)}, []])
)"));
        ready = waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") > 0; });
        for (int n = 0; ready && n < deviceCount; ++n) {
            mock.addDevice(QStringLiteral("AA:BB:CC:%1:%2:%3")
                               .arg(n >> 16, 2, 16, QLatin1Char('0'))
                               .arg((n >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                               .arg(n & 0xff, 2, 16, QLatin1Char('0'))
                               .toUpper(),
                           QStringLiteral("Device %1").arg(n));
        }
        ready = ready && waitUntil([this] { return counter.discoveries >= deviceCount; });
    }

    /// Waits for `count` more discoveries than `from`.
    bool await(qint64 from, qint64 count)
    {
        return waitUntil([&] { return counter.discoveries >= from + count; });
    }

    PrivateBus bus;
    BluezMock mock{bus};
    QDBusConnection driver = bus.connect();
    QString adapter;
    BluezCentralManager radio{bus.connect()};
    Counter counter{radio};
    bool ready = false;
};

QDBusMessage burst(int rssi)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                       QStringLiteral("org.bluez.Mock"), QStringLiteral("Burst"));
    call << QVariant::fromValue<qint16>(static_cast<qint16>(-40 - rssi % 50));
    return call;
}

// Sends bursts until the benchmark has enough; with `blockWhileSent`, times only the client's
// share.
void runBursts(benchmark::State& state, bool blockWhileSent)
{
    Radio radio;
    if (!radio.ready) {
        state.SkipWithError("no private bus or BlueZ mock");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        const qint64 from = radio.counter.discoveries;
        if (blockWhileSent) {
            // Blocks this thread, so the signals wait for the client until the mock has sent
            // them all.
            radio.driver.call(burst(n++), QDBus::Block, 60000);
        } else {
            radio.driver.asyncCall(burst(n++));
        }
        const auto start = std::chrono::steady_clock::now();
        if (!radio.await(from, deviceCount)) {
            state.SkipWithError("discoveries went missing");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["changes/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * deviceCount), benchmark::Counter::kIsRate);
}

void BM_BluezRssiChanges_EndToEnd(benchmark::State& state)
{
    runBursts(state, false);
}
BENCHMARK(BM_BluezRssiChanges_EndToEnd)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BluezRssiChanges_Client(benchmark::State& state)
{
    runBursts(state, true);
}
BENCHMARK(BM_BluezRssiChanges_Client)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
