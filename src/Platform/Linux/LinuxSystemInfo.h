// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/SystemInfo.h"

/// The running Linux system. The machine is named by the device tree (ARM phones and boards) or
/// by the DMI tables' maker and product (PCs).
class LinuxSystemInfo final : public SystemInfo
{
public:
    struct ModelFiles
    {
        QString deviceTreeModel = QStringLiteral("/proc/device-tree/model");
        QString dmiVendor = QStringLiteral("/sys/class/dmi/id/sys_vendor");
        QString dmiProductName = QStringLiteral("/sys/class/dmi/id/product_name");
    };

    LinuxSystemInfo();
    explicit LinuxSystemInfo(ModelFiles files);

    QString machineName() const override;
    QString systemVersion() const override;
    QString applicationVersion() const override;
    QString buildNumber() const override;

private:
    ModelFiles m_files;
};
