#pragma once

#include "Platform/SystemInfo.h"

/// The running Linux system. The hardware identifier is the model named by the device tree (ARM
/// phones and boards) or by the DMI tables (PCs), else the kernel's machine field.
class LinuxSystemInfo final : public SystemInfo
{
public:
    struct ModelFiles
    {
        QString deviceTreeModel = QStringLiteral("/proc/device-tree/model");
        QString dmiProductName = QStringLiteral("/sys/class/dmi/id/product_name");
    };

    LinuxSystemInfo();
    explicit LinuxSystemInfo(ModelFiles files);

    QString machineIdentifier() const override;
    QString systemVersion() const override;
    QString applicationVersion() const override;
    QString buildNumber() const override;
    std::optional<QString> environment(const char* name) const override;

    /// The kernel's machine field: its non-zero bytes as ASCII.
    static QString unameMachine();

private:
    ModelFiles m_files;
};
