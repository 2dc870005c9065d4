// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinuxSystemInfo.h"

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

QString LinuxSystemInfo::machineName() const
{
    if (QString model = modelNameIn(m_files.deviceTreeModel); !model.isEmpty()) {
        return model;
    }
    const QString vendor = modelNameIn(m_files.dmiVendor);
    const QString product = modelNameIn(m_files.dmiProductName);
    // Some firmware repeats its maker in the product's name.
    if (vendor.isEmpty() || product.startsWith(vendor, Qt::CaseInsensitive)) {
        return product;
    }
    return product.isEmpty() ? vendor : vendor + QLatin1Char(' ') + product;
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
