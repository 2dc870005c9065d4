// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BluezCentralManager.h"

#include "BluezDiscovery.h"
#include "BluezObjects.h"
#include "DBusAnswer.h"
#include "Platform/Logging.h"
#include "device1_interface.h"

#include <algorithm>

#include <QDBusMessage>
#include <QDBusPendingReply>

namespace {

// Mirrors bluetoothd's adapters and devices and turns them into radio states, live peripheral
// records and reports of what is heard. An owner change empties the mirror, a snapshot fills it,
// and later D-Bus signals amend it. One adapter at a time is in use, with a discovery object of
// its own; its devices sit in a table by object path, beside a second table from identifier to
// path, and the two must change together. Devices are tracked whether or not a scan is wanted, but
// reported only while the radio is on and one is.
const QString nameProperty = QStringLiteral("Name");
const QString rssiProperty = QStringLiteral("RSSI");
const QString connectedProperty = QStringLiteral("Connected");
const QString pairedProperty = QStringLiteral("Paired");
const QString addressProperty = QStringLiteral("Address");
const QString poweredProperty = QStringLiteral("Powered");
const QString discoveringProperty = QStringLiteral("Discovering");

/// Gives the table of a crowd that has gone back.
template <typename Table>
void shrink(Table& table)
{
    // The floor of 64 spares small tables: with 10 entries left, a table is squeezed once its
    // capacity exceeds 4 * 64 = 256, with 100 left once it exceeds 400. The factor of 4 keeps a
    // table that hovers around one size from being reallocated again and again.
    if (table.capacity() > 4 * std::max<qsizetype>(table.size(), 64)) {
        table.squeeze();
    }
}

} // namespace

// The first `stateChanged` is queued because no listener can have connected while the constructor
// still runs; sent directly, it would be lost.
BluezCentralManager::BluezCentralManager(const QDBusConnection& bus, QObject* parent)
    : CentralManager(parent)
    , m_objects(new BluezObjects(bus, this))
{
    QObject::connect(m_objects, &BluezObjects::ownerChanged, this,
                     &BluezCentralManager::ownerChanged);
    QObject::connect(m_objects, &BluezObjects::snapshot, this, &BluezCentralManager::snapshot);
    QObject::connect(m_objects, &BluezObjects::accessDenied, this, [this] {
        // Stays set until bluetoothd's owner changes, so snapshots and adapter changes in between
        // leave the state at `notPermitted`.
        m_accessDenied = true;
        updateState();
    });
    QObject::connect(m_objects, &BluezObjects::interfacesAdded, this,
                     &BluezCentralManager::interfacesAdded);
    QObject::connect(m_objects, &BluezObjects::interfacesRemoved, this,
                     &BluezCentralManager::interfacesRemoved);
    QObject::connect(m_objects, &BluezObjects::propertiesChanged, this,
                     &BluezCentralManager::propertiesChanged);
    // Like every radio, a new manager reports its state soon after it is made.
    QMetaObject::invokeMethod(this, &CentralManager::stateChanged, Qt::QueuedConnection);
}

BluezCentralManager::~BluezCentralManager()
{
    // Holders of the live records see them disconnected, as the radio goes with us.
    forgetDevices();
}

// The wish for duplicates is stored even when the request itself goes nowhere: `interfacesRemoved`
// hands it to the next adapter's discovery when a scan moves over.
void BluezCentralManager::scanForPeripherals(ScanOptions options)
{
    // Switched off, the radio does not scan; it is asked again once it is on.
    m_duplicateData = options == ScanOptions::allowDuplicates;
    if (m_state == RadioState::on && m_discovery) {
        // Read before the request is made, as afterwards a fresh start could not be told from a
        // renewal.
        const bool starting = !m_discovery->isWanted();
        m_discovery->request(m_duplicateData);
        // A radio reports what it hears as soon as it scans, and devices that another program's
        // scan found already carry their strength. Only at the start: the request is renewed at
        // every advertisement.
        if (starting) {
            // `keys` makes a copy, so receivers may forget peripherals while the reports go out.
            // Devices without a strength are skipped in `report`.
            reportHeard(m_devices.keys());
        }
    }
}

void BluezCentralManager::stopScan()
{
    if (m_discovery) {
        m_discovery->stop();
    }
}

bool BluezCentralManager::isDiscovering() const
{
    return m_state == RadioState::on && m_discovery && m_discovery->isActive();
}

void BluezCentralManager::connectPeripheral(const QUuid& peripheral)
{
    // An identifier that is not known gives an empty path, which matches no device, so the request
    // ends at the check below.
    const QString path = m_paths.value(peripheral);
    const auto found = m_devices.find(path);
    // A link to a stranger's earbuds or tag would keep them from advertising to their owner's
    // phone: only our own, paired devices are connected. The others show what bluetoothd reports.
    if (m_state != RadioState::on || found == m_devices.end() || !found->paired ||
        found->connected || found->connectInFlight) {
        return;
    }
    // Set before the call goes out: it shows the peripheral as connecting and turns away a second
    // request until the answer comes.
    found->connectInFlight = true;
    showConnection(*found);
    OrgBluezDevice1Interface device(m_objects->owner(), path, m_objects->bus());
    // A failed attempt shows only in the connection state.
    whenAnswered(device.Connect(), this,
                 [this, path, record = found->peripheral.get()](const QDBusPendingCall&) {
                     connectFinished(path, record);
                 });
}

// The record is dropped as it stands, so a holder sees no change of its connection state. If
// bluetoothd later reports a change at the same path, `learnDevice` fetches the device again and
// it gets a new record.
void BluezCentralManager::forgetPeripheral(const QUuid& peripheral)
{
    const auto path = m_paths.constFind(peripheral);
    if (path == m_paths.cend()) {
        return;
    }
    // The device goes first because `path` points into the `m_paths` entry; erasing that entry
    // first would leave nothing valid to look up.
    m_devices.remove(*path);
    m_paths.erase(path);
    shrink(m_devices);
    shrink(m_paths);
}

void BluezCentralManager::connectFinished(const QString& path,
                                          const BluetoothPeripheral* peripheral)
{
    const auto found = m_devices.find(path);
    // While the call was pending, the device may have been forgotten and added again at the same
    // path. The answer belongs to the old record, so the records are compared; the pointer serves
    // as an identity and is not dereferenced.
    if (found != m_devices.end() && found->peripheral.get() == peripheral) {
        found->connectInFlight = false;
        // Success and failure end alike here: the record shows connected if bluetoothd has
        // reported `Connected` by now, and disconnected otherwise, until such a report comes.
        showConnection(*found);
    }
}

// Runs when bluetoothd starts, stops or is replaced. With no adapters left the state cannot remain
// `on`, so a later return to `on` is announced by `stateChanged`, and listeners can ask for their
// scan again; the scan is not carried over here.
void BluezCentralManager::ownerChanged()
{
    m_ownerKnown = true;
    // Back to false so that a new bluetoothd counts as `unknown`, not as `noAdapter`, until its
    // snapshot arrives.
    m_objectsKnown = false;
    forgetDevices();
    m_adapters.clear();
    m_adapterPath.clear();
    // Our session went with the old bluetoothd.
    if (m_discovery) {
        m_discovery->forget();
    }
    delete m_discovery;
    m_discovery = nullptr;
    m_accessDenied = false;
    updateState();
}

void BluezCentralManager::snapshot(const DBusManagedObjects& objects)
{
    m_objectsKnown = true;
    // Adapters take a pass of their own: `addDevice` accepts only children of the adapter in use,
    // which is not chosen until this loop is done. A repeated snapshot, as after `refresh`,
    // updates known adapters in place and leaves known devices alone.
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (const auto adapter = it->constFind(Bluez::adapterInterface); adapter != it->cend()) {
            addAdapter(it.key().path(), *adapter);
        }
    }
    useFirstAdapter();
    // Those with a strength are heard now, by whoever scans; the others only once they are.
    QStringList added;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (const auto device = it->constFind(Bluez::deviceInterface);
            device != it->cend() && addDevice(it.key().path(), *device)) {
            added.append(it.key().path());
        }
    }
    // `useFirstAdapter` may have announced the radio as on, and a listener may have started its
    // scan right then, when these devices were not yet in the table. This report makes up for it.
    reportHeard(added);
}

void BluezCentralManager::interfacesAdded(const QString& path, const DBusInterfaceMap& interfaces)
{
    if (const auto adapter = interfaces.constFind(Bluez::adapterInterface);
        adapter != interfaces.cend()) {
        addAdapter(path, *adapter);
        useFirstAdapter();
    }
    if (const auto properties = interfaces.constFind(Bluez::deviceInterface);
        properties != interfaces.cend()) {
        if (const auto known = m_devices.find(path); known != m_devices.end()) {
            // An interface added to a known path is taken as a change, so holders keep the same
            // live record.
            deviceChanged(*known, *properties, {});
            return;
        }
        // A device object appears when bluetoothd hears it.
        if (addDevice(path, *properties)) {
            reportHeard({path});
        }
    }
}

void BluezCentralManager::interfacesRemoved(const QString& path, const QStringList& interfaces)
{
    if (interfaces.contains(Bluez::deviceInterface)) {
        if (const auto found = m_devices.find(path); found != m_devices.end()) {
            // The record may outlive the table entry in its holders' hands, so it is set to
            // disconnected before the entry goes.
            found->connected = false;
            found->connectInFlight = false;
            showConnection(*found);
            m_paths.remove(found->peripheral->identifier);
            m_devices.erase(found);
        }
    }
    if (interfaces.contains(Bluez::adapterInterface)) {
        // Removed before `useFirstAdapter` runs below, which could otherwise choose the same
        // adapter again.
        m_adapters.removeIf([&path](const Adapter& adapter) { return adapter.path == path; });
        if (path == m_adapterPath) {
            // Must be read before the discovery object is deleted, as the wish to scan is kept
            // there.
            const bool scanning = m_discovery && m_discovery->isWanted();
            forgetDevices();
            m_adapterPath.clear();
            // Its sessions went with it.
            m_discovery->forget();
            delete m_discovery;
            m_discovery = nullptr;
            useFirstAdapter();
            if (!m_adapterPath.isEmpty()) {
                // The next adapter scans on where the last one stopped, even when the state
                // stays the same and so asks nobody to scan again.
                if (scanning && m_state == RadioState::on) {
                    m_discovery->request(m_duplicateData);
                }
                // Its devices were not kept: ask for them.
                m_objects->refresh();
            }
        }
    }
}

void BluezCentralManager::propertiesChanged(const QString& path, const QString& interface,
                                            const QVariantMap& changed,
                                            const QStringList& invalidated)
{
    if (interface == Bluez::deviceInterface) {
        if (const auto found = m_devices.find(path); found != m_devices.end()) {
            deviceChanged(*found, changed, invalidated);
        } else {
            // A change signal carries only what changed, usually without the address that the
            // identifier is made from, so all properties are fetched first. This is also how a
            // forgotten peripheral comes back.
            learnDevice(path);
        }
    } else if (interface == Bluez::adapterInterface) {
        const auto adapter = std::find_if(m_adapters.begin(), m_adapters.end(),
                                          [&path](const Adapter& a) { return a.path == path; });
        if (adapter == m_adapters.end()) {
            return;
        }
        // Kept up to date for adapters not in use as well, since `useFirstAdapter` may turn to one
        // of them later and then judges the state by this flag.
        if (const auto powered = Bluez::typed<bool>(changed, poweredProperty)) {
            adapter->powered = *powered;
        }
        if (path == m_adapterPath) {
            updateState();
            if (const auto discovering = Bluez::typed<bool>(changed, discoveringProperty);
                discovering && m_discovery) {
                m_discovery->discoveringChanged(*discovering);
            }
        }
    }
}

void BluezCentralManager::addAdapter(const QString& path, const QVariantMap& properties)
{
    const auto known = std::find_if(m_adapters.begin(), m_adapters.end(),
                                    [&path](const Adapter& a) { return a.path == path; });
    Adapter& adapter = known != m_adapters.end() ? *known : m_adapters.emplace_back();
    adapter.path = path;
    // The address goes into the identifiers of the adapter's devices; the object path stands in
    // when it is missing.
    adapter.address = Bluez::typed<QString>(properties, addressProperty).value_or(path);
    adapter.powered = Bluez::typed<bool>(properties, poweredProperty).value_or(false);
}

// Keeps the adapter in use as long as there is one, even if it is off and another is on. The state
// is brought up to date in either case, so callers need not do it.
void BluezCentralManager::useFirstAdapter()
{
    if (m_adapterPath.isEmpty() && !m_adapters.isEmpty()) {
        // Path and discovery object are set together here and cleared together in `ownerChanged`
        // and `interfacesRemoved`; the latter relies on this when it uses `m_discovery` unchecked.
        m_adapterPath = m_adapters.constFirst().path;
        m_discovery = new BluezDiscovery(m_objects->bus(), m_objects->owner(), m_adapterPath, this);
        QObject::connect(m_discovery, &BluezDiscovery::accessDenied, this, [this] {
            m_accessDenied = true;
            updateState();
        });
        QObject::connect(m_discovery, &BluezDiscovery::activeChanged, this,
                         &CentralManager::discoveringChanged);
    }
    updateState();
}

// The pointer is good only until `m_adapters` next changes, so it is looked up anew each time and
// not stored.
const BluezCentralManager::Adapter* BluezCentralManager::currentAdapter() const
{
    for (const Adapter& adapter : m_adapters) {
        if (adapter.path == m_adapterPath) {
            return &adapter;
        }
    }
    return nullptr;
}

bool BluezCentralManager::isDeviceOfAdapter(const QString& path) const
{
    const Adapter* adapter = currentAdapter();
    // For the adapter `/org/bluez/hci0` (15 characters), `/org/bluez/hci0/dev_A` is a device: from
    // index 16 on there is no further slash. `/org/bluez/hci0/dev_A/service1` has one and is
    // refused, and `/org/bluez/hci01/dev_A` already fails the prefix with its slash.
    return adapter && path.startsWith(adapter->path + QLatin1Char('/')) &&
           path.indexOf(QLatin1Char('/'), adapter->path.size() + 1) == -1;
}

// True only when a new entry was stored, which is the callers' cue to report it. Without an
// address there is no identifier, so such a device is left out.
bool BluezCentralManager::addDevice(const QString& path, const QVariantMap& properties)
{
    // Only the adapter's own children.
    if (!isDeviceOfAdapter(path)) {
        return false;
    }
    const Adapter* adapter = currentAdapter();
    const std::optional<QString> address = Bluez::typed<QString>(properties, addressProperty);
    if (!address) {
        return false;
    }
    const QUuid id = Bluez::peripheralIdentifier(adapter->address, *address);
    // One identifier maps to one path; a second entry would leave the first device in `m_devices`
    // with no way to reach it by identifier.
    if (m_paths.contains(id)) {
        return false;
    }
    Device device;
    device.peripheral = std::make_shared<BluetoothPeripheral>(
        BluetoothPeripheral{id, Bluez::typed<QString>(properties, nameProperty), {}});
    // A device without a strength is stored all the same and stays unreported until a change
    // brings one.
    if (const auto rssi = Bluez::typed<qint16>(properties, rssiProperty)) {
        device.rssi = *rssi;
    }
    device.connected = Bluez::typed<bool>(properties, connectedProperty).value_or(false);
    device.paired = Bluez::typed<bool>(properties, pairedProperty).value_or(false);
    showConnection(device);
    m_paths.insert(id, path);
    m_devices.insert(path, std::move(device));
    return true;
}

void BluezCentralManager::learnDevice(const QString& path)
{
    if (!isDeviceOfAdapter(path) || m_learning.contains(path)) {
        return;
    }
    // Marks the path until the answer is in, so that a burst of changes from one unknown device
    // leads to a single request.
    m_learning.insert(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_objects->owner(), path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    call << Bluez::deviceInterface;
    whenAnswered(m_objects->bus().asyncCall(call), this,
                 [this, path, owner = m_objects->owner(),
                  adapter = m_adapterPath](const QDBusPendingCall& answer) {
                     // Cleared before any of the checks, so that after a failed or void answer the
                     // next change can ask again.
                     m_learning.remove(path);
                     shrink(m_learning);
                     // An answer from a bluetoothd or an adapter since gone is void.
                     const QDBusPendingReply<QVariantMap> reply = answer;
                     // The last check covers a device that `interfacesAdded` stored while the
                     // answer was on its way.
                     if (!reply.isValid() || owner != m_objects->owner() ||
                         adapter != m_adapterPath || m_devices.contains(path)) {
                         return;
                     }
                     if (addDevice(path, reply.value())) {
                         reportHeard({path});
                     }
                 });
}

// Gathers everything that changed and reports at most once, at the end, when the record is
// complete: a change with both a name and a strength gives one report. A change of name or
// connection alone is reported with the last known strength, if there is one.
void BluezCentralManager::deviceChanged(Device& device, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    bool news = false;
    if (const auto name = Bluez::typed<QString>(changed, nameProperty)) {
        device.peripheral->name = *name;
        news = true;
    } else if (invalidated.contains(nameProperty)) {
        device.peripheral->name.reset();
        news = true;
    }
    // Not compared with the old value: the same strength heard again is still news.
    if (const auto rssi = Bluez::typed<qint16>(changed, rssiProperty)) {
        device.rssi = *rssi;
        news = true;
    } else if (invalidated.contains(rssiProperty)) {
        // bluetoothd forgets the strength when discovery ends: the device is not heard now.
        device.rssi.reset();
    }
    // Pairing is no advertisement: not reported; the next connection request connects.
    if (const auto paired = Bluez::typed<bool>(changed, pairedProperty)) {
        device.paired = *paired;
    } else if (invalidated.contains(pairedProperty)) {
        device.paired = false;
    }
    if (const auto connected = Bluez::typed<bool>(changed, connectedProperty)) {
        device.connected = *connected;
        showConnection(device);
        news = true;
    }
    if (news) {
        report(device);
    }
}

// Marks each record before the tables are cleared, since holders may keep the records. No signal
// is sent; callers follow up with `updateState` where the state may have changed.
void BluezCentralManager::forgetDevices()
{
    for (Device& device : m_devices) {
        device.connected = false;
        device.connectInFlight = false;
        showConnection(device);
    }
    m_devices.clear();
    m_paths.clear();
}

void BluezCentralManager::showConnection(Device& device)
{
    // An existing link outranks an attempt: if `Connected` turns true before the call is answered,
    // the record shows connected at once. Call this after every change to either flag, as the
    // record does not follow them by itself.
    device.peripheral->state = device.connected         ? PeripheralState::connected
                               : device.connectInFlight ? PeripheralState::connecting
                                                        : PeripheralState::disconnected;
}

void BluezCentralManager::report(const Device& device)
{
    // Discoveries are reported while scanning, as a radio does.
    if (device.rssi && m_state == RadioState::on && m_discovery && m_discovery->isWanted()) {
        emit peripheralDiscovered(device.peripheral, *device.rssi);
    }
}

void BluezCentralManager::reportHeard(const QStringList& paths)
{
    // Looked up one by one: receivers run in between.
    for (const QString& path : paths) {
        if (const auto found = m_devices.constFind(path); found != m_devices.cend()) {
            report(*found);
        }
    }
}

// The checks go from the outside in: without an owner the other facts mean nothing, and a refusal
// hides whatever is known of adapters. Callers may run it after any event, as an unchanged state
// sends no signal.
void BluezCentralManager::updateState()
{
    const Adapter* adapter = currentAdapter();
    RadioState state = RadioState::unknown;
    QString text;
    if (m_objects->owner().isEmpty()) {
        state = m_ownerKnown ? RadioState::noService : RadioState::unknown;
        text = QStringLiteral("not available: bluetoothd is not running.");
    } else if (m_accessDenied) {
        state = RadioState::notPermitted;
        text = QStringLiteral("not available: the system does not let this user use bluetoothd.");
    } else if (!adapter) {
        // Until bluetoothd has listed its objects, an adapter may still come.
        state = m_objectsKnown ? RadioState::noAdapter : RadioState::unknown;
        text = QStringLiteral("not available: no Bluetooth adapter.");
    } else if (adapter->powered) {
        state = RadioState::on;
    } else {
        state = RadioState::off;
        text = QStringLiteral("switched off.");
    }
    if (m_ownerKnown) {
        // Said once per change, for whoever reads the console.
        if (text != m_saidState && !text.isEmpty()) {
            qCWarning(lcRadio, "Bluetooth: %s", qPrintable(text));
        }
        // Also stored when empty, so a trouble that returns is said again: off, on, off logs
        // "switched off." twice, while repeated updates during one spell log it once.
        m_saidState = text;
    }
    if (state == m_state) {
        return;
    }
    // Stored before the signal goes out, because a listener may read `state` or call
    // `scanForPeripherals` from within it, and both go by this value.
    m_state = state;
    if (state != RadioState::on && m_discovery) {
        // bluetoothd ends discovery sessions when the adapter goes off.
        m_discovery->forget();
    }
    emit stateChanged();
}
