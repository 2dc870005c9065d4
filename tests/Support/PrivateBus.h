// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

/// Runs the event loop until `condition` holds or `timeout` has passed; says whether it holds.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

/// A dbus-daemon of one test's own, stopped with it (and killed with this process if that dies
/// first). Anyone may own any name and send anything, unless `policy` adds rules.
class PrivateBus
{
public:
    /// `policy` holds rules for the default context, applied after the ones that allow all.
    explicit PrivateBus(const QString& policy = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }
    /// The environment of a process that takes this bus for both the system and the session bus.
    QProcessEnvironment environment() const;
    /// A new connection of this process to the bus, closed when the bus stops.
    QDBusConnection connect();
    /// Starts `program` with this bus as its buses; it is killed when the bus stops, or with
    /// this process. Its output goes to a log file that `log()` reads.
    void startChild(QProcess& process, const QString& program, const QStringList& arguments);
    QString log() const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
    // Children that are gone by the time the bus stops are skipped.
    QList<QPointer<QProcess>> m_children;
};

/// A python3-dbusmock template on a private bus, driven through the mock's own interface.
class DbusMock
{
public:
    /// `parameters` is the template's JSON parameter object, if any.
    DbusMock(PrivateBus& bus, const QString& service, const QString& templateName,
             const QString& parameters = {});
    ~DbusMock();
    DbusMock(const DbusMock&) = delete;
    DbusMock& operator=(const DbusMock&) = delete;

    /// Starts the mock and waits until it owns its name.
    bool start();
    /// Stops it and waits until the name is gone.
    void stop();

    void updateProperties(const QString& path, const QString& interface,
                          const QVariantMap& properties);
    /// Makes the mock send a signal from `path`, as the real service would.
    void emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QString& signature, const QVariantList& arguments);
    /// How often `method` of the object at `path` was called.
    int callCount(const QString& path, const char* method);
    /// The arguments of each call of `method`.
    QList<QVariantList> calls(const QString& path, const char* method);
    /// The methods of the object at `path` that were called, in the order of the calls.
    QStringList callSequence(const QString& path);
    /// Replaces a method of the object at `path` with Python `code`.
    void addMethod(const QString& path, const QString& interface, const QString& name,
                   const QString& inSignature, const QString& code);

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});

private:
    PrivateBus& m_bus;
    QDBusConnection m_driver;
    QProcess m_process;
    QString m_service;
    QStringList m_arguments;
};

/// python3-dbusmock's `bluez5` template.
class BluezMock : public DbusMock
{
public:
    explicit BluezMock(PrivateBus& bus);

    /// An adapter, powered; returns its object path.
    QString addAdapter(const QString& name = QStringLiteral("hci0"));
    /// A named device heard at -79 dBm; returns its object path.
    QString addDevice(const QString& address, const QString& name,
                      const QString& adapter = QStringLiteral("hci0"));
    /// A named device that bluetoothd knows but does not hear now: it is announced as heard,
    /// as `addDevice` does, and then loses its strength, as when discovery ends.
    QString addRememberedDevice(const QString& address, const QString& name,
                                const QString& adapter = QStringLiteral("hci0"));
    /// The device is heard at `rssi` dBm, whether it had a strength or not.
    void setRssi(const QString& path, qint16 rssi);
    /// The device at `address` becomes paired with this computer.
    void pairDevice(const QString& address, const QString& adapter = QStringLiteral("hci0"));
    /// Makes the mock announce a device object with these properties, as bluetoothd does when it
    /// hears one; the object itself is not made.
    void announceDevice(const QString& path, const QVariantMap& properties);
    /// The adapter's Discovering property, as a client reads it.
    bool discovering(const QString& adapter);
};

/// python3-dbusmock's `notification_daemon` template: the desktop's notification service.
class NotificationMock : public DbusMock
{
public:
    static const QString path;
    static const QString interface;

    /// A service with these capabilities, or the template's own (which read the body as
    /// markup) when none are given.
    explicit NotificationMock(PrivateBus& bus, const QStringList& capabilities = {});

    struct Notification
    {
        QString applicationName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    /// What was asked to be shown, in order.
    QList<Notification> notifications();
};

/// python3-dbusmock's `logind` template: the login manager, which announces sleep and holds
/// the locks that delay it.
class LogindMock : public DbusMock
{
public:
    explicit LogindMock(PrivateBus& bus);

    /// Announces that the computer is about to sleep (true) or has woken (false).
    void prepareForSleep(bool sleeping);
    /// Who holds a lock that delays sleep now.
    QStringList sleepDelayLocks();
};
