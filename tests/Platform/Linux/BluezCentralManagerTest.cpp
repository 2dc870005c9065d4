// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/BluezCentralManager.h"

#include "Managers/BluetoothManager.h"
#include "Platform/Linux/BluezTypes.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Simulated/VirtualTime.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString device1 = QStringLiteral("org.bluez.Device1");
const QString adapter1 = QStringLiteral("org.bluez.Adapter1");
// The address the mock gives hci0.
const QString hci0Address = QStringLiteral("00:01:02:03:04:05");

// Collects the availability reports in the order they come, so that a test can compare the whole
// sequence and not just the latest value.
struct Availability
{
    void listen(BluetoothManager& scanner)
    {
        // The scanner is the context object, so the connection ends with it. The handler writes to
        // this object, which therefore has to outlive the scanner or at least its last signal.
        QObject::connect(&scanner, &BluetoothManager::bluetoothAvailabilityChanged, &scanner,
                         [this](bool available) { reports.append(available); });
    }
    QList<bool> reports;
};

/// bluetoothd (the mock, with a powered adapter) on a private system bus, and the scanner over
/// our BlueZ client.
class BluezRadio : public ::testing::Test
{
protected:
    // Ordered by dependency: the D-Bus types are registered before any client is made, the bus has
    // to run before the mock can join it, and the adapter needs a running mock. A fatal failure
    // here makes GoogleTest skip the test body. Devices and calls on hci0 are then addressed
    // through the path kept in `adapter`.
    void SetUp() override
    {
        Bluez::registerTypes();
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(mock.start()) << bus.log().toStdString();
        adapter = mock.addAdapter();
    }

    /// The scanner's own work runs on `on`; the radio's on the event loop.
    void startScanner(Scheduler& on)
    {
        // Gives the client a bus connection of its own, separate from the mock's. The scanner is
        // not told to scan here: it does so by itself once the radio is on, which is what
        // startScanning() waits for.
        scanner = std::make_unique<BluetoothManager>(
            std::make_unique<BluezCentralManager>(bus.connect()), on);
        // Connected after construction, so only reports made from here on are recorded.
        availability.listen(*scanner);
    }
    void startScanner() { startScanner(scheduler); }

    /// The scanner made and scanning: the radio is on and discovery has started.
    void startScanning(Scheduler& on)
    {
        startScanner(on);
        // Both waits are needed: the state turning on does not yet show that bluetoothd has been
        // asked to discover. The count is compared with >= because this helper only needs
        // discovery to have started; tests that care about repeated requests check the exact
        // number themselves.
        ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
        ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") >= 1; }));
    }
    void startScanning() { startScanning(scheduler); }

    // Reads through the scanner, so it needs startScanner() to have run first.
    RadioState state() const { return scanner->centralManager->state(); }

    // Finds the first entry of that name, or null. An entry without a name never matches, not even
    // an empty `name`. Look the entry up again after each change instead of keeping the pointer; a
    // test that needs the record for longer copies its shared_ptr.
    const Peripheral* listed(const QString& name) const
    {
        for (const Peripheral& entry : scanner->peripherals()) {
            if (entry.peripheral->name == name) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Meant for polling: D-Bus signals arrive later through the event loop, so tests wait until
    // the exact strength they sent shows up. That also proves the signal carrying it was handled.
    bool listedWith(const QString& name, int rssi) const
    {
        const Peripheral* entry = listed(name);
        return entry && entry->rssi == rssi;
    }

    QStringList names() const
    {
        QStringList result;
        for (const Peripheral& entry : scanner->peripherals()) {
            // A nameless entry gets a visible placeholder, so it makes a comparison of the whole
            // list fail instead of passing unnoticed.
            result.append(entry.peripheral->name.value_or(QStringLiteral("<none>")));
        }
        return result;
    }

    void setRssi(const QString& path, qint16 rssi) { mock.setRssi(path, rssi); }

    QtScheduler scheduler;
    /// For the scanner's sweeps of unheard devices.
    VirtualTime virtualTime;
    PrivateBus bus;
    BluezMock mock{bus};
    QString adapter;
    Availability availability;
    // Declared last and so destroyed first, while the schedulers it was given by reference, the
    // bus and the `availability` its signal writes to still exist. Keep it below them.
    std::unique_ptr<BluetoothManager> scanner;
};

TEST_F(BluezRadio, HeardDeviceIsListedWithItsNameAndNewestStrength)
{
    startScanning();
    const QString buds =
        mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:01"), QStringLiteral("Buds"));
    // -79 is the strength the mock gives a device made with addDevice(), so no setRssi() is needed
    // before this.
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Buds"), -79); }))
        << names().join(u',').toStdString();
    // The identifier is worked out from the adapter's and the device's addresses, not from the
    // name or the object path.
    EXPECT_EQ(listed(QStringLiteral("Buds"))->peripheral->identifier,
              Bluez::peripheralIdentifier(hci0Address, QStringLiteral("AA:BB:CC:DD:EE:01")));

    setRssi(buds, -42);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Buds"), -42); }));
    // The second advertisement has to update the entry, not add another.
    EXPECT_EQ(scanner->peripherals().size(), 1);
}

TEST_F(BluezRadio, DeviceUnheardForFifteenMinutesIsForgottenAndLearntAnewWhenHeardAgain)
{
    using namespace std::chrono_literals;
    // Only the scanner's own timing runs on virtual time. The D-Bus traffic still needs the real
    // event loop, hence the waitUntil() calls below.
    startScanning(virtualTime);
    const QString buds =
        mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:07"), QStringLiteral("Buds"));
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Buds")); }));
    // Copying the shared_ptr keeps the old record alive after the scanner drops it. Without that,
    // a new record could be allocated at the same address and the pointer comparison below would
    // mean nothing.
    const std::shared_ptr<const BluetoothPeripheral> record =
        listed(QStringLiteral("Buds"))->peripheral;

    // One minute past the fifteen. The sweep runs inside advance(), so the check that follows
    // needs no wait.
    virtualTime.advance(16min);
    EXPECT_FALSE(listed(QStringLiteral("Buds")));
    // bluetoothd still has the device, and only tells what changed: the client asks for the rest.
    setRssi(buds, -50);
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Buds"), -50); }));
    // A new record, yet with the same identifier: the device is learnt from scratch but is still
    // recognisable as the same one.
    EXPECT_NE(listed(QStringLiteral("Buds"))->peripheral, record);
    EXPECT_EQ(listed(QStringLiteral("Buds"))->peripheral->identifier, record->identifier);
}

TEST_F(BluezRadio, DiscoveryAsksForEveryAdvertisementOfLowEnergyDevicesAndIsRenewedCheaply)
{
    startScanning();
    const QString tag = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:02"), QStringLiteral("Tag"));
    // Ten advertisements, -70 up to -61. Waiting for the last value shows that the earlier ones
    // have been dealt with, so the call counts below are final for this burst.
    for (qint16 rssi = -70; rssi < -60; ++rssi) {
        setRssi(tag, rssi);
    }
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -61); }));

    // Every discovery renewed the scan request; none of them reached bluetoothd.
    EXPECT_EQ(mock.callCount(adapter, "StartDiscovery"), 1);
    // One list of arguments for each call. The filter is the first argument, a D-Bus map that has
    // to be unpacked with qdbus_cast before its keys can be read.
    const QList<QVariantList> filters = mock.calls(adapter, "SetDiscoveryFilter");
    ASSERT_EQ(filters.size(), 1);
    const auto filter = qdbus_cast<QVariantMap>(filters[0].value(0));
    EXPECT_EQ(filter.value(QStringLiteral("Transport")).toString(), QStringLiteral("le"));
    EXPECT_EQ(filter.value(QStringLiteral("RSSI")).toInt(), -127);
    // Compared as a QVariant on purpose: toBool() would also give false if the key were missing,
    // while an absent value does not equal QVariant(false).
    EXPECT_EQ(filter.value(QStringLiteral("DuplicateData")), QVariant(false));
}

struct NameCase
{
    const char* label;
    QString name;
};

class HostileName : public BluezRadio, public ::testing::WithParamInterface<NameCase>
{};

TEST_P(HostileName, IsPassedOnUnchanged)
{
    startScanning();
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:03"), GetParam().name);
    // Waits for any entry instead of looking for the name. If the name were altered on the way,
    // the comparison below would then show both versions, where a search by name would merely time
    // out.
    ASSERT_TRUE(waitUntil([this] { return !scanner->peripherals().isEmpty(); }));
    // For the empty case this also tells an empty name from none: the record has to hold a name,
    // and that name has to be empty.
    EXPECT_EQ(scanner->peripherals()[0].peripheral->name, GetParam().name);
    EXPECT_EQ(scanner->makeDevices()[0]->name, GetParam().name);
}

// The first name mixes a terminal escape sequence, markup with an entity, a right-to-left override
// and a control character. The second is far longer than a usual device name. None of them may be
// trimmed, escaped or cleaned up on the way to the device list.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileName,
    ::testing::Values(NameCase{"controls and markup",
                               QStringLiteral("\x1b[2J<b>&amp;</b>\u202e\u0007 buds")},
                      NameCase{"long", QString(5000, QLatin1Char('W'))},
                      NameCase{"empty", QString()}),
    LabelName());

// Something that must never become a listed peripheral; a named device heard afterwards shows
// that it was processed.
struct IgnoredCase
{
    const char* label;
    // `mock` speaks as bluetoothd. `stranger` is another connection on the same bus, which does
    // not own the BlueZ name.
    std::function<void(BluezMock& mock, QDBusConnection& stranger)> act;
};

// The strength has to be a qint16, which D-Bus sends as a 16-bit integer. A plain int would go out
// as a 32-bit one and the device would no longer count as properly heard.
const QVariantMap heardNameless{{QStringLiteral("Address"), QStringLiteral("AA:00:00:00:00:01")},
                                {QStringLiteral("RSSI"), QVariant::fromValue<qint16>(-50)}};

/// A heard device on the adapter, with `overrides` over its properties.
void announceHeard(BluezMock& mock, const QVariantMap& overrides)
{
    QVariantMap properties = heardNameless;
    // Inserting a map replaces the values of keys that are there already, so a case can spoil one
    // property and leave the others valid.
    properties.insert(overrides);
    mock.announceDevice(QStringLiteral("/org/bluez/hci0/dev_AA_00_00_00_00_01"), properties);
}

class IgnoredInput : public BluezRadio, public ::testing::WithParamInterface<IgnoredCase>
{};

TEST_P(IgnoredInput, NeverBecomesAListedPeripheral)
{
    startScanning();
    QDBusConnection stranger = bus.connect();
    GetParam().act(mock, stranger);
    // Sent after the input under test, so the list is compared only once there has been a chance
    // for a wrong entry to appear.
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:04"), QStringLiteral("Sentinel"));
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Sentinel")); }));
    // Compares the whole list, so an unwanted entry fails the test whatever name it has, or if it
    // has none.
    EXPECT_EQ(names(), QStringList{QStringLiteral("Sentinel")});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IgnoredInput,
    ::testing::Values(
        IgnoredCase{
            "nameless device heard twice",
            [](BluezMock& mock, QDBusConnection&) {
                const QString path = QStringLiteral("/org/bluez/hci0/dev_AA_00_00_00_00_01");
                mock.announceDevice(path, heardNameless);
                // The second hearing comes as a change of properties, not as a new object: the
                // interface, what changed, and an empty list of invalidated properties. Being
                // heard again with a new strength must not make up for the missing name.
                mock.emitSignal(
                    path, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), QStringLiteral("sa{sv}as"),
                    {QStringLiteral("org.bluez.Device1"),
                     QVariantMap{{QStringLiteral("RSSI"), QVariant::fromValue<qint16>(-40)}},
                     QStringList()});
            }},
        IgnoredCase{"signal from a process that does not own the BlueZ name",
                    [](BluezMock&, QDBusConnection& stranger) {
                        // The signal has the right path, interface, member and arguments, and the
                        // device has both a name and a strength. The sender is the only reason to
                        // ignore it.
                        QDBusMessage spoof = QDBusMessage::createSignal(
                            QStringLiteral("/"),
                            QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                            QStringLiteral("InterfacesAdded"));
                        QVariantMap properties = heardNameless;
                        properties.insert(QStringLiteral("Name"), QStringLiteral("Spoof"));
                        spoof << QVariant::fromValue(
                                     QDBusObjectPath(QStringLiteral("/org/bluez/hci0/dev_S")))
                              << QVariant::fromValue(DBusInterfaceMap{
                                     {QStringLiteral("org.bluez.Device1"), properties}});
                        ASSERT_TRUE(stranger.send(spoof));
                    }},
        IgnoredCase{"name that is not a string",
                    [](BluezMock& mock, QDBusConnection&) {
                        // Address and strength stay valid, so only the type of the name is wrong.
                        // An entry showing "42" or no name would fail the test equally.
                        announceHeard(mock, {{QStringLiteral("Name"), 42}});
                    }},
        IgnoredCase{"signal strength that is not a 16-bit integer",
                    [](BluezMock& mock, QDBusConnection&) {
                        // The text would convert to -50 without trouble, so this fails if the
                        // client converts the value instead of checking its type.
                        announceHeard(mock, {{QStringLiteral("Name"), QStringLiteral("Odd")},
                                             {QStringLiteral("RSSI"), QStringLiteral("-50")}});
                    }},
        IgnoredCase{"device outside the adapter",
                    [](BluezMock& mock, QDBusConnection&) {
                        // Two ways of being outside: under an adapter that is not the one in use,
                        // and one level too deep below the one that is. Name and strength are
                        // valid in both, so only the path can rule them out.
                        QVariantMap properties = heardNameless;
                        properties.insert(QStringLiteral("Name"), QStringLiteral("Elsewhere"));
                        mock.announceDevice(QStringLiteral("/org/bluez/hci7/dev_AA_00_00_00_00_01"),
                                            properties);
                        mock.announceDevice(QStringLiteral("/org/bluez/hci0/dev_AA/deeper"),
                                            properties);
                    }}),
    LabelName());

TEST_F(BluezRadio, RememberedDeviceIsListedOnlyOnceHeard)
{
    // Added before the scanner exists, so the client meets it among the objects bluetoothd already
    // has. It has no strength, which is what sets it apart from a heard device.
    const QString old =
        mock.addRememberedDevice(QStringLiteral("AA:BB:CC:DD:EE:05"), QStringLiteral("Old"));
    startScanning();
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:06"), QStringLiteral("New"));
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("New")); }));
    EXPECT_EQ(names(), QStringList{QStringLiteral("New")});

    // The first strength is what turns a remembered device into a heard one. The signal carries no
    // name, so the name has to come from what bluetoothd holds.
    setRssi(old, -55);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Old"), -55); }));
}

/// Every discovery our BlueZ client reports, by name; it renews the scan request at each one, as
/// the scanner does.
struct Listener
{
    void listen(CentralManager* to)
    {
        radio = to;
        QObject::connect(radio, &CentralManager::stateChanged, radio, [this] {
            // Scans whenever the radio turns on, not just the first time. This is what lets a test
            // switch the adapter on later and still get a scan.
            if (radio->state() == RadioState::on) {
                radio->scanForPeripherals(CentralManager::ScanOptions::none);
            }
        });
        QObject::connect(
            radio, &CentralManager::peripheralDiscovered, radio,
            [this](const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi) {
                // Strengths are appended, so a device reported twice leaves two entries even if
                // the value is the same. Nameless devices are gathered under the empty string.
                heard[peripheral->name.value_or(QString())].append(rssi);
                // Renewing from inside the discovery handler means that any request which made the
                // client report its known devices again would show up as extra entries in `heard`.
                radio->scanForPeripherals(CentralManager::ScanOptions::noDuplicates);
            });
    }

    // Not owned. It is set by listen(), and the handlers use it for as long as the radio lives.
    CentralManager* radio = nullptr;
    QHash<QString, QList<int>> heard;
};

// When scanning starts on the adapter, bluetoothd already holds a strength for one of its devices
// ("Near", -79 dBm, heard by another program's scan) and none for another it only remembers
// ("Home").
struct KnownDeviceCase
{
    const char* label;
    /// Makes the adapter and its two devices, before our client starts; returns the adapter.
    std::function<QString(BluezMock& mock)> before;
    /// Once our client knows the radio's state: whatever makes it scan on that adapter.
    std::function<void(BluezMock& mock)> after;
};

// Drives BluezCentralManager directly, without a scanner. The inherited `scanner` stays null here,
// so helpers such as state() and listed() must not be used.
class KnownDevice : public BluezRadio, public ::testing::WithParamInterface<KnownDeviceCase>
{
protected:
    Listener listener;
    // Declared after the listener so that it is destroyed first, as its signals write into the
    // listener.
    std::unique_ptr<BluezCentralManager> radio;
};

TEST_P(KnownDevice, IsReportedOnceWhenScanningStartsIfHeard)
{
    // The adapter the devices are on, which is also the one the client should end up scanning
    // with: hci0 in two cases, hci1 in the last.
    const QString used = GetParam().before(mock);
    radio = std::make_unique<BluezCentralManager>(bus.connect());
    listener.listen(radio.get());
    // Any known state will do, since one of the cases starts with the adapter switched off and
    // would never reach "on" at this point.
    ASSERT_TRUE(waitUntil([this] { return radio->state() != RadioState::unknown; }));
    GetParam().after(mock);
    ASSERT_TRUE(waitUntil([this] { return listener.heard.contains(QStringLiteral("Near")); }));

    // Its advertisements renew the scan request many times.
    const QString sentinel =
        mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:F0"), QStringLiteral("Sentinel"), used);
    for (qint16 rssi = -60; rssi < -50; ++rssi) {
        setRssi(sentinel, rssi);
    }
    // The sentinel's strengths run from -60 to -51. Until it has been heard value() gives an empty
    // list, for which endsWith() is false, so the wait simply goes on.
    ASSERT_TRUE(waitUntil(
        [this] { return listener.heard.value(QStringLiteral("Sentinel")).endsWith(-51); }));
    // Exactly one report, in spite of at least one renewal for the sentinel: the strength
    // bluetoothd held is passed on when scanning starts and not at each renewed request.
    EXPECT_EQ(listener.heard.value(QStringLiteral("Near")), QList<int>{-79});
    EXPECT_FALSE(listener.heard.contains(QStringLiteral("Home")));
}

/// A heard and a remembered device on `adapter`, which the mock has already.
void addKnownDevices(BluezMock& mock, const QString& adapter)
{
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:E1"), QStringLiteral("Near"), adapter);
    mock.addRememberedDevice(QStringLiteral("AA:BB:CC:DD:EE:E2"), QStringLiteral("Home"), adapter);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, KnownDevice,
    ::testing::Values(
        KnownDeviceCase{"client started while the adapter is on",
                        [](BluezMock& mock) {
                            addKnownDevices(mock, QStringLiteral("hci0"));
                            return QStringLiteral("hci0");
                        },
                        [](BluezMock&) {}},
        KnownDeviceCase{"adapter switched on",
                        [](BluezMock& mock) {
                            // SetUp() made hci0 powered, so it is switched off before the client
                            // exists. The client then starts in the off state, and scanning begins
                            // only when the adapter is switched on again below.
                            mock.updateProperties(QStringLiteral("/org/bluez/hci0"), adapter1,
                                                  {{QStringLiteral("Powered"), false}});
                            addKnownDevices(mock, QStringLiteral("hci0"));
                            return QStringLiteral("hci0");
                        },
                        [](BluezMock& mock) {
                            mock.updateProperties(QStringLiteral("/org/bluez/hci0"), adapter1,
                                                  {{QStringLiteral("Powered"), true}});
                        }},
        KnownDeviceCase{"next adapter taken over while scanning",
                        [](BluezMock& mock) {
                            // hci0 from SetUp() is still there and is the one used first. The
                            // devices are on hci1, so they can be reported only after the client
                            // has moved over.
                            mock.addAdapter(QStringLiteral("hci1"));
                            addKnownDevices(mock, QStringLiteral("hci1"));
                            return QStringLiteral("hci1");
                        },
                        [](BluezMock& mock) {
                            // Removing the adapter in use is what makes the client take hci1.
                            // Nothing asks for a scan by hand.
                            mock.call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                                      QStringLiteral("RemoveAdapter"), {QStringLiteral("hci0")});
                        }}),
    LabelName());

TEST_F(BluezRadio, ConnectedDeviceShowsAsConnectedAndIsNotAskedAgain)
{
    // Paired, and heard as scanning starts; the scanner asks to connect after each discovery, and
    // the mock's Connect succeeds.
    const QString pen = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:07"), QStringLiteral("Pen"));
    mock.pairDevice(QStringLiteral("AA:BB:CC:DD:EE:07"));
    startScanning();
    // makeDevices() shows the connection as a number: 2 once the device is connected, 0 when it is
    // not.
    ASSERT_TRUE(waitUntil([this] {
        const QList<DevicePtr> devices = scanner->makeDevices();
        return !devices.isEmpty() && devices[0]->isConnecting == 2;
    }));
    // Five further discoveries, -60 to -56, each a chance for the scanner to ask again.
    for (qint16 rssi = -60; rssi < -55; ++rssi) {
        setRssi(pen, rssi);
        ASSERT_TRUE(waitUntil([&] { return listedWith(QStringLiteral("Pen"), rssi); }));
        // The scanner's connection request for this discovery runs before this marker.
        bool marker = false;
        scheduler.post([&marker] { marker = true; });
        ASSERT_TRUE(waitUntil([&] { return marker; }));
    }
    // One call from the first discovery and none from the five that followed.
    EXPECT_EQ(mock.callCount(pen, "Connect"), 1);
    EXPECT_EQ(scanner->makeDevices()[0]->isConnecting, 2);
}

// What happens to one device ("Buds", hci0) before our client starts and after it has been heard
// a few times, and what bluetoothd sees of the scanner's connection requests.
struct PairingCase
{
    const char* label;
    // Run once the device exists on the mock but before the scanner does.
    std::function<void(BluezMock& mock, const QString& address)> before;
    // Run between the two rounds of advertisements, while the scanner is scanning.
    std::function<void(BluezMock& mock, const QString& address)> meanwhile;
    /// Connect calls bluetoothd has had by the time the device was first heard a few times, and
    /// in all.
    int connectsFirst;
    // Includes the calls counted in connectsFirst, so the second round accounts for the
    // difference.
    int connectsInAll;
    PeripheralState shown;
};

class Pairing : public BluezRadio, public ::testing::WithParamInterface<PairingCase>
{
protected:
    /// Advertisements at `from` dBm and on, each waiting until the scanner's connection request
    /// for it has been made.
    void advertise(const QString& path, qint16 from)
    {
        // Four advertisements: from -70 this gives -70 to -67. Each round needs a range of its
        // own, because a strength left over from an earlier round would satisfy the wait at once.
        for (qint16 rssi = from; rssi < from + 4; ++rssi) {
            setRssi(path, rssi);
            ASSERT_TRUE(waitUntil([&] { return listedWith(QStringLiteral("Buds"), rssi); }));
            bool marker = false;
            scheduler.post([&marker] { marker = true; });
            // The marker is posted after the listing is seen, so it queues behind the scanner's
            // own work for that discovery.
            ASSERT_TRUE(waitUntil([&] { return marker; }));
        }
    }

    // Needs the device to be listed already, which a successful advertise() ensures.
    PeripheralState shown() const { return listed(QStringLiteral("Buds"))->peripheral->state; }
};

TEST_P(Pairing, OnlyPairedDevicesAreConnected)
{
    const QString address = QStringLiteral("AA:BB:CC:DD:EE:10");
    const QString buds = mock.addDevice(address, QStringLiteral("Buds"));
    GetParam().before(mock, address);
    startScanning();
    // An ASSERT inside advertise() only returns from advertise(). The wrapper makes such a failure
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(advertise(buds, -70));
    EXPECT_TRUE(
        waitUntil([&] { return mock.callCount(buds, "Connect") == GetParam().connectsFirst; }));

    GetParam().meanwhile(mock, address);
    ASSERT_NO_FATAL_FAILURE(advertise(buds, -60));
    EXPECT_TRUE(waitUntil([this] { return shown() == GetParam().shown; })) << int(shown());
    // Not waited for: advertise() has already let every connection request run, so a surplus call
    // should be visible by now. For "paired once heard" the count goes from 0 after the first four
    // advertisements to 1 after the next four, not to 4.
    EXPECT_EQ(mock.callCount(buds, "Connect"), GetParam().connectsInAll);
}

void nothing(BluezMock&, const QString&) {}

void pair(BluezMock& mock, const QString& address)
{
    mock.pairDevice(address);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Pairing,
    ::testing::Values(
        PairingCase{"paired before", pair, nothing, 1, 1, PeripheralState::connected},
        PairingCase{"never paired", nothing, nothing, 0, 0, PeripheralState::disconnected},
        PairingCase{"paired once heard", nothing, pair, 0, 1, PeripheralState::connected},
        PairingCase{"connected by another program, never paired", nothing,
                    [](BluezMock& mock, const QString& address) {
                        mock.call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                                  QStringLiteral("ConnectDevice"),
                                  {QStringLiteral("hci0"), address});
                    },
                    0, 0, PeripheralState::connected}),
    LabelName());

TEST_F(BluezRadio, FailedConnectionShowsDisconnectedAndDiscoveryGoesOn)
{
    // Remembered before the scan, so that its Connect fails from the first attempt on.
    const QString watch =
        mock.addRememberedDevice(QStringLiteral("AA:BB:CC:DD:EE:08"), QStringLiteral("Watch"));
    // Replaces the mock's Connect with Python code that raises, so the call is still counted but
    // is answered with a D-Bus error.
    mock.addMethod(watch, device1, QStringLiteral("Connect"), QString(),
                   QStringLiteral("raise dbus.exceptions.DBusException('Page timeout', "
                                  "name='org.bluez.Error.Failed')"));
    mock.pairDevice(QStringLiteral("AA:BB:CC:DD:EE:08"));
    startScanning();
    // A remembered device has no strength, so this is its first discovery and leads to the first
    // connection attempt.
    setRssi(watch, -66);
    ASSERT_TRUE(waitUntil([&] { return mock.callCount(watch, "Connect") == 1; }));
    EXPECT_TRUE(waitUntil([this] {
        const QList<DevicePtr> devices = scanner->makeDevices();
        return !devices.isEmpty() && devices[0]->isConnecting == 0;
    }));
    // A failed attempt must neither block later ones nor end the listing: the next advertisement
    // updates the strength and leads to a second Connect.
    setRssi(watch, -64);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Watch"), -64); }));
    EXPECT_TRUE(waitUntil([&] { return mock.callCount(watch, "Connect") == 2; }))
        << "asked again once the failed attempt was over";
    // Discovery was neither paused for the connection attempts nor restarted after them.
    EXPECT_EQ(mock.callCount(adapter, "StopDiscovery"), 0);
    EXPECT_EQ(mock.callCount(adapter, "StartDiscovery"), 1);
}

TEST_F(BluezRadio, DiscoveryStoppedUnderUsIsStartedAgain)
{
    startScanning();
    // Stands for bluetoothd ending the discovery while we still want to scan. The client has to
    // notice the property change and start again, which makes the second StartDiscovery.
    mock.updateProperties(adapter, adapter1, {{QStringLiteral("Discovering"), false}});
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") == 2; }));
    const QString tag = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:09"), QStringLiteral("Tag"));
    setRssi(tag, -33);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -33); }));
}

TEST_F(BluezRadio, PoweredOffAdapterIsSwitchedOffAndPoweringOnScansAgain)
{
    startScanning();
    const QString tagAddress = QStringLiteral("AA:BB:CC:DD:EE:0A");
    const QString tag = mock.addDevice(tagAddress, QStringLiteral("Tag"));
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Tag")); }));

    mock.updateProperties(adapter, adapter1, {{QStringLiteral("Powered"), false}});
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::off; }));
    setRssi(tag, -20); // not scanning: not reported
    // A change of connection shows on the live record; it comes after the strength's, so once
    // it shows, the strength has been seen too.
    mock.call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
              QStringLiteral("ConnectDevice"), {QStringLiteral("hci0"), tagAddress});
    ASSERT_TRUE(waitUntil([this] {
        return listed(QStringLiteral("Tag"))->peripheral->state == PeripheralState::connected;
    }));
    // Still the strength from before the switch-off. The -20 sent in the meantime was not passed
    // on, though the entry itself stayed listed.
    EXPECT_EQ(listed(QStringLiteral("Tag"))->rssi, -79);

    mock.updateProperties(adapter, adapter1, {{QStringLiteral("Powered"), true}});
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") == 2; }));
    // One report for the first time the radio came on and one for the second. Switching the
    // adapter off adds no entry of its own.
    EXPECT_EQ(availability.reports, (QList<bool>{true, true}));
    // Scanning again, the radio reports the strength bluetoothd holds.
    EXPECT_TRUE(listedWith(QStringLiteral("Tag"), -20));
    setRssi(tag, -30);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -30); }));
}

TEST_F(BluezRadio, AdapterPluggedOutAndInAgain)
{
    startScanning();
    // hci0 is the only adapter here, so the client is left without one, which is a different state
    // from an adapter that is switched off.
    mock.call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
              QStringLiteral("RemoveAdapter"), {QStringLiteral("hci0")});
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::noAdapter; }));

    const QString hci1 = mock.addAdapter(QStringLiteral("hci1"));
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
    // The test does not ask for a scan: the scanner still wants one, so discovery starts on the
    // new adapter by itself.
    ASSERT_TRUE(waitUntil([&] { return mock.callCount(hci1, "StartDiscovery") == 1; }));
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:0B"), QStringLiteral("Speaker"),
                   QStringLiteral("hci1"));
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Speaker"), -79); }));
}

TEST_F(BluezRadio, SecondAdapterScansOnWhenTheFirstIsPluggedOut)
{
    const QString hci1 = mock.addAdapter(QStringLiteral("hci1"));
    startScanning();
    EXPECT_EQ(mock.callCount(hci1, "StartDiscovery"), 0) << "the first adapter found is used";
    mock.call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
              QStringLiteral("RemoveAdapter"), {QStringLiteral("hci0")});
    // The start on hci1 is the signal that the client has moved over. Only then is the state
    // compared, without a wait, as it has to be on by that time.
    ASSERT_TRUE(waitUntil([&] { return mock.callCount(hci1, "StartDiscovery") == 1; }));
    EXPECT_EQ(state(), RadioState::on);
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:0D"), QStringLiteral("Speaker"),
                   QStringLiteral("hci1"));
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Speaker"), -79); }));
}

TEST_F(BluezRadio, BluetoothdGoingAwayAndComingBackIsSurvived)
{
    startScanning();
    const QString address = QStringLiteral("AA:BB:CC:DD:EE:0C");
    const QString buds = mock.addDevice(address, QStringLiteral("Buds"));
    // Paired once heard: the next discovery connects it.
    mock.pairDevice(address);
    setRssi(buds, -60);
    ASSERT_TRUE(waitUntil([this] {
        const QList<DevicePtr> devices = scanner->makeDevices();
        return !devices.isEmpty() && devices[0]->isConnecting == 2;
    }));
    // Keeps the record beyond the loss of bluetoothd, to check below that the same object is
    // updated and that its identifier survives.
    const std::shared_ptr<const BluetoothPeripheral> before = scanner->peripherals()[0].peripheral;

    mock.stop();
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::noService; }));
    EXPECT_EQ(before->state, PeripheralState::disconnected) << "gone with bluetoothd";

    ASSERT_TRUE(mock.start()) << bus.log().toStdString();
    // The restarted mock knows nothing of its former objects or calls, so the adapter and the
    // device are made again and the call counts begin at zero.
    adapter = mock.addAdapter();
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") == 1; }));
    const QString again = mock.addDevice(address, QStringLiteral("Buds"));
    setRssi(again, -51);
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Buds"), -51); }));
    // The returning device takes the place of its old entry instead of being listed beside it.
    ASSERT_EQ(scanner->peripherals().size(), 1);
    EXPECT_EQ(scanner->peripherals()[0].peripheral->identifier, before->identifier);
}

TEST_F(BluezRadio, StoppedScanEndsOurSessionAndHearsNothingUntilAskedAgain)
{
    startScanning();
    const QString tag = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:10"), QStringLiteral("Tag"));
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -79); }));

    // From here on three things happen that would matter during a scan: a new strength, an end of
    // discovery and a new device. None of them may show until scanning is resumed.
    scanner->setScanning(false);
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StopDiscovery") == 1; }));
    EXPECT_TRUE(waitUntil([this] { return !mock.discovering(adapter); }));
    // bluetoothd tells of what it still hears, and its discovery ending is not ours to undo.
    setRssi(tag, -40);
    // The same change makes the client start discovery again while it is scanning. After a stop it
    // must be left alone.
    mock.updateProperties(adapter, adapter1, {{QStringLiteral("Discovering"), false}});
    const QString late = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:11"), QStringLiteral("Pen"));
    ASSERT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -79); }));
    // That something does not happen cannot be waited for, so the event loop gets a fixed time in
    // which a wrong start or report could still arrive.
    QTest::qWait(300);
    EXPECT_EQ(mock.callCount(adapter, "StartDiscovery"), 1);
    EXPECT_TRUE(listedWith(QStringLiteral("Tag"), -79));
    EXPECT_EQ(listed(QStringLiteral("Pen")), nullptr);

    scanner->setScanning(true);
    // The second start is ours, from resuming. The end of discovery signalled during the pause did
    // not cause one.
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") == 2; }));
    // Heard again at once: what bluetoothd holds is reported when scanning starts.
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Tag"), -40); }));
    EXPECT_TRUE(waitUntil([this] { return listed(QStringLiteral("Pen")); }));
    setRssi(late, -35);
    EXPECT_TRUE(waitUntil([this] { return listedWith(QStringLiteral("Pen"), -35); }));
}

TEST_F(BluezRadio, StoppingWhileTheStartIsUnansweredLeavesNoSession)
{
    // Uses startScanner() instead of startScanning(), which would wait until the StartDiscovery
    // call had been seen and so miss the moment under test.
    startScanner();
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
    // The start is on its way when the stop comes.
    scanner->setScanning(false);
    QTest::qWait(300);
    // Whether the start went out before the stop is a matter of timing, so no call and one call
    // are both fine. What counts is that the adapter is not left discovering.
    EXPECT_LE(mock.callCount(adapter, "StartDiscovery"), 1);
    EXPECT_FALSE(mock.discovering(adapter));
}

TEST_F(BluezRadio, GoingAwayEndsOurDiscovery)
{
    startScanning();
    ASSERT_TRUE(waitUntil([this] { return mock.discovering(adapter); }));
    // Destroyed here and not in the fixture's teardown, so that the mock can still be asked what
    // it received.
    scanner.reset();
    // Already answered when the scanner is gone: the process may end right after.
    EXPECT_EQ(mock.callCount(adapter, "StopDiscovery"), 1);
    EXPECT_FALSE(mock.discovering(adapter));
}

TEST_F(BluezRadio, BluetoothdComingBackDuringAPauseIsNotAskedToDiscover)
{
    startScanning();
    scanner->setScanning(false);
    // Waits for our session to end first, so that stopping the mock cannot cut across the
    // StopDiscovery call.
    ASSERT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StopDiscovery") == 1; }));
    mock.stop();
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::noService; }));
    ASSERT_TRUE(mock.start()) << bus.log().toStdString();
    adapter = mock.addAdapter();
    ASSERT_TRUE(waitUntil([this] { return state() == RadioState::on; }));
    QTest::qWait(300);
    // The radio is on again, but the pause is the scanner's wish and has to outlast the loss of
    // bluetoothd.
    EXPECT_EQ(mock.callCount(adapter, "StartDiscovery"), 0);

    scanner->setScanning(true);
    EXPECT_TRUE(waitUntil([this] { return mock.callCount(adapter, "StartDiscovery") == 1; }));
    // A bluetoothd that went away took our session with it: nothing is stopped on the new one.
    EXPECT_EQ(mock.callCount(adapter, "StopDiscovery"), 0);
}

// In a D-Bus policy the last matching rule wins. The first line therefore blocks everything sent
// to bluetoothd, and the two after it open just the mock's control interfaces. The client's
// ordinary calls are refused, which has to end in notPermitted and not look like a missing service
// or adapter. Built without the fixture because the bus needs these extra rules.
TEST(BluezRadioAccess, RefusedByTheBusPolicyIsUnauthorised)
{
    Bluez::registerTypes();
    QtScheduler scheduler;
    // As on a system where only some users may talk to bluetoothd; the test still drives the mock.
    PrivateBus bus(QStringLiteral(
        R"(<deny send_destination="org.bluez"/>
           <allow send_destination="org.bluez" send_interface="org.bluez.Mock"/>
           <allow send_destination="org.bluez" send_interface="org.freedesktop.DBus.Mock"/>)"));
    ASSERT_TRUE(bus.isRunning());
    BluezMock mock(bus);
    ASSERT_TRUE(mock.start()) << bus.log().toStdString();
    mock.addAdapter();
    BluezCentralManager radio(bus.connect());
    EXPECT_TRUE(waitUntil([&] { return radio.state() == RadioState::notPermitted; }));
}

TEST(BluezRadioAccess, NoBluetoothdIsUnknownUntilOneStarts)
{
    Bluez::registerTypes();
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    // Made before the mock, so the client starts with nobody owning the BlueZ name. It has to
    // notice the service appearing later, and then the adapter, without being made anew.
    BluezCentralManager radio(bus.connect());
    BluezMock mock(bus);
    ASSERT_TRUE(mock.start()) << bus.log().toStdString();
    mock.addAdapter();
    EXPECT_TRUE(waitUntil([&] { return radio.state() == RadioState::on; }));
}

} // namespace
