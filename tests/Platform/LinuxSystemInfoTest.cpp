#include "Platform/Linux/LinuxSystemInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MachineIdentifier : public ::testing::Test
{
protected:
    QString write(const char* name, const QByteArray& content)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    LinuxSystemInfo::ModelFiles missing() const
    {
        return {folder.filePath(QStringLiteral("none1")), folder.filePath(QStringLiteral("none2"))};
    }

    QTemporaryDir folder;
};

TEST_F(MachineIdentifier, IsTheDeviceTreeModelFirst)
{
    LinuxSystemInfo::ModelFiles files;
    files.deviceTreeModel = write("model", QByteArray("PINE64 PinePhone\0", 17));
    files.dmiProductName = write("product_name", "ThinkPad X1\n");
    EXPECT_EQ(LinuxSystemInfo(files).machineIdentifier(), QStringLiteral("PINE64 PinePhone"));
}

TEST_F(MachineIdentifier, IsTheDmiProductNameWithoutADeviceTree)
{
    LinuxSystemInfo::ModelFiles files = missing();
    files.dmiProductName = write("product_name", "ThinkPad X1\n");
    EXPECT_EQ(LinuxSystemInfo(files).machineIdentifier(), QStringLiteral("ThinkPad X1"));
}

TEST_F(MachineIdentifier, IsTheKernelsMachineFieldWhenTheFirmwareNamesNothing)
{
    LinuxSystemInfo::ModelFiles files = missing();
    files.dmiProductName = write("product_name", "\n");
    const QString machine = LinuxSystemInfo(files).machineIdentifier();
    EXPECT_EQ(machine, LinuxSystemInfo::unameMachine());
    EXPECT_FALSE(machine.isEmpty());
    EXPECT_FALSE(machine.contains(QChar(0)));
}

TEST(LinuxSystemInfo, ReadsTheEnvironment)
{
    LinuxSystemInfo system;
    qputenv("WENDLEBROOK_TEST_VARIABLE", "iPhone14,4");
    EXPECT_EQ(system.environment("WENDLEBROOK_TEST_VARIABLE"), QStringLiteral("iPhone14,4"));
    qunsetenv("WENDLEBROOK_TEST_VARIABLE");
    EXPECT_EQ(system.environment("WENDLEBROOK_TEST_VARIABLE"), std::nullopt);
}

} // namespace
