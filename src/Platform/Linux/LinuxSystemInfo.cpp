#include "LinuxSystemInfo.h"

#include <sys/utsname.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

namespace {

// Firmware strings end in NUL bytes or a newline; a model name is short.
QString modelNameIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.read(256);
    bytes.replace('\0', "");
    return QString::fromUtf8(bytes).trimmed();
}

} // namespace

LinuxSystemInfo::LinuxSystemInfo()
    : LinuxSystemInfo(ModelFiles{})
{}

LinuxSystemInfo::LinuxSystemInfo(ModelFiles files)
    : m_files(std::move(files))
{}

QString LinuxSystemInfo::machineIdentifier() const
{
    for (const QString& path : {m_files.deviceTreeModel, m_files.dmiProductName}) {
        if (QString model = modelNameIn(path); !model.isEmpty()) {
            return model;
        }
    }
    return unameMachine();
}

QString LinuxSystemInfo::unameMachine()
{
    utsname names{};
    if (uname(&names) != 0) {
        return {};
    }
    QByteArray machine(names.machine, sizeof names.machine);
    machine.replace('\0', "");
    return QString::fromLatin1(machine);
}

QString LinuxSystemInfo::systemVersion() const
{
    return QSysInfo::prettyProductName();
}

QString LinuxSystemInfo::applicationVersion() const
{
    return QStringLiteral(WENDLEBROOK_VERSION);
}

QString LinuxSystemInfo::buildNumber() const
{
    return QStringLiteral(WENDLEBROOK_BUILD_NUMBER);
}

std::optional<QString> LinuxSystemInfo::environment(const char* name) const
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name);
}
