// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/LinuxSystemInfo.h"

#include "TestSupport.h"

#include <optional>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// What the firmware files hold (none: the file is missing) and the name made of them.
struct MachineCase
{
    const char* label;
    // A bare literal converts to QByteArray only up to its first NUL, so the cases with a NUL byte
    // pass a length: 17 is the 16 characters of "PINE64 PinePhone" plus the NUL.
    std::optional<QByteArray> deviceTreeModel;
    std::optional<QByteArray> vendor;
    std::optional<QByteArray> product;
    const char* expected;
};

class MachineName : public ::testing::TestWithParam<MachineCase>
{
protected:
    // Returns the path even when there is no content and so no file, which is how a case presents
    // a missing file. The QFile closes at the end of its block, so the content is on disk before
    // the path is used.
    QString file(const char* name, const std::optional<QByteArray>& content)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (content) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*content);
        }
        return path;
    }

    // Each case gets a new fixture and so an empty folder: no file of one case can show up in
    // another.
    QTemporaryDir folder;
};

TEST_P(MachineName, IsWhatTheFirmwareSays)
{
    const MachineCase& c = GetParam();
    LinuxSystemInfo::ModelFiles files;
    files.deviceTreeModel = file("model", c.deviceTreeModel);
    files.dmiVendor = file("sys_vendor", c.vendor);
    files.dmiProductName = file("product_name", c.product);
    EXPECT_EQ(LinuxSystemInfo(files).machineName(), QString::fromUtf8(c.expected));
}

// "phone" fills all three files to show that the device tree wins over maker and product. A model
// of nothing but a NUL counts as no name and falls back to those two. A product that already
// starts with its maker is not given the maker twice.
INSTANTIATE_TEST_SUITE_P(
    Firmware, MachineName,
    ::testing::Values(
        // The device tree ends its string with a NUL byte.
        MachineCase{"phone", QByteArray("PINE64 PinePhone\0", 17), "LENOVO\n", "ThinkPad\n",
                    "PINE64 PinePhone"},
        MachineCase{"pc", std::nullopt, "LENOVO\n", "ThinkPad X1 Carbon\n",
                    "LENOVO ThinkPad X1 Carbon"},
        MachineCase{"maker repeated", std::nullopt, "Dell Inc.\n", "Dell Inc. XPS 13\n",
                    "Dell Inc. XPS 13"},
        MachineCase{"maker only", std::nullopt, "QEMU\n", "\n", "QEMU"},
        MachineCase{"product only", std::nullopt, std::nullopt, "Standard PC\n", "Standard PC"},
        MachineCase{"empty device tree", QByteArray("\0", 1), "LENOVO\n", "ThinkPad\n",
                    "LENOVO ThinkPad"},
        // Nothing named: the mail says "unknown", not the processor's architecture.
        MachineCase{"nothing", std::nullopt, std::nullopt, std::nullopt, ""},
        MachineCase{"blank files", std::nullopt, " \n", "\n", ""}),
    LabelName());

} // namespace
