// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both stores must keep the same promises; the INI store is also reopened from its file.
struct StoreKind
{
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const QString& folder)> open;
};

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind>
{
protected:
    void SetUp() override { store = GetParam().open(folder.path()); }

    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreContract, MissingValuesReadAsEmpty)
{
    EXPECT_EQ(store->integer(QStringLiteral("Distance")), 0);
    EXPECT_FALSE(store->boolean(QStringLiteral("isFirstLaunch")));
    EXPECT_EQ(store->string(QStringLiteral("rateUs")), std::nullopt);
    EXPECT_TRUE(store->stringList(QStringLiteral("saveNotification")).isEmpty());
}

TEST_P(SettingsStoreContract, TypedValuesRoundTrip)
{
    const QStringList ids{QStringLiteral("6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"),
                          QStringLiteral("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9")};
    store->setInteger(QStringLiteral("Distance"), 1);
    store->setBoolean(QStringLiteral("isFirstLaunch"), true);
    store->setString(QStringLiteral("rateUs"), QStringLiteral("0"));
    store->setStringList(QStringLiteral("saveNotification"), ids);
    store->setStringList(QStringLiteral("one"), {ids.first()});
    store->setStringList(QStringLiteral("none"), {});
    store->setString(QStringLiteral("text"), QStringLiteral("a, b = [c] ; \"d\" é"));

    EXPECT_EQ(store->integer(QStringLiteral("Distance")), 1);
    EXPECT_TRUE(store->boolean(QStringLiteral("isFirstLaunch")));
    EXPECT_EQ(store->string(QStringLiteral("rateUs")), QStringLiteral("0"));
    EXPECT_EQ(store->stringList(QStringLiteral("saveNotification")), ids);
    EXPECT_EQ(store->stringList(QStringLiteral("one")), QStringList{ids.first()});
    EXPECT_TRUE(store->stringList(QStringLiteral("none")).isEmpty());
    EXPECT_EQ(store->string(QStringLiteral("text")), QStringLiteral("a, b = [c] ; \"d\" é"));
}

TEST_P(SettingsStoreContract, WrongTypesReadAsEmpty)
{
    store->setString(QStringLiteral("word"), QStringLiteral("abc"));
    store->setStringList(QStringLiteral("list"), {QStringLiteral("a"), QStringLiteral("b")});

    EXPECT_EQ(store->integer(QStringLiteral("word")), 0);
    EXPECT_FALSE(store->boolean(QStringLiteral("word")));
    EXPECT_EQ(store->integer(QStringLiteral("list")), 0);
    EXPECT_FALSE(store->boolean(QStringLiteral("list")));
    EXPECT_EQ(store->string(QStringLiteral("list")), std::nullopt);
}

TEST_P(SettingsStoreContract, RemoveMakesTheValueMissing)
{
    store->setInteger(QStringLiteral("Distance"), 1);
    store->remove(QStringLiteral("Distance"));
    EXPECT_FALSE(store->value(QStringLiteral("Distance")).isValid());
    EXPECT_EQ(store->integer(QStringLiteral("Distance")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreContract,
    ::testing::Values(
        StoreKind{"InMemory",
                  [](const QString&) { return std::make_unique<InMemorySettingsStore>(); }},
        StoreKind{"Ini",
                  [](const QString& folder) {
                      return std::make_unique<IniSettingsStore>(
                          folder + QStringLiteral("/Wendlebrook.conf"));
                  }},
        StoreKind{"IniReopened",
                  [](const QString& folder) -> std::unique_ptr<SettingsStore> {
                      // Writes go to one instance, reads come from a second one on the file.
                      struct Reopening : SettingsStore
                      {
                          explicit Reopening(const QString& path)
                              : path(path)
                              , writer(path)
                          {}
                          QVariant value(const QString& key) const override
                          {
                              return IniSettingsStore(path).value(key);
                          }
                          void setValue(const QString& key, const QVariant& value) override
                          {
                              writer.setValue(key, value);
                          }
                          void remove(const QString& key) override { writer.remove(key); }
                          QString path;
                          IniSettingsStore writer;
                      };
                      return std::make_unique<Reopening>(folder +
                                                         QStringLiteral("/Wendlebrook.conf"));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

class IniSettingsFile : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("Wendlebrook.conf")); }

    void writeFile(const QByteArray& contents) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray readFile(const QString& filePath) const
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(IniSettingsFile, ReadsValuesWrittenByHandAsTheirTypes)
{
    writeFile("[General]\nDistance=1\nisFirstLaunch=true\nrateUs=1\n"
              "saveNotification=A, B\nsaveSendNotification=A\nbroken=@Variant(garbage)\n");
    const IniSettingsStore store(path());
    EXPECT_EQ(store.integer(QStringLiteral("Distance")), 1);
    EXPECT_TRUE(store.boolean(QStringLiteral("isFirstLaunch")));
    EXPECT_EQ(store.string(QStringLiteral("rateUs")), QStringLiteral("1"));
    EXPECT_EQ(store.stringList(QStringLiteral("saveNotification")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(store.stringList(QStringLiteral("saveSendNotification")),
              QStringList{QStringLiteral("A")});
    EXPECT_EQ(store.integer(QStringLiteral("broken")), 0);
    EXPECT_FALSE(store.setAsidePath());
}

TEST_F(IniSettingsFile, EveryWriteIsOnDiskAtOnce)
{
    IniSettingsStore store(path());
    store.setInteger(QStringLiteral("Distance"), 1);
    // No destructor has run: the file already holds the value, as after a crash.
    EXPECT_TRUE(readFile(path()).contains("Distance=1"));
}

TEST_F(IniSettingsFile, SeesWhatAnotherProcessWrote)
{
    IniSettingsStore reader(path());
    EXPECT_EQ(reader.integer(QStringLiteral("Distance")), 0);
    IniSettingsStore(path()).setInteger(QStringLiteral("Distance"), 1);
    EXPECT_EQ(reader.integer(QStringLiteral("Distance")), 1);
}

struct InvalidFileCase
{
    const char* label;
    QByteArray contents;
};

class InvalidIniSettingsFile : public IniSettingsFile,
                               public ::testing::WithParamInterface<InvalidFileCase>
{};

TEST_P(InvalidIniSettingsFile, IsKeptAsideUntouchedAndSettingsStartEmpty)
{
    writeFile(GetParam().contents);
    IniSettingsStore store(path());
    EXPECT_EQ(store.integer(QStringLiteral("Distance")), 0);

    ASSERT_TRUE(store.setAsidePath());
    EXPECT_EQ(readFile(*store.setAsidePath()), GetParam().contents);

    store.setInteger(QStringLiteral("Distance"), 1);
    EXPECT_EQ(IniSettingsStore(path()).integer(QStringLiteral("Distance")), 1);
    EXPECT_EQ(readFile(*store.setAsidePath()), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InvalidIniSettingsFile,
    ::testing::Values(InvalidFileCase{"binary", QByteArray("\x01\x02\xff\xfe\x00zz", 7)},
                      InvalidFileCase{"line without a value", "[General]\nDistance\n"},
                      InvalidFileCase{"unclosed section", "[General\nDistance=1\n"}),
    LabelName());

TEST_F(IniSettingsFile, TwoInvalidFilesInARowAreBothKept)
{
    writeFile("garbage one\n");
    const IniSettingsStore first(path());
    writeFile("garbage two\n");
    const IniSettingsStore second(path());
    ASSERT_TRUE(first.setAsidePath());
    ASSERT_TRUE(second.setAsidePath());
    EXPECT_NE(*first.setAsidePath(), *second.setAsidePath());
    EXPECT_EQ(readFile(*first.setAsidePath()), QByteArray("garbage one\n"));
    EXPECT_EQ(readFile(*second.setAsidePath()), QByteArray("garbage two\n"));
}

} // namespace
