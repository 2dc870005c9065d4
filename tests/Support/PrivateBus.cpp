// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <csignal>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUuid>

namespace {

// Gives a test a D-Bus daemon of its own and mock services on it, so that code written for BlueZ,
// logind or the notification service runs without the real ones. PrivateBus starts the daemon,
// reads its address and hands it out through environment() and connect(). A DbusMock runs a
// python-dbusmock template as a child process of the bus and steers it through blocking calls on a
// connection of its own: to change properties, emit signals and read back the calls the mock has
// recorded. The bus has to outlive its mocks, and a mock answers only after start().
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Children die with the test, even when it crashes.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Waits for the end as well, so the process is gone when this returns; one that is not running is
// left alone, so stopping twice does no harm.
void stopProcess(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Signals and process states arrive through the event loop, so a condition on them can
        // come true only after this. The call returns at once when nothing is pending; the short
        // sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// `policy` is XML placed after the general rules, and in D-Bus the last matching rule wins, so a
// deny given here overrides the allow above it. When the configuration cannot be written or the
// daemon does not start, the address is not set.
PrivateBus::PrivateBus(const QString& policy)
{
    const QString socket = m_folder.filePath(QStringLiteral("bus"));
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(
        QStringLiteral(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
    %2
  </policy>
</busconfig>
)")
            .arg(socket, policy)
            .toUtf8());
    file.close();
    m_daemon.setChildProcessModifier(dieWithParent);
    m_daemon.setStandardErrorFile(m_folder.filePath(QStringLiteral("daemon.log")));
    // Without forking, the daemon stays the child that QProcess knows and can kill. It prints its
    // address once it listens, which is what the loop below waits for.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                    QStringLiteral("--config-file=") + config});
    if (!m_daemon.waitForStarted(10000)) {
        return;
    }
    // A read may bring only part of the line. The loop ends with a whole line, or when ten seconds
    // bring nothing or the daemon exits.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

// Children go first, while their bus still runs, and the daemon last. A child whose QProcess was
// destroyed earlier has become a null pointer and is skipped.
PrivateBus::~PrivateBus()
{
    for (const QPointer<QProcess>& child : m_children) {
        if (child) {
            stopProcess(*child);
        }
    }
    for (const QString& name : m_connections) {
        QDBusConnection::disconnectFromBus(name);
    }
    stopProcess(m_daemon);
}

// Names the private bus as both system and session bus, so a child finds it whichever of the two
// it asks for.
QProcessEnvironment PrivateBus::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return environment;
}

QDBusConnection PrivateBus::connect()
{
    // Qt shares a connection between those who use the same name; a fresh one makes each caller a
    // separate peer on the bus. The name is kept so that the destructor can close the connection.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

void PrivateBus::startChild(QProcess& process, const QString& program, const QStringList& arguments)
{
    m_children.removeAll(&process);
    m_children.append(QPointer<QProcess>(&process));
    process.setProcessEnvironment(environment());
    process.setChildProcessModifier(dieWithParent);
    // Read by nobody while the test runs: a pipe would fill up and stop the child.
    process.setStandardOutputFile(QProcess::nullDevice());
    // The children share one file; without Append each start would wipe what the others wrote.
    process.setStandardErrorFile(m_folder.filePath(QStringLiteral("children.log")),
                                 QIODevice::Append);
    process.start(program, arguments);
}

QString PrivateBus::log() const
{
    QString text;
    for (const char* name : {"daemon.log", "children.log"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(file.readAll());
        }
    }
    return text;
}

DbusMock::DbusMock(PrivateBus& bus, const QString& service, const QString& templateName,
                   const QString& parameters)
    : m_bus(bus)
    , m_driver(bus.connect())
    , m_service(service)
    , m_arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                  templateName}
{
    if (!parameters.isEmpty()) {
        m_arguments << QStringLiteral("--parameters") << parameters;
    }
}

DbusMock::~DbusMock()
{
    stop();
}

bool DbusMock::start()
{
    // Debian's interpreter, which has python3-dbusmock, whatever comes first on PATH.
    m_bus.startChild(m_process, QStringLiteral("/usr/bin/python3"), m_arguments);
    // A started process is not yet a service: the interpreter has to load the template and claim
    // the name first. If it exits early, the condition stays false and the wait runs out.
    return m_process.waitForStarted(10000) && waitUntil([this] {
               return m_process.state() == QProcess::Running &&
                      m_driver.interface()->isServiceRegistered(m_service);
           });
}

void DbusMock::stop()
{
    stopProcess(m_process);
    // The daemon drops the name only once it sees the connection closed. Returning earlier could
    // let a start() right after take the old name for the new process.
    waitUntil([this] { return !m_driver.interface()->isServiceRegistered(m_service); });
}

QDBusMessage DbusMock::call(const QString& path, const QString& interface, const QString& method,
                            const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, path, interface, method);
    message.setArguments(arguments);
    // Blocks without running the event loop, so signals the call causes are handled only when the
    // test next processes events. Errors come back as a message of type ErrorMessage.
    return m_driver.call(message, QDBus::Block, 30000);
}

BluezMock::BluezMock(PrivateBus& bus)
    : DbusMock(bus, QStringLiteral("org.bluez"), QStringLiteral("bluez5"))
{}

QString BluezMock::addAdapter(const QString& name)
{
    const QDBusMessage reply = call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                                    QStringLiteral("AddAdapter"), {name, QStringLiteral("Laptop")});
    return reply.arguments().value(0).toString();
}

QString BluezMock::addDevice(const QString& address, const QString& name, const QString& adapter)
{
    const QDBusMessage reply = call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                                    QStringLiteral("AddDevice"), {adapter, address, name});
    return reply.arguments().value(0).toString();
}

QString BluezMock::addRememberedDevice(const QString& address, const QString& name,
                                       const QString& adapter)
{
    // A remembered device is one without RSSI: it is added complete, and ForgetStrength then
    // deletes the property and lists it as invalidated in PropertiesChanged, so that clients that
    // cached it can drop it as well.
    const QString path = addDevice(address, name, adapter);
    // The template cannot drop a property; a method of the device's own does.
    addMethod(
        path, QStringLiteral("org.bluez.Mock"), QStringLiteral("ForgetStrength"), QString(),
        QStringLiteral("del self.props['org.bluez.Device1']['RSSI']\n"
                       "self.EmitSignal('org.freedesktop.DBus.Properties', 'PropertiesChanged', "
                       "'sa{sv}as', ['org.bluez.Device1', dbus.Dictionary({}, signature='sv'), "
                       "dbus.Array(['RSSI'], signature='s')])"));
    call(path, QStringLiteral("org.bluez.Mock"), QStringLiteral("ForgetStrength"));
    return path;
}

void BluezMock::setRssi(const QString& path, qint16 rssi)
{
    const QString device = QStringLiteral("org.bluez.Device1");
    const QString name = QStringLiteral("RSSI");
    // Kept as qint16, which goes out as D-Bus type n; an int would go out as i.
    const QVariantMap changed{{name, QVariant::fromValue(rssi)}};
    const QVariantList update{device, QVariant::fromValue(changed)};
    // The template changes only properties that are there: one that was dropped is made anew.
    if (call(path, mockInterface, QStringLiteral("UpdateProperties"), update).type() ==
        QDBusMessage::ErrorMessage) {
        call(path, mockInterface, QStringLiteral("AddProperty"),
             {device, name, QVariant::fromValue(QDBusVariant(QVariant::fromValue(rssi)))});
        call(path, mockInterface, QStringLiteral("UpdateProperties"), update);
    }
}

void BluezMock::pairDevice(const QString& address, const QString& adapter)
{
    // The device class is used only for a device without a modalias, which the template's have.
    call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"), QStringLiteral("PairDevice"),
         {adapter, address, 0});
}

void DbusMock::updateProperties(const QString& path, const QString& interface,
                                const QVariantMap& properties)
{
    call(path, mockInterface, QStringLiteral("UpdateProperties"),
         {interface, QVariant::fromValue(properties)});
}

// `signature` lists the types of the arguments in order: prepareForSleep() gives b for its one
// boolean, announceDevice() oa{sa{sv}} for a path and a map of interfaces.
void DbusMock::emitSignal(const QString& path, const QString& interface, const QString& name,
                          const QString& signature, const QVariantList& arguments)
{
    QVariantList wrapped;
    for (const QVariant& argument : arguments) {
        wrapped.append(QVariant::fromValue(QDBusVariant(argument)));
    }
    call(path, mockInterface, QStringLiteral("EmitSignal"),
         {interface, name, signature, QVariant::fromValue(wrapped)});
}

void BluezMock::announceDevice(const QString& path, const QVariantMap& properties)
{
    using Interfaces = QMap<QString, QVariantMap>;
    // Qt can marshal the nested map only once its type is registered; registering it again changes
    // nothing.
    qDBusRegisterMetaType<Interfaces>();
    emitSignal(
        QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("InterfacesAdded"), QStringLiteral("oa{sa{sv}}"),
        {QVariant::fromValue(QDBusObjectPath(path)),
         QVariant::fromValue(Interfaces{{QStringLiteral("org.bluez.Device1"), properties}})});
}

QList<QVariantList> DbusMock::calls(const QString& path, const char* method)
{
    const QDBusMessage reply =
        call(path, mockInterface, QStringLiteral("GetMethodCalls"), {QString::fromLatin1(method)});
    QList<QVariantList> result;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return result;
    }
    // a(tav): a time and the arguments of each call.
    const auto calls = reply.arguments().value(0).value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        qulonglong time = 0;
        QVariantList arguments;
        calls.beginStructure();
        // Values are read strictly in order, so the time has to be taken out to reach the
        // arguments.
        calls >> time >> arguments;
        calls.endStructure();
        result.append(arguments);
    }
    calls.endArray();
    return result;
}

// Keeps the order across methods, which calls() cannot show, as it asks for one method at a time.
QStringList DbusMock::callSequence(const QString& path)
{
    const QDBusMessage reply = call(path, mockInterface, QStringLiteral("GetCalls"));
    QStringList result;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return result;
    }
    // a(tsav): a time, the method and its arguments.
    const auto calls = reply.arguments().value(0).value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        qulonglong time = 0;
        QString method;
        QVariantList arguments;
        calls.beginStructure();
        calls >> time >> method >> arguments;
        calls.endStructure();
        result.append(method);
    }
    calls.endArray();
    return result;
}

int DbusMock::callCount(const QString& path, const char* method)
{
    return int(calls(path, method).size());
}

// `code` is Python that the mock runs at each call of the method, with `self` as the mock object;
// this call only installs it.
void DbusMock::addMethod(const QString& path, const QString& interface, const QString& name,
                         const QString& inSignature, const QString& code)
{
    call(path, mockInterface, QStringLiteral("AddMethod"),
         {interface, name, inSignature, QString(), code});
}

const QString NotificationMock::path = QStringLiteral("/org/freedesktop/Notifications");
const QString NotificationMock::interface = QStringLiteral("org.freedesktop.Notifications");

// The list "actions", "body" becomes {"capabilities": "actions body"}. An empty list passes no
// parameters and leaves the template its defaults.
NotificationMock::NotificationMock(PrivateBus& bus, const QStringList& capabilities)
    : DbusMock(bus, QStringLiteral("org.freedesktop.Notifications"),
               QStringLiteral("notification_daemon"),
               capabilities.isEmpty()
                   ? QString()
                   : QStringLiteral(R"({"capabilities": "%1"})").arg(capabilities.join(u' ')))
{}

QList<NotificationMock::Notification> NotificationMock::notifications()
{
    QList<Notification> result;
    // susssasa{sv}i: application, replaced number, icon, summary, body, actions, hints, expiry.
    for (const QVariantList& arguments : calls(path, "Notify")) {
        QVariantMap hints;
        // A nested a{sv} arrives undecoded, as a QDBusArgument, and has to be streamed out; the
        // simple types before it convert directly. Fields 1 and 7, the replaced number and the
        // expiry, are left out.
        arguments.value(6).value<QDBusArgument>() >> hints;
        result.append({arguments.value(0).toString(), arguments.value(2).toString(),
                       arguments.value(3).toString(), arguments.value(4).toString(),
                       arguments.value(5).toStringList(), hints});
    }
    return result;
}

LogindMock::LogindMock(PrivateBus& bus)
    : DbusMock(bus, QStringLiteral("org.freedesktop.login1"), QStringLiteral("logind"))
{}

void LogindMock::prepareForSleep(bool sleeping)
{
    emitSignal(QStringLiteral("/org/freedesktop/login1"),
               QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
               QStringLiteral("b"), {sleeping});
}

QStringList LogindMock::sleepDelayLocks()
{
    const QDBusMessage reply =
        call(QStringLiteral("/org/freedesktop/login1"),
             QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
    const QDBusArgument locks = reply.arguments().value(0).value<QDBusArgument>();
    QStringList holders;
    locks.beginArray();
    while (!locks.atEnd()) {
        QString what;
        QString who;
        QString why;
        QString mode;
        uint user = 0;
        uint process = 0;
        locks.beginStructure();
        locks >> what >> who >> why >> mode >> user >> process;
        locks.endStructure();
        // `what` may name several things, as in shutdown:sleep, so it is split and compared word
        // by word. Locks of mode block are passed over.
        if (what.split(QLatin1Char(':')).contains(QStringLiteral("sleep")) &&
            mode == QStringLiteral("delay")) {
            holders.append(who);
        }
    }
    locks.endArray();
    return holders;
}

// Get wraps the value in a variant of its own, which is unwrapped here; a reply without one reads
// as false.
bool BluezMock::discovering(const QString& adapter)
{
    return call(adapter, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Discovering")})
        .arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant()
        .toBool();
}
